#include "core/PanelColorPrompt.h"

#include "core/StandardMessages.h"

namespace core {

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

PanelColorPrompt::PanelColorPrompt(Services& services, const PanelColorVariant& variant)
    : services_(services), variant_(variant) {}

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
  return services_.ask(MessageIcon::Question, MessageButtons::YesNo, "Color Changes", std::string(variant_.saveQuestion),
                       Answer::Yes) == Answer::Yes;
}

void PanelColorPrompt::saveOnLeaving(const SettingRecord& setting, Color panelColor) {
  if (!askToSave()) return;
  if (!writeSettingText(setting, panelRecordText(panelColor))) {
    showSettingsNotSaved(services_, "Color Changes", "The panel color");
  }
}

}  // namespace core
