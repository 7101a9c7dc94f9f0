// Speech and video on the machine's real engines, where it has them: the
// program's voice through speech-dispatcher survives a storm of interruptions
// and a dispatcher that never answers does not keep the program from ending,
// Qt Multimedia delivers frames of the sample video, and stopping a sound
// never holds the window. Where the machine cannot (no engine, no audio output,
// no decoder) the test says why and is skipped; the windows' own tests use
// fakes and do not depend on this.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include <sys/types.h>

#include "platform/application.h"
#include "platform/media_qt.h"
#include "platform/speech.h"

namespace {

// Lets events run until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) platform::DoEvents(10);
  return done();
}

// The splash's sound is played without the movie backend, which would
// bring GStreamer and its plugins (some 10 MB) into a session that plays no
// movie. First in this file: a movie played before would have loaded it.
TEST(Engines, TheSplashsSoundLoadsNoMovieBackend) {
  if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output here (no sound server)";
  const auto backendLoaded = [] {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("gstreamermediaplugin");
  };
  if (backendLoaded()) GTEST_SKIP() << "a movie played earlier in this process loaded the movie backend";
  auto media = platform::MakeQtMedia();
  media->Play(1, std::string(DRILLMATE_APP_DIR) + "/splash1.aif", nullptr, true);
  platform::DoEvents(300);
  EXPECT_FALSE(backendLoaded());
  media->Stop(1);
  media->Release(1);
}

// The program's own voice (speech-dispatcher, out of the process) under a
// student who keeps pressing Speak and Stop: a thousand speak, queue, interrupt
// and stop steps at random moments. Nothing may crash, and the queue must still
// say a last text to its end afterwards.
TEST(Engines, SpeechSurvivesAThousandInterruptions) {
  if (!QTextToSpeech::availableEngines().contains("speechd"))
    GTEST_SKIP() << "Qt TextToSpeech has no speech-dispatcher engine here (package qt6-speech-speechd-plugin)";
  platform::SpeechQueue q(platform::NewSystemVoice());
  q.Speak("Ready.", false);
  if (!q.IsSpeaking()) GTEST_SKIP() << "speech-dispatcher did not answer (package speech-dispatcher not installed or not startable)";
  // The first text waits for the dispatcher to start and list its voices,
  // which a loaded machine can make slow; it is not what is tested here.
  if (!WaitFor([&] { return !q.IsSpeaking(); }, 120000))
    GTEST_SKIP() << "speech-dispatcher did not finish a first text within 120 s";

  const unsigned seed = 20261214;
  std::mt19937 rng(seed);
  const char* texts[] = {"Ladders are raised by two firefighters.", "Hose", "Which nozzle gives a fog pattern?",
                         "Ventilation removes heat and smoke from a structure."};
  for (int i = 0; i < 1000; ++i) {
    const std::string text = texts[rng() % 4];
    switch (rng() % 5) {
      case 0: q.Speak(text, false); break;
      case 1: q.Speak(text, true); break;
      case 2: q.Speak(" ", true); break;
      case 3: q.Stop(); break;
      default: break;  // only time passes
    }
    platform::DoEvents(static_cast<int>(rng() % 25));
  }
  q.Speak("Done.", true);
  EXPECT_TRUE(WaitFor([&] { return !q.IsSpeaking() && q.Waiting() == 0; }, 60000))
      << "speech stalled after the interruptions (seed " << seed << ")";
}

// The child of the test below: asks for speech, then ends as the program does.
TEST(Engines, DISABLED_SpeaksToASilentDispatcher) {
  platform::SpeechQueue q(platform::NewSystemVoice());
  q.Speak("Ready.", false);
  WaitFor([] { return false; }, 300);
}

// The program run as a child process of this test (one of the DISABLED_
// tests above or below), with a runtime folder of its own, so that the
// speech-dispatcher it reaches is the one the test sets up there.
class ChildProgram : public testing::Test {
 protected:
  void SetUp() override {
    if (!QTextToSpeech::availableEngines().contains("speechd"))
      GTEST_SKIP() << "Qt TextToSpeech has no speech-dispatcher engine here (package qt6-speech-speechd-plugin)";
    ASSERT_TRUE(runtime.isValid());
  }

  // Starts the child test `test` with `address` as its dispatcher's address;
  // without one, the child starts a dispatcher in its runtime folder.
  void Start(const QString& test, const QString& address = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    if (address.isEmpty())
      env.remove("SPEECHD_ADDRESS");
    else
      env.insert("SPEECHD_ADDRESS", address);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=Engines." + test, "--gtest_also_run_disabled_tests"});
  }

  // Whether the child ended within 30 s; one that did not is killed.
  bool Ended() {
    const bool ended = WaitFor([&] { return child.state() == QProcess::NotRunning; }, 30000);
    if (!ended) {
      child.kill();
      child.waitForFinished();
    }
    return ended;
  }

  void ExpectEndedNormally(bool ended) {
    EXPECT_TRUE(ended) << "the program did not end within 30 s";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
  }

  QTemporaryDir runtime;
  QProcess child;
};

