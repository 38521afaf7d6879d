// Knowledge Tic-Tac-Toe played without a window: opening (and refusing
// question files), the board's topic placement and win order, right and
// wrong answers with their sounds and pauses, wins, the Cat, who begins,
// both topic options, both difficulty modes, the levels, and the panel colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "FakeServices.h"
#include "QuestionFiles.h"
#include "SeededRandom.h"
#include "TempDataDir.h"
#include "activities/tictactoe/TicTacToeGame.h"
#include "activities/tictactoe/TicTacToeSettings.h"
#include "core/SettingsStore.h"

using namespace tictactoe;
using core::Answer;
using testing_support::FakeServices;
using testing_support::randomPicking;
using testing_support::TempDataDir;
using tictactoe_test::Level;
using tictactoe_test::numberedLevel;
using tictactoe_test::numberedTopic;
using tictactoe_test::questionFileText;

namespace {

// The face colour that idle squares and answer panels are expected to show, and also the colour a
// "Default" panel record gives.
constexpr core::Color kButtonFace = 0xC0C0C0;
// Entries per level in the files that writeNumberedFiles lays down; scriptQuestion draws entries
// out of this count.
constexpr int kPerLevel = 9;
// Shown when a square or answer is clicked before Start, or after a game has ended.
constexpr const char* kStartMessage = "Please Click Start to Continue";
// Shown for a click out of turn while a game runs: a second square, a second answer, a claimed
// square, or a reveal with no question open.
constexpr const char* kTopicMessage = "Please Click Topic to Continue";
// Every name twice, "Computer Chooses" once, in order.
const std::vector<int> kPlainBoard = {1, 1, 2, 2, 3, 3, 4, 4, 5};

// Maps a square caption back to its topic number by its name in kTopics. Any other caption, such
// as "Computer Chooses", "X", "O" or a welcome word, gives 0.
int topicNumberOf(const std::string& name) {
  for (const auto& topic : kTopics)
    if (name == topic.name) return topic.number;
  return 0;
}

class TicTacToeGameTest : public ::testing::Test {
 protected:
  // The question files must exist before SetUp opens the game. Both sounds are "10", which the
  // fake records as a "beep" event, so right and wrong answers leave the events the tests below
  // expect.
  TicTacToeGameTest() {
    tictactoe_test::writeNumberedFiles(dir, kPerLevel);
    services.strict = true;
    state.correctSound = "10";
    state.incorrectSound = "10";
  }
  // Tests on this fixture start with an opened game. RefusedQuestionFileTest replaces this with an
  // empty SetUp so it can damage a file first.
  void SetUp() override { ASSERT_TRUE(game.open()); }

  const TicTacToeView& view() const { return game.view(); }

