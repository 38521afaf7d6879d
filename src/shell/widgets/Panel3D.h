#pragma once
// A panel with a raised or inset bevel, an optional caption (CR breaks
// lines), caption alignment, and an optional percentage fill bar.
#include <QFrame>
#include <QString>
#include <string>

#include "core/Color.h"

namespace shell {

inline constexpr qreal kSmallestFittedPoints = 7;

class Panel3D : public QFrame {
  Q_OBJECT
 public:
  enum class Bevel { None, Raised, Inset };

  explicit Panel3D(QWidget* parent = nullptr, const QString& objectName = {});
  // Placed at once, for windows laid out by position.
  Panel3D(QWidget* parent, const QString& objectName, const QRect& geometry);

  void setCaption(const std::string& text);  // CR line breaks allowed
  void setCaption(const QString& text);
  QString caption() const { return caption_; }
  void setCaptionAlignment(Qt::Alignment alignment);
  void setBevel(Bevel outer, int width = 2);
  void setBackColor(core::Color color);
  core::Color backColor() const { return backColor_; }
  void setForeColor(core::Color color);
  core::Color foreColor() const { return foreColor_; }
  // 0..100 fills that part of the panel from the left in the fill colour.
  void setFillPercent(int percent);
  int fillPercent() const { return fillPercent_; }
  void setFillColor(core::Color color);
  // A caption that must stay inside the panel however long it is: wrapped,
  // inside a word where one word is too wide, and in smaller type (down to
  // kSmallestFittedPoints) until it fits.
  void setCaptionFits(bool fits);
  // The font the caption is drawn in, and the area it is drawn into.
  QFont captionFont() const;
  QRect captionArea() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString caption_;
  Qt::Alignment alignment_ = Qt::AlignCenter;
  Bevel bevel_ = Bevel::Raised;
  int bevelWidth_ = 2;
  core::Color backColor_ = core::kLightGrey;
  core::Color foreColor_ = core::kBlack;
  core::Color fillColor_ = core::rgb(0, 0, 128);
  int fillPercent_ = -1;  // no fill bar
  bool captionFits_ = false;
};

}  // namespace shell
