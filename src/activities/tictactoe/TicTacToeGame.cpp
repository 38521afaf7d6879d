#include "activities/tictactoe/TicTacToeGame.h"

#include <algorithm>

#include "activities/tictactoe/TicTacToeSettings.h"
#include "core/AnswerSound.h"
#include "core/DrawNotTaken.h"
#include "core/Pause.h"
#include "core/SettingsStore.h"
#include "core/StandardMessages.h"

namespace tictactoe {
namespace {

constexpr std::array<const char*, kSquareCount> kBoardWelcome = {"QUESTION", "TOPICS", "WILL", "",        "",
                                                                 "",         "APPEAR", "IN THESE", "PANELS"};
constexpr std::array<const char*, 4> kAnswerWelcome = {"Possible", "Answers Will", "Be Displayed", "Here"};
constexpr std::array<const char*, 4> kSlotLetters = {"A - ", "B - ", "C - ", "D - "};
constexpr const char* kHiddenModeText = "After Question is Displayed in Panel Above\r";
constexpr const char* kCorrectAnswerIs = "The Correct Answer Is:\r";
// Choices this long or longer are shown in the smaller answer-panel text.
constexpr int kLongChoice = 27;
constexpr int kSmallAnswerPoints = 10;
constexpr int kRevealPromptPoints = 14;
constexpr int kRevealAnswerPoints = 18;

core::Color markColor(Mark mark) { return mark == Mark::X ? kBlue : core::kBlack; }
const char* markName(Mark mark) { return mark == Mark::X ? "X" : "O"; }

}  // namespace

TicTacToeGame::TicTacToeGame(core::Services& services, const core::ProgramState& state, std::string dataDirectory)
    : ActivityGame(services),
      state_(state),
      bank_(std::move(dataDirectory)),
      colorPrompt_(services, kPanelColorVariant),
      buttonFace_(services.buttonFaceColor()) {
  resetView();
}

PanelView TicTacToeGame::systemPanel(const std::string& text, int points) const {
  PanelView panel;
  panel.text = text;
  panel.points = points;
  panel.backColor = buttonFace_;
  return panel;
}

void TicTacToeGame::resetView() {
  const core::Color panelColor = view_.panelColor;
  view_ = TicTacToeView{};
  view_.panelColor = panelColor;
  for (int i = 0; i < kSquareCount; ++i) view_.squares[i] = systemPanel(kBoardWelcome[i]);
  for (int i = 0; i < 4; ++i) view_.answers[i] = systemPanel(kAnswerWelcome[i]);
  view_.turn = systemPanel();
  view_.question = systemPanel(kQuestionPanelText);
  questionOnPanel_ = false;
  view_.reveal = systemPanel({}, kRevealPromptPoints);
  view_.information = systemPanel(kInformationPanelText);
  yesNoOffered_ = false;
}

bool TicTacToeGame::open() {
  marks_.fill(Mark::None);
  squareNames_.fill(0);
  questionShown_ = awaitingAnswer_ = answerTaken_ = judged_ = false;
  closeRequested_ = false;
  services_.reseedRandomFromClock();
  buttonFace_ = services_.buttonFaceColor();
  resetView();
  phase_ = Phase::Ready;
  showCommands();
  view_.panelColor = core::readPanelColor(kPanelColorSetting, buttonFace_);
  if (!bank_.loadAll()) {
    core::showLoadingError(services_);
    return false;
  }
  publish();
  services_.setPointer(core::Pointer::Normal);
  return true;
}

// ---- messages ----

void TicTacToeGame::directions(const std::string& text) {
  beep();
  say(core::MessageIcon::Exclamation, kDirectionsTitle, text);
}

void TicTacToeGame::clickToContinue() {
  directions(std::string("Please Click ") + (offers(Command::Start) ? "Start" : "Topic") + " to Continue");
}

// ---- start ----

void TicTacToeGame::start() {
  operation([this] {
    if (offers(Command::Start)) startNow();
  });
}

void TicTacToeGame::startNow() {
  view_.turn.textColor = core::kBlack;
  marks_.fill(Mark::None);
  for (auto& square : view_.squares) square = systemPanel();
  for (auto& answer : view_.answers) answer = systemPanel();
  view_.question = systemPanel(kQuestionPanelText);
  questionOnPanel_ = false;
  view_.longQuestionVisible = false;
  view_.longQuestion.clear();
  view_.reveal.text.clear();

  // The winner of the last game waits: X begins unless X won the last one.
  currentPlayer_ = view_.turn.text.starts_with("Player X") ? Mark::O : Mark::X;
  showTurn();
  placeTopics();
  phase_ = Phase::Choosing;
  showCommands();
  claimedCount_ = 0;
  answerClicks_ = 0;
}

void TicTacToeGame::placeTopics() {
  int unclaimed = 0;
  for (Mark mark : marks_) unclaimed += mark == Mark::None;
  const std::vector<int> names = drawSquareNames(unclaimed, services_);
  auto name = names.begin();
  for (int square = 0; square < kSquareCount; ++square) {
    if (marks_[square] != Mark::None) continue;
    squareNames_[square] = *name++;
    view_.squares[square] = systemPanel(kSquareNames[squareNames_[square] - 1]);
  }
}

void TicTacToeGame::showTurn() {
  view_.turn.text = std::string("Player ") + markName(currentPlayer_) + " Select A Topic";
  view_.turn.textColor = markColor(currentPlayer_);
}

void TicTacToeGame::passTurn() {
  currentPlayer_ = currentPlayer_ == Mark::X ? Mark::O : Mark::X;
  showTurn();
}

// ---- choosing a square ----

void TicTacToeGame::chooseSquare(int square) {
  if (square < 0 || square >= kSquareCount) return;
  operation([this, square] { chooseSquareNow(square); });
}

void TicTacToeGame::chooseSquareNow(int square) {
  if (phase_ == Phase::Ready || awaitingAnswer_ || marks_[square] != Mark::None) {
    clickToContinue();
    return;
  }
  view_.squares[square].backColor = kLightCyan;
  view_.squares[square].sunken = true;
  selectedSquare_ = square;
  answerClicks_ = 0;
  if (!drawQuestion(square)) return;
  showQuestion();
}

// Draws until a question can be asked in the current difficulty (a type 1
// question is passed over while the answers are hidden).
bool TicTacToeGame::drawQuestion(int square) {
  for (;;) {
    phase_ = Phase::Asking;
    showCommands();
    view_.information = systemPanel();
    if (view_.difficulty == Difficulty::MultipleChoice) {
      for (auto& answer : view_.answers) {
        answer.textColor = core::kBlack;
        answer.backColor = buttonFace_;
        answer.emphasised = false;
      }
      view_.answersVisible = true;
    }

    questionTopic_ = squareNames_[square] == kComputerChoosesName ? core::randomFrom1To(services_, kTopicCount)
                                                                  : squareNames_[square];
    questionLevel_ = view_.levelByComputer ? drawLevel(questionTopic_) : view_.level;
    if (view_.difficulty == Difficulty::AnswerHidden && !bank_.canAskHidden(questionTopic_, questionLevel_)) {
      // The options keep such a list away from this mode; only a file that
      // changed on disk and was read again during play gets here.
      cancelSquare(square);
      directions(hiddenModeRefusal(questionTopic_, questionLevel_));
      return false;
    }

    const DrawnQuestion drawn = bank_.draw(questionTopic_, questionLevel_, services_);
    if (drawn.newCycle) {
      publish();
      core::showAllDisplayed(services_, "Level " + std::to_string(questionLevel_) + " questions for this Topic");
    }
    if (!drawn.entry) {
      // Only a question file changed on disk while the window was open can
      // leave a list with nothing to ask.
      core::showLoadingError(services_);
      closeRequested_ = true;
      return false;
    }
    if (auto prepared = prepareQuestion(*drawn.entry, view_.difficulty, services_)) {
      question_ = std::move(*prepared);
      return true;
    }
  }
}

// "Computer Selects": any level, but with the answers hidden only one whose
// list can be asked that way for the topic.
int TicTacToeGame::drawLevel(int topic) {
  if (view_.difficulty == Difficulty::MultipleChoice) return core::randomFrom1To(services_, kLevelCount);
  std::vector<bool> unaskable(kLevelCount);
  for (int level = 1; level <= kLevelCount; ++level) unaskable[level - 1] = !bank_.canAskHidden(topic, level);
  if (std::all_of(unaskable.begin(), unaskable.end(), [](bool b) { return b; })) return view_.level;
  return core::drawNotTaken(services_, kLevelCount, unaskable);
}

void TicTacToeGame::cancelSquare(int square) {
  view_.squares[square].backColor = buttonFace_;
  view_.squares[square].sunken = false;
  phase_ = Phase::Choosing;
  showCommands();
}

// Empty when every topic can be asked with the answers hidden at `level`
// (0: at some level, as "Computer Selects" draws them); otherwise the
// message that says why the hidden-answer mode cannot be used there.
std::string TicTacToeGame::hiddenModeRefusal(int level) const {
  for (int topic = 1; topic <= kTopicCount; ++topic) {
    bool askable = false;
    for (int l = 1; l <= kLevelCount; ++l) {
      if (level == 0 || l == level) askable = askable || bank_.canAskHidden(topic, l);
    }
    if (!askable) return hiddenModeRefusal(topic, level);
  }
  return {};
}

std::string TicTacToeGame::hiddenModeRefusal(int topic, int level) {
  const std::string questions = level == 0 ? std::string("The") : "The Level " + std::to_string(level);
  return questions + " questions of the topic " + kTopics[topic - 1].name +
         " can only be asked with their choices shown.\r" +
         "Please choose Multiple Choice" + (level == 0 ? "" : " or another Question Level") + ".";
}

void TicTacToeGame::showQuestion() {
  if (characterCount(question_.text) > kLongestPanelQuestion) {
    view_.longQuestionVisible = true;
    view_.longQuestion = question_.text;
    view_.question.text.clear();
  } else {
    view_.longQuestionVisible = false;
    view_.longQuestion.clear();
    view_.question.text = question_.text;
    view_.question.points = kNormalPoints;
  }

  if (view_.difficulty == Difficulty::MultipleChoice) {
    const bool allShort = std::all_of(question_.choices.begin(), question_.choices.end(),
                                      [](const std::string& c) { return characterCount(c) < kLongChoice; });
    for (int slot = 0; slot < 4; ++slot) {
      view_.answers[slot].text = kSlotLetters[slot] + question_.choices[slot];
      view_.answers[slot].points = allShort ? kNormalPoints : kSmallAnswerPoints;
    }
  } else {
    view_.reveal.text = kRevealPrompt;
    view_.reveal.points = kRevealPromptPoints;
  }

  questionShown_ = true;
  questionOnPanel_ = true;
  awaitingAnswer_ = true;
  answerTaken_ = false;
  judged_ = false;
  requestFocus(view_.focus, FocusTarget::ExitButton);
}

// ---- answering with four choices ----

void TicTacToeGame::answer(int slot) {
  if (slot < 0 || slot >= 4) return;
  operation([this, slot] { answerNow(slot); });
}

void TicTacToeGame::answerNow(int slot) {
  if (view_.difficulty != Difficulty::MultipleChoice) return;
  if (!questionOnPanel_) {
    clickToContinue();
    return;
  }
  ++answerClicks_;
  if (answerClicks_ > 1) clickToContinue();
  if (answerTaken_ || !questionShown_) return;

  answerTaken_ = true;
  awaitingAnswer_ = false;
  PanelView& square = view_.squares[selectedSquare_];
  square.backColor = buttonFace_;
  square.sunken = false;

  PanelView& chosen = view_.answers[slot];
  const bool right = chosen.text.ends_with(question_.correct);
  if (!right) {
    services_.setPointer(core::Pointer::NoDrop);
    PanelView& right = view_.answers[question_.correctSlot];
    right.backColor = kBlue;
    right.textColor = kWhite;
    right.emphasised = true;
    chosen.backColor = kRed;
    chosen.textColor = kLightGreyText;
    view_.information.text = "  Incorrect!  Correct Answer is: \r" + question_.correct;
    view_.information.textColor = kRed;
    passTurn();
  } else {
    chosen.backColor = kBlue;
    chosen.textColor = kWhite;
    view_.information.text = "That is Correct!";
    view_.information.textColor = kBlue;
    ++claimedCount_;
    claim(selectedSquare_);
    passTurn();
    checkForWin(selectedSquare_);
  }
  view_.information.points = kNormalPoints;
  if (view_.topicPlacement == TopicPlacement::BetweenPlayers) placeTopics();
  endQuestion();
  play(right ? core::AnswerCue::Correct : core::AnswerCue::Incorrect, state_);
  // A wrong answer stays on the screen a moment even when its cue is short.
  const bool quietCue = state_.incorrectSound == core::kBeepSound || state_.incorrectSound == core::kNoSound;
  if (services_.pointer() == core::Pointer::NoDrop && quietCue) pause(1);
  services_.setPointer(core::Pointer::Normal);
}

// ---- answering with the answer hidden ----

void TicTacToeGame::reveal() {
  operation([this] { revealNow(); });
}

void TicTacToeGame::revealNow() {
  if (view_.difficulty != Difficulty::AnswerHidden) return;
  // Once judged, the question is over: the reveal panel only answers again
  // for the next question.
  if (phase_ == Phase::Ready || !questionShown_ || judged_) {
    clickToContinue();
    return;
  }
  if (yesNoOffered_) {
    directions(kSelectYesOrNoText);
    return;
  }
  yesNoOffered_ = true;
  view_.yesNoItemsVisible = true;
  view_.reveal.text = kCorrectAnswerIs + question_.correct + "\rWas Your Answer Correct?";
  view_.reveal.points = kRevealAnswerPoints;
  view_.yesNoButtonsVisible = true;
  requestFocus(view_.focus, FocusTarget::YesButton);
}

void TicTacToeGame::judge(bool answeredRight) {
  operation([this, answeredRight] { judgeNow(answeredRight); });
}

void TicTacToeGame::judgeNow(bool answeredRight) {
  if (!yesNoOffered_) return;
  yesNoOffered_ = false;
  view_.yesNoItemsVisible = false;
  if (judged_) return;
  judged_ = true;
  awaitingAnswer_ = false;
  view_.yesNoButtonsVisible = false;
  PanelView& square = view_.squares[selectedSquare_];
  square.backColor = buttonFace_;
  square.sunken = false;
  view_.reveal.text = kCorrectAnswerIs + question_.correct + "\r ";
  if (answeredRight) {
    play(core::AnswerCue::Correct, state_);
    claim(selectedSquare_);
    passTurn();
    ++claimedCount_;
    checkForWin(selectedSquare_);
  } else {
    play(core::AnswerCue::Incorrect, state_);
    passTurn();
  }
  endQuestion();
  if (view_.topicPlacement == TopicPlacement::BetweenPlayers) placeTopics();
}

void TicTacToeGame::typeKey(char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key < 'A' || key > 'D') return;
  if (view_.difficulty == Difficulty::MultipleChoice) {
    answer(key - 'A');
  } else if (key == 'D') {
    reveal();
  }
}