  // Queues one draw per square, each chosen so that drawSquareNames reads name n out of
  // kSquareNameCount.
  void scriptNames(const std::vector<int>& names) {
    for (int name : names) services.randomValues.push_back(randomPicking(name, kSquareNameCount));
  }
  // The names must be queued before start() because start consumes them at once. The default board
  // puts Bible on squares 0-1, TV-Show Biz on 2-3, History on 4-5, Anything Goes on 6-7 and
  // Computer Chooses on 8.
  void start(const std::vector<int>& names = kPlainBoard) {
    scriptNames(names);
    game.start();
  }
  // The next question of a topic square: entries are drawn in order, and the
  // answers stay in order, so slot A holds the right one.
  // "Computer Chooses" draws Anything Goes.
  void ask(int square) {
    // The topic is looked up from the caption, so ask works only on a free square of a running
    // game.
    int topic = topicNumberOf(view().squares[square].text);
    if (view().squares[square].text == kComputerChooses) {
      topic = 4;
      // The topic is drawn before the entry, so this draw is queued ahead of the entry and slot
      // draws that scriptQuestion adds.
      services.randomValues.push_back(randomPicking(topic, 4));
    }
    // A mark or welcome word has no topic; failing here names the square and its caption.
    ASSERT_NE(topic, 0) << "square " << square << " shows " << view().squares[square].text;
    // usedCount + 1 is the next entry of this topic and level, so a topic asked twice shows Q1
    // then Q2. For example, the second History question at level 1 is "T3 L1 Q2".
    scriptQuestion(game.bank().usedCount(topic, view().level) + 1, kPerLevel);
    game.chooseSquare(square);
  }
  // Entry `index` of a list of `count`, its answers left in order.
  void scriptQuestion(int index, int count) {
    // Five draws per question: one for the entry, then one per answer slot, with slot k taking
    // answer k of 4.
    services.randomValues.push_back(randomPicking(index, count));
    for (int slot = 1; slot <= 4; ++slot) services.randomValues.push_back(randomPicking(slot, 4));
  }
  // Answer 0 is slot A, the right one, so the player in turn takes the square and the turn passes.
  void claim(int square) {
    ask(square);
    game.answer(0);
  }
  // Answer 1 is slot B, a wrong one: the square stays free but the turn still passes, so miss()
  // lets the other player move without marking.
  void miss(int square) {
    ask(square);
    game.answer(1);
  }
  // A one-character caption is a mark. Every topic name or welcome word becomes "-", giving a
  // nine-character picture such as "XXX------".
  std::string boardText() const {
    std::string text;
    for (const auto& square : view().squares) text += square.text.size() == 1 ? square.text : "-";
    return text;
  }
  // Forgets the events and messages so far, so the next check sees only what the following call
  // produced.
  void clearRecords() {
    services.events.clear();
    services.messages.clear();
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  // Declared after services and state, which it is built from, so both exist first and outlive it.
  TicTacToeGame game{services, state};
};

// Opening reseeds the random source once and leaves the normal pointer. The welcome words fill the
// top and bottom rows, the middle row stays blank, and no message is shown.
TEST_F(TicTacToeGameTest, OpensWithTheWelcomeTexts) {
  EXPECT_EQ(services.reseeds, 1);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  const std::vector<std::string> board = {"QUESTION", "TOPICS", "WILL", "", "", "", "APPEAR", "IN THESE", "PANELS"};
  for (int i = 0; i < kSquareCount; ++i) {
    EXPECT_EQ(view().squares[i].text, board[i]);
    EXPECT_EQ(view().squares[i].backColor, kButtonFace);
  }
  EXPECT_EQ(view().answers[0].text, "Possible");
  EXPECT_EQ(view().answers[3].text, "Here");
  EXPECT_TRUE(view().answersVisible);
  EXPECT_FALSE(view().revealEnabled);
  EXPECT_EQ(view().question.text, kQuestionPanelText);
  EXPECT_EQ(view().information.text, kInformationPanelText);
  EXPECT_EQ(view().turn.text, "");
  EXPECT_TRUE(view().startEnabled);
  EXPECT_EQ(view().difficulty, Difficulty::MultipleChoice);
  EXPECT_EQ(view().level, 1);
  EXPECT_FALSE(view().levelByComputer);
  EXPECT_EQ(view().topicPlacement, TopicPlacement::Once);
  // No colour record yet: teal.
  EXPECT_EQ(view().panelColor, core::kDarkCyan);
  EXPECT_TRUE(services.messages.empty());
}

// Each record is read by a freshly opened game. "Default" gives the button face, a number is taken
// as the colour itself (255 equals rgb(255, 0, 0)), and unreadable text falls back to dark cyan.
TEST_F(TicTacToeGameTest, ThePanelColourRecordIsApplied) {
  for (auto [text, color] : std::vector<std::pair<std::string, core::Color>>{
           {"Default", kButtonFace}, {"255", core::rgb(255, 0, 0)}, {"teal?", core::kDarkCyan}}) {
    core::writeSettingText(tictactoe::kPanelColorSetting, text);
    TicTacToeGame another(services, state);
    ASSERT_TRUE(another.open());
    EXPECT_EQ(another.view().panelColor, color) << text;
  }
}

// A question file the game cannot play: the loading error, and the window
// does not open.
struct RefusedFileCase {
  const char* name;
  std::string fileName;
  std::optional<std::vector<Level>> levels;  // no value: the file is missing
};

// Opening is left to the test, which must first write or remove the file.
class RefusedQuestionFileTest : public TicTacToeGameTest, public ::testing::WithParamInterface<RefusedFileCase> {
 protected:
  void SetUp() override {}
};

// Topic 4's numbered levels with all but the first two dropped, so the file ends early.
std::vector<Level> cutShortAfterLevel2() {
  auto levels = numberedTopic(4, kPerLevel);
  levels.resize(2);
  return levels;
}

// Three ways a file is refused: absent, holding no levels, or cut short. Each case's name becomes
// its test name.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedQuestionFileTest,
    ::testing::Values(RefusedFileCase{"Missing", "OTTXT.Fil", std::nullopt},
                      RefusedFileCase{"EmptyFile", "NTSCTXT.Fil", std::vector<Level>{}},
                      RefusedFileCase{"CutShort", "DCTXT2.Fil", cutShortAfterLevel2()}),
    [](const auto& info) { return std::string(info.param.name); });

// A level list is written as the file's whole text; no list means the file is deleted. The busy
// pointer set beforehand must be back to normal after the refusal, and exactly one Stop message
// may appear.
TEST_P(RefusedQuestionFileTest, ShowsTheLoadingErrorAndDoesNotOpen) {
  if (GetParam().levels) {
    dir.writeBytes(GetParam().fileName, questionFileText(*GetParam().levels));
  } else {
    std::filesystem::remove(dir.path() / GetParam().fileName);
  }
  services.setPointer(core::Pointer::Busy);
  EXPECT_FALSE(game.open());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Loading Error");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Stop);
  EXPECT_EQ(services.currentPointer, core::Pointer::Normal);
  EXPECT_FALSE(game.bank().loaded());
}

// ---- the board ----

TEST(SquareNamesTest, NoNameStandsOnMoreThanTwoSquares) {
  // drawSquareNames is driven directly through the fake's queued values, with no game.
  FakeServices services;
  // Name 5 a third time is drawn again.
  for (int name : {5, 5, 5, 2, 1, 1, 3, 4, 4, 3}) services.randomValues.push_back(randomPicking(name, 5));
  // Traced: the first two 5s are kept and the third is refused and redrawn. Then 2, 1, 1, 3, 4, 4,
  // 3 fill the rest, using all ten values for nine squares.
  EXPECT_EQ(drawSquareNames(9, services), (std::vector<int>{5, 5, 2, 1, 1, 3, 4, 4, 3}));
  // A stuck random source still ends.
  EXPECT_EQ(drawSquareNames(9, services), (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4, 5}));

