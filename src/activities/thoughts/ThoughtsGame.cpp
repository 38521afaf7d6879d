#include "activities/thoughts/ThoughtsGame.h"

#include "activities/thoughts/ThoughtPrintout.h"
#include "activities/thoughts/ThoughtsSettings.h"
#include "core/CodePage1252.h"
#include "core/StandardMessages.h"

namespace thoughts {
namespace {

using core::Answer;
using core::MessageButtons;
using core::MessageIcon;

constexpr const char* kPleaseEnterText = "Please Enter Search Text!";
constexpr const char* kNoMatches = "No Matches were Found!";
constexpr const char* kNoMoreMatches = "No Additional Matches were Found!";

// Names the desktop's screen fonts go by; a thought shown in one is printed
// in a serif. The window's own font is one too.
bool isScreenFontName(const std::string& name, const std::string& windowFont) {
  return name == "MS Sans Serif" || name == "MS Serif" || name == windowFont;
}

std::string joinedNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace

ThoughtsGame::ThoughtsGame(core::Services& services, core::ProgramState& state, ThoughtsPlatform& platform,
                           ThoughtsKind kind)
    : ActivityGame(services),
      state_(state),
      platform_(platform),
      kind_(kind),
      colorPrompt_(services, kind_ == ThoughtsKind::General ? kGeneralPanelColorVariant
                                                            : kHumorousPanelColorVariant) {
  applyKindLayout();
}

void ThoughtsGame::applyKindLayout() {
  const bool g = general();
  view_.kind = kind_;
  view_.windowCaption = g ? "General Thoughts" : "Humorous Thoughts";
  view_.command4Caption = g ? kSearchButtonCaption : kRestCaption;
  view_.printButtonVisible = g;
  view_.searchItemVisible = g;
  view_.printItemVisible = g;
  view_.displayFontItemVisible = g;
  view_.panelColorItemVisible = g;
  view_.upperLowerColorItemsVisible = !g;
  view_.restItemVisible = !g;
  view_.lowerPanelVisible = !g;
  showCommands();
}

bool ThoughtsGame::open() {
  windowFontName_ = platform_.windowFontName();
  DisplaySettings settings = readDisplaySettings(kind_, services_.buttonFaceColor(), windowFontName_,
                                                 [this](const std::string& name) { return platform_.hasFont(name); });
  view_.upperPanelColor = settings.upperPanel;
  view_.lowerPanelColor = settings.lowerPanel;
  view_.thoughtColor = settings.textColor;
  view_.thoughtFont = settings.font;

  LoadResult loaded = list_.load(kind_);
  if (loaded == LoadResult::Missing) {
    core::showLoadingError(services_);
    return false;
  }
  services_.reseedRandomFromClock();
  publish();
  if (loaded == LoadResult::Truncated) {
    ask(MessageIcon::Information, MessageButtons::Ok, kEmptyListTitle,
        std::string(contentFileName(kind_)) + " holds more than " + std::to_string(kMostThoughts) +
            " thoughts.\rOnly the first " + std::to_string(kMostThoughts) + " will be shown.");
  }
  return true;
}

Commands commandsFor(ThoughtsKind kind, Phase phase, bool thoughtOnDisplay) {
  Commands offered;
  switch (phase) {
    case Phase::Ready:
      offered = {Command::Start, Command::StartItem, Command::NextItem};
      break;
    case Phase::Telling:
      // Only the rest of the story goes on; the hidden Start item stays as it was.
      offered = {Command::StartItem, Command::SearchOrRestButton, Command::RestItem};
      break;
    case Phase::Searching:
      break;
  }
  // The general Search button opens and closes the search panel at any time.
  if (kind == ThoughtsKind::General) offered = offered.with(Command::SearchOrRestButton).with(Command::EditMenu);
  return offered.with(Command::Print, thoughtOnDisplay).with(Command::Copy, thoughtOnDisplay);
}

namespace {

constexpr core::CommandFlag<Command, ThoughtsView> kCommandFlags[] = {
    {Command::Start, &ThoughtsView::startEnabled},
    {Command::StartItem, &ThoughtsView::startItemEnabled},
    {Command::NextItem, &ThoughtsView::nextItemEnabled},
    {Command::SearchOrRestButton, &ThoughtsView::command4Enabled},
    {Command::RestItem, &ThoughtsView::restItemEnabled},
    {Command::Print, &ThoughtsView::printEnabled},
    {Command::Print, &ThoughtsView::printItemEnabled},
    {Command::Copy, &ThoughtsView::copyItemEnabled},
    {Command::EditMenu, &ThoughtsView::editMenuEnabled},
};

}  // namespace

void ThoughtsGame::showCommands() {
  core::showCommands(view_, commandsFor(kind_, phase_, thoughtOnDisplay_), kCommandFlags);
}

void ThoughtsGame::display(int index) {
  current_ = index;
  view_.thought = list_.entry(index).opening;
  view_.thoughtVisible = true;
}

// ---- Start / Next and the rest of the story ----

void ThoughtsGame::startNext() {
  operation([this] { startNextNow(); });
}

void ThoughtsGame::startNextNow() {
  if (!offers(Command::Start)) return;
  if (list_.empty()) {
    ask(MessageIcon::Information, MessageButtons::Ok, kEmptyListTitle,
        std::string("There are no thoughts to show:\r") + contentFileName(kind_) + " holds no entries.");
    return;
  }
  view_.message.clear();
  thoughtOnDisplay_ = true;
  if (!started_) {
    started_ = true;
    view_.startCaption = kNextCaption;
    view_.startItemVisible = false;
    view_.nextItemVisible = true;
  }
  if (!general()) {
    view_.rest.clear();
    phase_ = Phase::Telling;
    requestFocus(view_.focus, FocusTarget::RestButton);
  }
  showCommands();
  if (list_.allUsed()) {
    list_.clearUsed();
    services_.reseedRandomFromClock();
    if (!general()) {
      view_.thought.clear();
      view_.thoughtVisible = false;
    }
    const std::string what = general() ? "Thoughts" : "Humorous Thoughts";
    ask(MessageIcon::Information, MessageButtons::Ok, "Thoughts Function",
        "All " + what + " have been displayed!\rProgram will begin randomly selecting \rfrom all " + what +
            " again.");
  }
  display(list_.drawUnused(services_));
}

void ThoughtsGame::showRest() {
  operation([this] { showRestNow(); });
}

void ThoughtsGame::showRestNow() {
  if (phase_ != Phase::Telling || current_ == 0) return;
  phase_ = Phase::Ready;
  showCommands();
  view_.rest = list_.entry(current_).rest;
  requestFocus(view_.focus, FocusTarget::StartButton);
}

// ---- search ----

void ThoughtsGame::searchButton() {
  operation([this] {
    if (!general()) return;
    if (searching()) {
      closeSearchNow();
    } else {
      openSearchPanel();
    }
  });
}

void ThoughtsGame::searchMenu() {
  operation([this] {
    if (!general()) return;
    view_.searchBoxText.clear();
    if (searching()) {
      closeSearchNow();
    } else {
      openSearchPanel();
    }
  });
}

void ThoughtsGame::openSearchPanel() {
  view_.searchItemChecked = true;
  view_.command4TabStop = false;
  view_.message.clear();
  view_.thought.clear();
  view_.thoughtVisible = false;
  phase_ = Phase::Searching;
  thoughtOnDisplay_ = false;
  showCommands();
  view_.searchPanelVisible = true;
  setSearchStep(SearchStep::New);
  requestFocus(view_.focus, FocusTarget::SearchStepButton);
  nextIndex_ = 1;
}

void ThoughtsGame::searchStepButton() {
  operation([this] {
    if (!searching()) return;
    if (searchStep_ == SearchStep::New) {
      view_.searchBoxText.clear();
      view_.message.clear();
      setSearchStep(SearchStep::Begin);
    }
    if (view_.searchBoxText.empty()) {
      view_.message = kPleaseEnterText;
      view_.messageColor = kMessageColor;
      requestFocus(view_.focus, FocusTarget::SearchBox);
      return;
    }
    searchStep();
  });
}

void ThoughtsGame::editSearchBox(const std::string& text) {
  operation([this, &text] { view_.searchBoxText = text; });
}

void ThoughtsGame::searchBoxFocused() {
  operation([this] {
    if (searching()) setSearchStep(SearchStep::Begin);
  });
}

void ThoughtsGame::searchBoxEnter() {
  operation([this] {
    if (searching() && !view_.searchBoxText.empty()) searchStep();
  });
}

void ThoughtsGame::searchStep() {
  if (view_.searchBoxText != searchText_) nextIndex_ = 1;
  searchText_ = view_.searchBoxText;
  const std::string failure = nextIndex_ < 2 ? kNoMatches : kNoMoreMatches;
  if (!searching()) return;
  view_.message.clear();
  view_.thought.clear();
  if (nextIndex_ == list_.count() + 1) {
    searchFailed(failure);
    return;
  }
  const int found = list_.findFrom(nextIndex_, searchText_);
  if (found == 0) {
    searchFailed(failure);
    return;
  }
  display(found);
  nextIndex_ = found + 1;
  setSearchStep(SearchStep::Next);
  thoughtOnDisplay_ = true;
  showCommands();
  list_.markUsed(found);
}

void ThoughtsGame::setSearchStep(SearchStep step) {
  searchStep_ = step;
  view_.searchStepCaption = step == SearchStep::New     ? kNewCaption
                            : step == SearchStep::Begin ? kBeginCaption
                                                        : kNextCaption;
}

void ThoughtsGame::searchFailed(const std::string& failure) {
  view_.message = failure;
  view_.messageColor = kMessageColor;
  nextIndex_ = 1;
  thoughtOnDisplay_ = false;
  showCommands();
  setSearchStep(SearchStep::New);
  view_.thoughtVisible = false;
  requestFocus(view_.focus, FocusTarget::SearchStepButton);
}

void ThoughtsGame::closeSearch() {
  operation([this] {
    if (searching()) closeSearchNow();
  });
}

void ThoughtsGame::closeSearchNow() {
  view_.searchItemChecked = false;
  view_.command4TabStop = true;
  view_.searchPanelVisible = false;
  view_.searchBoxText.clear();
  phase_ = Phase::Ready;
  showCommands();
  view_.message.clear();
}

// ---- copy and print ----

void ThoughtsGame::copy(core::Clipboard& clipboard) {
  operation([this, &clipboard] {
    if (!general() || !view_.copyItemEnabled || current_ == 0) return;
    clipboard.putText(list_.entry(current_).opening);
    ask(MessageIcon::Information, MessageButtons::Ok, "Copy Option",
        "Thought has been copied to the Windows Clipboard.");
  });
}

void ThoughtsGame::print(core::PrintFlow& printing) {
  operation([this, &printing] { printNow(printing); });
}

void ThoughtsGame::printNow(core::PrintFlow& printing) {
  if (!general() || !view_.printEnabled || current_ == 0) return;
  services_.setPointer(core::Pointer::Busy);
  const std::string text = list_.entry(current_).opening;
  preparePrint(printing.settings(), text, view_.thoughtFont, view_.thoughtColor,
               isScreenFontName(view_.thoughtFont.name, windowFontName_),
               [&printing](const std::string& wanted) { return printing.printerFontName(wanted); });
  printing.print(core::PrintCaller::Thoughts, [&text](core::PrintMetrics& metrics, const core::PrintSettings& print) {
    return std::vector<core::PrintPage>{thoughtPage(metrics, text, print)};
  });
}

// ---- display font and panel colours ----

void ThoughtsGame::chooseDisplayFont() {
  operation([this] { chooseDisplayFontNow(); });
}

void ThoughtsGame::chooseDisplayFontNow() {
  if (!general()) return;
  auto choice = platform_.chooseDisplayFont({view_.thoughtFont, view_.thoughtColor});
  if (!choice) return;
  if (choice->color == view_.upperPanelColor) {
    beep();
    ask(MessageIcon::Stop, MessageButtons::Ok, "Color Conflict",
        "This would make the words disappear.\rColor selected will cause both the\r"
        "Panel and Font color to be the same.");
    return;
  }
  colorPrompt_.colorChanged = true;
  view_.thoughtColor = choice->color;
  DisplayFont font = choice->font;
  fitFont(font);
  view_.thoughtFont = font;
}

void ThoughtsGame::fitFont(DisplayFont& font) {
  const PanelSize panel = displayPanel(kind_);
  const std::string sample(kFitSampleLetters, 'N');
  TextExtent extent = platform_.measureThought(sample, font);
  if (extent.pointSize > 0) font.pointSize = extent.pointSize;
  if (extent.width <= panel.width && extent.height <= panel.height) return;
  for (;;) {
    if (extent.width <= panel.width - kFitWidthMargin && extent.height <= panel.height) {
      ask(MessageIcon::Information, MessageButtons::Ok, "Font Size Reduction Routine",
          "Selected font size is too large for thoughts to display properly.\rFont size will be reduced.");
      return;
    }
    const double previous = font.pointSize;
    if (previous - kFitStep >= kSmallestFontSize) {
      DisplayFont smaller = font;
      smaller.pointSize = previous - kFitStep;
      extent = platform_.measureThought(sample, smaller);
      font.pointSize = extent.pointSize > 0 ? extent.pointSize : smaller.pointSize;
    }
    // No smaller size to be had (a font with fixed sizes): give up at 14.
    if (font.pointSize >= previous) {
      beep();
      ask(MessageIcon::Information, MessageButtons::Ok, "Font Display",
          "Too large a font size selected for a non-scalable font.\rProgram will reduce font size.");
      font.pointSize = kDefaultFontSize;
      return;
    }
  }
}

void ThoughtsGame::chooseUpperPanelColor() {
  operation([this] {
    if (auto color = colorPrompt_.choosePanelColor(view_.upperPanelColor, view_.thoughtColor)) {
      view_.upperPanelColor = *color;
    }
  });
}

void ThoughtsGame::chooseLowerPanelColor() {
  operation([this] {
    if (general()) return;
    // Only the upper panel decides whether the save writes "Default".
    auto choice = core::askNewOrDefaultColor(services_, "Panel Color", view_.lowerPanelColor);
    if (!choice) return;
    const core::Color text = choice->systemDefault ? view_.thoughtColor : view_.restColor;
    if (choice->color == text) {
      core::showColorConflict(services_);
      return;
    }
    view_.lowerPanelColor = choice->color;
    colorPrompt_.colorChanged = true;
  });
}

// ---- leaving ----

bool ThoughtsGame::confirmExit() {
  if (colorPrompt_.askToSave()) saveDisplaySettings();
  return true;
}

void ThoughtsGame::saveDisplaySettings() {
  DisplaySettings settings;
  settings.upperPanel = view_.upperPanelColor;
  settings.lowerPanel = view_.lowerPanelColor;
  settings.textColor = view_.thoughtColor;
  settings.font = view_.thoughtFont;
  auto notSaved = writeDisplaySettings(displaySettingRecords(kind_, settings, colorPrompt_.defaultColorChosen));
  if (notSaved.empty()) return;
  // Why: a font name longer than a record holds, and for anything else the file.
  std::string why;
  const std::string& name = settings.font.name;
  const std::size_t nameLength = core::toCodePage1252(name).size();
  bool otherFailures = false;
  for (const std::string& what : notSaved) {
    if (what == "the font name" && general() && nameLength > core::kLongestSettingText) {
      why += "A font name is saved only up to " + std::to_string(core::kLongestSettingText) +
             " characters long; \"" + name + "\" has " + std::to_string(nameLength) + ".\r";
    } else {
      otherFailures = true;
    }
  }
  if (otherFailures) why += "The settings file GColor2.Fil may be read-only, or the disk full.\r";
  ask(MessageIcon::Exclamation, MessageButtons::Ok, "Color Changes",
      joinedNames(notSaved) + " could not be saved.\r" + why +
          "The next time this window opens, it shows what was saved before.");
}

}  // namespace thoughts
