#include "system_end.h"

#include <QApplication>
#include <QDialog>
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

#include <csignal>

#include "guard.h"
#include "seams.h"

namespace platform {

namespace {

int wakeRead = -1, wakeWrite = -1;
volatile std::sig_atomic_t signalled = 0;

// Only what a signal handler may do: a second signal ends the process by
// itself; the first wakes the event loop.
void OnSignal(int sig) {
  if (signalled) {
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    return;
  }
  signalled = sig;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &byte, 1);
}

bool asked = false;  // the end was asked for
bool ended = false;  // the end has run
std::vector<std::string> unanswered;
QTimer* waiting = nullptr;

// Modal boxes give way: each is cancelled, so that the handler that opened
// it goes on (a question answered No) and returns to the event loop.
void CloseModalBoxes() {
  for (int i = 0; i < 100; ++i) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    // What it asked or told goes unanswered, and is told at the next start.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) unanswered.push_back(box->text().toStdString());
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
    if (QApplication::activeModalWidget() == modal) modal->hide();
  }
}

// The end, once no handler of the program runs and no box is open: as the
// program's own end, with no one to answer.
void EndWhenSettled() {
  CloseModalBoxes();
  if (ended || HandlerDepth() > 0 || QApplication::activeModalWidget()) return;
  ended = true;
  if (waiting) waiting->stop();
  Guarded([] {
    MayQuit();
    return false;
  });
  Quit(0);
}

}  // namespace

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
