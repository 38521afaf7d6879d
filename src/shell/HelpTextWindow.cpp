#include "shell/HelpTextWindow.h"

#include <QComboBox>
#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "content/HelpTexts.h"
#include "core/OpenDataFile.h"
#include "core/TextListFile.h"
#include "shell/LongText.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/SharpPicture.h"
#include "shell/ShellControlNames.h"

namespace shell {
namespace {

// The window's layout, in twips. Its heights are outer heights (title bar and
// borders included); the OK button's top sits 1000 twips above that outer
// bottom edge, which leaves kBelowOkTwips under the button inside the window.
constexpr int kOkAboveBottomTwips = 1000;
constexpr int kBelowOkTwips = 225;
constexpr int kButtonHeightTwips = 435;
constexpr int kGapTwips = 60;

constexpr int kBirthyearHeight = 5830;
constexpr int kPlannerHeight = 3760;
constexpr std::array<int, 5> kBirthyearAreaTops = {200, 1060, 1760, 3000, 4100};
constexpr int kBirthyearTextLeft = 2760;
constexpr int kTextWidth = 6900;
constexpr int kPlannerTextLeft = 860;
constexpr int kPlannerTextHeight = 2400;

const QString kCostChartCaption = QStringLiteral("&Five Year Cost Chart");
const QString kCloseChartCaption = QStringLiteral("&Close Cost Chart");

void placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

std::string withoutLeadingBlanks(std::string text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Of a help field, no more is read than an area can show: converting and
// cleaning a field of megabytes alone would keep the window from appearing
// quickly. Leading blanks and line ends may take a little of it.
constexpr std::size_t kLongestFieldRead = 4 * kLongestHelpArea;

// A text longer than an area shows quickly (a field of megabytes would take
// seconds to wrap) is cut, with a note that it was; so is a field that was
// not read whole.
QString forArea(const QString& text, bool fieldCut) {
  const QString shown = beginningForReading(text, kLongestHelpArea, kLongestHelpArea);
  if (shown.size() == text.size() && !fieldCut) return text;
  return shown + QStringLiteral("\n[") + kShortenedNote + QLatin1Char(']');
}

}  // namespace

std::span<const int> HelpTextWindow::pages() {
  static constexpr std::array<int, 2> kPages = {content::kBirthyearHelp, content::kPlannerHelp};
  return kPages;
}

bool HelpTextWindow::hasPage(int page) { return std::ranges::find(pages(), page) != pages().end(); }

HelpTextWindow::HelpTextWindow(WindowContext& context, int page, QWidget* parent)
    : SharedDialog(context, parent, names::kHelpTextWindow, context.services.buttonFaceColor()) {
  createControls();
  if (page == content::kPlannerHelp) {
    loadPlannerPage();
  } else {
    loadBirthyearPage();
  }
  setAccessibleName(windowTitle());
}

void HelpTextWindow::createControls() {
  picture_ = new QLabel(this);
  picture_->setObjectName(names::kHelpPicture);
  picture_->setAccessibleName("Quillora picture");
  picture_->setPixmap(sharpPixmap(":/pictures/quillora-48.png", QSize(48, 48), *this));
  placeTwips(picture_, 120, 120, 720, 720);

  for (std::size_t k = 0; k < areas_.size(); ++k) {
    // Read-only text in a sunken box; it can be selected and copied.
    auto* area = new QLabel(this);
    area->setObjectName(names::numbered(names::kHelpTextArea, k));
    area->setAccessibleName(QString("Instructions, part %1").arg(k + 1));
    area->setWordWrap(true);
    area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse);
    area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    area->setMargin(3);
    area->setBackgroundRole(QPalette::Base);
    area->setAutoFillBackground(true);
    areas_[k] = area;
  }

  yearCaption_ = new QLabel(this);
  yearCaption_->setObjectName(names::kBirthYearCaption);
  yearCaption_->setAccessibleName("Birth Year:");
  yearList_ = new QComboBox(this);
  yearList_->setObjectName(names::kYearList);
  yearList_->setAccessibleName("Birth Year");

  inputEditButton_ = new QPushButton("&Input/Edit Information", this);
  inputEditButton_->setObjectName(names::kInputEditButton);
  inputEditButton_->setAccessibleName("Input/Edit Information");
  inputEditButton_->setAutoDefault(false);
  costChartButton_ = new QPushButton(kCostChartCaption, this);
  costChartButton_->setObjectName(names::kCostChartButton);
  costChartButton_->setAccessibleName(withoutAccessKeys(kCostChartCaption));
  costChartButton_->setAutoDefault(false);

