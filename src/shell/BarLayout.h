#pragma once
// Where the main window's 14 bar buttons and the hover caption go, in twips.
// Plain arithmetic, kept apart from the window so it can be tested alone.
#include <array>
#include <string_view>

namespace shell {

inline constexpr int kBarButtonCount = 14;
inline constexpr int kBarButtonSize = 510;

struct BarButtonInfo {
  std::string_view caption;
  int captionWidth;  // twips
};

inline constexpr std::array<BarButtonInfo, kBarButtonCount> kBarButtons = {{
    {"Crossword Puzzles", 1400},
    {"Hangman", 775},
    {"Knowledge Tic-Tac-Toe", 1815},
    {"Matching Game Level 1", 1775},
    {"Matching Game Level 2", 1775},
    {"Word Scrambler", 1215},
    {"Birthyear Information", 1530},
    {"General Thoughts", 1360},
    {"Humorous Thoughts", 1530},
    {"Daily Planner", 1000},
    {"Background Color", 1360},
    {"Family Names Entry", 1475},
    {"Sound Information", 1375},
    {"Exit", 330},
}};

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct BarLayout {
  std::array<TwipRect, kBarButtonCount> buttons;
  int barHeight = 0;
};

// Buttons flow left to right from (60, 45) and start a new row when the next
// one would pass the bar's width less 60.
BarLayout layOutBar(int barWidth);

// The hover caption box under button `index`, kept inside the bar.
TwipRect captionBox(const BarLayout& layout, int index, int barWidth);

}  // namespace shell
