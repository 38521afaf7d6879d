#include "activities/thoughts/ThoughtsInstructionsWindow.h"

#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "activities/thoughts/ThoughtsControlNames.h"
#include "activities/thoughts/ThoughtsInstructionTexts.h"
#include "shell/AccessKeyText.h"
#include "shell/OptionsPopup.h"
#include "shell/QtBridge.h"
#include "shell/WindowPlacement.h"
#include "shell/widgets/Controls3D.h"

namespace thoughts {
namespace {

namespace text = instructions;

constexpr QSize kWindowSize(760, 400);
constexpr int kSampleLeft = 12;
constexpr int kSampleWidth = 150;
constexpr int kTextLeft = 172;
constexpr int kTextWidth = 576;

}  // namespace

ThoughtsInstructionsWindow::ThoughtsInstructionsWindow(shell::WindowContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName(names::kInstructionsWindow);
  setWindowTitle(text::kTitle);
  setModal(true);
  setFixedSize(kWindowSize);
  QPalette face = palette();
  face.setColor(QPalette::Window, shell::toQColor(context_.services.buttonFaceColor()));
  setPalette(face);
  setAutoFillBackground(true);

  auto* purpose = new shell::AccessKeyTextBox(text::kPurpose, this, names::kPurposeText);
  purpose->setGeometry(kSampleLeft, 12, kWindowSize.width() - 2 * kSampleLeft, 44);

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName(names::kOkButton);
  ok_->setGeometry(kWindowSize.width() / 2 - 50, kWindowSize.height() - 44, 100, 30);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);  // Esc closes through reject()

  struct Row {
    const char* caption;
    const char* buttonName;
    const char* content;
    const char* textName;
    int top;
    int height;
  };
  const Row rows[] = {
      {"&Start", names::kSampleStart, text::kStart, names::kStartText, 72, 44},
      {"S&earch", names::kSampleSearch, text::kSearch, names::kSearchText, 128, 60},
      {"&Print", names::kSamplePrint, text::kPrint, names::kPrintText, 200, 44},
      {"&The Rest of the Story", names::kSampleRest, text::kRest, names::kRestText, 256, 44},
  };
  for (const Row& row : rows) {
    auto* sample = new QPushButton(row.caption, this);
    sample->setObjectName(row.buttonName);
    sample->setAccessibleName(shell::withoutAccessKeys(row.caption));
    sample->setAutoDefault(false);
    sample->setGeometry(kSampleLeft, row.top + (row.height - 30) / 2, kSampleWidth, 30);
    connect(sample, &QPushButton::clicked, this, [this] { ok_->setFocus(); });
    auto* note = new shell::AccessKeyTextBox(row.content, this, row.textName);
    note->setGeometry(kTextLeft, row.top, kTextWidth, row.height);
  }

  auto* popup = new QMenu(this);
  popup->addAction("OK", this, &QDialog::accept);
  shell::installOptionsPopup(*this, *popup);
  shell::centreOverMain(*this, context_);
}

void ThoughtsInstructionsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  context_.services.setPointer(core::Pointer::Normal);
}

void ThoughtsInstructionsWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    context_.services.setPointer(core::Pointer::Normal);
  }
}

void openThoughtsInstructions(shell::WindowContext& context, QWidget* parent) {
  context.services.setPointer(core::Pointer::Busy);
  ThoughtsInstructionsWindow window(context, parent);
  window.exec();
}

}  // namespace thoughts
