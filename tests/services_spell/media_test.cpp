// Movie playback: the player control over the media seam, and the Qt
// Multimedia implementation on files (nothing is played aloud here).

#include <QLibrary>
#include <QMediaFormat>
#include <QTemporaryDir>
#include <QWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/folders.h"
#include "platform/media_qt.h"
#include "platform/window.h"
#include "support/fakes.h"

using namespace platform;
using testing_support::F;

namespace ui {

class frmMovieProbe : public Window {
 public:
  explicit frmMovieProbe(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmMovieProbe"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = [] {
      WindowRecord w;
      w.visible = false;
      return w;
    }();
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::MoviePlayer, "mov1", "", 2, 3, 0, 0, {{"Controller", 2}, {"AutoResize", true}}, {}},
        {Kind::MoviePlayer, "MoviePlayer1", "", 192, 105, 93, 66,
         {{"Controller", 0}, {"AutoPlay", true}, {"AutoResize", true}}, {}},
    };
    return rows;
  }
  MoviePlayer& mov1() { return Get<MoviePlayer>("mov1"); }
  MoviePlayer& MoviePlayer1() { return Get<MoviePlayer>("MoviePlayer1"); }
};

frmMovieProbe& frmMovieProbe() { return Instance<class frmMovieProbe>(); }

}  // namespace ui

TEST(MoviePlayer, SizesItselfToTheMovieWithRoomForItsController) {
  auto& w = ui::frmMovieProbe();
  // The fake's movies are 320 x 240; the controller bar takes 20 more.
  w.mov1().SetMovie("clip.avi");
  EXPECT_EQ(w.mov1().Width(), 320);
  EXPECT_EQ(w.mov1().Height(), 260);
  EXPECT_TRUE(F().media.calls.empty()) << "mov1 waits for the user";
  w.mov1().SetController(0);
  w.mov1().SizeToMovie();
  EXPECT_EQ(w.mov1().Height(), 240);

  w.MoviePlayer1().SetMovie("splash1.aif");
  EXPECT_EQ(F().media.calls, std::vector<std::string>{"play splash1.aif"});
  w.MoviePlayer1().Stop();
  EXPECT_TRUE(F().media.playing.empty());
}

TEST(MoviePlayer, ControllerBarPlaysStepsAndMutes) {
  auto& w = ui::frmMovieProbe();
  w.mov1().SetMovie("clip.avi");
  std::vector<std::string> tips;
  for (QToolButton* b : w.mov1().widget()->findChildren<QToolButton*>()) {
    tips.push_back(b->toolTip().toStdString());
    b->click();
  }
  EXPECT_EQ(tips, (std::vector<std::string>{"Play", "Stop", "Step back", "Step forward", "Sound"}));
  EXPECT_EQ(F().media.calls, (std::vector<std::string>{"play clip.avi", "stop", "step -1", "step 1", "mute"}));
}

TEST(MoviePlayer, ShrinksToNothing) {
  auto& w = ui::frmMovieProbe();
  w.mov1().SetBounds(2, 3, 0, 0);
  EXPECT_EQ(w.mov1().widget()->width(), 0);
  EXPECT_EQ(w.mov1().widget()->height(), 0) << "the controller bar imposes no minimum";
}

// The Qt implementation, asked about files only: no player is started.
TEST(QtMedia, MovieSizeFromTheFile) {
  auto media = MakeQtMedia();
  int w = 0, h = 0;
  std::string video = Child(Child(F().folders.application, "Video"), "sample_video.avi");
  ASSERT_TRUE(Exists(video));
  if (!QMediaFormat().supportedFileFormats(QMediaFormat::Decode).contains(QMediaFormat::AVI))
    GTEST_SKIP() << "no AVI decoder on this machine (scripts/setup.sh installs the GStreamer plugins)";
  EXPECT_TRUE(media->MovieSize(video, w, h));
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 120);
  EXPECT_FALSE(media->MovieSize(Child(F().folders.application, "no such movie.avi"), w, h));
  // A movie that is not there plays as silence and leaves nothing behind.
  media->Play(7, Child(F().folders.application, "no such movie.avi"), nullptr, true);
  media->Stop(7);
  media->Release(7);
}

