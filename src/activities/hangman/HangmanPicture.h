#pragma once
// The hangman's picture: the drawing panel with the gallows, the rope and
// the platform, the figure panel with the man's nine parts, the trap door,
// the speech bubble and the headstone. Painted from the game's view; it
// holds no game state.
#include <QWidget>
#include <array>

#include "activities/hangman/HangmanView.h"

namespace shell {
class Panel3D;
}

namespace hangman {

// The man in nine parts, drawn at the figure panel's twip positions.
class FigurePanel : public QWidget {
  Q_OBJECT
 public:
  explicit FigurePanel(QWidget* parent);
  void setParts(const std::array<bool, kPartCount>& visible);
  const std::array<bool, kPartCount>& parts() const { return visible_; }
  void setBackColor(core::Color color);
  core::Color backColor() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<bool, kPartCount> visible_{};
  core::Color back_ = core::kLightGrey;
};

// A rounded speech bubble with a tail pointing right, at the man's head.
class SpeechBubble : public QWidget {
  Q_OBJECT
 public:
  explicit SpeechBubble(QWidget* parent);
  void setText(const std::string& text);
  QString text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

// The headstone panel: a stone on a strip of grass, with a plate reading
// "R. I. P.".
class Headstone : public QWidget {
  Q_OBJECT
 public:
  explicit Headstone(QWidget* parent);
  void setBackColor(core::Color color);
  core::Color backColor() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  core::Color back_ = core::kLightGrey;
  shell::Panel3D* plate_;
};

class DrawingPanel : public QWidget {
  Q_OBJECT
 public:
  explicit DrawingPanel(QWidget* parent);
  void render(const HangmanView& view);

  FigurePanel* figure() const { return figure_; }
  Headstone* headstone() const { return headstone_; }
  core::Color backColor() const { return back_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool gallowsVisible_ = true;
  bool ropeVisible_ = true;
  core::Color back_ = core::kLightGrey;
  FigurePanel* figure_;
  shell::Panel3D* platform_;
  shell::Panel3D* trapDoor_;
  QWidget* split_;
  SpeechBubble* bubble_;
  Headstone* headstone_;
};

}  // namespace hangman
