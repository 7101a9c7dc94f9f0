/*
 * Runs a control's Action when a QTimer without a parent elapses; the destructor deletes that
 * timer. The setters store their value and go through Restart, which arms the count only for an
 * enabled timer with a nonzero mode in a window that isn't spare. Once Stop has set stopped_,
 * Restart and Fire do nothing, so a late setter can't start the count again.
 */
#include "timers.h"

#include <QTimer>
#include <algorithm>

#include "support.h"
#include "../window_core.h"

namespace platform {

// ------------------------------------------------------------------ Timer

QWidget* Timer::MakeWidget(QWidget*) {
  timer_ = new QTimer();
  QObject::connect(timer_, &QTimer::timeout, [this]() {
    if (stopped_) return;
    if (HandlerDepth() > 0) {
      // A handler is still running (a modal box's loop): fire once it returns.
      timer_->setSingleShot(true);
      timer_->start(20);
      return;
    }
    // After a postponed tick a repeating timer is still single shot at 20 ms; Restart brings its
    // own period back.
    if (mode_ == 1) timer_->stop();
    else if (mode_ == 2 && timer_->isSingleShot()) Restart();
    Fire();
  });
  return nullptr;
}
Timer::~Timer() {
  Stop();
  delete timer_;
}
void Timer::Restart() {
  if (!timer_) return;
  timer_->stop();
  if (stopped_ || !enabled_ || mode_ == 0 || window().IsSpare()) return;
  timer_->setSingleShot(mode_ == 1);
  timer_->start(std::max(0, period_));
}
void Timer::SetMode(int m) {
  mode_ = m;
  Restart();
}
void Timer::SetPeriod(int ms) {
  period_ = ms;
  Restart();
}
void Timer::SetEnabled(bool e) {
  enabled_ = e;
  Restart();
}
void Timer::Reset() { Restart(); }
void Timer::Fire() {
  if (stopped_ || !enabled_ || mode_ == 0) return;
  // A single shot turns itself off once it has fired.
  if (mode_ == 1) {
    // Cleared before the Action runs, so an Action that calls SetMode(1) arms the next shot and
    // isn't undone.
    mode_ = 0;
    if (timer_) timer_->stop();
  }
  Timer* self = this;
  Guarded([self]() { return self->Control::Fire("Action"); });
}
bool Timer::Running() const { return timer_ && timer_->isActive(); }
void Timer::Stop() {
  stopped_ = true;
  if (timer_) timer_->stop();
}
void Timer::ApplyProp(const Prop& p) {
  if (p.key == "Mode") return SetMode(AsInt(p));
  if (p.key == "Period") return SetPeriod(AsInt(p));
  if (p.key == "Enabled") return SetEnabled(AsBool(p));
  Control::ApplyProp(p);
}

}  // namespace platform
