#pragma once
// The main window: the bar of picture buttons, the menus, the title panel and
// the hover caption, all built from the launch table. It opens every other
// window modally and owns the program-wide display values.
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/DisplaySizeMenu.h"
#include "core/BarLayout.h"
#include "shell/WindowContext.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;

namespace shell {
class Panel3D;
class PictureButton;
}  // namespace shell

namespace app {

struct LaunchRow;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The screen area available to the window, in pixels; the real screen's
  // unless a caller (a test) supplies another.
  using ScreenArea = std::function<QRect()>;

  // `displaySize`: the size this process runs at and how it restarts.
  explicit MainWindow(shell::WindowContext& context, ScreenArea screenArea = {},
                      DisplaySizeSession displaySize = DisplaySizeSession::ofThisProcess());
  ~MainWindow() override;

  // Activation steps; also run after every modal window closes.
  void onActivated();

  // Hover and click of bar button `index` (what a mouse move and click do).
  void hoverButton(int index);
  void clickButton(int index);
  // A mouse move over the window background or the bar outside the buttons.
  void hoverBackground();
  // Timer1 fired: show the hover caption.
  void showHoverCaption();

  void chooseBackgroundColor();
  void removeButtonDisplay();
  void restoreButtonDisplay();
  void chooseFullScreenDisplay();
  void chooseSmallerScreenDisplay();
  void showMenuInstructions();
  void showAbout();

  // For tests and accessibility tools.
  QTimer& hoverTimer() { return hoverTimer_; }
  int highlightedButton() const { return highlightedButton_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createMenus(DisplaySizeSession displaySize);
  void createBar();
  void createTitlePanel();
  void createCaptionAndHelpers();

  // The start-up sequence: display mode, background, bar, sounds. Runs once
  // at creation, with the saved display mode, and again after each change
  // of display mode, with the new one.
  void runStartUpSequence(bool smallerDisplay);
  void placeSmallerWindow();
  void keepSmallerOuterSize();
  void applyBackground();
  void setBarVisible(bool visible);
  void layOutBarButtons();
  void placeTitlePanel();
  void recordSize();
  void clearHighlight();
  void hideCaptionAndStopTimer();
  void focusHolderTakesFocus();
  void switchDisplayMode(bool smaller);
  bool smallerDisplayFits() const;
  void reactToWindowStateChange();
  void launch(const LaunchRow& row);
  void saveFailed(const char* title, const char* what);

  shell::WindowContext& context_;
  ScreenArea screenArea_;
  QWidget* background_ = nullptr;
  shell::Panel3D* bar_ = nullptr;
  std::vector<shell::PictureButton*> buttons_;  // one per launch row
  QLabel* caption_ = nullptr;                // the hover caption
  shell::Panel3D* titlePanel_ = nullptr;
  // The start-up notices the launch rows offer, in row order: each its panel
  // and the check that shows it.
  struct StartUpNoticePanel {
    shell::Panel3D* panel = nullptr;
    std::function<void()> check;
  };
  std::vector<StartUpNoticePanel> notices_;
  QPushButton* focusHolder_ = nullptr;
  QTimer hoverTimer_;

  QMenu* optionsMenu_ = nullptr;
  QAction* fullScreenItem_ = nullptr;
  QAction* smallerScreenItem_ = nullptr;
  QAction* removeBarItem_ = nullptr;
  QAction* restoreBarItem_ = nullptr;

  core::BarLayout layout_;
  int highlightedButton_ = 0;
  int lastHoveredButton_ = -1;
  bool titlePending_ = false;
  bool applyingDisplayMode_ = false;
  bool switchingDisplayMode_ = false;  // a switch, its messages included, is under way
  QSize placedWithFrame_;  // the frame the smaller window was last sized for
};

}  // namespace app