// An AIFF file as the sound output takes it: samples turned little-endian
// (8 bits unsigned, 24 widened to 32), chunks of odd length padded, the
// samples' offset skipped; anything else is left to the movie player.
TEST(QtMedia, AnAiffSoundIsReadAsTheOutputTakesIt) {
  const auto be = [](uint64_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += char(v >> (8 * i) & 0xFF);
    return out;
  };
  const auto chunk = [&](const std::string& id, const std::string& body) {
    return id + be(uint32_t(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
  };
  // 22,050 Hz as an 80-bit float: 44,100 * 2^48 with the exponent 14.
  const std::string rate22050 = be(0x400D, 2) + be(0xAC440000, 4) + be(0, 4);
  const auto comm = [&](int channels, uint32_t frames, int bits) {
    return chunk("COMM", be(channels, 2) + be(frames, 4) + be(bits, 2) + rate22050);
  };
  const auto aiff = [&](const std::string& form, const std::string& chunks) {
    return "FORM" + be(uint32_t(4 + chunks.size()), 4) + form + chunks;
  };
  const std::string ssnd16 = chunk("SSND", be(2, 4) + be(0, 4) + "xx" + be(0x1234, 2) + be(0xFFFE, 2));
  struct Case {
    const char* what;
    std::string file;
    int channels, bytes;
    std::string samples;  // empty: not read
  } cases[] = {
      {"16 bits, an odd chunk and an offset", aiff("AIFF", chunk("NAME", "odd") + comm(1, 2, 16) + ssnd16), 1, 2,
       std::string("\x34\x12\xFE\xFF", 4)},
      {"8 bits, two channels", aiff("AIFF", comm(2, 1, 8) + chunk("SSND", be(0, 8) + std::string("\x00\x80", 2))), 2,
       1, std::string("\x80\x00", 2)},
      {"24 bits", aiff("AIFF", comm(1, 1, 24) + chunk("SSND", be(0, 8) + be(0x123456, 3))), 1, 4,
       std::string("\x00\x56\x34\x12", 4)},
      {"compressed (AIFC)", aiff("AIFC", comm(1, 2, 16) + ssnd16), 0, 0, ""},
      {"a wave file", "RIFF" + be(4, 4) + "WAVE", 0, 0, ""},
      {"without its COMM chunk", aiff("AIFF", ssnd16), 0, 0, ""},
      {"cut short", aiff("AIFF", comm(1, 2, 16) + ssnd16).substr(0, 50), 0, 0, ""},
  };
  QTemporaryDir dir;
  const std::string path = dir.filePath("sound.aif").toStdString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.file;
    }
    const std::optional<PcmSound> pcm = ReadAiffSound(path);
    ASSERT_EQ(pcm.has_value(), !c.samples.empty());
    if (!pcm) continue;
    EXPECT_EQ(pcm->channels, c.channels);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->bytesPerSample, c.bytes);
    EXPECT_EQ(pcm->samples, c.samples);
  }
  // The splash's own sound: a second and a half, mono.
  const std::optional<PcmSound> splash = ReadAiffSound(Child(F().folders.application, "splash1.aif"));
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->channels, 1);
  EXPECT_EQ(splash->samples.size(), size_t(splash->sampleRate) * 3 / 2 * 2);
}

// The program's media come from the library beside the program, loaded at the
// first movie or sound. Beside this test there is none: every call is
// silence, as with a missing movie, and nothing fails.
TEST(QtMedia, WithoutTheMediaLibraryEveryMovieIsSilence) {
  auto media = MakeQtMediaOnFirstUse();
  std::string video = Child(Child(F().folders.application, "Video"), "sample_video.avi");
  int w = 0, h = 0;
  EXPECT_FALSE(media->MovieSize(video, w, h));
  media->Play(3, video, nullptr, true);
  media->SetMuted(3, true);
  media->Step(3, 1);
  media->Stop(3);
  media->Release(3);
}

