#pragma once
// The small members of the 3D control pack: a titled frame, option button,
// check box and picture command button. They are plain Qt controls that
// carry their control name and an accessible name from birth.
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QPushButton>
#include <QRadioButton>

namespace shell {

class Frame3D : public QGroupBox {
  Q_OBJECT
 public:
  Frame3D(const QString& title, QWidget* parent, const QString& objectName);
};

class Option3D : public QRadioButton {
  Q_OBJECT
 public:
  Option3D(const QString& caption, QWidget* parent, const QString& objectName);
};

class Check3D : public QCheckBox {
  Q_OBJECT
 public:
  Check3D(const QString& caption, QWidget* parent, const QString& objectName);
};

// A square button that shows a picture and has a normal and a highlighted look.
class PictureButton : public QPushButton {
  Q_OBJECT
 public:
  PictureButton(const QIcon& picture, const QString& accessibleName, QWidget* parent, const QString& objectName);
  void setHighlighted(bool on);
  bool isHighlighted() const { return highlighted_; }

 signals:
  void hovered();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool highlighted_ = false;
};

// Removes the access-key ampersands for an accessible name ("&Hangman" -> "Hangman").
QString withoutAccessKeys(QString caption);

}  // namespace shell
