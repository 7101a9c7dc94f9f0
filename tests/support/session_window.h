#pragma once
// A window that holds the drill session without being one, for table tests
// of the session itself (its start, its continuations, its end and what the
// end stores): it answers what the session asks of its window and records
// what the session tells it. Its stopwatch counts on the fake clock from the
// moment the session last started it, as the question window's does.
//
// The fake clock is moved on with AdvanceClock, which keeps the steady clock
// (the study time) and the date and time of day (a session's start) in step.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/database.h"
#include "platform/text.h"
#include "question_window/session.h"
#include "support/fakes.h"

namespace testing_support {

class FakeSessionWindow : public ui::drill::SessionWindow {
 public:
  explicit FakeSessionWindow(platform::ConnectionPtr bank = nullptr) : bank(std::move(bank)) {}
  ~FakeSessionWindow() override { ui::drill::Session::Current().Release(*this); }
  FakeSessionWindow(const FakeSessionWindow&) = delete;
  FakeSessionWindow& operator=(const FakeSessionWindow&) = delete;

  platform::ConnectionPtr SessionBank() override { return bank; }
  // "mm:ss" since the session's start (or stopped at `stopped`).
  std::string StopwatchReading() override {
    const int64_t seconds = ((stopped ? *stopped : F().clock.micros) - stopwatchFrom) / 1'000'000;
    return platform::Format(double(seconds / 60), "00") + ":" + platform::Format(double(seconds % 60), "00");
  }
  std::string QuestionNumberShown() override { return shown; }
  void ShowSessionCounts() override { ++countsShown; }
  bool OnScreen() override { return onScreen; }
  void SessionStarted() override {
    ++sessionsStarted;
    stopwatchFrom = F().clock.micros;
    stopped.reset();
  }
  // The student stops the watch now: it reads what it reads now until the next session.
  void StopWatch() { stopped = F().clock.micros; }

  platform::ConnectionPtr bank;
  std::string shown = "1";  // what QuestionNumberShown gives
  bool onScreen = true;
  int sessionsStarted = 0, countsShown = 0;
  int64_t stopwatchFrom = 0;       // the fake clock when the session last started
  std::optional<int64_t> stopped;  // the fake clock when the student stopped the watch
};

// Moves the fake clock on by whole seconds: the steady clock, and the date
// and time of day with it (across midnight and month ends).
inline void AdvanceClock(int64_t seconds) {
  F().clock.micros += seconds * 1'000'000;
  platform::DateTime& t = F().clock.now;
  int64_t s = t.second + int64_t(t.minute) * 60 + int64_t(t.hour) * 3600 + seconds;
  int64_t days = s / 86400;
  s %= 86400;
  t.hour = int(s / 3600);
  t.minute = int(s / 60 % 60);
  t.second = int(s % 60);
  for (; days > 0; --days) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    const int inMonth = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
    if (++t.day > inMonth) {
      t.day = 1;
      if (++t.month > 12) {
        t.month = 1;
        ++t.year;
      }
    }
  }
}

}  // namespace testing_support
