#pragma once
// How windows place themselves over the main window.
#include <QMargins>
#include <QRect>

class QWidget;

namespace shell {
struct WindowContext;

// Activity windows cover the main window exactly, centre their main panel on
// it shifted up and left by fixed amounts (twips), and paint their
// background in the main window's colour.
void placeOverMain(QWidget& window, QWidget& mainPanel, WindowContext& context, int upTwips, int leftShiftTwips);

// Makes `window` at least as large as what `area` (a widget of the window
// whose children are placed by position) shows: when a visible child of
// `area` reaches past its edges, the window grows to hold them all with a
// margin, they move together so that they are centred, and the grown window
// stays centred where it was, kept on the main window's screen. When the
// grown window would not fit on that screen, the area (an item of the
// window's layout) is shown in a scroll area instead and the window takes
// what the screen holds, so every control can still be reached. Then the
// window's size is fixed.
void fitAroundContent(QWidget& window, QWidget& area, WindowContext& context);

// The inside a window framed by `frame` takes so that, with its frame, it
// also covers `cover` (the main window, frame included), growing towards
// each side the main window's frame reaches past. It is `inner` unchanged
// when nothing shows, when the two do not overlap, or when a side would grow
// by more than a window frame is wide: then they were placed apart. Each
// side that grows grows by `roundingSlack` more: at a fractional display
// size the frames are known only rounded to whole logical pixels, and a
// screen pixel or two of the main window's frame would still show.
QRect innerCovering(const QRect& inner, const QMargins& frame, const QRect& cover, int roundingSlack = 0);

// In the smaller display, grows a framed activity window by what the main
// window's frame shows beside or below it (a window the user cannot resize
// has thinner borders and no resize handle), and fixes its size again.
void coverMainWindowFrame(QWidget& window, WindowContext& context);

// Dialogs: centred over the main window, 100 twips lower than its middle.
void centreOverMain(QWidget& dialog, WindowContext& context);

// In the smaller-screen mode an activity window hands its position to the
// main window before it closes or opens a dialog, so the main window stays
// underneath it and dialogs centre over it.
void followActivityWindow(QWidget& window, WindowContext& context);

// Stores the main window's frame in the program-wide values (twips).
void recordMainFrame(QWidget& mainWindow, WindowContext& context);

}  // namespace shell