namespace {

// A media library whose load, or whose engine's start, waits until the test
// lets it go (as a first run's GStreamer start waits for its scan of every
// plugin), and whose seam records what it is asked.
struct SlowLibrary {
  explicit SlowLibrary(bool slowLoad) : slowLoad(slowLoad) { current = this; }
  ~SlowLibrary() { current = nullptr; }
  const bool slowLoad;
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false, ended = false;
  std::vector<std::string> played;

  // The slow step waits for the release, then says it has ended.
  void Step(bool slow) {
    if (!slow) return;
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
    ended = true;
    changed.notify_all();
  }
  std::function<LoadedMedia()> Load() {
    return [this] {
      Step(slowLoad);
      return LoadedMedia{[] { return static_cast<MediaSeam*>(new Recorder); }, [] { current->Step(!current->slowLoad); }};
    };
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
    changed.notify_all();
  }
  bool Ended() {
    std::lock_guard<std::mutex> lock(mutex);
    return ended;
  }
  void WaitEnded() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [this] { return ended; });
  }

  static inline SlowLibrary* current = nullptr;
  struct Recorder : MediaSeam {
    void Play(int id, const std::string& path, QWidget*, bool) override {
      current->played.push_back(std::to_string(id) + " " + path);
    }
    void Stop(int) override {}
    void Release(int) override {}
    bool MovieSize(const std::string&, int&, int&) override { return false; }
  };
};

}  // namespace

// The splash sizes its player to its sound as it opens and asks for the
// sound when its work ahead is done: neither waits for the library's load nor
// for its engine's start, which go on on their own thread; what was asked
// plays once both are done and the program is idle, unless it was stopped
// meanwhile (a Launch).
TEST(QtMedia, ASoundWaitsForNoLoadAndPlaysOnceTheLibraryIsThere) {
  const std::string sound = Child(F().folders.application, "splash1.aif");
  ASSERT_TRUE(Exists(sound));
  for (const bool slowLoad : {true, false})
    for (const bool stoppedMeanwhile : {false, true}) {
      SCOPED_TRACE(std::string(slowLoad ? "slow load" : "slow engine") +
                   (stoppedMeanwhile ? ", stopped before the library was there" : ", played"));
      SlowLibrary library(slowLoad);
      auto media = MakeQtMediaOnFirstUse(library.Load());
      int w = 0, h = 0;
      EXPECT_FALSE(media->MovieSize(sound, w, h));
      media->Play(4, sound, nullptr, true);
      DoEvents(50);
      EXPECT_FALSE(library.Ended()) << "the program's thread waited for the library";
      EXPECT_TRUE(library.played.empty()) << "played before the engine was ready";
      if (stoppedMeanwhile) media->Stop(4);
      library.Release();
      library.WaitEnded();
      DoEvents(200);
      EXPECT_EQ(library.played, stoppedMeanwhile ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"4 " + sound});
    }
}

// The program ends while the library's engine is still starting (a first
// run's GStreamer scan under way): its end does not wait for it, and the
// start ending later touches nothing of the seam that is gone.
TEST(QtMedia, TheEndDoesNotWaitForTheEnginesStart) {
  SlowLibrary library(false);
  auto media = MakeQtMediaOnFirstUse(library.Load());
  media->Play(4, Child(F().folders.application, "splash1.aif"), nullptr, true);
  media.reset();
  EXPECT_FALSE(library.Ended()) << "the end waited for the engine";
  library.Release();
  library.WaitEnded();
  DoEvents(200);
  EXPECT_TRUE(library.played.empty());
}

// The media library makes GStreamer ready on the thread that loads it, so
// that the first player, made on the program's thread, finds it started. In
// a process of its own, where nothing has started GStreamer yet.
TEST(QtMedia, TheLibraryStartsGStreamerOnTheLoadingThread) {
  using Started = int (*)();
  if (!QLibrary("gstreamer-1.0", 0).resolve("gst_is_initialized")) GTEST_SKIP() << "no GStreamer on this machine";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const auto started = reinterpret_cast<Started>(QLibrary("gstreamer-1.0", 0).resolve("gst_is_initialized"));
        const bool before = started();
        std::thread([] { DrillmatePrepareMedia(); }).join();
        std::_Exit(!before && started() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
