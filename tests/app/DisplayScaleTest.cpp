// Every window at the display size this run was started with (150 % or
// 200 %, set as the program sets it, on a screen that holds that size): each
// activity window and shared dialog opens; every visible control lies inside
// its window and its parent; every
// caption and label's text fits its control, measured with the font metrics
// of the running program; pictures are drawn for the scale, not stretched.
// CMake runs it at 125, 150, 175 and 200 %.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "FakeServices.h"
#include "TempDataDir.h"
#include "activities/matching/CardPicture.h"
#include "activities/matching/MatchingControlNames.h"
#include "activities/scrambler/ScramblerControlNames.h"
#include "app/MainControlNames.h"
#include "app/DataFolder.h"
#include "app/DisplaySizeStart.h"
#include "app/LaunchTable.h"
#include "app/MainWindow.h"
#include "content/InstructionTexts.h"
#include "core/DataDirectory.h"
#include "core/DisplaySize.h"
#include "shell/HelpTextWindow.h"
#include "shell/SharedDialogs.h"
#include "shell/widgets/FittedText.h"
#include "shell/widgets/Controls3D.h"
#include "shell/widgets/Panel3D.h"
#include "shell/ShellControlNames.h"

using testing_support::FakeServices;
using testing_support::TempDataDir;

namespace {

QString nameOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// Content scrolled inside a list, table or text area may be larger than its
// viewport by design.
bool insideScrolledContent(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
    auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
    if (area != nullptr && p == area->viewport()) return true;
  }
  return false;
}

QString withoutAccessKeys(QString text) {
  text.replace("&&", QString(QChar(0x1)));
  text.remove('&');
  text.replace(QChar(0x1), "&");
  return text;
}

// The room a button's style gives its caption.
QRect captionRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  if (qobject_cast<QPushButton*>(&button) != nullptr) {
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  }
  if (qobject_cast<QCheckBox*>(&button) != nullptr) {
    return button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button);
  }
  if (qobject_cast<QRadioButton*>(&button) != nullptr) {
    return button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
  }
  return button.rect();
}

// What does not fit, one line each; empty when all is well.
std::string faultsOf(QWidget& window) {
  std::ostringstream faults;
  auto fault = [&](const QWidget* w, const QString& what) {
    faults << window.objectName().toStdString() << " / " << nameOf(w).toStdString() << ": " << what.toStdString()
           << "\n";
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(&window) || qobject_cast<QMenu*>(w) != nullptr) continue;
    if (w->objectName() == app::names::kFocusHolder || insideScrolledContent(w, &window)) continue;
    QWidget* parent = w->parentWidget();
    if (!parent->rect().contains(w->geometry())) {
      fault(w, QString("leaves its parent %1").arg(nameOf(parent)));
    }
    QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
    if (!window.rect().contains(inWindow)) {
      fault(w, QString("at %1,%2 %3 x %4 leaves the window of %5 x %6")
                   .arg(inWindow.x())
                   .arg(inWindow.y())
                   .arg(inWindow.width())
                   .arg(inWindow.height())
                   .arg(window.width())
                   .arg(window.height()));
    }

    if (auto* panel = qobject_cast<shell::Panel3D*>(w); panel != nullptr && !panel->caption().isEmpty()) {
      QRect area = panel->captionArea();
      QSizeF needed = shell::wrappedTextSize(panel->caption(), panel->captionFont(), area.width());
      if (needed.width() > area.width() + 0.5 || needed.height() > area.height() + 0.5) {
        fault(w, QString("caption \"%1\" needs %2 x %3 in %4 x %5")
                     .arg(panel->caption())
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(area.width())
                     .arg(area.height()));
      }
    } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty() &&
                                                         label->textFormat() != Qt::RichText &&
                                                         !Qt::mightBeRichText(label->text())) {
      QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                  -label->margin());
      int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
      if (needed.width() > room.width() || needed.height() > room.height()) {
        fault(w, QString("text \"%1\" needs %2 x %3 in %4 x %5")
                     .arg(label->text())
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height()));
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button != nullptr && !button->text().isEmpty()) {
      QRect room = captionRoom(*button);
      QString text = withoutAccessKeys(button->text());
      QRect needed = button->fontMetrics().boundingRect(room, Qt::AlignCenter, text);
      if (needed.width() > room.width() || needed.height() > room.height()) {
        fault(w, QString("caption \"%1\" needs %2 x %3 in %4 x %5")
                     .arg(text)
                     .arg(needed.width())
                     .arg(needed.height())
                     .arg(room.width())
                     .arg(room.height()));
      }
    }
  }
  return faults.str();
}

