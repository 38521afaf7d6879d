#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempDataDir.h"
#include "core/DisplaySize.h"
#include "core/RecordFile.h"
#include "core/SettingsStore.h"

using core::SettingRole;
using testing_support::TempDataDir;

namespace {

constexpr core::Color kFace = 0xC0C0C0;

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempDataDir dir;
};

TEST_F(SettingsStoreTest, EveryRoleKeepsItsValueInARecordOfItsOwn) {
  // Every role, up to the last one, has its record.
  for (int i = 0; i <= static_cast<int>(SettingRole::IncorrectSound); ++i) {
    EXPECT_EQ(core::settingRecord(static_cast<SettingRole>(i)).role, static_cast<SettingRole>(i)) << i;
  }
  // Written one after another, no value overwrites another's record.
  int n = 0;
  for (const auto& s : core::allSettings()) {
    if (s.kind == core::SettingKind::TaggedColor) {
      ASSERT_TRUE(core::writeSettingValue(s.role, std::int32_t{1000 + n++})) << s.name;
    } else {
      ASSERT_TRUE(core::writeSettingText(s.role, "value " + std::to_string(n++))) << s.name;
    }
  }
  n = 0;
  for (const auto& s : core::allSettings()) {
    if (s.kind == core::SettingKind::TaggedColor) {
      EXPECT_EQ(core::readSettingValue(s.role), core::StoredValue(std::int32_t{1000 + n++})) << s.name;
    } else {
      EXPECT_EQ(core::readSettingText(s.role), "value " + std::to_string(n++)) << s.name;
    }
  }
}

// First run (no settings files): each colour role's own starting colour.
struct FirstRunColorCase {
  const char* name;
  SettingRole role;
  std::optional<core::Color> expected;  // nothing: a text colour left to its window
};

class FirstRunColorTest : public ::testing::TestWithParam<FirstRunColorCase> {
 protected:
  TempDataDir dir;
};

