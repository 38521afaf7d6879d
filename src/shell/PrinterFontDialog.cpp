#include "shell/PrinterFontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "shell/QtBridge.h"
#include "shell/QtPrinterServices.h"
#include "shell/widgets/Controls3D.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

constexpr std::array<const char*, 16> kColorNames = {
    "Black",     "Blue",       "Green",       "Cyan",       "Red",           "Magenta", "Brown",  "Light Grey",
    "Dark Grey", "Light Blue", "Light Green", "Light Cyan", "Light Red",     "Light Magenta", "Yellow", "White"};

// The chooser names a family that several makers supply as "Family [maker]".
QString familyWithoutFoundry(QString family) {
  static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
  return family.remove(foundry);
}

QIcon swatch(core::Color color) {
  QPixmap pixmap(16, 16);
  pixmap.fill(toQColor(color));
  return QIcon(pixmap);
}

}  // namespace

PrinterFontDialog::PrinterFontDialog(const PrintFontChoice& initial, QWidget* parent)
    : QDialog(parent), preset_(initial) {
  setObjectName(names::kPrinterFontDialog);
  setWindowTitle("Printer Font");
  setAccessibleName("Printer Font");

  fonts_ = new QFontDialog(this);
  fonts_->setObjectName(names::kFontChooser);
  // Shown inside this dialog rather than as a window of its own.
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
  fonts_->setCurrentFont(QtPrinterServices::qtFont(initial.font));
  presetShownAs_ = fonts_->currentFont();
  for (QCheckBox* effect : fonts_->findChildren<QCheckBox*>()) {
    if (withoutAccessKeys(effect->text()) == "Strikeout") effect->hide();
  }

  colors_ = new QComboBox(this);
  colors_->setObjectName(names::kColorList);
  colors_->setAccessibleName("Color");
  bool known = false;
  for (std::size_t i = 0; i < core::kPalette.size(); ++i) {
    colors_->addItem(swatch(core::kPalette[i]), kColorNames[i], QVariant::fromValue(core::kPalette[i]));
    if (core::kPalette[i] == initial.color) {
      colors_->setCurrentIndex(static_cast<int>(i));
      known = true;
    }
  }
  if (!known) {
    colors_->insertItem(0, swatch(initial.color), "Current Color", QVariant::fromValue(initial.color));
    colors_->setCurrentIndex(0);
  }
  auto* colorLabel = new QLabel("C&olor:", this);
  colorLabel->setBuddy(colors_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* colorRow = new QHBoxLayout;
  colorRow->addWidget(colorLabel);
  colorRow->addWidget(colors_);
  colorRow->addStretch();
  auto* column = new QVBoxLayout(this);
  column->addWidget(fonts_);
  column->addLayout(colorRow);
  column->addWidget(buttons);
}

PrintFontChoice PrinterFontDialog::choice() const {
  // Each part the user changed is taken from the chooser, each other part
  // from the preset.
  const QFont font = fonts_->currentFont();
  const QFont& shown = presetShownAs_;
  PrintFontChoice result = preset_;
  if (font.family() != shown.family()) result.font.name = familyWithoutFoundry(font.family()).toStdString();
  if (font.pointSizeF() != shown.pointSizeF()) {
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
    result.font.pointSize = std::clamp(size, kSmallestDialogSize, kLargestDialogSize);
  }
  if (font.weight() != shown.weight() || font.italic() != shown.italic() || font.styleName() != shown.styleName()) {
    result.font.bold = font.bold();
    result.font.italic = font.italic();
  }
  if (font.underline() != shown.underline()) result.font.underline = font.underline();
  result.color = colors_->currentData().value<core::Color>();
  return result;
}

}  // namespace shell
