#pragma once
// Everything The Daily Planner window shows, as the game last published it.
// The window renders this whole struct after every publish and keeps no
// planner state of its own (the calendar's selection included).
#include <optional>
#include <string>
#include <vector>

#include "activities/planner/PlannerFile.h"
#include "core/ActivityGame.h"
#include "core/Color.h"

namespace planner {

enum class FieldKind { Time, Activity };

// A field of the day page: index 0 to 13 holds slot 1 to 14.
struct FieldRef {
  FieldKind kind = FieldKind::Time;
  int index = 0;
  bool operator==(const FieldRef&) const = default;
};

enum class FocusPlace { Field, ExitButton, MonthGrid };
struct FocusTarget {
  FocusPlace place = FocusPlace::ExitButton;
  FieldRef field;
  bool operator==(const FocusTarget&) const = default;
};

// Colours the window's design gives: the entry fields' normal background
// and text, and the text of the main panel.
inline constexpr core::Color kEntryBackground = core::kWhite;
inline constexpr core::Color kDesignTextColor = core::kBlack;
inline constexpr core::Color kPanelTextColor = core::kBlack;
inline constexpr core::Color kFocusedField = core::kPalette[14];  // yellow

struct PlannerView {
  // The calendar: the month it shows, and the selected day in it (0: none).
  CalendarDate calendar;

  // The day page.
  SlotTexts times{};
  SlotTexts activities{};
  bool fieldsEnabled = true;
  std::optional<FieldRef> highlighted;  // the field shown yellow
  int timeListRow = -1;                 // the time field the time list sits on; -1 hidden

  std::string dateCaption;
  std::string clock;

  // The day commands and the controls that follow them.
  bool viewMonthButtonEnabled = true;
  bool saveButtonEnabled = true;
  bool clearButtonEnabled = true;
  bool copyItemsEnabled = true;
  bool viewMonthItemEnabled = true;
  bool saveItemEnabled = true;
  bool clearItemEnabled = true;

  // The month view.
  bool monthViewOpen = false;
  std::string monthCaption;
  std::vector<MonthRow> monthRows;

  // Colours.
  core::Color windowColor = core::kPureBlue;
  core::Color panelColor = core::kLightGrey;  // main, date caption and clock panels
  core::Color systemColor = core::kLightGrey; // calendar, inner panel, headings, month panel
  core::Color textColor = kDesignTextColor;   // the 28 fields and the month grid

  core::FocusRequest<FocusTarget> focus;
};

}  // namespace planner
