/*
 * Builds the Display Size submenu of the given menu, with one checkable item per size in
 * core::kDisplaySizes, all in one exclusive group. offerSizes runs when either menu opens,
 * enabling only the sizes the current screen area can hold and checking the running size. choose
 * saves the new size, starts a new process through the session's restart function, and only after
 * that succeeds calls close_. session_.percent is never changed here, so the checked item always
 * stays on the size this process actually runs at.
 */
#include "app/DisplaySizeMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/DisplaySizeStart.h"
#include "core/DisplaySize.h"
#include "core/ProgramSettings.h"
#include "core/StandardMessages.h"

namespace app {
namespace {

// Each size with its access key.
const std::map<int, const char*> kCaptions = {
    {100, "&100 %"}, {125, "12&5 %"}, {150, "1&50 %"}, {175, "1&75 %"}, {200, "&200 %"}};

const char* const kRestartFailedText =
    "Quillora could not start again at the new size. The size is saved and takes effect the next time "
    "Quillora starts.";

}  // namespace

// Restarts with no extra arguments and no note about a size that did not fit.
DisplaySizeSession DisplaySizeSession::ofThisProcess() {
  return {runningDisplaySize(), [] { return restartProgram(); }};
}

// The menu is the QObject parent, so this object is deleted together with the menu.
DisplaySizeMenu::DisplaySizeMenu(QMenu& programDisplay, core::Services& services, DisplaySizeSession session,
                                 std::function<QRect()> screenArea, std::function<void()> close)
    : QObject(&programDisplay),
      services_(services),
      session_(std::move(session)),
      screenArea_(std::move(screenArea)),
      close_(std::move(close)) {
  programDisplay.addSeparator();
  QMenu* sizes = programDisplay.addMenu("Display &Size");
  sizes->setObjectName("mnuDisplaySize");
  // Disabled sizes say why when the mouse rests on them.
  sizes->setToolTipsVisible(true);
  auto* group = new QActionGroup(sizes);
  for (int percent : core::kDisplaySizes) {
    // at() throws if kDisplaySizes holds a size that has no caption.
    QAction* item = sizes->addAction(kCaptions.at(percent), this, [this, percent] { choose(percent); });
    item->setCheckable(true);
    group->addAction(item);
    items_[percent] = item;
  }
  // Connecting both menus re-checks the sizes however the user reaches them, for example after the
  // window has moved to a smaller screen.
  connect(&programDisplay, &QMenu::aboutToShow, this, &DisplaySizeMenu::offerSizes);
  connect(sizes, &QMenu::aboutToShow, this, &DisplaySizeMenu::offerSizes);
  // Sets the items' state once before either menu is first opened.
  offerSizes();
}

void DisplaySizeMenu::offerSizes() {
  // The running percent lets the pixel area be converted back to its size at 100 %.
  const int largest = largestDisplaySizeFor(screenArea_(), session_.percent, core::kDisplaySizes.back());
  for (auto [percent, item] : items_) {
    // 100 % stays offered on any screen: it is the designed size.
    bool fits = percent <= largest;
    item->setEnabled(fits);
    // The hint is passed by pointer and length, so it needs no terminating null.
    item->setToolTip(fits ? QString() : QString::fromUtf8(core::kDisplaySizeTooLargeHint.data(),
                                                          static_cast<int>(core::kDisplaySizeTooLargeHint.size())));
    item->setStatusTip(item->toolTip());
    item->setChecked(percent == session_.percent);
  }
}

void DisplaySizeMenu::choose(int percent) {
  // Clicking an item checks it at once within the exclusive group; checking the running size again
  // keeps the menu truthful if the choice is the same, is not saved, or the restart fails.
  items_.at(session_.percent)->setChecked(true);  // until the new size is running
  if (percent == session_.percent) return;
  // The size is saved before the restart, because the new process reads the saved size; if saving
  // fails there is no restart.
  if (!core::writeSettingText(core::kDisplaySizeSetting, core::displaySizeText(percent))) {
    core::showSettingsNotSaved(services_, std::string(core::kDisplaySizeTitle), "The display size");
    return;
  }
  // An empty restart function counts as a failed start.
  if (!session_.restart || !session_.restart()) {
    services_.ask(core::MessageIcon::Exclamation, core::MessageButtons::Ok, std::string(core::kDisplaySizeTitle),
                  kRestartFailedText);
    return;
  }
  close_();
}

}  // namespace app
