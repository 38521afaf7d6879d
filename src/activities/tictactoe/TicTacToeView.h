#pragma once
// Everything the Knowledge Tic-Tac-Toe window shows, as the game last
// published it. The window renders this whole struct after every publish;
// it keeps no game state of its own. Texts break lines with CR.
#include <array>
#include <string>

#include "activities/tictactoe/QuestionBank.h"
#include "activities/tictactoe/TicTacToeBoard.h"
#include "core/ActivityGame.h"
#include "core/Color.h"

namespace tictactoe {

enum class TopicPlacement { Once, BetweenPlayers };
// The controls the game sends the keyboard focus to.
enum class FocusTarget { ExitButton, YesButton };

inline constexpr core::Color kBlue = core::kPalette[1];
inline constexpr core::Color kRed = core::kPalette[4];
inline constexpr core::Color kMagenta = core::kPalette[5];
inline constexpr core::Color kLightGreyText = core::kPalette[7];
inline constexpr core::Color kLightCyan = core::kPalette[11];
inline constexpr core::Color kLightRed = core::kPalette[12];
inline constexpr core::Color kLightMagenta = core::kPalette[13];
inline constexpr core::Color kWhite = core::kPalette[15];

inline constexpr const char* kQuestionPanelText = "Questions Will Be Displayed in This Panel";
inline constexpr const char* kInformationPanelText = "Additional Information Displayed Here";
inline constexpr const char* kRevealPrompt = "(Click Here or Press D to Display Correct Answer)";
// A question longer than this many characters goes into the word-wrapping label.
inline constexpr int kLongestPanelQuestion = 254;
inline constexpr int kNormalPoints = 12;
inline constexpr int kMarkPoints = 24;

// A square of the board, an answer panel, or another text panel.
struct PanelView {
  std::string text;
  int points = kNormalPoints;
  core::Color textColor = core::kBlack;
  core::Color backColor = core::kLightGrey;  // the system colour unless said otherwise
  bool sunken = false;
  bool emphasised = false;
  bool operator==(const PanelView&) const = default;
};

struct TicTacToeView {
  std::array<PanelView, kSquareCount> squares{};
  PanelView turn;                 // "Player X Select A Topic", "... Wins This Game!"
  PanelView question;             // the question panel's own text
  bool longQuestionVisible = false;
  std::string longQuestion;       // the word-wrapping label inside the question panel
  std::array<PanelView, 4> answers{};  // A to D
  bool answersVisible = true;
  PanelView reveal;               // under the answer panels, for the no-choices mode
  bool revealEnabled = false;
  PanelView information;
  int winsX = 0;
  int winsO = 0;
  int winsCat = 0;

  bool startEnabled = true;       // the Start button and menu item
  bool yesNoButtonsVisible = false;
  bool yesNoItemsVisible = false;  // the "&Yes" and "&No" menu items
  bool optionsEnabled = true;     // the difficulty and level frames and their menus
  Difficulty difficulty = Difficulty::MultipleChoice;
  int level = 1;                  // the chosen level option, 1 to 4
  bool levelByComputer = false;   // "Computer Selects"
  TopicPlacement topicPlacement = TopicPlacement::Once;

  core::Color panelColor = core::kDarkCyan;  // the main panel
  core::FocusRequest<FocusTarget> focus;
};

}  // namespace tictactoe
