/*
 * Routes message boxes, quitting and the clock through replaceable pointers, each falling back to
 * a Qt object while its pointer is null. MayQuit asks the registered checks whether a quit may go
 * on; Quit runs the stored work once and hands the status to the quit seam. Quit doesn't call
 * MayQuit, so a caller that must respect the checks asks first. Date formatting for the clock's
 * values sits here too.
 */
#include "seams.h"
#include "system_end.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <utility>
#include <vector>

#include "window.h"

namespace platform {

namespace {

// The boxes take this as their parent; with no front window they have none.
QWidget* FrontWidget() {
  Window* w = Registry::Front();
  return w ? w->content() : nullptr;
}

std::string& Name() {
  static std::string name;
  return name;
}

class QtMessages : public MessageSeam {
 public:
  void MsgBox(const std::string& text) override {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(Name()), QString::fromStdString(text),
                    QMessageBox::Ok, FrontWidget());
    box.exec();
  }
  bool AskYesNo(const std::string& text) override {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(Name()), QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No, FrontWidget());
    box.setDefaultButton(QMessageBox::Yes);
    // Only the Yes button gives true; Escape counts as No.
    return box.exec() == QMessageBox::Yes;
  }
};

class QtQuit : public QuitSeam {
 public:
  // This only tells the event loop to end, so control still returns to the caller.
  void Quit(int status) override { QCoreApplication::exit(status); }
};

class QtClock : public ClockSeam {
 public:
  QtClock() { timer_.start(); }
  int64_t Microseconds() override { return timer_.nsecsElapsed() / 1000; }
  DateTime Now() override {
    // Read once, so that date and time belong to the same moment even around midnight.
    QDateTime n = QDateTime::currentDateTime();
    return DateTime{n.date().year(), n.date().month(), n.date().day(), n.time().hour(), n.time().minute(),
                    n.time().second()};
  }

 private:
  QElapsedTimer timer_;
};

QtMessages qtMessages;
QtQuit qtQuit;
MessageSeam* messages = nullptr;
QuitSeam* quitter = nullptr;
ClockSeam* clockSeam = nullptr;

const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};

// Hours 0 and 12 both give 12, and 13 gives 1.
std::string Hour12(int hour) { return std::to_string(hour % 12 == 0 ? 12 : hour % 12); }
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

int DateTime::DayOfWeek() const {
  // Sakamoto's method; 0 = Sunday.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count as part of the year before, which puts the leap day at the end of
  // the counted year.
  int y = year - (month < 3 ? 1 : 0);
  // Keeps the table index in range for a month outside 1 to 12.
  int m = std::clamp(month, 1, 12);
  // For December 13, 2026 the sum is 2026 + 506 - 20 + 5 + 4 + 13 = 2534, which 7 divides evenly,
  // so the result is 1, Sunday. The final 1 moves the range from 0..6 to 1..7.
  return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + day) % 7 + 1;
}

std::string DateTime::LongDate() const {
  return std::string(kDays[DayOfWeek() - 1]) + ", " + kMonths[std::clamp(month, 1, 12) - 1] + " " + std::to_string(day) +
         ", " + std::to_string(year);
}
std::string DateTime::LongTime() const {
  return Hour12(hour) + ":" + Two(minute) + ":" + Two(second) + (hour < 12 ? " AM" : " PM");
}
std::string DateTime::ShortDate() const {
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

// The pointer is borrowed: nothing here deletes an installed seam, so it must outlive its use.
MessageSeam& Messages() { return messages ? *messages : qtMessages; }
void SetMessages(MessageSeam* seam) { messages = seam; }
QuitSeam& Quitter() { return quitter ? *quitter : qtQuit; }
void SetQuitter(QuitSeam* seam) { quitter = seam; }
ClockSeam& Clock() {
  // Made at the first call, even with another clock installed; its microseconds count from then.
  static QtClock qtClock;
  return clockSeam ? *clockSeam : qtClock;
}
void SetClock(ClockSeam* seam) { clockSeam = seam; }

void SetProgramName(const std::string& name) { Name() = name; }

// Once the system has asked the program to end, no one is there to answer:
// nothing is shown, a question is answered No, and both are kept to be told
// at the next start.
void MsgBox(const std::string& text) {
  if (!NoOneToAsk(text)) Messages().MsgBox(text);
}
bool AskYesNo(const std::string& text) { return !NoOneToAsk(text) && Messages().AskYesNo(text); }
namespace {
struct BeforeQuitWork {
  // Serves only as an identity to compare, and is never dereferenced.
  const void* owner = nullptr;
  std::function<void()> work;
  std::function<bool()> mayQuit;
  std::function<bool()> ready;
};
BeforeQuitWork& BeforeQuit() {
  static BeforeQuitWork w;
  return w;
}
}  // namespace

void SetBeforeQuit(const void* owner, std::function<void()> work, std::function<bool()> mayQuit,
                   std::function<bool()> ready) {
  // There is one slot, so this replaces all three functions together, whoever set them.
  BeforeQuit() = {owner, std::move(work), std::move(mayQuit), std::move(ready)};
}
namespace {
std::vector<std::pair<const void*, std::function<bool()>>>& QuitChecks() {
  static std::vector<std::pair<const void*, std::function<bool()>>> checks;
  return checks;
}
}  // namespace

void AddQuitCheck(const void* owner, std::function<bool()> mayQuit) {
  // Leaves at most one check per owner; registering again moves it to the end of the asking order.
  RemoveQuitCheck(owner);
  QuitChecks().emplace_back(owner, std::move(mayQuit));
}
void RemoveQuitCheck(const void* owner) {
  std::erase_if(QuitChecks(), [owner](const auto& check) { return check.first == owner; });
}

// The first false ends the asking. `ready` comes last because it does real work, which would be
// wasted if a later check refused.
bool MayQuit() {
  std::function<bool()> ask = BeforeQuit().mayQuit;  // the check may replace it
  if (ask && !ask()) return false;
  // Copied: a check may close its window, which takes its check away.
  const auto checks = QuitChecks();
  for (const auto& [owner, check] : checks)
    if (check && !check()) return false;
  // Read only now, so a slot changed by the checks above counts in its new state.
  std::function<bool()> ready = BeforeQuit().ready;
  return !ready || ready();
}
void ClearBeforeQuit(const void* owner) {
  // An owner whose work has been replaced can't clear its successor's.
  if (BeforeQuit().owner == owner) BeforeQuit() = {};
}
namespace {
uint64_t quits = 0;
}
uint64_t QuitsSoFar() { return quits; }

void Quit(int status) {
  // Counted before the work runs, so the work already sees this quit in QuitsSoFar.
  ++quits;
  // Taken before it runs: a quit asked for by the work itself ends nothing twice.
  BeforeQuitWork pending = std::exchange(BeforeQuit(), {});
  if (pending.work) pending.work();
  Quitter().Quit(status);
}
int64_t Microseconds() { return Clock().Microseconds(); }
DateTime Now() { return Clock().Now(); }

}  // namespace platform