// ---- claiming and winning ----

void TicTacToeGame::claim(int square) {
  marks_[square] = currentPlayer_;
  squareNames_[square] = 0;
  PanelView& panel = view_.squares[square];
  panel = systemPanel(markName(currentPlayer_), kMarkPoints);
  panel.textColor = markColor(currentPlayer_);
}

void TicTacToeGame::checkForWin(int square) {
  if (auto line = completedLine(marks_, square)) {
    const Mark winner = marks_[(*line)[0]];
    for (int s : *line) view_.squares[s].backColor = kLightRed;
    view_.turn.text = std::string("Player ") + markName(winner) + " Wins This Game!";
    view_.turn.textColor = markColor(winner);
    ++(winner == Mark::X ? view_.winsX : view_.winsO);
    phase_ = Phase::Ready;
  } else if (claimedCount_ == kSquareCount) {
    for (auto& s : view_.squares) s.backColor = kLightMagenta;
    view_.turn.text = "Sorry! The Cat Wins This Game!";
    view_.turn.textColor = kMagenta;
    ++view_.winsCat;
    phase_ = Phase::Ready;
  }
}

void TicTacToeGame::endQuestion() {
  if (phase_ == Phase::Asking) phase_ = Phase::Choosing;
  showCommands();
}

Commands commandsFor(Phase phase, Difficulty difficulty) {
  Commands offered;
  switch (phase) {
    case Phase::Ready:
      offered = {Command::Start, Command::Options};
      break;
    case Phase::Choosing:
      offered = {Command::Options};
      break;
    case Phase::Asking:
      break;
  }
  return offered.with(Command::Reveal, difficulty == Difficulty::AnswerHidden);
}

