// The settings records every part of the program declares, against the map
// in docs/settings.md and against each other: no record is listed wrongly,
// missed, or shared by two settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TempDataDir.h"
#include "app/LaunchTable.h"
#include "core/ProgramSettings.h"
#include "core/SettingsStore.h"

using testing_support::TempDataDir;

namespace {

constexpr core::Color kFace = 0xC0C0C0;

// Every declaration the program reaches: the program-wide records and those
// of each launch row's activity, each once.
std::vector<core::SettingRecord> declaredSettings() {
  std::vector<core::SettingRecord> all;
  auto add = [&all](core::SettingRecordList list) {
    for (const core::SettingRecord* record : list) {
      if (std::find(all.begin(), all.end(), *record) == all.end()) all.push_back(*record);
    }
  };
  add(core::kProgramSettingRecords);
  for (const auto& row : app::launchTable()) add(row.settings);
  return all;
}

std::string kindText(core::SettingKind kind) {
  switch (kind) {
    case core::SettingKind::PanelColor: return "panel colour";
    case core::SettingKind::TextColor: return "text colour";
    case core::SettingKind::Text: return "text";
    case core::SettingKind::Number: return "number";
    case core::SettingKind::Boolean: return "True/False";
    case core::SettingKind::TaggedColor: return "tagged colour";
  }
  return "?";
}

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(" `");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" `");
  return text.substr(first, last - first + 1);
}

// One row of the map's table, its cells as written.
struct MapRow {
  std::string name, file, length, number, kind, fallback, declaredIn;
};

std::vector<MapRow> mapRows(std::ifstream& in) {
  std::vector<MapRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    std::stringstream stream(line.substr(1));
    std::string cell;
    while (std::getline(stream, cell, '|')) cells.push_back(trimmed(cell));
    if (cells.size() < 7) {
      ADD_FAILURE() << "a map row with too few cells: " << line;
      continue;
    }
    rows.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
  }
  return rows;
}

TEST(SettingsMapTest, TheMapListsEveryDeclarationAsDeclared) {
  std::ifstream in(QUILLORA_SOURCE_DIR "/docs/settings.md");
  ASSERT_TRUE(in) << "docs/settings.md is missing";
  std::map<std::string, MapRow> listed;
  for (const MapRow& row : mapRows(in)) {
    EXPECT_TRUE(listed.emplace(row.name, row).second) << row.name << " is listed twice";
  }
  const auto declared = declaredSettings();
  for (const core::SettingRecord& s : declared) {
    const std::string name(s.name);
    auto it = listed.find(name);
    if (it == listed.end()) {
      ADD_FAILURE() << name << " is declared but not in docs/settings.md";
      continue;
    }
    const MapRow& row = it->second;
    EXPECT_EQ(row.file, s.file) << name;
    EXPECT_EQ(row.length, std::to_string(s.recordLength)) << name;
    EXPECT_EQ(row.number, std::to_string(s.record)) << name;
    EXPECT_EQ(row.kind, kindText(s.kind)) << name;
    EXPECT_EQ(row.fallback, s.fallbackColor ? std::to_string(*s.fallbackColor) : "") << name;
    // The file it names holds the declaration.
    std::ifstream source(QUILLORA_SOURCE_DIR "/" + row.declaredIn);
    std::stringstream text;
    text << source.rdbuf();
    EXPECT_NE(text.str().find("\"" + name + "\""), std::string::npos) << name << " is not declared in " << row.declaredIn;
    listed.erase(it);
  }
  for (const auto& [name, row] : listed) ADD_FAILURE() << name << " is in docs/settings.md but declared nowhere";
}

TEST(SettingsMapTest, NoTwoSettingsShareARecordOrAName) {
  std::map<std::string, int> lengthOfFile;
  std::set<std::pair<std::string, int>> used;
  std::set<std::string> names;
  for (const core::SettingRecord& s : declaredSettings()) {
    const std::string file(s.file);
    EXPECT_TRUE(names.insert(std::string(s.name)).second) << s.name << " is declared twice with different values";
    EXPECT_TRUE(used.insert({file, s.record}).second) << s.name << " shares record " << s.record << " of " << file;
    auto [it, first] = lengthOfFile.emplace(file, s.recordLength);
    EXPECT_EQ(it->second, s.recordLength) << s.name << ": " << file << " is read with two record lengths";
    EXPECT_GE(s.record, 1) << s.name;
  }
}