  // Two hundred seeded boards: no board repeats a name more than twice, and over all rounds each
  // of the five names appears.
  testing_support::SeededServices seeded(42);
  std::map<int, int> seen;
  for (int round = 0; round < 200; ++round) {
    std::map<int, int> uses;
    for (int name : drawSquareNames(9, seeded)) ++uses[name], ++seen[name];
    for (auto [name, count] : uses) ASSERT_LE(count, 2) << "round " << round;
  }
  EXPECT_EQ(seen.size(), 5u);
}

// The line found after claiming square s, in the order column, row,
// diagonal 0-4-8, diagonal 2-4-6.
struct WinCase {
  const char* marks;  // nine of X, O or -
  // The square just claimed, passed to completedLine.
  int square;
  // No value when no line is complete.
  std::optional<Line> line;
};

class WinOrderTest : public ::testing::TestWithParam<WinCase> {};

INSTANTIATE_TEST_SUITE_P(Boards, WinOrderTest,
                         ::testing::Values(WinCase{"XXXX--X--", 0, Line{0, 3, 6}},  // column before row
                                           WinCase{"XXX-X---X", 0, Line{0, 1, 2}},  // row before diagonal
                                           WinCase{"X-X-X-X-X", 4, Line{0, 4, 8}},  // 0-4-8 before 2-4-6
                                           WinCase{"--X-X-X--", 6, Line{2, 4, 6}},
                                           WinCase{"OOO------", 2, Line{0, 1, 2}},
                                           // The diagonals are tested whatever the square.
                                           WinCase{"XX--X---X", 1, Line{0, 4, 8}},
                                           WinCase{"XOX-O-OXO", 4, std::nullopt},
                                           WinCase{"XXO------", 1, std::nullopt}));

// Each character becomes a mark, and anything but X or O becomes an empty square. The boards need
// not come from real play.
TEST_P(WinOrderTest, FindsTheFirstCompleteLine) {
  Marks marks{};
  for (int i = 0; i < kSquareCount; ++i) {
    const char c = GetParam().marks[i];
    marks[i] = c == 'X' ? Mark::X : c == 'O' ? Mark::O : Mark::None;
  }
  // completedLine returns the first full line in the order above, or none.
  EXPECT_EQ(completedLine(marks, GetParam().square), GetParam().line);
}

// ---- starting ----

TEST_F(TicTacToeGameTest, SquaresAnswerWithTheStartMessageBeforeAGame) {
  // Before Start, both a square click and an answer click are turned away with the same directions
  // message.
  game.chooseSquare(4);
  game.answer(0);
  ASSERT_EQ(services.messages.size(), 2u);
  for (const auto& m : services.messages) {
    EXPECT_EQ(m.text, kStartMessage);
    EXPECT_EQ(m.title, "Activity Directions");
    EXPECT_EQ(m.icon, core::MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, core::MessageButtons::Ok);
  }
  // The beep comes first.
  EXPECT_EQ(services.events, (std::vector<std::string>{"pointer:normal", "beep", "ask:Activity Directions", "beep",
                                                       "ask:Activity Directions"}));
}

// The queued names are 5, 5, 5, 1, 2, 1, 2, 3, 3, 4. The third 5 is redrawn, so the nine squares
// get 5, 5, 1, 2, 1, 2, 3, 3, 4, and the empty queue at the end shows every value was used.
TEST_F(TicTacToeGameTest, StartPlacesTopicsAndXBegins) {
  start({5, 5, 5, 1, 2, 1, 2, 3, 3, 4});
  const std::vector<std::string> names = {"Computer Chooses", "Computer Chooses", "Bible Questions",
                                          "TV-Show Biz Questions", "Bible Questions", "TV-Show Biz Questions",
                                          "History", "History", "Anything Goes"};
  for (int i = 0; i < kSquareCount; ++i) {
    EXPECT_EQ(view().squares[i].text, names[i]);
    EXPECT_EQ(view().squares[i].points, 12);
    EXPECT_EQ(view().squares[i].textColor, core::kBlack);
    EXPECT_EQ(view().squares[i].backColor, kButtonFace);
  }
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
  EXPECT_EQ(view().turn.textColor, kBlue);
  EXPECT_FALSE(view().startEnabled);
  EXPECT_EQ(view().answers[0].text, "");
  EXPECT_EQ(view().question.text, kQuestionPanelText);
  EXPECT_TRUE(services.randomValues.empty());
  // A second Start while the game runs does nothing.
  game.start();
  EXPECT_EQ(view().squares[0].text, "Computer Chooses");
}

// ---- multiple choice ----

TEST_F(TicTacToeGameTest, ChoosingASquareShowsAQuestionOfItsTopic) {
  // Entry 4 of 9 is drawn, then slot draws 2, 4, 1, 3 place the right answer under B. The chosen
  // square turns light cyan and sunken, options are disabled while the question stands, and the
  // focus goes to the Exit button.
  start();
  services.randomValues = {randomPicking(4, kPerLevel), randomPicking(2, 4), randomPicking(4, 4),
                           randomPicking(1, 4), randomPicking(3, 4)};
  game.chooseSquare(4);  // History
  EXPECT_EQ(view().squares[4].backColor, kLightCyan);
  EXPECT_TRUE(view().squares[4].sunken);
  EXPECT_EQ(game.questionTopic(), 3);
  EXPECT_EQ(game.questionLevel(), 1);
  EXPECT_EQ(view().question.text, "T3 L1 Q4");
  EXPECT_FALSE(view().longQuestionVisible);
  EXPECT_EQ(view().answers[0].text, "A - T3 L1 Q4 wrong 2");
  EXPECT_EQ(view().answers[1].text, "B - T3 L1 Q4 right");
  EXPECT_EQ(view().answers[2].text, "C - T3 L1 Q4 wrong 3");
  EXPECT_EQ(view().answers[3].text, "D - T3 L1 Q4 wrong 1");
  EXPECT_EQ(view().answers[0].points, 12);
  EXPECT_EQ(view().information.text, "");
  EXPECT_FALSE(view().optionsEnabled);
  EXPECT_EQ(view().focus.target, FocusTarget::ExitButton);
  EXPECT_EQ(view().focus.serial, 1);
}