namespace {

constexpr core::CommandFlag<Command, TicTacToeView> kCommandFlags[] = {
    {Command::Start, &TicTacToeView::startEnabled},
    {Command::Options, &TicTacToeView::optionsEnabled},
    {Command::Reveal, &TicTacToeView::revealEnabled},
};

}  // namespace

void TicTacToeGame::showCommands() {
  core::showCommands(view_, commandsFor(phase_, view_.difficulty), kCommandFlags);
}

// ---- options ----

void TicTacToeGame::setDifficulty(Difficulty difficulty) {
  operation([this, difficulty] {
    if (!offers(Command::Options)) return;
    if (difficulty == Difficulty::AnswerHidden && !hiddenModeFits(view_.levelByComputer ? 0 : view_.level)) return;
    applyDifficulty(difficulty);
  });
}

void TicTacToeGame::applyDifficulty(Difficulty difficulty) {
  view_.difficulty = difficulty;
  if (difficulty == Difficulty::MultipleChoice) {
    for (int i = 0; i < 4; ++i) view_.answers[i] = systemPanel(kAnswerWelcome[i]);
    view_.answersVisible = true;
  } else {
    view_.answersVisible = false;
    view_.reveal.text = std::string(kHiddenModeText) + kRevealPrompt;
    view_.reveal.points = kRevealPromptPoints;
  }
  questionShown_ = false;
  view_.longQuestionVisible = false;
  view_.longQuestion.clear();
  view_.question = systemPanel(kQuestionPanelText);
  questionOnPanel_ = false;
  showCommands();
}