TEST(SettingsMapTest, EverySettingKeepsItsValueInARecordOfItsOwn) {
  TempDataDir dir;
  const auto all = declaredSettings();
  // Written one after another, no value overwrites another's record.
  int n = 0;
  for (const auto& s : all) {
    if (s.kind == core::SettingKind::TaggedColor) {
      ASSERT_TRUE(core::writeSettingValue(s, std::int32_t{1000 + n++})) << s.name;
    } else {
      ASSERT_TRUE(core::writeSettingText(s, "value " + std::to_string(n++))) << s.name;
    }
  }
  n = 0;
  for (const auto& s : all) {
    if (s.kind == core::SettingKind::TaggedColor) {
      EXPECT_EQ(core::readSettingValue(s), core::StoredValue(std::int32_t{1000 + n++})) << s.name;
    } else {
      EXPECT_EQ(core::readSettingText(s), "value " + std::to_string(n++)) << s.name;
    }
  }
}

// First run (no settings files): each colour record's own starting colour.
// Every colour record the program declares is checked; these are the
// starting colours the records are known to have, by record name. A record
// not named here (a new activity's) starts with the fallback it declares.
struct FirstRunColor {
  std::string_view setting;
  std::optional<core::Color> expected;  // nothing: a text colour left to its window
};

constexpr FirstRunColor kKnownFirstRunColors[] = {
    {"MainBackgroundColor", core::kPureBlue},          {"ScramblerPanelColor", core::kDarkCyan},
    {"MatchingPanelColor", core::kDarkCyan},           {"GeneralThoughtsPanelColor", core::kWhite},
    {"GeneralThoughtsTextColor", std::nullopt},        {"BirthyearPanelColor", core::kLightGrey},
    {"BirthyearTextColor", std::nullopt},              {"HumorousUpperPanelColor", core::kPaleYellow},
    {"HumorousLowerPanelColor", core::kPaleYellow},    {"HangmanPanelColor", core::kLightGrey},
    {"TicTacToePanelColor", core::kDarkCyan},          {"PlannerPanelColor", core::kLightGrey},
    {"PlannerTextColor", std::nullopt},
};

bool isColor(const core::SettingRecord& record) {
  return record.kind == core::SettingKind::PanelColor || record.kind == core::SettingKind::TextColor ||
         record.kind == core::SettingKind::TaggedColor;
}

std::vector<core::SettingRecord> declaredColors() {
  std::vector<core::SettingRecord> colors;
  std::ranges::copy_if(declaredSettings(), std::back_inserter(colors), isColor);
  return colors;
}

class FirstRunColorTest : public ::testing::TestWithParam<core::SettingRecord> {
 protected:
  TempDataDir dir;
};

TEST_P(FirstRunColorTest, FallsBackToItsOwnColour) {
  const core::SettingRecord& setting = GetParam();
  std::optional<core::Color> expected;
  const auto known = std::ranges::find(kKnownFirstRunColors, setting.name, &FirstRunColor::setting);
  if (known != std::end(kKnownFirstRunColors)) {
    expected = known->expected;
  } else if (setting.kind != core::SettingKind::TextColor) {
    ASSERT_TRUE(setting.fallbackColor.has_value()) << setting.name << " declares no starting colour";
    expected = setting.fallbackColor;
  }
  if (setting.kind == core::SettingKind::TextColor) {
    EXPECT_EQ(core::readTextColor(setting), expected);
  } else if (setting == core::kMainBackgroundColorSetting) {
    EXPECT_EQ(core::mainBackgroundFromValue(core::readSettingValue(setting), kFace), expected);
  } else {
    EXPECT_EQ(core::readPanelColor(setting, kFace), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryColorRecord, FirstRunColorTest, ::testing::ValuesIn(declaredColors()),
                         [](const auto& info) { return std::string(info.param.name); });

// A known colour whose record is no longer declared would go unchecked.
TEST(FirstRunColorTableTest, EveryKnownColourBelongsToADeclaredRecord) {
  const auto colors = declaredColors();
  for (const FirstRunColor& known : kKnownFirstRunColors) {
    EXPECT_TRUE(std::ranges::any_of(colors, [&](const auto& r) { return r.name == known.setting; }))
        << known.setting << " is not a declared colour record";
  }
}

}  // namespace