// On a right answer, slot A gets a blue background and white text while the others keep the face
// colour. The square shows X at 24 points in X's blue.
TEST_F(TicTacToeGameTest, ARightAnswerClaimsTheSquareAndPassesTheTurn) {
  start();
  ask(2);  // TV-Show Biz
  clearRecords();
  game.answer(0);
  EXPECT_EQ(view().answers[0].backColor, kBlue);
  EXPECT_EQ(view().answers[0].textColor, kWhite);
  EXPECT_EQ(view().answers[1].backColor, kButtonFace);
  EXPECT_EQ(view().squares[2].text, "X");
  EXPECT_EQ(view().squares[2].points, 24);
  EXPECT_EQ(view().squares[2].textColor, kBlue);
  EXPECT_EQ(view().squares[2].backColor, kButtonFace);
  EXPECT_FALSE(view().squares[2].sunken);
  EXPECT_EQ(view().information.text, "That is Correct!");
  EXPECT_EQ(view().information.textColor, kBlue);
  EXPECT_EQ(view().turn.text, "Player O Select A Topic");
  EXPECT_EQ(view().turn.textColor, core::kBlack);
  EXPECT_TRUE(view().optionsEnabled);
  EXPECT_EQ(game.claimedCount(), 1);
  // The correct sound (the beep here), no pause.
  EXPECT_EQ(services.events, (std::vector<std::string>{"beep", "pointer:normal"}));

  // O's right answer shows a black O.
  claim(3);
  EXPECT_EQ(view().squares[3].text, "O");
  EXPECT_EQ(view().squares[3].textColor, core::kBlack);
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
}

// After a wrong answer the pointer shows no-drop while the cue plays; a beep
// or no sound gets a one-second pause so the answer can be seen.
struct WrongCueCase {
  const char* incorrectSound;
  std::vector<std::string> events;
};

// Each case gives the same wrong answer with a different incorrect sound.
class WrongAnswerTest : public TicTacToeGameTest, public ::testing::WithParamInterface<WrongCueCase> {};

// Cases are named by their index. Only buzzer.wav is marked playable, so only it is played as a
// file.
INSTANTIATE_TEST_SUITE_P(
    Cues, WrongAnswerTest,
    ::testing::Values(WrongCueCase{"10", {"pointer:nodrop", "beep", "wait:1000", "pointer:normal"}},
                      WrongCueCase{"99", {"pointer:nodrop", "wait:1000", "pointer:normal"}},
                      WrongCueCase{"buzzer.wav", {"pointer:nodrop", "play:buzzer.wav", "pointer:normal"}}),
    [](const auto& info) { return std::to_string(info.index); });

// Answer C is wrong. Slot A, the right one, is emphasised in blue and white, the chosen C turns
// red with grey text, and the information line gives the right answer after a \r. The square
// returns to its face colour, and the turn passes to O anyway.
TEST_P(WrongAnswerTest, ShowsTheRightAnswerAndLeavesTheSquareFree) {
  state.incorrectSound = GetParam().incorrectSound;
  services.playableFiles["buzzer.wav"] = true;
  start();
  ask(4);  // History
  clearRecords();
  game.answer(2);
  EXPECT_EQ(services.events, GetParam().events);
  EXPECT_EQ(view().answers[0].backColor, kBlue);
  EXPECT_EQ(view().answers[0].textColor, kWhite);
  EXPECT_TRUE(view().answers[0].emphasised);
  EXPECT_EQ(view().answers[2].backColor, kRed);
  EXPECT_EQ(view().answers[2].textColor, kLightGreyText);
  EXPECT_FALSE(view().answers[2].emphasised);
  EXPECT_EQ(view().information.text, "  Incorrect!  Correct Answer is: \rT3 L1 Q1 right");
  EXPECT_EQ(view().information.textColor, kRed);
  EXPECT_EQ(view().squares[4].text, "History");
  EXPECT_EQ(view().squares[4].backColor, kButtonFace);
  EXPECT_FALSE(view().squares[4].sunken);
  EXPECT_EQ(view().turn.text, "Player O Select A Topic");
  EXPECT_EQ(game.claimedCount(), 0);
}

// The right answer here is Red. With one entry, 0.0 draws it and the slot draws keep the order, so
// B shows Dark Red; its text ends with the right answer, and choosing it still claims the square.
TEST_F(TicTacToeGameTest, AChoiceEndingWithTheRightAnswerIsTakenAsRight) {
  std::vector<Level> levels = numberedTopic(1, kPerLevel);
  levels[0] = {{"Which colour is a ripe tomato?", "x*Red*Dark Red*Blue*Green*"}};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  // Opened again so the game reads the rewritten file.
  ASSERT_TRUE(game.open());
  start();
  services.randomValues = {0.0, randomPicking(1, 4), randomPicking(2, 4), randomPicking(3, 4), randomPicking(4, 4)};
  game.chooseSquare(0);
  ASSERT_EQ(view().answers[1].text, "B - Dark Red");
  game.answer(1);
  EXPECT_EQ(view().squares[0].text, "X");
}

