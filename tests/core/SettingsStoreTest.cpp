#include <gtest/gtest.h>

#include <set>

#include "TempDataDir.h"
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

TEST_F(SettingsStoreTest, TableHasOneRecordPerRole) {
  std::set<std::pair<std::string_view, int>> places;
  for (const auto& s : core::allSettings()) {
    EXPECT_TRUE(places.insert({s.file, s.record}).second) << s.name;
    EXPECT_EQ(&core::settingRecord(s.role), &s);
  }
  EXPECT_EQ(core::allSettings().size(), 21u);
}

TEST_F(SettingsStoreTest, EveryColorRoleFallsBackOnFirstRun) {
  EXPECT_EQ(core::readPanelColor(SettingRole::HangmanPanelColor, kFace), core::kLightGrey);
  EXPECT_EQ(core::readPanelColor(SettingRole::ScramblerPanelColor, kFace), core::kDarkCyan);
  EXPECT_EQ(core::readPanelColor(SettingRole::GeneralThoughtsPanelColor, kFace), core::kWhite);
  EXPECT_EQ(core::readPanelColor(SettingRole::HumorousLowerPanelColor, kFace), core::kPaleYellow);
  EXPECT_FALSE(core::readTextColor(SettingRole::PlannerTextColor).has_value());
  EXPECT_EQ(core::mainBackgroundFromValue(core::readSettingValue(SettingRole::MainBackgroundColor), kFace),
            core::kPureBlue);
}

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