void TicTacToeGame::setLevel(int level) {
  if (level < 1 || level > kLevelCount) return;
  operation([this, level] {
    if (!offers(Command::Options)) return;
    if (view_.difficulty == Difficulty::AnswerHidden && !hiddenModeFits(level)) return;
    view_.level = level;
    view_.levelByComputer = false;
  });
}

void TicTacToeGame::setLevelByComputer() {
  operation([this] {
    if (!offers(Command::Options)) return;
    if (view_.difficulty == Difficulty::AnswerHidden && !hiddenModeFits(0)) return;
    view_.levelByComputer = true;
  });
}

bool TicTacToeGame::hiddenModeFits(int level) {
  const std::string refusal = hiddenModeRefusal(level);
  if (!refusal.empty()) directions(refusal);
  return refusal.empty();
}

void TicTacToeGame::setTopicPlacement(TopicPlacement placement) {
  operation([this, placement] { view_.topicPlacement = placement; });
}

void TicTacToeGame::choosePanelColor() {
  operation([this] {
    if (auto color = colorPrompt_.choosePanelColor(view_.panelColor)) view_.panelColor = *color;
  });
}

bool TicTacToeGame::confirmExit() {
  bank_.clear();
  marks_.fill(Mark::None);
  squareNames_.fill(0);
  questionShown_ = awaitingAnswer_ = answerTaken_ = judged_ = false;
  if (colorPrompt_.askToSave()) {
    core::writeSettingText(kPanelColorSetting, colorPrompt_.panelRecordText(view_.panelColor));
  }
  return true;
}

}  // namespace tictactoe