// A question is open on square 0, so choosing square 1 only brings the topic message and leaves
// square 1 unhighlighted.
TEST_F(TicTacToeGameTest, OutOfTurnClicksShowTheTopicMessageAndChangeNothing) {
  start();
  ask(0);
  clearRecords();
  game.chooseSquare(1);  // a second square before answering
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});
  EXPECT_EQ(view().squares[1].backColor, kButtonFace);

  // After the right answer, a second answer is turned away without colouring B or moving the turn.
  game.answer(0);
  clearRecords();
  game.answer(1);  // a second answer
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});
  EXPECT_EQ(view().answers[1].backColor, kButtonFace);
  EXPECT_EQ(view().turn.text, "Player O Select A Topic");

  clearRecords();
  // Square 0 now holds X, so choosing it is turned away too.
  game.chooseSquare(0);  // claimed
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});
  EXPECT_EQ(view().squares[0].text, "X");
}

// X claims 0, 1 and 2 while O misses 3 and 4. Each ask draws a fresh entry because usedCount grows
// with every question asked.
TEST_F(TicTacToeGameTest, ALineWinsWhileSquaresRemainFreeAndTheLoserBeginsNext) {
  start();
  claim(0);  // X
  miss(3);   // O
  claim(1);  // X
  miss(4);   // O
  claim(2);  // X completes the top row
  EXPECT_EQ(boardText(), "XXX------");
  EXPECT_EQ(view().turn.text, "Player X Wins This Game!");
  EXPECT_EQ(view().turn.textColor, kBlue);
  // Only the winning line turns light red.
  for (int s : {0, 1, 2}) EXPECT_EQ(view().squares[s].backColor, kLightRed);
  EXPECT_EQ(view().squares[3].backColor, kButtonFace);
  EXPECT_EQ(view().winsX, 1);
  EXPECT_TRUE(view().startEnabled);
  clearRecords();
  game.chooseSquare(5);
  // Once a game is won, the board is closed until Start.
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kStartMessage});

  // After X wins, O begins; after O wins, X begins.
  start();
  // The second game opens with O to move on a cleared board.
  EXPECT_EQ(view().turn.text, "Player O Select A Topic");
  EXPECT_EQ(boardText(), "---------");
  claim(4);  // O
  miss(0);   // X
  claim(2);  // O
  miss(1);   // X
  // O's line is the diagonal 2-4-6, found although square 6 was claimed last.
  claim(6);  // O: diagonal 2-4-6
  EXPECT_EQ(view().turn.text, "Player O Wins This Game!");
  EXPECT_EQ(view().turn.textColor, core::kBlack);
  EXPECT_EQ(view().winsO, 1);
  start();
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
}

// Claims alternate X, O from square 0: X takes 0, 2, 3, 7 and 8, and O takes 1, 4, 5 and 6, which
// leaves no line.
TEST_F(TicTacToeGameTest, AFullBoardWithoutALineGoesToTheCat) {
  start();
  // X O X / X O O / O X X: every answer right, X and O in turn.
  for (int s : {0, 1, 2, 4, 3, 5, 7, 6}) claim(s);
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
  claim(8);
  ASSERT_EQ(boardText(), "XOXXOOOXX");
  // Nine marks and no line: the Cat wins, every square turns light magenta, and only winsCat
  // grows.
  EXPECT_EQ(view().turn.text, "Sorry! The Cat Wins This Game!");
  EXPECT_EQ(view().turn.textColor, kMagenta);
  for (const auto& square : view().squares) EXPECT_EQ(square.backColor, kLightMagenta);
  EXPECT_EQ(view().winsCat, 1);
  EXPECT_EQ(view().winsX + view().winsO, 0);
  EXPECT_TRUE(view().startEnabled);
  // After a Cat game begun by X, X begins again.
  start();
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
}

// With Once, claiming square 0 leaves the other names where they stood.
TEST_F(TicTacToeGameTest, TopicsStayOnceOrAreDrawnAgainBetweenPlayers) {
  start();
  claim(0);
  EXPECT_EQ(view().squares[1].text, "Bible Questions");
  EXPECT_EQ(view().squares[8].text, "Computer Chooses");

  // Takes effect after the next answer: the eight free squares, in order.
  game.setTopicPlacement(TopicPlacement::BetweenPlayers);
  // The redraw names are queued only after ask, because ask queues the question's draws first and
  // they are consumed in order.
  ask(1);
  scriptNames({5, 4, 4, 5, 3, 2, 2, 1});
  // The wrong answer redraws the eight free squares 1-8 as 5, 4, 4, 5, 3, 2, 2, 1, leaving the X
  // on square 0.
  game.answer(1);
  EXPECT_EQ(view().squares[0].text, "X");
  const std::vector<std::string> after = {"X", "Computer Chooses", "Anything Goes", "Anything Goes",
                                          "Computer Chooses", "History", "TV-Show Biz Questions",
                                          "TV-Show Biz Questions", "Bible Questions"};
  for (int i = 0; i < kSquareCount; ++i) EXPECT_EQ(view().squares[i].text, after[i]) << i;
  EXPECT_TRUE(services.randomValues.empty());
}

