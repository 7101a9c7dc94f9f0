#include "system_end.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <time.h>

#include <csignal>
#include <cstdio>
#include <utility>

#include "application.h"
#include "build_apart.h"
#include "database.h"
#include "file_lock.h"
#include "guard.h"
#include "seams.h"

namespace platform {

namespace {

int wakeRead = -1, wakeWrite = -1;
volatile std::sig_atomic_t signalled = 0;
volatile std::sig_atomic_t interrupts = 0;
volatile std::sig_atomic_t firstSignalAt = 0;  // seconds, on the monotonic clock

// How long the end runs before any further request ends the process at once.
// A logout sends SIGTERM and SIGHUP together: the second is no one's
// impatience, and must not cut short the end the first began.
constexpr int kEndsPatience = 5;

std::sig_atomic_t SecondsNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return std::sig_atomic_t(now.tv_sec);
}

// Only what a signal handler may do. The first wakes the event loop. Later
// ones end the process by themselves only where someone insists: Ctrl+C
// pressed again, or any request once the end has had its few seconds.
void OnSignal(int sig) {
  if (sig == SIGINT) interrupts = interrupts + 1;
  if (signalled) {
    if ((sig == SIGINT && interrupts > 1) || SecondsNow() - firstSignalAt >= kEndsPatience) {
      ::signal(sig, SIG_DFL);
      ::raise(sig);
    }
    return;
  }
  signalled = sig;
  firstSignalAt = SecondsNow();
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &byte, 1);
}

bool asked = false;  // the end was asked for
bool ended = false;  // the end has run
std::vector<std::string> unanswered;
QTimer* waiting = nullptr;

std::function<void()> afterTheLoop;

// Popup menus and a drag under way give way: each runs a loop of its own
// inside the handler that opened it (a spelling menu's), which returns as
// if nothing was chosen or dropped.
void ClosePopupsAndDrags() {
  QDrag::cancel();
  for (int i = 0; i < 100; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    popup->close();
    if (QApplication::activePopupWidget() == popup) popup->hide();
  }
}

// Modal boxes give way: each is cancelled, so that the handler that opened
// it goes on (a question answered No) and returns to the event loop.
void CloseModalBoxes() {
  for (int i = 0; i < 100; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // A question it asked goes unanswered, and is told at the next start. A
    // message was on screen, and is no longer so by then: the end may have
    // done what it told was not done (a session the full disk refused is
    // stored by the end once the disk has room); what the end itself cannot
    // do it tells anew.
    if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->buttons().size() > 1)
      unanswered.push_back(box->text().toStdString());
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
}

// The end itself, run once: the quit checks with no one to answer, then the
// program's own quit.
void RunTheEnd() {
  ended = true;
  if (waiting) waiting->stop();
  Guarded([] {
    MayQuit();
    return false;
  });
  Quit(0);
}

// The end, once no handler of the program runs and no box is open: as the
// program's own end, with no one to answer.
void EndWhenSettled() {
  ClosePopupsAndDrags();
  CloseModalBoxes();
  if (ended || HandlerDepth() > 0 || QApplication::activeModalWidget()) return;
  RunTheEnd();
}

// When the display's connection breaks (the X server ended at a logout, a
// remote display dropped), Qt says so and ends the process with exit() from
// inside the event loop: no event reaches the program, and an exit hook
// would meet the program's state already destroyed. The end runs as Qt says
// it, as on a signal and with no one to ask; nothing in it draws. The loop
// is not taken up again: the process ends here.
constexpr const char* kDisplayLost = "The X11 connection broke";
QtMessageHandler earlierHandler = nullptr;

void EndAsTheDisplayIsLost() {
  static bool running = false;
  if (running || !EventLoopRunning()) return;
  running = true;
  asked = true;
  if (!ended) RunTheEnd();
  SayThisProcessIsEnding();
  // As after the loop, but no window is closed: the windows would draw.
  StopBuildingApart();
  StopCountingApart();
  FinishWritingBackApart();
  CloseAllConnections();
  RunWorkAfterTheLoop();
  EndProcess(1);
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (earlierHandler)
    earlierHandler(type, context, text);
  else
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  if (type == QtWarningMsg && text.startsWith(QLatin1String(kDisplayLost))) EndAsTheDisplayIsLost();
}

}  // namespace

void SetWorkAfterTheLoop(std::function<void()> work) { afterTheLoop = std::move(work); }

void RunWorkAfterTheLoop() {
  std::function<void()> work = std::exchange(afterTheLoop, nullptr);
  if (work) work();
}

bool EndAskedBySystem() { return asked; }

const std::vector<std::string>& Unanswered() { return unanswered; }

bool NoOneToAsk(const std::string& text) {
  if (!asked) return false;
  unanswered.push_back(text);
  return true;
}

void AskForEndAsTheSystemWould() {
  if (asked) return;
  asked = true;
  // Checked again and again until the handlers running now have returned.
  if (!waiting) {
    waiting = new QTimer(qApp);
    waiting->setInterval(20);
    QObject::connect(waiting, &QTimer::timeout, [] { EndWhenSettled(); });
  }
  waiting->start();
  EndWhenSettled();
}

void EndWhenTheSystemAsks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  earlierHandler = qInstallMessageHandler(OnQtMessage);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    wakeRead = fds[0];
    wakeWrite = fds[1];
    auto* notifier = new QSocketNotifier(wakeRead, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
      char bytes[16];
      while (::read(wakeRead, bytes, sizeof bytes) > 0) {
      }
      AskForEndAsTheSystemWould();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
  }
#ifndef QT_NO_SESSIONMANAGER
  // The session manager asks the program to save before the desktop session
  // ends. Where it lets the program ask, the quit checks ask the user (typing
  // to save): one that keeps the program running cancels the logout.
  // Otherwise, and once the user has answered, the program ends as on a
  // signal, after this request has returned.
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
    if (asked) return;
    if (manager.allowsInteraction()) {
      const bool mayEnd = MayQuit();
      manager.release();
      if (!mayEnd) {
        manager.cancel();
        return;
      }
    }
    QTimer::singleShot(0, qApp, [] { AskForEndAsTheSystemWould(); });
  });
#endif
}

}  // namespace platform
