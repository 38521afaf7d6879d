#pragma once
// The Knowledge Tic-Tac-Toe rules without a window: two players take turns
// choosing a square of the 3 x 3 board, answer a question of the square's
// topic, and claim the square with a right answer. Three marks in a line
// win; a full board without one goes to the Cat. Questions come from the
// question bank, asked with four choices or with the answer hidden until the
// players reveal it and judge themselves. Every message, sound and pause goes
// through Services, and the window learns what to show from publish().
#include <string>

#include "activities/tictactoe/QuestionBank.h"
#include "activities/tictactoe/TicTacToeBoard.h"
#include "activities/tictactoe/TicTacToeView.h"
#include "core/ActivityGame.h"
#include "core/PanelColorPrompt.h"
#include "core/PhaseCommands.h"
#include "core/ProgramState.h"
#include "core/Services.h"

namespace tictactoe {

inline constexpr const char* kDirectionsTitle = "Activity Directions";
inline constexpr const char* kSelectYesOrNoText = "Please select Yes or No to Continue";

// Ready: no game under way (before the first one, or after a win or the
// Cat's); Choosing: the player on turn chooses a square; Asking: the chosen
// square's question is drawn and waits for its answer or judgement.
enum class Phase { Ready, Choosing, Asking };

// What a phase can offer: Start (button and menu item), the difficulty and
// level frames with their menus, and the reveal panel.
enum class Command { Start, Options, Reveal };
using Commands = core::CommandSet<Command>;

// The reveal panel belongs to the hidden-answer difficulty, in every phase.
Commands commandsFor(Phase phase, Difficulty difficulty);

class TicTacToeGame : public core::ActivityGame<TicTacToeView> {
 public:
  // `dataDirectory` holds the question files; empty for the working directory.
  TicTacToeGame(core::Services& services, const core::ProgramState& state, std::string dataDirectory = {});

  // The window's load: the panel colour, then the four question files. False,
  // after the loading-error message, when a file cannot be used.
  bool open() override;

  void start();
  // A click on a board square (0 to 8, row by row).
  void chooseSquare(int square);
  // A click on answer panel 0 to 3 (A to D), multiple-choice mode.
  void answer(int slot);
  // A click on the reveal panel, no-choices mode.
  void reveal();
  // Yes or No after the answer was revealed.
  void judge(bool answeredRight);
  // A key typed while the Exit button has the focus: A to D choose an answer
  // panel; in the no-choices mode only D acts, and reveals the answer.
  void typeKey(char key);

  void setDifficulty(Difficulty difficulty);
  // Levels 1 to 4; see setLevelByComputer for "Computer Selects".
  void setLevel(int level);
  void setLevelByComputer();
  void setTopicPlacement(TopicPlacement placement);

  // The "Panel Color" menu: the shared colour dialogue, no conflict test.
  void choosePanelColor();
  // Closing: clears the game and the bank, then asks whether to save a
  // changed panel colour and writes it on Yes.
  bool confirmExit() override;

  const QuestionBank& bank() const { return bank_; }
  const PreparedQuestion& question() const { return question_; }
  Mark currentPlayer() const { return currentPlayer_; }
  const Marks& marks() const { return marks_; }
  int questionTopic() const { return questionTopic_; }
  int questionLevel() const { return questionLevel_; }
  int claimedCount() const { return claimedCount_; }
  // Set when the window must close (a question file failed during play).
  bool closeRequested() const { return closeRequested_; }

 private:
  void resetView();
  void startNow();
  void chooseSquareNow(int square);
  bool drawQuestion(int square);
  void showQuestion();
  void answerNow(int slot);
  void revealNow();
  void judgeNow(bool answeredRight);
  void applyDifficulty(Difficulty difficulty);
  int drawLevel(int topic);
  void cancelSquare(int square);
  // A level whose questions of some topic are all of type 1 cannot be played
  // with the answers hidden: choosing that mode or that level is refused
  // with a message. Level 0 stands for "Computer Selects".
  std::string hiddenModeRefusal(int level) const;
  static std::string hiddenModeRefusal(int topic, int level);
  // False, after the message, when the hidden-answer mode cannot be played at `level`.
  bool hiddenModeFits(int level);

  void placeTopics();
  void claim(int square);
  void passTurn();
  void showTurn();
  void checkForWin(int square);
  void afterAnswer();
  // The question was answered or judged: back to choosing, unless the game is over.
  void endQuestion();
  bool offers(Command command) const { return commandsFor(phase_, view_.difficulty).offers(command); }
  void showCommands();

  void clickToContinue();
  void directions(const std::string& text);
  PanelView systemPanel(const std::string& text = {}, int points = kNormalPoints) const;

  const core::ProgramState& state_;
  QuestionBank bank_;
  core::PanelColorPrompt colorPrompt_;
  core::Color buttonFace_;

  Marks marks_{};
  std::array<int, kSquareCount> squareNames_{};  // 1 to 5 on squares showing a topic
  Phase phase_ = Phase::Ready;
  Mark currentPlayer_ = Mark::X;
  int selectedSquare_ = -1;
  int claimedCount_ = 0;
  int answerClicks_ = 0;
  bool questionShown_ = false;
  // A question stands in the question panel (it stays there after it was
  // answered, until the panel is cleared for the next game).
  bool questionOnPanel_ = false;
  // With the answer hidden: the answer was revealed and Yes / No wait for
  // the player's own judgement.
  bool yesNoOffered_ = false;
  bool awaitingAnswer_ = false;  // a question is shown and not yet answered or judged
  bool answerTaken_ = false;
  bool judged_ = false;
  int questionTopic_ = 0;
  int questionLevel_ = 0;
  PreparedQuestion question_;
  bool closeRequested_ = false;
};

}  // namespace tictactoe
