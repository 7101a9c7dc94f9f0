// The stopwatch in the status bar (minutes and seconds of the session, which
// the student can stop, start and zero) and the study timer in the title
// (hours, minutes and seconds the window has been open).

#include <algorithm>
#include <cmath>

#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/frmMain.h"

namespace ui {

using platform::EventArgs;

namespace {

constexpr int kTimerOff = 0;
constexpr int kTimerRepeating = 2;

// The clock in seconds, fraction included.
double ClockSeconds() { return double(platform::Microseconds()) / 1000000.0; }

}  // namespace

// ---------------------------------------------------------------- stopwatch

void frmMain::StartStopWatch() {
  if (Timer1().Mode() != kTimerOff) return;
  // Counting goes on from the reading at which the watch stopped.
  startTime = int32_t(platform::ToInteger(ClockSeconds() - elapsedTime));
  Timer1().SetMode(kTimerRepeating);
}

void frmMain::StopStopWatch() {
  if (Timer1().Mode() != kTimerRepeating) return;
  UpdateStopWatch();
  Timer1().SetMode(kTimerOff);
}

void frmMain::RestartStopWatch() {
  Timer1().SetMode(kTimerOff);
  elapsedTime = 0;
  txtTimer2().SetText("00:00");
  SW = 0;
  StartStopWatch();
  UpdateStopWatch();
}

void frmMain::UpdateStopWatch() {
  elapsedTime = int32_t(platform::ToInteger(ClockSeconds() - startTime));
  const double minutes = std::floor(elapsedTime / 60.0);
  txtTimer2().SetText(platform::Format(minutes, "00") + ":" + platform::Format(elapsedTime % 60, "00"));
}

void frmMain::Timer1_Action(platform::Timer&) { UpdateStopWatch(); }

// Zeroes a stopped watch; a running one stops at its reading.
void frmMain::cmdReset_Action(platform::PushButton&) {
  elapsedTime = 0;
  StartStopWatch();
  StopStopWatch();
}

// The left arrow stops and starts the watch in turn.
bool frmMain::PopupArrow1_MouseDown(platform::PopupArrow&, EventArgs&) {
  if (SW == 0) {
    StopStopWatch();
    SW = 1;
  } else if (SW == 1) {
    StartStopWatch();
    SW = 0;
  }
  return false;
}

// The right arrow zeroes the watch as the reset button does; the next click
// on the left arrow starts it.
bool frmMain::PopupArrow2_MouseDown(platform::PopupArrow&, EventArgs&) {
  elapsedTime = 0;
  StartStopWatch();
  StopStopWatch();
  SW = 1;
  return false;
}

// A key in the status bar takes a fresh reading, running or not.
bool frmMain::GroupBox1_KeyDown(platform::GroupBox&, EventArgs&) {
  UpdateStopWatch();
  return false;
}

bool frmMain::_OptionsStartStopwatch_Action() {
  StartStopWatch();
  return false;
}

bool frmMain::_OptionsStopStopwatch_Action() {
  StopStopWatch();
  return false;
}

// The menu's reset leaves the watch stopped at zero from either state.
bool frmMain::_OptionsResetStopwatch_Action() {
  Timer1().SetMode(kTimerOff);
  elapsedTime = 0;
  txtTimer2().SetText("00:00");
  return false;
}

// ---------------------------------------------------------------- study timer

void frmMain::Timer9_Action(platform::Timer&) { cmdTime().Push(); }

// The study time is the time that passed since the window opened, read from
// the clock at each tick: the ticks themselves pause while a handler or a
// message box is open, and would lose those seconds.
void frmMain::cmdTime_Action(platform::PushButton&) { ShowStudyTime(); }

void frmMain::ShowStudyTime() {
  const int64_t elapsed = std::max<int64_t>(0, platform::ToInteger(std::floor(ClockSeconds() - studyStart_)));
  txtSeconds().SetText(platform::Format(double(elapsed % 60), "0"));
  txtMinutes().SetText(platform::Format(double(elapsed / 60 % 60), "0"));
  txtHours().SetText(platform::Format(double(elapsed / 3600), "0"));
  SetTitle("Vardenmoor Version 4.0  - Study Timer:  " + txtHours().Text() + " : " + txtMinutes().Text() + " : " +
           txtSeconds().Text());
}

}  // namespace ui
