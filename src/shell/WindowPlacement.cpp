#include "shell/WindowPlacement.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

#include "core/Placement.h"
#include "shell/QtBridge.h"
#include "shell/SystemMenuColors.h"
#include "shell/WindowContext.h"

namespace shell {

namespace {
core::MainFrame mainFrame(const WindowContext& context) {
  return {context.state.mainLeft, context.state.mainTop, context.state.mainWidth, context.state.mainHeight};
}

// Room left around content that had to be given more space, in pixels.
constexpr int kContentMargin = 8;

// How far content from `start`, `length` long, moves along one axis of an
// area `room` long that grows by `grown`: not at all when it lies inside and
// the area keeps its size, else so that it is centred.
int shiftToFit(int start, int length, int room, int grown) {
  if (grown == 0 && start >= 0 && start + length <= room) return 0;
  return (room + grown - length) / 2 - start;
}

// `frame` (a window's outer rectangle) moved as little as needed to lie on
// `screen`; when it is larger, its top left corner stays on the screen.
QRect keptOn(const QRect& screen, QRect frame) {
  frame.moveLeft(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width())));
  frame.moveTop(std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height())));
  return frame;
}
// Puts `area`, an item of `window`'s layout, into a scroll area in its place,
// at `contentSize`. False when the area is not an item of the layout.
bool scrollInside(QWidget& window, QWidget& area, const QSize& contentSize) {
  QLayout* layout = window.layout();
  if (&area == &window || layout == nullptr || layout->indexOf(&area) < 0) return false;
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName(QStringLiteral("contentScroller"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setFocusPolicy(Qt::NoFocus);
  delete layout->replaceWidget(&area, scroll);
  area.resize(contentSize);
  scroll->setWidget(&area);
  // Made while the window is being shown: its children are shown already.
  scroll->show();
  // The window's colour shows around and behind the content.
  scroll->viewport()->setAutoFillBackground(false);
  area.setAutoFillBackground(false);
  // Tab moves the focus to controls out of view: the view follows it.
  QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
    if (now != nullptr && scroll->widget() != nullptr && scroll->widget()->isAncestorOf(now)) {
      scroll->ensureWidgetVisible(now);
    }
  });
  return true;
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
  // Never maximized: the window has a fixed size, the main window's.
  if (context.mainWindow != nullptr) window.setGeometry(context.mainWindow->geometry());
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

void fitAroundContent(QWidget& window, QWidget& area, WindowContext& context) {
  const auto children = area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  auto placedContent = [&window](QWidget* child) {
    return !child->isWindow() && qobject_cast<QMenuBar*>(child) == nullptr && child->isVisibleTo(&window);
  };
  QRect used;
  for (QWidget* child : children) {
    if (placedContent(child)) used |= child->geometry();
  }
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (!used.isEmpty()) {
    const QSize room = area.size();
    const QSize grow(std::max(0, used.width() + 2 * kContentMargin - room.width()),
                     std::max(0, used.height() + 2 * kContentMargin - room.height()));
    const QPoint shift(shiftToFit(used.left(), used.width(), room.width(), grow.width()),
                       shiftToFit(used.top(), used.height(), room.height(), grow.height()));
    if (!shift.isNull()) {
      // Hidden children move too: they keep their places beside the rest.
      for (QWidget* child : children) {
        if (!child->isWindow() && qobject_cast<QMenuBar*>(child) == nullptr) child->move(child->pos() + shift);
      }
    }
    if (grow.width() > 0 || grow.height() > 0) {
      QRect inner = window.geometry();
      inner.setSize(inner.size() + grow);
      inner.translate(-grow.width() / 2, -grow.height() / 2);
      // A window's layout gives the area its new size; without one, so do we.
      if (&area != &window && window.layout() == nullptr) area.resize(area.size() + grow);
      // The window's frame is not known before it is shown: the main
      // window's frame stands in for it.
      QMargins frame;
      QScreen* screen = window.screen();
      if (QWidget* main = context.mainWindow) {
        frame = QMargins(main->geometry().left() - main->frameGeometry().left(),
                         main->geometry().top() - main->frameGeometry().top(),
                         main->frameGeometry().right() - main->geometry().right(),
                         main->frameGeometry().bottom() - main->geometry().bottom());
        if (main->screen() != nullptr) screen = main->screen();
      }
      if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        const QSize largest = (available - frame).size();
        if ((inner.width() > largest.width() || inner.height() > largest.height()) &&
            scrollInside(window, area, area.size() + grow)) {
          // Content larger than the screen scrolls inside a window that the
          // screen holds whole.
          inner.setSize(inner.size().boundedTo(largest));
        }
        inner = keptOn(available, inner + frame) - frame;
      }
      window.setGeometry(inner);
    }
  }
  window.setFixedSize(window.size());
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
