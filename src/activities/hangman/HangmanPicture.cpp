#include "activities/hangman/HangmanPicture.h"

#include <QPainter>
#include <QPainterPath>

#include "activities/hangman/HangmanControlNames.h"
#include "shell/QtBridge.h"
#include "shell/widgets/Panel3D.h"

namespace hangman {
namespace {

using shell::px;

// The drawing panel and what stands in it, in twips.
constexpr int kDrawingWidth = 4800;
constexpr int kDrawingHeight = 4380;
constexpr int kFigureCentre = kFigureHomeLeft + kFigureWidth / 2;
constexpr QRect kPost{390, 30, 150, kPlatformTop - 30};
constexpr QRect kBeam{390, 30, kFigureCentre + 75 - 390, 150};
constexpr QRect kHook{kFigureCentre - 45, 180, 90, 90};
constexpr QRect kPlatform{90, kPlatformTop, kDrawingWidth - 180, kDrawingHeight - kPlatformTop};
constexpr QRect kTrapDoor{kFigureCentre - 570, kPlatformTop, 1140, 210};
constexpr QRect kBubble{300, 300, 3000, 1200};
constexpr QRect kHeadstone{1200, 900, 2400, kDrawingHeight - 900};

QRect toPixels(const QRect& twips) { return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())}; }

const QColor kFace(255, 224, 189);
const QColor kShirt(30, 60, 150);
const QColor kTrousers(70, 70, 80);
const QColor kShoes(90, 50, 20);
const QColor kWood(139, 90, 43);
const QColor kRope(150, 110, 60);

// One shape of a part, in the figure panel's twips.
enum class Kind { Outlined, Oval, Bar, Shoe, Eye, Smile };
struct Shape {
  Kind kind;
  QRect rect;
  QColor fill;
};

struct Part {
  std::vector<Shape> shapes;
};

const std::array<Part, kPartCount>& figureParts() {
  static const std::array<Part, kPartCount> table = {{
      {{{Kind::Oval, {510, -15, 720, 780}, kFace}}},                                    // 1 head
      {{{Kind::Eye, {660, 225, 150, 120}, Qt::white}, {Kind::Eye, {930, 225, 150, 120}, Qt::white}}},  // 2 eyes
      {{{Kind::Outlined, {840, 375, 60, 120}, kFace}}},                                 // 3 nose
      {{{Kind::Smile, {705, 555, 315, 60}, QColor(200, 40, 40)}}},                      // 4 mouth
      {{{Kind::Bar, {825, 735, 75, 1710}, kShirt}}},                                    // 5 body
      {{{Kind::Bar, {225, 945, 615, 105}, kShirt}, {Kind::Oval, {90, 930, 150, 165}, kFace}}},     // 6 left arm
      {{{Kind::Bar, {900, 945, 615, 105}, kShirt}, {Kind::Oval, {1515, 930, 150, 165}, kFace}}},   // 7 right arm
      {{{Kind::Bar, {525, 2340, 300, 105}, kTrousers},
        {Kind::Bar, {525, 2445, 75, 720}, kTrousers},
        {Kind::Shoe, {270, 3105, 330, 210}, kShoes}}},                                  // 8 left leg
      {{{Kind::Bar, {900, 2340, 300, 105}, kTrousers},
        {Kind::Bar, {1125, 2445, 75, 720}, kTrousers},
        {Kind::Shoe, {1125, 3120, 330, 210}, kShoes}}},                                 // 9 right leg
  }};
  return table;
}

