// The printer font dialog: OK without changes gives back exactly the preset
// (name, size, bold, italic, underline and colour), whatever the font
// chooser makes of it; changes made in it come back; no strikeout is offered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>

#include "shell/PrinterFontDialog.h"
#include "shell/widgets/Controls3D.h"
#include "shell/ShellControlNames.h"

using shell::PrintFontChoice;

namespace {

// One preset to open the printer font dialog with, named for the test instance.
struct RoundTripCase {
  const char* name;
  PrintFontChoice preset;
};

class PrinterFontRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The dialog is shown and events are processed before choice() is read, so the font chooser has
// taken the preset. Each field is compared on its own, so a failure names the field that drifted.
TEST_P(PrinterFontRoundTripTest, OkWithoutChangesGivesBackThePreset) {
  const PrintFontChoice& preset = GetParam().preset;
  shell::PrinterFontDialog dialog(preset);
  dialog.show();
  QApplication::processEvents();
  PrintFontChoice chosen = dialog.choice();
  EXPECT_EQ(chosen.font.name, preset.font.name);
  EXPECT_EQ(chosen.font.pointSize, preset.font.pointSize);
  EXPECT_EQ(chosen.font.bold, preset.font.bold);
  EXPECT_EQ(chosen.font.italic, preset.font.italic);
  EXPECT_EQ(chosen.font.underline, preset.font.underline);
  EXPECT_EQ(chosen.color, preset.color);
}

// The rows cover several families, each style flag, a half-point size and a colour made with
// core::rgb rather than taken from the palette, so the preset must come back even where the
// chooser cannot match it.
INSTANTIATE_TEST_SUITE_P(
    Presets, PrinterFontRoundTripTest,
    ::testing::Values(RoundTripCase{"DejaVuSerif", {{"DejaVu Serif", 12, false, false, false}, core::kBlack}},
                      RoundTripCase{"DejaVuSansBold", {{"DejaVu Sans", 14, true, false, false}, core::kPalette[4]}},
                      RoundTripCase{"DejaVuSansMonoItalicUnderlined",
                                    {{"DejaVu Sans Mono", 10, false, true, true}, core::kPalette[1]}},
                      RoundTripCase{"C059", {{"C059", 16, false, false, false}, core::kBlack}},
                      RoundTripCase{"NimbusRoman", {{"Nimbus Roman", 12, false, false, false}, core::kBlack}},
                      // Not installed on most systems; bold must not be lost.
                      RoundTripCase{"TimesNewRomanBold", {{"Times New Roman", 12, true, false, false}, core::kBlack}},
                      RoundTripCase{"HalfPointSize", {{"DejaVu Serif", 10.5, false, false, false}, core::kBlack}},
                      RoundTripCase{"ColourOutsideThePalette",
                                    {{"DejaVu Sans", 12, false, false, false}, core::rgb(12, 34, 56)}}),
    [](const auto& info) { return info.param.name; });

// Finds a check box by its caption with access keys removed, so "&Underline" matches "Underline".
// It gives nullptr when no box has that caption.
QCheckBox* effect(QDialog& dialog, const QString& caption) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
    if (shell::withoutAccessKeys(box->text()) == caption) return box;
  }
  return nullptr;
}

// Strikeout passes whether the box is missing or merely hidden; only underline must be visible.
TEST(PrinterFontDialogTest, OffersUnderlineButNoStrikeout) {
  shell::PrinterFontDialog dialog({{"DejaVu Sans", 12, false, false, false}, core::kBlack});
  dialog.show();
  QApplication::processEvents();
  QCheckBox* underline = effect(dialog, "Underline");
  ASSERT_NE(underline, nullptr);
  EXPECT_TRUE(underline->isVisible());
  QCheckBox* strikeout = effect(dialog, "Strikeout");
  EXPECT_TRUE(strikeout == nullptr || !strikeout->isVisible());
}

// Clicking underline turns it on while the preset's bold and family stay. Setting a new font in
// the chooser, found by its object name, then changes the family and size that choice() returns.
TEST(PrinterFontDialogTest, WhatTheUserChangesComesBackAndTheRestStays) {
  shell::PrinterFontDialog dialog({{"Times New Roman", 12, true, false, false}, core::kBlack});
  dialog.show();
  QApplication::processEvents();
  effect(dialog, "Underline")->click();
  PrintFontChoice chosen = dialog.choice();
  EXPECT_TRUE(chosen.font.underline);
  EXPECT_EQ(chosen.font.name, "Times New Roman");
  EXPECT_TRUE(chosen.font.bold);

  // Another family and size picked in the chooser.
  auto* chooser = dialog.findChild<QFontDialog*>(shell::names::kFontChooser);
  ASSERT_NE(chooser, nullptr);
  QFont picked("DejaVu Sans Mono");
  picked.setPointSize(20);
  picked.setUnderline(true);
  chooser->setCurrentFont(picked);
  chosen = dialog.choice();
  EXPECT_EQ(chosen.font.name, "DejaVu Sans Mono");
  EXPECT_EQ(chosen.font.pointSize, 20);
}

}  // namespace
