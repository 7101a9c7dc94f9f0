#include "pictures.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "../graphics.h"
#include "../media.h"
#include "../picture.h"
#include "support.h"

namespace platform {

// ------------------------------------------------------------------ Canvas

namespace {
class CanvasWidget : public QWidget {
 public:
  CanvasWidget(Canvas& c, QWidget* parent) : QWidget(parent), c_(c) {}

  // A canvas whose picture hides all of it is opaque: what lies under it is
  // not painted first.
  void FollowCover() { setAttribute(Qt::WA_OpaquePaintEvent, c_.Covered(width(), height())); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // A picture changed in place without a Refresh: what lies under the
    // canvas shows again from the next frame, once it has been painted.
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !c_.Covered(width(), height())) {
      setAttribute(Qt::WA_OpaquePaintEvent, false);
      if (parentWidget()) parentWidget()->update(geometry());
      return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Graphics g(&p, width(), height());
    Guarded([&]() {
      c_.PaintContent(g);
      return false;
    });
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    FollowCover();
  }

 private:
  Canvas& c_;
};
}  // namespace

QWidget* Canvas::MakeWidget(QWidget* parent) { return new CanvasWidget(*this, parent); }
void Canvas::SetBackdrop(PicturePtr p) {
  backdropSource_ = nullptr;
  backdrop_ = std::move(p);
  Refresh();
}
void Canvas::SetBackdrop(PictureAccessor source) {
  backdrop_ = nullptr;
  backdropSource_ = source;
  Refresh();
}
PicturePtr Canvas::Backdrop() const {
  if (backdropSource_) {
    backdrop_ = backdropSource_();
    backdropSource_ = nullptr;
  }
  return backdrop_;
}
void Canvas::Refreshing() { static_cast<CanvasWidget*>(widget_)->FollowCover(); }
// The backdrop is drawn at its own size from the top left corner.
bool Canvas::Covered(int width, int height) const {
  // Not loaded yet: not known to cover, and not loaded to find out.
  if (backdropSource_) return false;
  return backdrop_ && backdrop_->Width() >= width && backdrop_->Height() >= height && backdrop_->Opaque();
}
void Canvas::SetMouseCursor(int c) {
  cursor_ = c;
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor, Qt::WaitCursor, Qt::PointingHandCursor, Qt::IBeamCursor};
  widget_->setCursor(shapes[std::clamp(c, 0, 3)]);
}
void Canvas::PaintContent(Graphics& g) {
  if (const PicturePtr b = Backdrop()) g.DrawPicture(*b, 0, 0);
  EventArgs a;
  a.g = &g;
  Fire("Paint", a);
}
void Canvas::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "Backdrop") {
    if (auto source = std::get_if<PictureAccessor>(&p.value)) return SetBackdrop(*source);
    return SetBackdrop(AsPicture(p));
  }
  if (k == "AcceptFocus") {
    if (AsBool(p)) widget_->setFocusPolicy(Qt::StrongFocus);
    return;
  }
  if (k == "AcceptTabs" || k == "DoubleBuffer" || k == "EraseBackground") return;
  Control::ApplyProp(p);
}

void ScalingCanvas::SetSourcePicture(PicturePtr p) {
  source_ = std::move(p);
  Refresh();
}
// The source picture is stretched over the whole canvas.
bool ScalingCanvas::Covered(int width, int height) const {
  return (source_ && source_->Opaque()) || Canvas::Covered(width, height);
}
void ScalingCanvas::PaintContent(Graphics& g) {
  // The source picture is drawn stretched to the canvas's current size.
  if (source_) g.DrawPictureStretched(*source_, 0, 0, g.Width(), g.Height());
  EventArgs a;
  a.g = &g;
  Fire("Paint", a);
}
void ScalingCanvas::ApplyProp(const Prop& p) {
  if (p.key == "SourcePicture") return SetSourcePicture(AsPicture(p));
  Canvas::ApplyProp(p);
}

// ------------------------------------------------------------------ ImageWell

class ImageWidget : public QWidget {
 public:
  ImageWidget(ImageWell& w, QWidget* parent) : QWidget(parent), w_(w) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!w_.image_) return;
    QPainter p(this);
    // The picture at its own size, centred in the well.
    const QImage& img = w_.image_->image();
    p.drawImage((width() - img.width()) / 2, (height() - img.height()) / 2, img);
  }

 private:
  ImageWell& w_;
};

QWidget* ImageWell::MakeWidget(QWidget* parent) { return new ImageWidget(*this, parent); }
void ImageWell::SetImage(PicturePtr p) {
  image_ = std::move(p);
  Refresh();
}
void ImageWell::ApplyProp(const Prop& p) {
  if (p.key == "Image" || p.key == "Picture") return SetImage(AsPicture(p));
  Control::ApplyProp(p);
}

