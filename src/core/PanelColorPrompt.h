#pragma once
// The colour-change dialogue every activity's "Panel Color" item follows:
// ask "new colour or system default?", open the colour dialog, test for a
// conflict with a text colour, and on leaving the window ask whether to save.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Services.h"
#include "core/SettingsStore.h"

namespace core {

// How one window's panel-colour dialogue differs from the others; each
// activity declares its own beside its code.
struct PanelColorVariant {
  bool hasConflictTest;   // a colour equal to the one it must differ from is refused
  bool hasTextColorItem;  // the window also offers a text colour item
  std::string_view saveQuestion;
};

struct ColorChoice {
  Color color;
  bool systemDefault;
};

// Asks whether to pick a new colour or take the system default (Yes / No /
// Cancel under `title`); Yes opens the colour dialog on `current`, No gives
// the desktop's button-face colour. No value on Cancel or a cancelled dialog.
std::optional<ColorChoice> askNewOrDefaultColor(Services& services, const std::string& title, Color current);

class PanelColorPrompt {
 public:
  PanelColorPrompt(Services& services, const PanelColorVariant& variant);

  // The whole dialogue for a panel colour. `mustDifferFrom` is the colour
  // the panel may not take (only where the window has a conflict test).
  // Returns the colour to give the panels; sets colorChanged.
  std::optional<Color> choosePanelColor(Color current, std::optional<Color> mustDifferFrom = std::nullopt);

  // The text colour item: straight to the colour dialog, then the conflict
  // test against the background the text is drawn on.
  std::optional<Color> chooseTextColor(Color current, std::optional<Color> mustDifferFrom = std::nullopt);

  // On leaving the window: when a colour changed, asks the save question.
  // True when the user answered Yes and the records should be written.
  bool askToSave();

  // On leaving a window with one panel colour: the save question, then the
  // record written; a write that fails is reported the way every settings
  // save is.
  void saveOnLeaving(const SettingRecord& setting, Color panelColor);

  // What the panel-colour record receives when saving.
  std::string panelRecordText(Color panelColor) const { return panelColorText(panelColor, defaultColorChosen); }

  bool colorChanged = false;
  bool defaultColorChosen = false;

 private:
  std::optional<Color> acceptUnlessConflict(const ColorChoice& choice, std::optional<Color> mustDifferFrom);

  Services& services_;
  PanelColorVariant variant_;
};

}  // namespace core
