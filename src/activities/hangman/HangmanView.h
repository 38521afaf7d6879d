#pragma once
// Everything the Hangman window shows, as the game last published it. The
// window renders this whole struct after every publish; it keeps no game
// state of its own.
#include <array>
#include <string>

#include "activities/hangman/HangmanWordTable.h"
#include "core/ActivityGame.h"
#include "core/Color.h"

namespace hangman {

enum class PartOrder { InOrder, InRandomOrder };
// The one control the game ever sends the keyboard focus to.
enum class FocusTarget { StartButton };

inline constexpr int kLetterCount = 26;
inline constexpr int kLetterBoxCount = 13;
inline constexpr int kPartCount = 9;

// Where the figure panel stands inside the drawing panel before it moves (twips).
inline constexpr int kFigureHomeLeft = 1485;
inline constexpr int kFigureHomeTop = 465;
inline constexpr int kFigureWidth = 1740;
inline constexpr int kFigureHeight = 3405;
// The platform's top edge: the man's feet rest on it at the home position.
inline constexpr int kPlatformTop = kFigureHomeTop + kFigureHeight;

inline constexpr core::Color kBlue = core::kPalette[1];
inline constexpr core::Color kRed = core::kPalette[4];

inline constexpr const char* kWelcomeText = "Welcome to Hangman Click Start to Begin";
inline constexpr const char* kFirstBubbleText = "Another Good Person Goes Free";

struct LetterButtonView {
  bool enabled = true;
  core::Color captionColor = core::kBlack;
};

struct LetterBoxView {
  bool visible = false;
  char letter = 0;  // 0 while empty
  core::Color color = kBlue;
};

struct HangmanView {
  // Start/Next button, its menu items and the options.
  std::string startCaption = "&Start";
  bool startEnabled = true;
  bool startMenuVisible = true;
  bool nextMenuVisible = false;
  bool nextMenuEnabled = false;
  bool optionsEnabled = true;  // both option frames and their menus
  LevelChoice levelChoice = LevelChoice::Level1;
  PartOrder partOrder = PartOrder::InOrder;
  // Set when the Start/Next button should take the keyboard focus.
  core::FocusRequest<FocusTarget> focus;

  // Text panels.
  std::string message = kWelcomeText;
  core::Color messageColor = kBlue;
  bool letterPanelVisible = false;
  std::string letterPanelText;
  core::Color letterPanelColor = core::kBlack;
  bool levelPanelVisible = true;
  std::string levelPanelText;
  int wordsCorrect = 0;
  int wordsWrong = 0;

  std::array<LetterButtonView, kLetterCount> letterButtons{};
  std::array<LetterBoxView, kLetterBoxCount> letterBoxes{};

  // The picture.
  std::array<bool, kPartCount> partVisible{};  // index 0 is part 1, the head
  bool gallowsVisible = true;  // post, beam and hook
  bool platformVisible = true;
  bool ropeVisible = true;
  bool trapDoorVisible = false;
  bool trapDoorSplitVisible = false;
  int figureLeft = kFigureHomeLeft;  // twips inside the drawing panel
  int figureTop = kFigureHomeTop;
  bool speechBubbleVisible = false;
  std::string speechBubbleText = kFirstBubbleText;
  bool headstoneVisible = false;

  // The main panels' colour (main, figure, headstone and drawing panels, trap door).
  core::Color panelColor = core::kLightGrey;
};

}  // namespace hangman