// A speech-dispatcher that takes the connection and never answers (one that
// hung at its own end does so) holds the engine's first call for ever. The
// program must still end when it is closed.
TEST_F(ChildProgram, ASilentDispatcherDoesNotKeepTheProgramFromEnding) {
  ASSERT_TRUE(QDir(runtime.path()).mkpath("speech-dispatcher"));
  const QString socket = runtime.path() + "/speech-dispatcher/speechd.sock";
  QLocalServer silent;
  ASSERT_TRUE(silent.listen(socket)) << silent.errorString().toStdString();
  std::vector<QLocalSocket*> held;
  QObject::connect(&silent, &QLocalServer::newConnection, [&] {
    while (QLocalSocket* c = silent.nextPendingConnection()) held.push_back(c);
  });

  Start("DISABLED_SpeaksToASilentDispatcher", "unix_socket:" + socket);
  ASSERT_TRUE(child.waitForStarted());
  ExpectEndedNormally(Ended());
  EXPECT_FALSE(held.empty()) << "the engine never asked the dispatcher";
}

// The child of the test below: speaks through its dispatcher, waits for the
// word to go on (the dispatcher stopped meanwhile), then speaks, interrupts
// and stops, as a student pressing Read and Stop does, and ends.
TEST(Engines, DISABLED_SpeaksWhileTheDispatcherIsStopped) {
  platform::SpeechQueue q(platform::NewSystemVoice());
  q.Speak("Ready.", false);
  WaitFor([] { return false; }, 8000);
  std::printf("READY\n");
  std::fflush(stdout);
  std::string go;
  std::getline(std::cin, go);
  q.Speak("Which nozzle gives a fog pattern?", true);
  q.Speak("Hose", false);
  q.Stop();
  q.Speak("Ladders are raised by two firefighters.", false);
  WaitFor([] { return false; }, 500);
}

// A dispatcher that stops answering once the program is connected (one whose
// audio output hung, or that a debugger stopped) must not hold the program:
// speaking, interrupting and stopping return, and the program ends.
TEST_F(ChildProgram, ADispatcherThatStopsAnsweringDoesNotHoldTheProgram) {
  Start("DISABLED_SpeaksWhileTheDispatcherIsStopped");
  ASSERT_TRUE(child.waitForStarted());
  QByteArray out;
  WaitFor([&] {
    out += child.readAllStandardOutput();
    return out.contains("READY") || child.state() == QProcess::NotRunning;
  }, 60000);
  QFile pidFile(runtime.path() + "/speech-dispatcher/pid/speech-dispatcher.pid");
  const pid_t dispatcher = pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : 0;
  if (!out.contains("READY") || dispatcher <= 0) {
    child.kill();
    child.waitForFinished();
    GTEST_SKIP() << "speech-dispatcher did not start for the program";
  }
  ASSERT_EQ(::kill(dispatcher, SIGSTOP), 0);
  child.write("go\n");
  const bool ended = Ended();
  ::kill(dispatcher, SIGKILL);
  ExpectEndedNormally(ended);
}

TEST(Engines, TheSampleVideoDeliversFrames) {
  const QString path = QString(DRILLMATE_APP_DIR) + "/Video/sample_video.avi";
  ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
  QMediaPlayer player;
  QVideoSink sink;
  player.setVideoSink(&sink);
  int frames = 0;
  QSize size;
  QObject::connect(&sink, &QVideoSink::videoFrameChanged, [&](const QVideoFrame& f) {
    if (f.isValid()) {
      ++frames;
      size = f.size();
    }
  });
  QString error;
  QObject::connect(&player, &QMediaPlayer::errorOccurred,
                   [&](QMediaPlayer::Error, const QString& text) { error = text.isEmpty() ? "error" : text; });
  player.setSource(QUrl::fromLocalFile(path));
  player.play();
  WaitFor([&] { return frames >= 3 || !error.isEmpty(); }, 30000);
  player.stop();
  if (frames == 0 && !error.isEmpty())
    GTEST_SKIP() << "Qt Multimedia cannot play the sample video here: " << error.toStdString();
  EXPECT_GE(frames, 3) << "no frames arrived in 30 s";
  EXPECT_FALSE(size.isEmpty());
}

// The splash stops its sound as Launch opens the table of contents, at
// whatever moment of the sound the user clicks; a window closing with its
// movie playing releases the player. Neither may wait for the sound output:
// the table of contents would open that much later.
TEST(Engines, StoppingASoundReturnsAtOnce) {
  if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output here (no sound server)";
  const std::string sound = std::string(DRILLMATE_APP_DIR) + "/splash1.aif";
  ASSERT_TRUE(QFile::exists(QString::fromStdString(sound))) << sound;
  auto media = platform::MakeQtMedia();
  auto timed = [](const std::function<void()>& call) {
    QElapsedTimer t;
    t.start();
    call();
    return t.elapsed();
  };
  // Moments through the sound (a second and a half long), each on a player
  // of its own as each start of the program has, the stopped player left
  // until the sound would have ended, then released; and one player played
  // again after its stop.
  int id = 0;
  for (int ms : {300, 700, 1100}) {
    media->Play(++id, sound, nullptr, true);
    platform::DoEvents(ms);
    EXPECT_LT(timed([&] { media->Stop(id); }), 300) << "Stop " << ms << " ms into the sound";
    platform::DoEvents(1500);
    media->Play(id, sound, nullptr, true);
    platform::DoEvents(ms);
    EXPECT_LT(timed([&] { media->Release(id); }), 300) << "Release " << ms << " ms into the sound played again";
  }
}

}  // namespace
