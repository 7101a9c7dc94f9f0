// Speech and video on the machine's real engines, where it has them: Flite
// through Qt TextToSpeech says a sentence, and Qt Multimedia delivers frames
// of the sample video. Where the machine cannot (no engine, no audio output,
// no decoder) the test says why and is skipped; the windows' own tests use
// fakes and do not depend on this.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <gtest/gtest.h>

#include <functional>

#include "platform/application.h"

namespace {

// Lets events run until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) platform::DoEvents(10);
  return done();
}

TEST(Engines, FliteSaysASentenceAndIsReadyAgain) {
  if (!QTextToSpeech::availableEngines().contains("flite"))
    GTEST_SKIP() << "Qt TextToSpeech has no Flite engine here (package qt6-speech-flite-plugin)";
  // After an error the plugin cannot always be torn down safely (its audio
  // sink has been seen to crash in the destructor), so an engine that failed
  // is left alive until the process ends; leaks are not hunted here.
  auto* tts = new QTextToSpeech("flite");
  if (tts->state() == QTextToSpeech::Error)
    GTEST_SKIP() << "the Flite engine did not start (no audio output on this machine?)";
  bool spoke = false;
  QObject::connect(tts, &QTextToSpeech::stateChanged, [&spoke](QTextToSpeech::State s) {
    if (s == QTextToSpeech::Speaking) spoke = true;
  });
  tts->say("Ladders are raised by two firefighters.");
  WaitFor([&] { return tts->state() == QTextToSpeech::Error || (spoke && tts->state() != QTextToSpeech::Speaking); }, 30000);
  if (tts->state() == QTextToSpeech::Error) {
    if (spoke)
      GTEST_SKIP() << "Flite spoke, then lost its audio output (" << tts->errorString().toStdString() << ")";
    GTEST_SKIP() << "Flite could not open an audio output here (is a sound server with a null sink running?): "
                 << tts->errorString().toStdString();
  }
  EXPECT_TRUE(spoke) << "the engine never reached its speaking state";
  EXPECT_EQ(tts->state(), QTextToSpeech::Ready);
  delete tts;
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

}  // namespace