TEST_P(FirstRunColorTest, FallsBackToItsOwnColour) {
  const auto& c = GetParam();
  if (core::settingRecord(c.role).kind == core::SettingKind::TextColor) {
    EXPECT_EQ(core::readTextColor(c.role), c.expected);
  } else if (c.role == SettingRole::MainBackgroundColor) {
    EXPECT_EQ(core::mainBackgroundFromValue(core::readSettingValue(c.role), kFace), c.expected);
  } else {
    EXPECT_EQ(core::readPanelColor(c.role, kFace), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryColorRole, FirstRunColorTest,
    ::testing::Values(FirstRunColorCase{"MainBackground", SettingRole::MainBackgroundColor, core::kPureBlue},
                      FirstRunColorCase{"ScramblerPanel", SettingRole::ScramblerPanelColor, core::kDarkCyan},
                      FirstRunColorCase{"MatchingPanel", SettingRole::MatchingPanelColor, core::kDarkCyan},
                      FirstRunColorCase{"GeneralThoughtsPanel", SettingRole::GeneralThoughtsPanelColor, core::kWhite},
                      FirstRunColorCase{"GeneralThoughtsText", SettingRole::GeneralThoughtsTextColor, std::nullopt},
                      FirstRunColorCase{"BirthyearPanel", SettingRole::BirthyearPanelColor, core::kLightGrey},
                      FirstRunColorCase{"BirthyearText", SettingRole::BirthyearTextColor, std::nullopt},
                      FirstRunColorCase{"HumorousUpperPanel", SettingRole::HumorousUpperPanelColor, core::kPaleYellow},
                      FirstRunColorCase{"HumorousLowerPanel", SettingRole::HumorousLowerPanelColor, core::kPaleYellow},
                      FirstRunColorCase{"HangmanPanel", SettingRole::HangmanPanelColor, core::kLightGrey},
                      FirstRunColorCase{"TicTacToePanel", SettingRole::TicTacToePanelColor, core::kDarkCyan},
                      FirstRunColorCase{"PlannerPanel", SettingRole::PlannerPanelColor, core::kLightGrey},
                      FirstRunColorCase{"PlannerText", SettingRole::PlannerTextColor, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct PanelTextCase {
  const char* text;
  core::Color expected;
};

class PanelColorTextTest : public ::testing::TestWithParam<PanelTextCase> {};

TEST_P(PanelColorTextTest, Applies) {
  EXPECT_EQ(core::panelColorFromText(GetParam().text, core::kLightGrey, kFace), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PanelColorTextTest,
                         ::testing::Values(PanelTextCase{"Default", kFace}, PanelTextCase{"Default   ", kFace},
                                           PanelTextCase{"default", core::kLightGrey},
                                           PanelTextCase{"abc", core::kLightGrey}, PanelTextCase{"", core::kLightGrey},
                                           PanelTextCase{"255", 255}, PanelTextCase{"16777215", core::kWhite},
                                           PanelTextCase{"16777216", core::kLightGrey},
                                           PanelTextCase{"-1", core::kLightGrey},
                                           PanelTextCase{"12x", core::kLightGrey}));

TEST_F(SettingsStoreTest, PanelColorWrittenAndReadBack) {
  core::writeSettingText(SettingRole::HangmanPanelColor, core::panelColorText(255, false));
  EXPECT_EQ(core::readPanelColor(SettingRole::HangmanPanelColor, kFace), 255u);
  core::writeSettingText(SettingRole::HangmanPanelColor, core::panelColorText(255, true));
  EXPECT_EQ(core::readSettingText(SettingRole::HangmanPanelColor), "Default");
  // Record 12 of GColor2.Fil, length-prefixed text.
  EXPECT_EQ(dir.bytesOf("GColor2.Fil").substr(220, 9), std::string("\x07\x00", 2) + "Default");
}

TEST_F(SettingsStoreTest, SeveralRecordsOfOneFileInOneOpening) {
  EXPECT_TRUE(core::writeSettingTexts({{SettingRole::CorrectSound, "chime.wav"}, {SettingRole::IncorrectSound, "10"}}));
  EXPECT_EQ(core::readSettingText(SettingRole::CorrectSound), "chime.wav");
  EXPECT_EQ(core::readSettingText(SettingRole::IncorrectSound), "10");
  EXPECT_EQ(core::readSettingTexts({SettingRole::IncorrectSound, SettingRole::CorrectSound}),
            (std::vector<std::string>{"10", "chime.wav"}));
  // Roles of another file are not read through this opening.
  EXPECT_EQ(core::readSettingTexts({SettingRole::CorrectSound, SettingRole::DisplayMode}),
            (std::vector<std::string>{"chime.wav", ""}));
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(SettingsStoreTest, TooLongValueKeepsOldRecordAndSaysSo) {
  core::writeSettingText(SettingRole::CorrectSound, "chime.wav");
  EXPECT_FALSE(core::writeSettingText(SettingRole::CorrectSound, "a-very-long-name.wav"));
  EXPECT_EQ(core::readSettingText(SettingRole::CorrectSound), "chime.wav");
}

TEST_F(SettingsStoreTest, MainBackgroundValues) {
  EXPECT_EQ(core::mainBackgroundFromValue(std::string("Def "), kFace), kFace);
  EXPECT_EQ(core::mainBackgroundFromValue(std::int32_t{0}, kFace), core::kBlack);
  EXPECT_EQ(core::mainBackgroundFromValue(std::string("Other"), kFace), core::kPureBlue);
  core::writeSettingValue(SettingRole::MainBackgroundColor, std::int32_t{255});
  EXPECT_EQ(core::mainBackgroundFromValue(core::readSettingValue(SettingRole::MainBackgroundColor), kFace), 255u);
  EXPECT_EQ(dir.bytesOf("HINV3.Fil").size(), 30u);
}

TEST_F(SettingsStoreTest, UnreadableSettingsFileGivesFallbacks) {
  std::filesystem::create_directory(dir.path() / "GColor2.Fil");
  EXPECT_EQ(core::readPanelColor(SettingRole::HangmanPanelColor, kFace), core::kLightGrey);
  EXPECT_FALSE(core::writeSettingText(SettingRole::HangmanPanelColor, "255"));
  EXPECT_FALSE(core::anyDataFileOpen());
}

}  // namespace

// The display size: record 36 of GColor3.Fil, beside the display mode. Only
// one of the five sizes counts; anything else means 100 %.
struct DisplaySizeCase {
  const char* name;
  std::string recordBytes;  // the whole record as stored, length prefix included
  int expected;
};

class DisplaySizeRecordTest : public ::testing::TestWithParam<DisplaySizeCase> {
 protected:
  TempDataDir dir;
};

TEST_P(DisplaySizeRecordTest, ReadsAsOneOfTheSizesOrAHundred) {
  const auto& c = GetParam();
  std::string file(35 * 20, '\0');
  file += c.recordBytes;
  file.resize(36 * 20, '\0');
  dir.writeBytes("GColor3.Fil", file);
  EXPECT_EQ(core::savedDisplaySize(core::readSettingText(SettingRole::DisplaySize)), c.expected);
}

std::string textRecord(const std::string& text) {
  return std::string(1, static_cast<char>(text.size())) + '\0' + text;
}

INSTANTIATE_TEST_SUITE_P(
    Records, DisplaySizeRecordTest,
    ::testing::Values(DisplaySizeCase{"NeverWritten", "", 100}, DisplaySizeCase{"Size125", textRecord("125"), 125},
                      DisplaySizeCase{"Size200TrailingBlanks", textRecord("200  "), 200},
                      DisplaySizeCase{"Text", textRecord("big"), 100}, DisplaySizeCase{"Zero", textRecord("0"), 100},
                      DisplaySizeCase{"TooLarge", textRecord("999"), 100},
                      DisplaySizeCase{"Negative", textRecord("-150"), 100},
                      DisplaySizeCase{"NotOffered", textRecord("130"), 100},
                      DisplaySizeCase{"Fraction", textRecord("150.0"), 100},
                      DisplaySizeCase{"LeadingBlank", textRecord(" 150"), 100},
                      DisplaySizeCase{"Binary", std::string("\x03\x00\x96\x00\xff", 5), 100},
                      DisplaySizeCase{"DamagedLength", std::string("\xff\xff" "150", 5), 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, DisplaySizeRoundTripLeavesTheDisplayModeAlone) {
  core::writeSettingText(SettingRole::DisplayMode, "Yes");
  for (int size : core::kDisplaySizes) {
    ASSERT_TRUE(core::writeSettingText(SettingRole::DisplaySize, core::displaySizeText(size)));
    EXPECT_EQ(core::savedDisplaySize(core::readSettingText(SettingRole::DisplaySize)), size);
  }
  EXPECT_EQ(dir.bytesOf("GColor3.Fil").substr(700, 5), textRecord("200"));
  EXPECT_EQ(core::readSettingText(SettingRole::DisplayMode), "Yes");
}