void drawShape(QPainter& p, const Shape& s) {
  // The outlines are two pixels wide whatever the scale.
  QPen outline(Qt::black, 2);
  outline.setCosmetic(true);
  switch (s.kind) {
    case Kind::Bar:
      p.fillRect(s.rect, s.fill);
      break;
    case Kind::Outlined:
      p.setPen(outline);
      p.setBrush(s.fill);
      p.drawRect(s.rect);
      break;
    case Kind::Oval:
    case Kind::Shoe:
      p.setPen(outline);
      p.setBrush(s.fill);
      p.drawEllipse(s.rect);
      break;
    case Kind::Eye: {
      p.setPen(outline);
      p.setBrush(s.fill);
      p.drawEllipse(s.rect);
      // A pupil looking slightly up: a friendly face.
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::black);
      QPoint centre = s.rect.center();
      p.drawEllipse(QPoint(centre.x(), centre.y() - 10), 30, 30);
      break;
    }
    case Kind::Smile: {
      // The mouth's bar, its ends turned up into a smile.
      QPen lips(s.fill, 2);
      lips.setCosmetic(true);
      p.setPen(outline);
      p.setBrush(s.fill);
      p.drawChord(QRect(s.rect.x(), s.rect.y() - s.rect.height() * 2, s.rect.width(), s.rect.height() * 4), 200 * 16,
                  140 * 16);
      break;
    }
  }
}

}  // namespace

// ---- figure ----

FigurePanel::FigurePanel(QWidget* parent) : QWidget(parent) {
  setObjectName(names::kFigurePanel);
  resize(px(kFigureWidth), px(kFigureHeight));
}

void FigurePanel::setParts(const std::array<bool, kPartCount>& visible) {
  if (visible == visible_) return;
  visible_ = visible;
  update();
}

void FigurePanel::setBackColor(core::Color color) {
  if (color == back_) return;
  back_ = color;
  update();
}

void FigurePanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), shell::toQColor(back_));
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(1.0 / core::kTwipsPerPixel, 1.0 / core::kTwipsPerPixel);
  for (int i = 0; i < kPartCount; ++i) {
    if (!visible_[i]) continue;
    for (const Shape& shape : figureParts()[i].shapes) drawShape(p, shape);
  }
}

// ---- speech bubble ----

SpeechBubble::SpeechBubble(QWidget* parent) : QWidget(parent) {
  setObjectName(names::kSpeechBubble);
  QFont f = font();
  f.setBold(true);
  setFont(f);
}

void SpeechBubble::setText(const std::string& text) {
  QString shown = shell::displayText(text);
  if (shown == text_) return;
  text_ = shown;
  setAccessibleName(QString(text_).replace('\n', ' '));
  update();
}

void SpeechBubble::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The body on the left, the tail reaching right to the man's head.
  QRectF body(1, 1, width() * 0.8, height() - 2);
  QPainterPath path;
  path.addRoundedRect(body, 14, 14);
  QPainterPath tail;
  tail.moveTo(body.right() - 4, body.top() + body.height() * 0.35);
  tail.lineTo(width() - 1, body.top() + body.height() * 0.45);
  tail.lineTo(body.right() - 4, body.top() + body.height() * 0.55);
  tail.closeSubpath();
  path = path.united(tail);
  p.setPen(QPen(Qt::black, 2));
  // Like the other inner panels, the bubble has the system button face.
  p.setBrush(palette().color(QPalette::Button));
  p.drawPath(path);
  p.setPen(Qt::black);
  p.drawText(body.adjusted(6, 4, -6, -4), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

// ---- headstone ----

Headstone::Headstone(QWidget* parent) : QWidget(parent), plate_(new shell::Panel3D(this, names::kHeadstonePlate)) {
  setObjectName(names::kHeadstone);
  plate_->setCaption(std::string("R. I. P."));
  plate_->setBevel(shell::Panel3D::Bevel::Inset, 2);
  plate_->setBackColor(core::rgb(150, 150, 150));
  QFont f = plate_->font();
  f.setBold(true);
  f.setPointSize(f.pointSize() + 2);
  plate_->setFont(f);
  plate_->setGeometry(35, 80, 90, 30);
}

void Headstone::setBackColor(core::Color color) {
  if (color == back_) return;
  back_ = color;
  update();
}

void Headstone::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), shell::toQColor(back_));
  p.setRenderHint(QPainter::Antialiasing);
  const int grassTop = height() - 32;
  // A stone with a rounded top standing on a strip of grass with two flowers.
  QPainterPath stone;
  QRectF body(25, 30, width() - 50, grassTop - 30 + 4);
  stone.moveTo(body.left(), body.bottom());
  stone.lineTo(body.left(), body.top() + body.width() / 2);
  stone.arcTo(QRectF(body.left(), body.top(), body.width(), body.width()), 180, -180);
  stone.lineTo(body.right(), body.bottom());
  stone.closeSubpath();
  p.setPen(QPen(QColor(60, 60, 60), 2));
  p.setBrush(QColor(175, 175, 175));
  p.drawPath(stone);
  p.fillRect(QRect(0, grassTop, width(), height() - grassTop), QColor(60, 150, 60));
  for (int x : {12, width() - 18}) {
    p.setPen(QPen(QColor(30, 100, 30), 2));
    p.drawLine(x, grassTop + 2, x, grassTop - 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 80, 120));
    p.drawEllipse(QPoint(x, grassTop - 15), 5, 5);
  }
}

