#include "shell/WindowPlacement.h"

#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/Placement.h"
#include "shell/KeyboardFocusInView.h"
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

// The border a window manager draws around a window, at most, for a window
// whose frame is not known yet.
constexpr int kBorderAllowance = 4;

// A window's inside, `wanted`, cut to `largest`; a side that was cut shows a
// scroll bar `scrollBar` pixels thick along the other side, which grows by
// that much where there is room.
QSize withScrollBarRoom(const QSize& wanted, const QSize& largest, int scrollBar) {
  QSize size = wanted.boundedTo(largest);
  if (wanted.height() > largest.height()) size.setWidth(std::min(largest.width(), wanted.width() + scrollBar));
  if (wanted.width() > largest.width()) size.setHeight(std::min(largest.height(), wanted.height() + scrollBar));
  return size;
}

int scrollBarExtent(const QWidget& window) { return window.style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// Puts `area`, an item of `window`'s layout, into a scroll area in its place,
// sized to what it shows (`used`, in its children's coordinates) with a
// margin that gives way to a scroll bar where the scroll area can show at
// most `view`. False when the area is not an item of the layout.
bool scrollInside(QWidget& window, QWidget& area, const QRect& used, const QSize& view) {
  QLayout* layout = window.layout();
  if (&area == &window || layout == nullptr || layout->indexOf(&area) < 0) return false;
  const int bar = scrollBarExtent(window);
  QSize content = used.size() + QSize(2 * kContentMargin, 2 * kContentMargin);
  if (content.height() > view.height()) {
    content.setWidth(std::max(used.width(), std::min(content.width(), view.width() - bar)));
  }
  if (content.width() > view.width()) {
    content.setHeight(std::max(used.height(), std::min(content.height(), view.height() - bar)));
  }
  // Scroll bars exactly where the content is larger than the view: left to
  // themselves, they are decided while the window is still being sized.
  bool down = content.height() > view.height();
  bool across = content.width() > view.width() || (down && content.width() > view.width() - bar);
  down = down || (across && content.height() > view.height() - bar);
  const QPoint shift = QPoint((content.width() - used.width()) / 2, (content.height() - used.height()) / 2) - used.topLeft();
  for (QWidget* child : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) child->move(child->pos() + shift);
  }
  auto* scroll = new QScrollArea(&window);
  scroll->setObjectName(QStringLiteral("contentScroller"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAlignment(Qt::AlignCenter);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scroll->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  delete layout->replaceWidget(&area, scroll);
  area.resize(content);
  scroll->setWidget(&area);
  // Made while the window is being shown: its children are shown already.
  scroll->show();
  // The window's colour shows around and behind the content.
  scroll->viewport()->setAutoFillBackground(false);
  area.setAutoFillBackground(false);
  followKeyboardFocus(*scroll);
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
        // A maximised window is drawn without the borders every other
        // window has.
        if (main->isMaximized()) {
          frame.setLeft(std::max(frame.left(), kBorderAllowance));
          frame.setRight(std::max(frame.right(), kBorderAllowance));
          frame.setBottom(std::max(frame.bottom(), kBorderAllowance));
        }
        if (main->screen() != nullptr) screen = main->screen();
      }
      if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        const QSize largest = (available - frame).size();
        if ((inner.width() > largest.width() || inner.height() > largest.height()) &&
            scrollInside(window, area, used.translated(shift), largest - (window.size() - room))) {
          // Content larger than the screen scrolls inside a window that the
          // screen holds whole, with room for the scroll bar it needs, so
          // that no second one is needed across.
          const QSize wanted = area.size() + (window.size() - room);
          const QSize size = withScrollBarRoom(wanted, largest, scrollBarExtent(window))
                                 .expandedTo(window.size().boundedTo(largest));
          inner = QRect(QPoint(0, 0), size);
          inner.moveCenter(window.geometry().center());
        }
        inner = keptOn(available, inner + frame) - frame;
      }
      window.setGeometry(inner);
    }
  }
  window.setFixedSize(window.size());
}

QRect innerCovering(const QRect& inner, const QMargins& frame, const QRect& cover, int roundingSlack) {
  // The widest border a window manager draws, resize handle included.
  constexpr int kWidestFrame = 16;
  const QRect outer = inner + frame;
  if (!outer.intersects(cover)) return inner;
  const QRect both = outer.united(cover);
  const QMargins grown(outer.left() - both.left(), outer.top() - both.top(), both.right() - outer.right(),
                       both.bottom() - outer.bottom());
  if (std::max({grown.left(), grown.top(), grown.right(), grown.bottom()}) > kWidestFrame) return inner;
  const auto withSlack = [roundingSlack](int side) { return side > 0 ? side + roundingSlack : 0; };
  return inner + QMargins(withSlack(grown.left()), withSlack(grown.top()), withSlack(grown.right()),
                          withSlack(grown.bottom()));
}

void coverMainWindowFrame(QWidget& window, WindowContext& context) {
  QWidget* main = context.mainWindow;
  if (!context.state.smallerDisplay || main == nullptr || !main->isVisible() || !window.isVisible()) return;
  const QRect inner = window.geometry();
  const QRect outer = window.frameGeometry();
  // Not framed (yet): there is nothing to compare.
  if (outer == inner) return;
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const qreal ratio = window.devicePixelRatioF();
  const int roundingSlack = ratio == std::floor(ratio) ? 0 : 1;
  const QRect covering = innerCovering(inner, frame, main->frameGeometry(), roundingSlack);
  if (covering == inner) return;
  window.setFixedSize(covering.size());
  window.setGeometry(covering);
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