TEST_F(TicTacToeGameTest, TheComputerChoosesTheTopicAndTheLevel) {
  start();
  // No question is open, so the option takes effect.
  game.setLevelByComputer();
  EXPECT_TRUE(view().levelByComputer);
  // Square 8 is "Computer Chooses": topic 2, then level 3, then the entry.
  services.randomValues = {randomPicking(2, 4), randomPicking(3, 4)};
  scriptQuestion(5, kPerLevel);
  game.chooseSquare(8);
  EXPECT_EQ(game.questionTopic(), 2);
  EXPECT_EQ(game.questionLevel(), 3);
  EXPECT_EQ(view().question.text, "T2 L3 Q5");
  EXPECT_EQ(view().level, 1);  // the option stays as chosen
  game.answer(0);

  // Choosing a fixed level turns level-by-computer off, so the next question, on Bible square 0,
  // is at level 4.
  game.setLevel(4);
  EXPECT_FALSE(view().levelByComputer);
  scriptQuestion(7, kPerLevel);
  game.chooseSquare(0);
  EXPECT_EQ(view().question.text, "T1 L4 Q7");
}

// Level 2 of topic 1 holds only two entries, so three questions exhaust and refill it.
TEST_F(TicTacToeGameTest, AnEmptiedListShowsTheAllDisplayedMessageOnce) {
  std::vector<Level> levels = numberedTopic(1, kPerLevel);
  levels[1] = numberedLevel(1, 2, 2);
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(game.open());
  game.setLevel(2);
  start();
  // Square 0 stays free: both questions answered wrong.
  for (int index : {1, 2}) {
    scriptQuestion(index, 2);
    game.chooseSquare(0);
    game.answer(1);
  }
  EXPECT_TRUE(services.messages.empty());
  // Both entries are used, so the list is refilled with one message. Entry 2 is drawn again, and
  // usedCount restarts at 1.
  scriptQuestion(2, 2);
  game.chooseSquare(0);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Activity Information");
  EXPECT_EQ(services.messages[0].icon, core::MessageIcon::Information);
  EXPECT_EQ(services.messages[0].text,
            "All Level 2 questions for this Topic have been displayed!\rProgram will begin randomly selecting "
            "\rfrom all Level 2 questions for this Topic again.");
  EXPECT_EQ(view().question.text, "T1 L2 Q2");
  EXPECT_EQ(game.bank().usedCount(1, 2), 1);
}

// Both limits are tested on either side: 254 and 255 characters for the question, and 26 and 27
// letters for the longest choice.
TEST_F(TicTacToeGameTest, ALongQuestionGoesIntoTheLabelAndLongChoicesUseSmallerText) {
  std::vector<Level> levels = numberedTopic(1, kPerLevel);
  const std::string longQuestion = "Q" + std::string(254, '.');
  levels[0] = {{std::string(254, '.'), "x*a*b*c*d*"},
               {longQuestion, "x*abcdefghijklmnopqrstuvwxyz*b*c*d*"},
               {"Short", "x*abcdefghijklmnopqrstuvwxyz!*b*c*d*"}};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(game.open());
  start();
  // Square 0 stays free: each question answered wrong.
  auto askEntry = [this](int index) {
    scriptQuestion(index, 3);
    game.chooseSquare(0);
  };
  askEntry(1);  // 254 characters: still the panel
  EXPECT_FALSE(view().longQuestionVisible);
  EXPECT_EQ(view().question.text, std::string(254, '.'));
  game.answer(1);

  askEntry(2);  // 255 characters, and choices of up to 26
  EXPECT_TRUE(view().longQuestionVisible);
  EXPECT_EQ(view().longQuestion, longQuestion);
  EXPECT_EQ(view().question.text, "");
  // Choices of up to 26 letters keep the 12-point type.
  for (const auto& answer : view().answers) EXPECT_EQ(answer.points, 12);
  game.answer(1);

  askEntry(3);  // a choice of 27
  EXPECT_FALSE(view().longQuestionVisible);
  EXPECT_EQ(view().question.text, "Short");
  // One 27-letter choice drops all four answer panels to 10 points.
  for (const auto& answer : view().answers) EXPECT_EQ(answer.points, 10);
}

// A question is open, so the difficulty, level and level-by-computer changes are ignored, but
// topic placement still applies.
TEST_F(TicTacToeGameTest, OptionsWaitUntilTheQuestionIsAnswered) {
  start();
  ask(0);
  game.setDifficulty(Difficulty::AnswerHidden);
  game.setLevel(3);
  game.setLevelByComputer();
  game.setTopicPlacement(TopicPlacement::BetweenPlayers);  // never locked
  EXPECT_EQ(view().difficulty, Difficulty::MultipleChoice);
  EXPECT_EQ(view().level, 1);
  EXPECT_FALSE(view().levelByComputer);
  EXPECT_EQ(view().topicPlacement, TopicPlacement::BetweenPlayers);
  // BetweenPlayers redraws the eight free squares after this answer, so their names are queued
  // first.
  scriptNames({1, 2, 3, 4, 5, 1, 2, 3});
  game.answer(0);
  // With the question answered, the level option is free again.
  game.setLevel(3);
  EXPECT_EQ(view().level, 3);
}

