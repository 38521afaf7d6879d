#include "core/PanelColorPrompt.h"

#include <algorithm>

#include "core/StandardMessages.h"

namespace core {
namespace {

using W = PanelColorWindow;
using R = SettingRole;

const std::vector<PanelColorVariant> kVariants = {
    {W::Hangman, true, false, "Save changes made to Panel Color?", {R::HangmanPanelColor}},
    {W::WordScrambler, false, false, "Save changes made to Panel Color?", {R::ScramblerPanelColor}},
    {W::MatchingGame, false, false, "Save changes made to Panel Color?", {R::MatchingPanelColor}},
    {W::TicTacToe, false, false, "Save changes made to Panel and or Text Color?", {R::TicTacToePanelColor}},
    {W::DailyPlanner, true, true, "Save changes made to Panel and or Text Color?",
     {R::PlannerPanelColor, R::PlannerTextColor}},
    {W::Birthyear, true, true, "Save changes made to Panel and or Text Color?",
     {R::BirthyearPanelColor, R::BirthyearTextColor}},
    {W::GeneralThoughts, true, false, "Save changes made to Panel and or Display Font or Color?",
     {R::GeneralThoughtsPanelColor, R::GeneralThoughtsTextColor, R::GeneralThoughtsFontName,
      R::GeneralThoughtsFontSize, R::GeneralThoughtsFontBold, R::GeneralThoughtsFontItalic}},
    {W::HumorousThoughts, true, false, "Save changes made to Panel Colors?",
     {R::HumorousUpperPanelColor, R::HumorousLowerPanelColor}},
};

}  // namespace

const PanelColorVariant& panelColorVariant(PanelColorWindow window) {
  return *std::find_if(kVariants.begin(), kVariants.end(),
                       [window](const PanelColorVariant& v) { return v.window == window; });
}

std::optional<ColorChoice> askNewOrDefaultColor(Services& services, const std::string& title, Color current) {
  Answer answer = services.ask(MessageIcon::Information, MessageButtons::YesNoCancel, title,
                               "Select New Color or Use System Default Color?\r\r"
                               "Yes = Color Selection Panel will appear.\r"
                               "No = Current System Default Color will be selected.",
                               Answer::Yes);
  if (answer == Answer::No) return ColorChoice{services.buttonFaceColor(), true};
  if (answer != Answer::Yes) return std::nullopt;
  if (auto chosen = services.chooseColor(current)) return ColorChoice{*chosen, false};
  return std::nullopt;
}

PanelColorPrompt::PanelColorPrompt(Services& services, PanelColorWindow window)
    : services_(services), variant_(panelColorVariant(window)) {}

std::optional<Color> PanelColorPrompt::acceptUnlessConflict(const ColorChoice& choice,
                                                            std::optional<Color> mustDifferFrom) {
  if (variant_.hasConflictTest && mustDifferFrom && choice.color == *mustDifferFrom) {
    showColorConflict(services_);
    return std::nullopt;
  }
  colorChanged = true;
  return choice.color;
}

std::optional<Color> PanelColorPrompt::choosePanelColor(Color current, std::optional<Color> mustDifferFrom) {
  auto choice = askNewOrDefaultColor(services_, "Panel Color", current);
  if (!choice) return std::nullopt;
  auto accepted = acceptUnlessConflict(*choice, mustDifferFrom);
  // A rejected colour leaves the earlier default-or-chosen state alone.
  if (accepted) defaultColorChosen = choice->systemDefault;
  return accepted;
}

std::optional<Color> PanelColorPrompt::chooseTextColor(Color current, std::optional<Color> mustDifferFrom) {
  auto chosen = services_.chooseColor(current);
  if (!chosen) return std::nullopt;
  return acceptUnlessConflict(ColorChoice{*chosen, false}, mustDifferFrom);
}

bool PanelColorPrompt::askToSave() {
  if (!colorChanged) return false;
  return services_.ask(MessageIcon::Question, MessageButtons::YesNo, "Color Changes", variant_.saveQuestion,
                       Answer::Yes) == Answer::Yes;
}

void PanelColorPrompt::saveOnLeaving(SettingRole role, Color panelColor) {
  if (!askToSave()) return;
  if (!writeSettingText(role, panelRecordText(panelColor))) {
    showSettingsNotSaved(services_, "Color Changes", "The panel color");
  }
}

}  // namespace core
