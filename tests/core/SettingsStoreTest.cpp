#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempDataDir.h"
#include "core/DisplaySize.h"
#include "core/ProgramSettings.h"
#include "core/RecordFile.h"
#include "core/SettingsStore.h"

using testing_support::TempDataDir;

namespace {

constexpr core::Color kFace = 0xC0C0C0;

// A panel-colour record as an activity declares one: record 12 of GColor2.Fil.
constexpr core::SettingRecord kPanelSetting{"TestPanelColor", "GColor2.Fil", 20, 12, core::SettingKind::PanelColor,
                                            core::kLightGrey};

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempDataDir dir;
};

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
  core::writeSettingText(kPanelSetting, core::panelColorText(255, false));
  EXPECT_EQ(core::readPanelColor(kPanelSetting, kFace), 255u);
  core::writeSettingText(kPanelSetting, core::panelColorText(255, true));
  EXPECT_EQ(core::readSettingText(kPanelSetting), "Default");
  // Record 12 of GColor2.Fil, length-prefixed text.
  EXPECT_EQ(dir.bytesOf("GColor2.Fil").substr(220, 9), std::string("\x07\x00", 2) + "Default");
}

TEST_F(SettingsStoreTest, SeveralRecordsOfOneFileInOneOpening) {
  EXPECT_TRUE(core::writeSettingTexts({{core::kCorrectSoundSetting, "chime.wav"}, {core::kIncorrectSoundSetting, "10"}}));
  EXPECT_EQ(core::readSettingText(core::kCorrectSoundSetting), "chime.wav");
  EXPECT_EQ(core::readSettingText(core::kIncorrectSoundSetting), "10");
  EXPECT_EQ(core::readSettingTexts({core::kIncorrectSoundSetting, core::kCorrectSoundSetting}),
            (std::vector<std::string>{"10", "chime.wav"}));
  // Records of another file are not read through this opening.
  EXPECT_EQ(core::readSettingTexts({core::kCorrectSoundSetting, core::kDisplayModeSetting}),
            (std::vector<std::string>{"chime.wav", ""}));
  EXPECT_FALSE(core::anyDataFileOpen());
}

TEST_F(SettingsStoreTest, TooLongValueKeepsOldRecordAndSaysSo) {
  core::writeSettingText(core::kCorrectSoundSetting, "chime.wav");
  EXPECT_FALSE(core::writeSettingText(core::kCorrectSoundSetting, "a-very-long-name.wav"));
  EXPECT_EQ(core::readSettingText(core::kCorrectSoundSetting), "chime.wav");
}

TEST_F(SettingsStoreTest, MainBackgroundValues) {
  EXPECT_EQ(core::mainBackgroundFromValue(std::string("Def "), kFace), kFace);
  EXPECT_EQ(core::mainBackgroundFromValue(std::int32_t{0}, kFace), core::kBlack);
  EXPECT_EQ(core::mainBackgroundFromValue(std::string("Other"), kFace), core::kPureBlue);
  core::writeSettingValue(core::kMainBackgroundColorSetting, std::int32_t{255});
  EXPECT_EQ(core::mainBackgroundFromValue(core::readSettingValue(core::kMainBackgroundColorSetting), kFace), 255u);
  EXPECT_EQ(dir.bytesOf("HINV3.Fil").size(), 30u);
}

TEST_F(SettingsStoreTest, UnreadableSettingsFileGivesFallbacks) {
  std::filesystem::create_directory(dir.path() / "GColor2.Fil");
  EXPECT_EQ(core::readPanelColor(kPanelSetting, kFace), core::kLightGrey);
  EXPECT_FALSE(core::writeSettingText(kPanelSetting, "255"));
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
  EXPECT_EQ(core::savedDisplaySize(core::readSettingText(core::kDisplaySizeSetting)), c.expected);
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
  core::writeSettingText(core::kDisplayModeSetting, "Yes");
  for (int size : core::kDisplaySizes) {
    ASSERT_TRUE(core::writeSettingText(core::kDisplaySizeSetting, core::displaySizeText(size)));
    EXPECT_EQ(core::savedDisplaySize(core::readSettingText(core::kDisplaySizeSetting)), size);
  }
  EXPECT_EQ(dir.bytesOf("GColor3.Fil").substr(700, 5), textRecord("200"));
  EXPECT_EQ(core::readSettingText(core::kDisplayModeSetting), "Yes");
}