// Switching to hidden answers after a claim hides the answer panels. The reveal panel then offers
// its instruction at 14 points, and the question panel returns to its welcome text.
TEST_F(TicTacToeGameTest, ChangingTheDifficultyClearsTheQuestion) {
  start();
  claim(0);
  game.setDifficulty(Difficulty::AnswerHidden);
  EXPECT_FALSE(view().answersVisible);
  EXPECT_TRUE(view().revealEnabled);
  EXPECT_EQ(view().reveal.text, "After Question is Displayed in Panel Above\r(Click Here or Press D to Display Correct Answer)");
  EXPECT_EQ(view().reveal.points, 14);
  EXPECT_EQ(view().question.text, kQuestionPanelText);

  // Back in multiple choice, the welcome answers return in the face colour, and with no question
  // open an answer click is turned away.
  game.setDifficulty(Difficulty::MultipleChoice);
  EXPECT_TRUE(view().answersVisible);
  EXPECT_FALSE(view().revealEnabled);
  const std::vector<std::string> welcome = {"Possible", "Answers Will", "Be Displayed", "Here"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view().answers[i].text, welcome[i]);
    EXPECT_EQ(view().answers[i].backColor, kButtonFace);
    EXPECT_FALSE(view().answers[i].emphasised);
  }
  clearRecords();
  game.answer(0);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});
  EXPECT_EQ(view().answers[0].backColor, kButtonFace);
}

// In multiple choice, 'e' is not an answer key and does nothing; 'b' answers B, which is wrong, so
// B turns red.
TEST_F(TicTacToeGameTest, KeysAToDAnswerAndOnlyDRevealsWithTheAnswerHidden) {
  start();
  ask(0);
  game.typeKey('e');
  EXPECT_TRUE(services.messages.empty());
  game.typeKey('b');
  EXPECT_EQ(view().answers[1].backColor, kRed);

  game.setDifficulty(Difficulty::AnswerHidden);
  ask(1);
  // With the answer hidden, A to C do nothing, and 'D', upper case included, reveals the answer
  // and brings up the Yes and No buttons.
  for (char key : {'a', 'B', 'c'}) game.typeKey(key);
  EXPECT_FALSE(view().yesNoButtonsVisible);
  game.typeKey('D');
  EXPECT_TRUE(view().yesNoButtonsVisible);
}

// ---- the answer hidden ----

TEST_F(TicTacToeGameTest, WithTheAnswerHiddenThePlayersRevealAndJudge) {
  game.setDifficulty(Difficulty::AnswerHidden);
  start();
  // Revealing before any question brings the topic message.
  game.reveal();
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});

  ask(0);
  EXPECT_EQ(view().reveal.text, "(Click Here or Press D to Display Correct Answer)");
  EXPECT_EQ(view().reveal.points, 14);
  EXPECT_FALSE(view().yesNoButtonsVisible);
  clearRecords();
  // The first reveal shows the right answer at 18 points and moves the focus to Yes; a second
  // reveal only asks for Yes or No.
  game.reveal();
  EXPECT_EQ(view().reveal.text, "The Correct Answer Is:\rT1 L1 Q1 right\rWas Your Answer Correct?");
  EXPECT_EQ(view().reveal.points, 18);
  EXPECT_TRUE(view().yesNoButtonsVisible);
  EXPECT_TRUE(view().yesNoItemsVisible);
  EXPECT_EQ(view().focus.target, FocusTarget::YesButton);
  EXPECT_TRUE(services.messages.empty());
  game.reveal();
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kSelectYesOrNoText});
  EXPECT_TRUE(view().yesNoButtonsVisible);

  // No: the square stays free and the turn passes.
  clearRecords();
  // Judging No plays the incorrect sound, here the beep, with no pause or pointer events, and
  // drops the question line from the reveal text.
  game.judge(false);
  EXPECT_FALSE(view().yesNoButtonsVisible);
  EXPECT_FALSE(view().yesNoItemsVisible);
  EXPECT_EQ(view().reveal.text, "The Correct Answer Is:\rT1 L1 Q1 right\r ");
  EXPECT_EQ(view().squares[0].text, "Bible Questions");
  EXPECT_FALSE(view().squares[0].sunken);
  EXPECT_EQ(view().turn.text, "Player O Select A Topic");
  EXPECT_TRUE(view().optionsEnabled);
  EXPECT_EQ(services.events, (std::vector<std::string>{"beep"}));
  // Judged: revealing again only asks for a topic, judging again does nothing.
  game.reveal();
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{kTopicMessage});
  game.judge(true);
  EXPECT_EQ(view().squares[0].text, "Bible Questions");

  // Yes: O claims the square.
  ask(0);
  game.reveal();
  game.judge(true);
  EXPECT_EQ(view().squares[0].text, "O");
  EXPECT_EQ(view().squares[0].points, 24);
  EXPECT_EQ(game.claimedCount(), 1);
  EXPECT_EQ(view().turn.text, "Player X Select A Topic");
}

// The leading digit of a question's text is its type and is not shown. Entry 1 is type 1: it is
// drawn and its four shuffle values are used, then it is passed over for entry 2, whose choices
// follow in the question text in the order that slot draws 2, 1, 4, 3 give.
TEST_F(TicTacToeGameTest, WithTheAnswerHiddenTypeOneQuestionsArePassedOverButUsedUp) {
  std::vector<Level> levels = numberedTopic(1, kPerLevel);
  levels[0] = {{"1Which of these?", "x*a*b*c*d*"}, {"2Name the colour.", "x*Red*Blue*Green*Gold*"}};
  dir.writeBytes("NTSCTXT.Fil", questionFileText(levels));
  ASSERT_TRUE(game.open());
  game.setDifficulty(Difficulty::AnswerHidden);
  start();
  // Entry 1 (type 1) and its shuffle, then entry 2 and its shuffle.
  services.randomValues = {randomPicking(1, 2), 0.0,  0.3, 0.6, 0.9, randomPicking(2, 2),
                           randomPicking(2, 4), randomPicking(1, 4), randomPicking(4, 4), randomPicking(3, 4)};
  game.chooseSquare(0);
  EXPECT_EQ(view().question.text, "Name the colour.\rBlue, Red, Gold, Green");
  // Both entries count as used, the passed-over one included.
  EXPECT_EQ(game.bank().usedCount(1, 1), 2);
  EXPECT_TRUE(services.randomValues.empty());
}