  // OK is the cancel button: Esc closes. It is also the default button.
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName(names::kOkButton);
  ok_->setAccessibleName("OK");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  // The illustration's buttons only show where the real ones are.
  connect(inputEditButton_, &QPushButton::clicked, ok_, [this] { ok_->setFocus(); });
  connect(costChartButton_, &QPushButton::clicked, this, &HelpTextWindow::toggleCostChartCaption);

  auto* popup = new QMenu(this);
  popup->setObjectName(names::kOkPopup);
  popup->addAction("OK", this, &QDialog::accept)->setObjectName(names::kOkPopupItem);
  installOptionsPopup(*this, *popup);
}

void HelpTextWindow::loadBirthyearPage() {
  setWindowTitle("Birthyear Information Instructions");
  yearCaption_->setText("Birth Year:");
  for (int year = content::kFirstBirthYear; year <= content::kLastBirthYear; ++year) {
    yearList_->addItem(QString::number(year));
  }

  // The texts come from the help file; a missing or short file leaves the
  // remaining areas empty, without a message.
  core::TextListFile file;
  if (file.open(content::kBirthyearHelpFile)) {
    for (std::size_t k = 0; k < areas_.size() && !file.atEnd(); ++k) {
      bool cut = false;
      const std::string field = file.readFieldBeginning(kLongestFieldRead, cut);
      areas_[k]->setText(forArea(displayText(withoutLeadingBlanks(field)), cut));
    }
  }
  core::closeAllFiles();

  // Each area starts at its place in the layout, or lower when the text
  // above needs the room: every text is shown whole, never cut off.
  std::array<int, 5> tops{};
  int bottom = 0;
  for (std::size_t k = 0; k < areas_.size(); ++k) {
    int designTop = kBirthyearAreaTops[k];
    int designBottom = k + 1 < areas_.size() ? kBirthyearAreaTops[k + 1] - kGapTwips
                                           : kBirthyearHeight - kOkAboveBottomTwips - 100;
    tops[k] = std::max(px(designTop), bottom + px(kGapTwips));
    bottom = placeArea(k, px(kBirthyearTextLeft), tops[k], px(kTextWidth), px(designBottom - designTop));
  }
  // The illustration stays beside the texts it belongs to.
  yearList_->setGeometry(px(1080), tops[1] + px(55), px(1200), px(345));
  yearCaption_->setGeometry(px(120), tops[1] + px(100), px(945), px(255));
  inputEditButton_->setGeometry(px(120), tops[2], px(2460), px(kButtonHeightTwips));
  costChartButton_->setGeometry(px(120), tops[3], px(2460), px(kButtonHeightTwips));

  int okTop = std::max(px(kBirthyearHeight - kOkAboveBottomTwips), bottom + px(100));
  finishLoading(okTop, px(kBirthyearTextLeft + kTextWidth + 200));
}

void HelpTextWindow::loadPlannerPage() {
  setWindowTitle("The Daily Planner Instructions");
  // The planner page shows one text; the birthyear illustration has no
  // place on it.
  for (std::size_t k = 1; k < areas_.size(); ++k) areas_[k]->hide();
  yearCaption_->hide();
  yearList_->hide();
  inputEditButton_->hide();
  costChartButton_->hide();

  areas_[0]->setText(displayText(content::plannerHelpText()));
  int bottom = placeArea(0, px(kPlannerTextLeft), px(200), px(kTextWidth), px(kPlannerTextHeight));
  int okTop = std::max(px(kPlannerHeight - kOkAboveBottomTwips), bottom + px(160));
  finishLoading(okTop, px(kPlannerTextLeft + kTextWidth + kPlannerTextLeft));
}

int HelpTextWindow::placeArea(std::size_t k, int left, int top, int width, int minimumHeight) {
  int height = std::max(minimumHeight, areas_[k]->heightForWidth(width));
  areas_[k]->setGeometry(left, top, width, height);
  return top + height;
}

void HelpTextWindow::finishLoading(int okTop, int windowWidth) {
  const int okWidth = px(1215);
  ok_->setGeometry(windowWidth / 2 - okWidth / 2, okTop, okWidth, px(kButtonHeightTwips));
  setFixedSize(windowWidth, okTop + px(kButtonHeightTwips) + px(kBelowOkTwips));
  ok_->setFocus();
}

void HelpTextWindow::toggleCostChartCaption() {
  QString next = costChartButton_->text() == kCostChartCaption ? kCloseChartCaption : kCostChartCaption;
  costChartButton_->setText(next);
  costChartButton_->setAccessibleName(withoutAccessKeys(next));
  ok_->setFocus();
}

}  // namespace shell
