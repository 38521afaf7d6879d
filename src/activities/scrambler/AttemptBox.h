#pragma once
// One attempt box of the Word Scrambler (Command3D1, Command3D2): shows the
// attempt typed so far in one of four looks and passes keys and clicks on.
// It keeps no attempt of its own; the game decides every text and look.
#include <QWidget>

#include "activities/scrambler/ScramblerView.h"
#include "core/Color.h"

namespace scrambler {

class AttemptBox : public QWidget {
  Q_OBJECT
 public:
  AttemptBox(QWidget* parent, const QString& objectName);

  void setText(const QString& text);
  QString text() const { return text_; }
  void setLook(BoxLook look);
  BoxLook look() const { return look_; }
  void setBackColor(core::Color color);
  // The lettering: inset while the box is the active one; a right answer keeps it.
  bool insetLettering() const { return inset_; }

 signals:
  void typed(char32_t code);  // a character, or 8 for Backspace
  void enterPressed();
  void clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  BoxLook look_ = BoxLook::Plain;
  bool inset_ = false;
  core::Color backColor_ = core::kLightGrey;
};

// The 32 x 32 smiling yellow face shown on a right answer, drawn rather than loaded.
QPixmap smilingFace(qreal pixelRatio);

}  // namespace scrambler
