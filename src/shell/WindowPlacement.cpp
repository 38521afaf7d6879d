#include "shell/WindowPlacement.h"

#include <QPalette>
#include <QWidget>

#include "core/Placement.h"
#include "shell/QtBridge.h"
#include "shell/SystemMenuColors.h"
#include "shell/WindowContext.h"

namespace shell {

namespace {
core::MainFrame mainFrame(const WindowContext& context) {
  return {context.state.mainLeft, context.state.mainTop, context.state.mainWidth, context.state.mainHeight};
}
}  // namespace

void recordMainFrame(QWidget& mainWindow, WindowContext& context) {
  QRect frame = mainWindow.frameGeometry();
  context.state.mainLeft = twips(frame.left());
  context.state.mainTop = twips(frame.top());
  context.state.mainWidth = twips(frame.width());
  context.state.mainHeight = twips(frame.height());
}

void placeOverMain(QWidget& window, QWidget& mainPanel, WindowContext& context, int upTwips, int leftShiftTwips) {
  if (context.mainWindow != nullptr) {
    if (context.mainWindow->isMaximized()) {
      window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    window.setGeometry(context.mainWindow->geometry());
  }
  auto pos = core::mainPanelPosition(mainFrame(context), twips(mainPanel.width()), twips(mainPanel.height()), upTwips,
                                     leftShiftTwips);
  mainPanel.move(std::max(0, px(pos.left)), std::max(0, px(pos.top)));
  // The window takes the main background colour; its menu bar keeps the
  // desktop's menu colours.
  keepMenuBarsInSystemColors();
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, toQColor(context.state.mainBackColor));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

void centreOverMain(QWidget& dialog, WindowContext& context) {
  auto pos = core::centreOverMain(mainFrame(context), twips(dialog.width()), twips(dialog.height()));
  dialog.move(px(pos.left), px(pos.top));
}

void followActivityWindow(QWidget& window, WindowContext& context) {
  if (!context.state.smallerDisplay || context.mainWindow == nullptr) return;
  context.mainWindow->move(window.pos());
  recordMainFrame(*context.mainWindow, context);
}

}  // namespace shell