double expectedRatio() { return app::runningDisplaySize() / 100.0; }

// The drawing of `size` device pixels in a picture's icon file of larger
// drawings, read straight from the file; a null image when it has none.
QImage drawingOfSize(const QString& iconFile, QSize size) {
  QImageReader reader(iconFile);
  for (int i = 0; i < reader.imageCount(); ++i) {
    reader.jumpToImage(i);
    QImage image = reader.read();
    if (image.size() == size) return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return {};
}

// A picture label shows the drawing made for the scale, pixel for pixel, at
// its designed size: not the small picture stretched. (Compared premultiplied,
// as a pixmap keeps it.)
void expectDrawnForTheScale(const QLabel& label, const QString& iconFile, QSize designed, const std::string& what) {
  const QPixmap shown = label.pixmap();
  EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), expectedRatio()) << what;
  EXPECT_EQ(shown.deviceIndependentSize().toSize(), designed) << what;
  const QImage drawn = drawingOfSize(iconFile, designed * expectedRatio());
  ASSERT_FALSE(drawn.isNull()) << what << ": " << iconFile.toStdString() << " has no drawing for the scale";
  EXPECT_TRUE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == drawn) << what;
}

class DisplayScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(qEnvironmentVariableIsSet("QUILLORA_TEST_DISPLAY_SIZE")) << "run with QUILLORA_TEST_DISPLAY_SIZE set";
    auto seeded = core::prepareDataDirectory(dir.path(), app::shippedContentFolder().toStdString());
    ASSERT_TRUE(seeded.ready) << seeded.problem;
    main = std::make_unique<app::MainWindow>(context);
    main->show();
    QApplication::processEvents();
  }

  // Opens a window as its menu item does and checks it while it is open.
  void checkWindowOpenedBy(const std::string& what, const std::function<void()>& open) {
    bool appeared = false;
    // Looks for the window once the opener's event loop runs; stops with it.
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
      QWidget* window = QApplication::activeModalWidget();
      if (window == nullptr) return;
      look.stop();
      appeared = true;
      QApplication::processEvents();
      EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), expectedRatio()) << what;
      // The smiling faces (the Matching Game's and the Word Scrambler's, each
      // on its panel) are drawn for the scale, not stretched.
      for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString face = label->objectName();
        const QString panel = label->parentWidget()->objectName();
        if (face != matching::names::kSmilePicture && face != scrambler::names::kSmile) continue;
        if (panel != matching::names::kSmilePanel && panel != scrambler::names::kSmileFrame) continue;
        EXPECT_DOUBLE_EQ(label->pixmap().devicePixelRatio(), expectedRatio()) << what;
        EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), QSize(32, 32)) << what;
      }
      // The About window's and the help windows' program pictures.
      if (window->objectName() == app::names::kAboutWindow) {
        expectDrawnForTheScale(*window->findChild<QLabel*>(app::names::kAboutPicture), ":/pictures/about.ico",
                               QSize(64, 64), what);
      } else if (window->objectName() == shell::names::kHelpTextWindow) {
        expectDrawnForTheScale(*window->findChild<QLabel*>(shell::names::kHelpPicture),
                               ":/pictures/quillora-48.ico", QSize(48, 48), what);
      }
      // The activity's panel and menu bar, with a frame, fit the largest
      // window the sizes on offer are worked out from.
      if (auto* panel = window->findChild<QWidget*>("mainPanel")) {
        int menuBar = 0;
        for (QWidget* bar : window->findChildren<QWidget*>()) {
          if (bar->inherits("QMenuBar") && bar->isVisibleTo(window)) menuBar = bar->height();
        }
        EXPECT_LE(panel->width() + core::kWindowFrameWidth, core::kLargestWindowWidth / 15) << what;
        EXPECT_LE(panel->height() + menuBar + core::kWindowFrameHeight, core::kLargestWindowHeight / 15) << what;
      }
      std::string faults = faultsOf(*window);
      EXPECT_TRUE(faults.empty()) << what << " at " << app::runningDisplaySize() << " %:\n" << faults;
      window->close();
    });
    look.start();
    open();
    look.stop();
    EXPECT_TRUE(appeared) << what << " did not open";
  }

  TempDataDir dir;
  FakeServices services;
  core::ProgramState state;
  shell::WindowContext context{services, state, nullptr};
  std::unique_ptr<app::MainWindow> main;
};

