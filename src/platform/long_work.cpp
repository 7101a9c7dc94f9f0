#include "long_work.h"

#include <sqlite3.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include "connection.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRepaintEvery = std::chrono::milliseconds(100);
// SQLite's virtual machine instructions between two looks at the clock: a
// few microseconds of work.
constexpr int kInstructionsPerLook = 2000;

// A block that moves along the strip as time passes: the work has no
// count of its own to show.
class Strip : public QWidget {
 public:
  explicit Strip(QWidget* parent) : QWidget(parent), start_(Clock::now()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().windowText().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int block = std::max(8, width() / 6);
    const int travel = std::max(1, width() - block - 4);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    const int step = int(ms / 40 % (2 * travel));
    const int x = 2 + (step < travel ? step : 2 * travel - step);
    p.fillRect(x, 2, block, height() - 4, palette().highlight());
  }

 private:
  Clock::time_point start_;
};

// The window the user looks at: the active one, or else the last shown.
QWidget* FrontWindow() {
  if (QWidget* w = QApplication::activeWindow()) return w;
  QWidget* front = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !w->isMinimized() && w->windowType() != Qt::ToolTip) front = w;
  return front;
}

}  // namespace

std::chrono::milliseconds& LongWork::ShowAfter() {
  static std::chrono::milliseconds after(100);
  return after;
}

namespace {
// The work running now: one inside another is part of it.
LongWork* running = nullptr;
}  // namespace

LongWork::LongWork(Connection& db) : db_(db), start_(Clock::now()) {
  if (running || !db_.handle()) return;
  running = this;
  sqlite3_progress_handler(db_.handle(), kInstructionsPerLook, &LongWork::Tick, this);
}

LongWork::~LongWork() { End(); }

void LongWork::End() {
  if (running != this) return;
  running = nullptr;
  if (db_.handle()) sqlite3_progress_handler(db_.handle(), 0, nullptr, nullptr);
  if (busyCursor_) QGuiApplication::restoreOverrideCursor();
  delete strip_;
  strip_ = nullptr;
  busyCursor_ = false;
}

int LongWork::Tick(void* self) {
  auto* work = static_cast<LongWork*>(self);
  const Clock::time_point now = Clock::now();
  if (now - work->start_ >= ShowAfter() && (work->paints_ == 0 || now - work->lastPaint_ >= kRepaintEvery)) {
    work->lastPaint_ = now;
    work->Paint();
  }
  return 0;  // the work goes on
}

// Painted at once, outside the event loop: repaint() draws the strip and puts
// it on the screen without taking an event.
void LongWork::Paint() {
  // A message asked inside the work is the user's to read: nothing is drawn
  // over it or behind it.
  if (QApplication::activeModalWidget()) return;
  if (!strip_) {
    QWidget* window = FrontWindow();
    if (!window) return;
    if (!busyCursor_) {
      QGuiApplication::setOverrideCursor(Qt::BusyCursor);
      busyCursor_ = true;
    }
    strip_ = new Strip(window);
    const int height = 10, margin = 6;
    strip_->setGeometry(margin, std::max(0, window->height() - height - margin), std::max(40, window->width() - 2 * margin),
                        height);
    strip_->show();
    strip_->raise();
  }
  strip_->repaint();
  ++paints_;
}

}  // namespace platform
