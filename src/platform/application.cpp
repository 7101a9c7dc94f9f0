#include "application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "build_apart.h"
#include "database.h"
#include "file_lock.h"
#include "guard.h"
#include "media_qt.h"
#include "menu.h"
#include "window.h"

namespace platform {

namespace {
constexpr int kSystemTextPixels = 12;
// The layouts were drawn for a narrower system face than the usual Linux sans;
// the condensed face keeps their captions inside their rectangles.
constexpr const char* kSystemFamily = "DejaVu Sans Condensed";

// Blocks of some megabytes come and go many times a second while a long test
// is printed (the PDF writer takes two buffers of 16 MB for every page it
// compresses). With the allocator's own thresholds each went back to the
// system and came again, at a cost to every thread; up to these sizes they
// stay with the process and are used again. Only the pages written to count
// as memory in use.
// Why this way: docs/speed.md, "The allocator keeps large blocks".
constexpr int kMappedBlockBytes = 32 * 1024 * 1024;  // the most the allocator takes
constexpr int kKeptFreeBytes = 64 * 1024 * 1024;

// Every event, and every slot that a signal runs directly, is delivered
// through notify: what a library or a slot throws outside the program's
// handlers (which are guarded themselves) is reported there, and the event
// loop goes on, instead of the exception unwinding through it and ending
// the program.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      ReportCaughtException();
      return false;
    }
  }
};

}  // namespace

namespace {
bool loopRunning = false;
}

bool EventLoopRunning() { return loopRunning; }

struct Application::Impl {
  explicit Impl(int& argc, char** argv) : app(argc, argv) {}
  GuardedApplication app;
  std::unique_ptr<MediaSeam> media;  // released before the application
};

namespace {

// The layouts were drawn for a 12-pixel system font. Latin text is drawn
// glyph after glyph at the font's own advances: the font's substitution,
// positioning and kerning rules cost more than drawing the text and change
// nothing a reader needs in it. A script that needs them keeps them.
// Why this way: docs/speed.md, "Latin text without the font's shaping rules".
void UseSystemFont(QFont f) {
  f.setPixelSize(kSystemTextPixels);
  f.setStyleStrategy(QFont::PreferNoShaping);
  QApplication::setFont(f);
}

}  // namespace

Application::Application(int& argc, char** argv) : impl_(new Impl(argc, argv)) {
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  // Windows are ours to close: the loop ends with Quit only.
  QApplication::setQuitOnLastWindowClosed(false);
  // Edit commands follow the focus.
  QObject::connect(&impl_->app, &QApplication::focusChanged, []() { MenuBar::RefreshAll(); });
  impl_->media = MakeQtMediaOnFirstUse();
  SetDefaultMedia(impl_->media.get());
  QFont f = QApplication::font();
  if (QFontDatabase::hasFamily(kSystemFamily)) f.setFamily(kSystemFamily);
  UseSystemFont(f);
}

Application::~Application() {
  Registry::CloseAll();
  SetDefaultMedia(nullptr);
  delete impl_;
}

MenuBar* Application::GetMenuBar() const { return ApplicationMenuBar(); }
void Application::SetMenuBar(MenuBar* bar) { SetApplicationMenuBar(bar); }

int Application::Run(const std::function<void()>& startup) {
  Guarded([&]() {
    startup();
    return false;
  });
  loopRunning = true;
  int status = QApplication::exec();
  loopRunning = false;
  // No window answers any more: a start from now on waits a moment for this
  // process to finish its work on the bank instead of being turned away.
  SayThisProcessIsEnding();
  CloseDown();
  return status;
}

void Application::CloseDown() {
  // A build apart holds the bank's write lock while it writes its sort, and
  // its connection keeps the log from being written back and removed: the
  // windows' last writes would sleep in the busy handler behind it, and the
  // last close would leave the log beside the bank. Stopped first, each only
  // rolls back; the indexes wait for the next run. A write-back apart runs
  // to its end, which the last close would otherwise write again.
  StopBuildingApart();
  StopCountingApart();
  FinishWritingBackApart();
  Registry::CloseAll();
  // The windows go later than the program; their files are settled now.
  CloseAllConnections();
}

void Application::KeepAliveWithoutWindows() { QApplication::setQuitOnLastWindowClosed(false); }

void Application::FixResolution() { UseSystemFont(QFont(kSystemFamily)); }

// Qt Multimedia's sound-server engine (a library global, made by the first
// sound) disconnects from the sound server in its teardown at exit without
// holding the lock of its event-loop thread. Now and then the two meet and the
// sound library's assertion aborts the process after a clean end: a crash
// reported for a program that had finished. Nothing of the program's runs in
// that teardown, so the process ends before it.
// Only the standard outputs are flushed: flushing every stream would wait for
// the speech library's socket, which its reader thread holds while it waits
// for the dispatcher's next line.
void EndProcess(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

void DoEvents(int milliseconds) {
  QElapsedTimer t;
  t.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (t.elapsed() < milliseconds);
}

}  // namespace platform