TEST_F(DisplayScaleTest, TheMainWindowIsDrawnLargerWithEverythingInPlace) {
  EXPECT_DOUBLE_EQ(main->devicePixelRatioF(), expectedRatio());
  std::string faults = faultsOf(*main);
  EXPECT_TRUE(faults.empty()) << faults;
}

// Each bar button shows its picture at the picture's own size, from a drawing
// of exactly the device pixels it covers.
TEST_F(DisplayScaleTest, BarPicturesAreDrawnForTheScale) {
  const auto buttons = main->findChildren<shell::PictureButton*>();
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(app::launchTable().size()));
  for (shell::PictureButton* button : buttons) {
    const QSize device = button->iconSize() * expectedRatio();
    EXPECT_EQ(button->iconSize(), QSize(32, 32)) << button->accessibleName().toStdString();
    EXPECT_TRUE(button->icon().availableSizes().contains(device))
        << button->accessibleName().toStdString() << " has no drawing of " << device.width() << " pixels";
    const QPixmap shown = button->icon().pixmap(button->iconSize(), expectedRatio());
    EXPECT_EQ(shown.size(), device) << button->accessibleName().toStdString();
  }
}

TEST_F(DisplayScaleTest, EveryWindowOfTheBarOpensWithEverythingInPlace) {
  for (const app::LaunchRow& row : app::launchTable()) {
    if (row.action != app::LaunchAction::OpenWindow) continue;  // acts in the main window
    EXPECT_TRUE(row.opener) << row.caption << " is on the bar but opens no window";
    if (!row.opener) continue;
    checkWindowOpenedBy(std::string(row.caption), [&] { row.opener(context); });
  }
}

TEST_F(DisplayScaleTest, EverySharedDialogOpensWithEverythingInPlace) {
  checkWindowOpenedBy("About", [&] { main->showAbout(); });
  // Every instructions page a launch row names (two rows may share one).
  std::set<const content::InstructionPage*> pages;
  for (const app::LaunchRow& row : app::launchTable()) {
    if (row.instructions == nullptr || !pages.insert(row.instructions).second) continue;
    checkWindowOpenedBy(content::instructionsCaption(*row.instructions),
                        [&] { shell::openInstructions(context, *row.instructions); });
  }
  ASSERT_FALSE(pages.empty());
  ASSERT_FALSE(shell::HelpTextWindow::pages().empty());
  for (int page : shell::HelpTextWindow::pages()) {
    state.helpPage = static_cast<std::int16_t>(page);
    checkWindowOpenedBy("Help text page " + std::to_string(page), [&] { shell::openHelpText(context); });
  }
  for (core::PrintCaller caller : {core::PrintCaller::Thoughts, core::PrintCaller::PlannerMonth,
                                   core::PrintCaller::PlannerDay, core::PrintCaller::Crossword}) {
    checkWindowOpenedBy("Print options " + std::to_string(static_cast<int>(caller)),
                        [&] { shell::openPrintOptions(context, caller); });
  }
}

TEST_F(DisplayScaleTest, CardPicturesComeFromTheLargerImageAtTheScale) {
  QImage source = matching::readCardPicture(1);
  ASSERT_EQ(source.width(), 64);
  const double ratio = main->devicePixelRatioF();
  QPixmap card = matching::cardPixmap(source, 32, ratio);
  EXPECT_DOUBLE_EQ(card.devicePixelRatio(), ratio);
  EXPECT_EQ(card.width(), qRound(32 * ratio));
  EXPECT_EQ(card.deviceIndependentSize().toSize(), QSize(32, 32));
}

}  // namespace
