#include "app/AboutDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainControlNames.h"
#include "shell/OptionsPopup.h"
#include "shell/widgets/SharpPicture.h"

namespace app {

AboutDialog::AboutDialog(shell::WindowContext& context, QWidget* parent)
    : SharedDialog(context, parent, names::kAboutWindow, context.services.buttonFaceColor(),
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle("About Quillora");
  setAccessibleName("About Quillora");

  auto* picture = new QLabel(this);
  picture->setObjectName(names::kAboutPicture);
  picture->setAccessibleName("Quillora picture");
  picture->setPixmap(shell::sharpPixmap(":/pictures/about.bmp", QSize(64, 64), *this));

  auto* text = new QLabel(this);
  text->setObjectName(names::kAboutText);
  text->setText(
      "Quillora\nVersion 2.2\n\nWord and knowledge games and household tools\nfor the whole family.");
  text->setAccessibleName(text->text());

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName(names::kAboutOk);
  ok->setAccessibleName("OK");
  ok->setDefault(true);
  ok->setAutoDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addSpacing(12);
  row->addWidget(text, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(ok, 0, Qt::AlignRight);
  setFixedSize(sizeHint());

  // The right button anywhere opens a pop-up with the single item "OK".
  auto* popup = new QMenu(this);
  popup->setObjectName(names::kAboutPopup);
  popup->addAction("OK", this, &QDialog::accept);
  shell::installOptionsPopup(*this, *popup);
}

}  // namespace app
