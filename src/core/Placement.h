#pragma once
// Where windows place themselves over the main window. All values in twips.
namespace core {

inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

struct TwipPoint {
  int left = 0;
  int top = 0;
};

struct MainFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Dialogs: centred over the main window, 100 twips lower than the middle.
TwipPoint centreOverMain(const MainFrame& main, int ownWidth, int ownHeight);

// Activity windows cover the main window; their main panel is centred on it,
// shifted up and left by the window's fixed amounts.
TwipPoint mainPanelPosition(const MainFrame& main, int panelWidth, int panelHeight, int up, int leftShift);

}  // namespace core