// A level of only type 1 questions is played with the choices shown; the
// hidden-answer mode is refused there, and "Computer Selects" passes it over.
TEST_F(TicTacToeGameTest, ALevelOfOnlyTypeOneQuestionsKeepsTheHiddenAnswerModeAway) {
  // Level 2 of History holds only type 1 questions.
  std::vector<Level> levels = numberedTopic(3, kPerLevel);
  levels[1] = numberedLevel(3, 2, kPerLevel, "1");
  dir.writeBytes("HISTXT.FIL", questionFileText(levels));
  ASSERT_TRUE(game.open());
  const std::string refusal =
      "The Level 2 questions of the topic History can only be asked with their choices shown.\r"
      "Please choose Multiple Choice or another Question Level.";

  // In multiple choice, that level can be chosen.
  game.setLevel(2);
  EXPECT_EQ(view().level, 2);
  // Switching to hidden answers on that level is refused with a message, and multiple choice
  // stays.
  game.setDifficulty(Difficulty::AnswerHidden);
  EXPECT_EQ(view().difficulty, Difficulty::MultipleChoice);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{refusal});
  EXPECT_EQ(services.messages.back().title, "Activity Directions");

  services.messages.clear();
  game.setLevel(1);
  game.setDifficulty(Difficulty::AnswerHidden);
  // The same refusal from the other side: hidden answers are kept, and the level stays 1.
  game.setLevel(2);
  EXPECT_EQ(view().difficulty, Difficulty::AnswerHidden);
  EXPECT_EQ(view().level, 1);
  EXPECT_EQ(services.messageTexts(), std::vector<std::string>{refusal});

  services.messages.clear();
  game.setLevelByComputer();
  EXPECT_TRUE(view().levelByComputer);
  start();
  // Level 2 is drawn first and passed over for level 3.
  services.randomValues.push_back(randomPicking(2, 4));
  services.randomValues.push_back(randomPicking(3, 4));
  scriptQuestion(1, kPerLevel);
  game.chooseSquare(4);
  EXPECT_EQ(game.questionTopic(), 3);
  EXPECT_EQ(game.questionLevel(), 3);
  EXPECT_EQ(view().question.text, "T3 L3 Q1");
  // Passing over a level by the computer shows no message, unlike choosing it by hand.
  EXPECT_TRUE(services.messages.empty());
}

// ---- panel colour and closing ----

TEST_F(TicTacToeGameTest, AChangedPanelColourIsSavedOnExitWhenTheUserAgrees) {
  // choosePanelColor asks one question first. Yes opens the colour dialog, which starts at the
  // current colour, and the game takes the colour it returns.
  services.answers = {Answer::Yes};
  services.colorAnswers = {core::rgb(0, 0, 255)};
  game.choosePanelColor();
  EXPECT_EQ(view().panelColor, core::rgb(0, 0, 255));
  EXPECT_EQ(services.colorDialogStarts, std::vector<core::Color>{core::kDarkCyan});

  services.answers = {Answer::Yes};
  // Exit asks whether to save the changed colour; Yes writes it as its number and leaves the
  // question bank unloaded.
  EXPECT_TRUE(game.confirmExit());
  EXPECT_EQ(services.messages.back().title, "Color Changes");
  EXPECT_EQ(services.messages.back().text, "Save changes made to Panel and or Text Color?");
  EXPECT_EQ(core::readSettingText(tictactoe::kPanelColorSetting), std::to_string(core::rgb(0, 0, 255)));
  EXPECT_FALSE(game.bank().loaded());

  // The system colour is saved as "Default"; No keeps the record.
  TicTacToeGame second(services, state);
  ASSERT_TRUE(second.open());
  // A new game reads the saved colour.
  EXPECT_EQ(second.view().panelColor, core::rgb(0, 0, 255));
  services.answers = {Answer::No, Answer::No};
  // No to the first question takes the button face without opening the dialog.
  second.choosePanelColor();
  EXPECT_EQ(second.view().panelColor, kButtonFace);
  second.confirmExit();
  EXPECT_EQ(core::readSettingText(tictactoe::kPanelColorSetting), std::to_string(core::rgb(0, 0, 255)));

  TicTacToeGame third(services, state);
  ASSERT_TRUE(third.open());
  // Here the exit question is answered Yes.
  services.answers = {Answer::No, Answer::Yes};
  third.choosePanelColor();
  third.confirmExit();
  EXPECT_EQ(core::readSettingText(tictactoe::kPanelColorSetting), "Default");
}

// Cancel to the "Panel Color" question leaves the colour as it was. Exit then asks nothing and
// succeeds, so that question is the only message.
TEST_F(TicTacToeGameTest, AnUnchangedPanelColourAsksNothingOnExit) {
  services.answers = {Answer::Cancel};
  game.choosePanelColor();
  EXPECT_TRUE(game.confirmExit());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "Panel Color");
}

}  // namespace