// ------------------------------------------------------------------ MoviePlayer

namespace {
int nextPlayerId = 1;
const int kControllerHeight = 20;
}

// The picture's surface above a controller bar with Play and Stop; the bar
// shows when the player has a controller. The layouts impose no minimum size:
// a player may be shrunk to nothing.
QWidget* MoviePlayer::MakeWidget(QWidget* parent) {
  playerId_ = nextPlayerId++;
  auto* w = new QFrame(parent);
  w->setAutoFillBackground(false);
  auto* column = new QVBoxLayout(w);
  column->setSizeConstraint(QLayout::SetNoConstraint);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  surface_ = new QWidget(w);
  auto* fill = new QVBoxLayout(surface_);
  fill->setSizeConstraint(QLayout::SetNoConstraint);
  fill->setContentsMargins(0, 0, 0, 0);
  column->addWidget(surface_, 1);
  bar_ = new QWidget(w);
  bar_->setFixedHeight(kControllerHeight);
  auto* row = new QHBoxLayout(bar_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* play = new QToolButton(bar_);
  play->setText(QString(QChar(0x25B6)));
  play->setToolTip("Play");
  auto* stop = new QToolButton(bar_);
  stop->setText(QString(QChar(0x25A0)));
  stop->setToolTip("Stop");
  QObject::connect(play, &QToolButton::clicked, [this]() { Play(); });
  QObject::connect(stop, &QToolButton::clicked, [this]() { Stop(); });
  // Speaker and step buttons, as the standard controller bar has them.
  auto* back = new QToolButton(bar_);
  back->setText(QString(QChar(0x25C1)));
  back->setToolTip("Step back");
  auto* forward = new QToolButton(bar_);
  forward->setText(QString(QChar(0x25B7)));
  forward->setToolTip("Step forward");
  auto* speaker = new QToolButton(bar_);
  speaker->setText(QString(QChar(0x266B)));
  speaker->setToolTip("Sound");
  speaker->setCheckable(true);
  speaker->setChecked(true);
  QObject::connect(back, &QToolButton::clicked, [this]() { Media().Step(playerId_, -1); });
  QObject::connect(forward, &QToolButton::clicked, [this]() { Media().Step(playerId_, 1); });
  QObject::connect(speaker, &QToolButton::toggled, [this](bool on) { Media().SetMuted(playerId_, !on); });
  row->addWidget(play);
  row->addWidget(stop);
  row->addWidget(back);
  row->addWidget(forward);
  row->addStretch();
  row->addWidget(speaker);
  column->addWidget(bar_);
  bar_->setVisible(controller_ != 0);
  return w;
}
MoviePlayer::~MoviePlayer() {
  if (playerId_) Media().Release(playerId_);
}
void MoviePlayer::SetMovie(const std::string& path) {
  movie_ = path;
  if (autoResize_) SizeToMovie();
  if (autoPlay_ && !path.empty()) Play();
}
void MoviePlayer::Play() {
  if (movie_.empty()) return;
  Media().Play(playerId_, movie_, surface_, speaker_);
}
void MoviePlayer::Stop() { Media().Stop(playerId_); }
void MoviePlayer::SetController(int c) {
  controller_ = c;
  if (bar_) bar_->setVisible(c != 0);
}
void MoviePlayer::SizeToMovie() {
  int w = 0, h = 0;
  if (!movie_.empty() && Media().MovieSize(movie_, w, h) && w > 0 && h > 0)
    SetBounds(left_, top_, w, h + (controller_ != 0 ? kControllerHeight : 0));
}
void MoviePlayer::ApplyProp(const Prop& p) {
  const std::string& k = p.key;
  if (k == "AutoResize") {
    autoResize_ = AsBool(p);
    return;
  }
  if (k == "Speaker") {
    speaker_ = AsBool(p);
    return;
  }
  if (k == "HasStep") {
    hasStep_ = AsBool(p);
    return;
  }
  if (k == "Controller") return SetController(AsInt(p));
  if (k == "AutoPlay") {
    autoPlay_ = AsBool(p);
    return;
  }
  if (k == "Looping") {
    looping_ = AsBool(p);
    return;
  }
  if (k == "Border") {
    // A bordered player shows its box even before it has a movie.
    static_cast<QFrame*>(widget_)->setFrameShape(AsBool(p) ? QFrame::Box : QFrame::NoFrame);
    return;
  }
  if (k == "PlayerType" || k == "Palindrome") return;
  Control::ApplyProp(p);
}

}  // namespace platform