// ---- drawing panel ----

DrawingPanel::DrawingPanel(QWidget* parent)
    : QWidget(parent),
      figure_(new FigurePanel(this)),
      platform_(new shell::Panel3D(this, "platformPanel")),
      trapDoor_(new shell::Panel3D(this, names::kTrapDoor)),
      split_(new QWidget(trapDoor_)),
      bubble_(new SpeechBubble(this)),
      headstone_(new Headstone(this)) {
  setObjectName(names::kDrawingPanel);
  resize(px(kDrawingWidth), px(kDrawingHeight));
  // Created in this order so the platform and the trap door lie over the
  // falling man, and the bubble and the headstone over everything.
  platform_->setGeometry(toPixels(kPlatform));
  platform_->setBackColor(shell::fromQColor(kWood));
  trapDoor_->setGeometry(toPixels(kTrapDoor));
  trapDoor_->setBevel(shell::Panel3D::Bevel::Inset, 2);
  split_->setObjectName(names::kTrapDoorSplit);
  split_->setGeometry(trapDoor_->width() / 2 - 1, 0, 2, trapDoor_->height());
  split_->setAutoFillBackground(true);
  QPalette black = split_->palette();
  black.setColor(QPalette::Window, Qt::black);
  split_->setPalette(black);
  bubble_->setGeometry(toPixels(kBubble));
  headstone_->setGeometry(toPixels(kHeadstone));
  trapDoor_->hide();
  split_->hide();
  bubble_->hide();
  headstone_->hide();
}

void DrawingPanel::render(const HangmanView& view) {
  if (view.panelColor != back_ || view.gallowsVisible != gallowsVisible_ || view.ropeVisible != ropeVisible_) {
    back_ = view.panelColor;
    gallowsVisible_ = view.gallowsVisible;
    ropeVisible_ = view.ropeVisible;
    update();
  }
  figure_->move(px(view.figureLeft), px(view.figureTop));
  figure_->setParts(view.partVisible);
  figure_->setBackColor(view.panelColor);
  platform_->setVisible(view.platformVisible);
  trapDoor_->setBackColor(view.panelColor);
  trapDoor_->setVisible(view.trapDoorVisible);
  split_->setVisible(view.trapDoorSplitVisible);
  bubble_->setText(view.speechBubbleText);
  bubble_->setVisible(view.speechBubbleVisible);
  headstone_->setBackColor(view.panelColor);
  headstone_->setVisible(view.headstoneVisible);
}

void DrawingPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), shell::toQColor(back_));
  if (ropeVisible_) {
    // The rope hangs from the hook to the platform; the figure panel covers
    // the part of it behind the man.
    p.setPen(QPen(kRope, 3));
    p.drawLine(px(kFigureCentre), px(kHook.bottom()), px(kFigureCentre), px(kPlatformTop));
  }
  if (gallowsVisible_) {
    for (const QRect& r : {kPost, kBeam, kHook}) p.fillRect(toPixels(r), Qt::black);
  }
}

}  // namespace hangman
