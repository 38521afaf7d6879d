#pragma once
// The colour-change dialogue every activity's "Panel Color" item follows:
// ask "new colour or system default?", open the colour dialog, test for a
// conflict with a text colour, and on leaving the window ask whether to save.
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Services.h"
#include "core/SettingsStore.h"

namespace core {

enum class PanelColorWindow {
  Hangman,
  WordScrambler,
  MatchingGame,
  TicTacToe,
  DailyPlanner,
  Birthyear,
  GeneralThoughts,
  HumorousThoughts,
};

struct PanelColorVariant {
  PanelColorWindow window;
  bool hasConflictTest;
  bool hasTextColorItem;
  const char* saveQuestion;
  std::vector<SettingRole> records;
};

const PanelColorVariant& panelColorVariant(PanelColorWindow window);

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
  PanelColorPrompt(Services& services, PanelColorWindow window);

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
  void saveOnLeaving(SettingRole role, Color panelColor);

  // What the panel-colour record receives when saving.
  std::string panelRecordText(Color panelColor) const { return panelColorText(panelColor, defaultColorChosen); }

  bool colorChanged = false;
  bool defaultColorChosen = false;

 private:
  std::optional<Color> acceptUnlessConflict(const ColorChoice& choice, std::optional<Color> mustDifferFrom);

  Services& services_;
  const PanelColorVariant& variant_;
};

}  // namespace core
