#include "speed_startup.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "app/frmSplash.h"
#include "app/start.h"
#include "bench_seams.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/window.h"
#include "speed_paint.h"

extern char** environ;

namespace speed {

namespace {

using Clock = std::chrono::steady_clock;

int64_t Ns(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
int64_t NowNs() { return Ns(Clock::now()); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Drops a file's pages from the system's file cache (pages another process
// still maps stay).
void Evict(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

void EvictTree(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) Evict(it->path().string());
}

struct ChildRun {
  int64_t splashNs = 0;
  double hubMs = 0;
  std::set<std::string> files;
  bool ok = false;
};

// One new process; its start time is taken just before the spawn.
ChildRun Spawn(const std::string& self, const std::string& documents) {
  ChildRun r;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  std::vector<std::string> args = {self, "--startup", documents};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int64_t start = NowNs();
  const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (rc != 0) {
    ::close(out[0]);
    return r;
  }
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  std::istringstream in(text);
  std::string word;
  bool splash = false, hub = false;
  while (in >> word) {
    if (word == "splash_ns") {
      int64_t at = 0;
      in >> at;
      r.splashNs = at - start;
      splash = true;
    } else if (word == "hub_ms") {
      in >> r.hubMs;
      hub = true;
    } else if (word == "file") {
      std::string path;
      std::getline(in >> std::ws, path);
      r.files.insert(path);
    }
  }
  r.ok = splash && hub && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

// The files a start-up mapped (from the child's list) and the application's
// folder, which holds the pictures, the sound and the word list.
void EvictProgram(const std::set<std::string>& files, const std::string& self) {
  for (const std::string& f : files) Evict(f);
  Evict(self);
  EvictTree(DRILLMATE_APP_DIR);
}

}  // namespace

StartupFigures MeasureStartups(const std::string& self, const std::string& documents, int runs) {
  StartupFigures f;
  // A first run finds the files a start-up reads.
  ChildRun first = Spawn(self, documents);
  if (!first.ok) return f;
  std::vector<double> splashCold, hubCold, splashWarm, hubWarm;
  for (int i = 0; i < runs; ++i) {
    EvictProgram(first.files, self);
    ChildRun r = Spawn(self, documents);
    if (!r.ok) return f;
    splashCold.push_back(double(r.splashNs) / 1e6);
    hubCold.push_back(r.hubMs);
  }
  for (int i = 0; i < runs; ++i) {
    ChildRun r = Spawn(self, documents);
    if (!r.ok) return f;
    splashWarm.push_back(double(r.splashNs) / 1e6);
    hubWarm.push_back(r.hubMs);
  }
  f.splashCold = Median(splashCold);
  f.hubCold = Median(hubCold);
  f.splashWarm = Median(splashWarm);
  f.hubWarm = Median(hubWarm);
  f.ok = true;
  return f;
}

constexpr int kReactionMs = 500;

int RunStartupChild(int argc, char** argv, const std::string& documents) {
  int status = 0;
  {
    // As the program's main: the application object, then its start-up.
    const int64_t t0 = NowNs();
    platform::Application app(argc, argv);
    const int64_t t1 = NowNs();
    bench_support::InstallStartupSeams();
    bench_support::SetDocuments(documents);
    InstallPaintWatch();
    app::Startup();
    const int64_t t2 = NowNs();
    const QWidget* splash = ui::frmSplash().host();
    const auto splashShown = UntilWindowPainted(splash, 20000);
    if (!splashShown) {
      std::fprintf(stderr, "bench: the splash was never painted\n");
      return 1;
    }
    const int64_t shown = Ns(*splashShown);
    std::printf("splash_ns %lld\n", static_cast<long long>(shown));
    // Where the time goes (for a profile of the start-up).
    std::printf("stages application_ms %.1f start_ms %.1f first_frame_ms %.1f\n",
                 double(t1 - t0) / 1e6, double(t2 - t1) / 1e6, double(shown - t2) / 1e6);

    // The click on Launch, to the table of contents' first frame. A user
    // clicks half a second after the splash shows at the soonest; what the
    // splash starts once it is painted (its sound) runs in between, as it
    // does for the user.
    const auto settled = Clock::now() + std::chrono::milliseconds(kReactionMs);
    while (Clock::now() < settled) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ResetPainted();
    const auto click = Clock::now();
    ui::frmSplash().cmdLaunch().Push();
    const auto hubShown = UntilWindowPainted(ui::frmContents().host(), 20000);
    if (!hubShown) {
      std::fprintf(stderr, "bench: the table of contents was never painted\n");
      return 1;
    }
    std::printf("hub_ms %.3f\n", std::chrono::duration<double, std::milli>(*hubShown - click).count());

    // The files this start-up mapped, for the next cold run to drop.
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> files;
    for (std::string line; std::getline(maps, line);) {
      const size_t slash = line.find('/');
      if (slash != std::string::npos) files.insert(line.substr(slash));
    }
    for (const std::string& f : files) std::printf("file %s\n", f.c_str());
    std::fflush(stdout);
    if (bench_support::MessagesShown()) status = 1;
    platform::Registry::CloseAll();
  }
  // The program's own exit would run its destructors; they are no part of
  // what the user waits for.
  std::_Exit(status);
}

}  // namespace speed
