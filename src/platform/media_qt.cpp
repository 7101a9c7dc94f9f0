#include "media_qt.h"

#include <QAudioOutput>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QLayout>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <algorithm>
#include <map>

namespace platform {

namespace {

class QtMedia : public MediaSeam {
 public:
  ~QtMedia() override {
    while (!players_.empty()) Release(players_.begin()->first);
  }

  void Play(int id, const std::string& path, QWidget* surface, bool sound) override {
    QString file = QString::fromStdString(path);
    // A movie that is not there plays as silence.
    if (!QFileInfo(file).isFile()) {
      Stop(id);
      return;
    }
    Player& p = players_[id];
    if (!p.player) {
      p.player = new QMediaPlayer;
      p.audio = new QAudioOutput(p.player);
      p.player->setAudioOutput(p.audio);
    }
    p.audio->setMuted(!sound);
    if (surface && p.surface != surface) AttachSurface(p, surface);
    // A new movie, or the last one again after Stop: loaded afresh, so that
    // it plays from its beginning. The old one is unloaded first (the player
    // takes the same file again for no change).
    if (p.path != path) {
      p.player->setSource(QUrl());
      p.player->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
      p.path = path;
    }
    if (p.player->playbackState() != QMediaPlayer::PlayingState) p.player->play();
  }

  // Silences the movie at once and leaves it to start from its beginning at
  // the next Play. QMediaPlayer::stop() would wait for the sound output to
  // settle, and the GStreamer backend sometimes waits its whole second there:
  // the splash stops its sound as Launch opens the table of contents, which
  // then came a second late. A pause returns at once.
  // Why this way: docs/speed.md, "A sound stopped by pausing".
  void Stop(int id) override {
    auto it = players_.find(id);
    if (it == players_.end() || !it->second.player) return;
    if (it->second.player->playbackState() == QMediaPlayer::PlayingState) it->second.player->pause();
    it->second.path.clear();
  }

  void SetMuted(int id, bool muted) override {
    auto it = players_.find(id);
    if (it != players_.end() && it->second.audio) it->second.audio->setMuted(muted);
  }

  // The backend has no frame stepping: a step is a tenth of a second, which
  // is one frame of the sample movies.
  void Step(int id, int frames) override {
    auto it = players_.find(id);
    if (it == players_.end() || !it->second.player) return;
    QMediaPlayer* player = it->second.player;
    player->pause();
    player->setPosition(std::clamp<qint64>(player->position() + frames * 100, 0, player->duration()));
  }

  void Release(int id) override {
    auto it = players_.find(id);
    if (it == players_.end()) return;
    Player& p = it->second;
    if (p.player) {
      // No stop() first, for the wait above: deleting the player unloads the
      // movie without it.
      p.player->setVideoOutput(nullptr);
      delete p.player;  // owns its audio output
    }
    if (p.video) p.video->deleteLater();
    players_.erase(it);
  }

  bool MovieSize(const std::string& path, int& width, int& height) override {
    QFileInfo fi(QString::fromStdString(path));
    if (!fi.isFile()) return false;
    // A sound has no picture: probing it would only hold up its window (the
    // splash at start-up) while the media backend loads it.
    if (QMimeDatabase().mimeTypeForFile(fi, QMimeDatabase::MatchExtension).name().startsWith("audio/")) return false;
    Known& k = sizes_[fi.absoluteFilePath().toStdString()];
    if (k.stamp != fi.lastModified()) {
      k.stamp = fi.lastModified();
      k.size = Probe(fi.absoluteFilePath());
    }
    if (!k.size.isValid() || k.size.isEmpty()) return false;
    width = k.size.width();
    height = k.size.height();
    return true;
  }

 private:
  struct Player {
    QMediaPlayer* player = nullptr;
    QAudioOutput* audio = nullptr;
    QPointer<QWidget> surface;
    QPointer<QVideoWidget> video;
    std::string path;
  };
  struct Known {
    QDateTime stamp;
    QSize size;
  };

  // The picture fills the player's surface; it shows only while the movie has
  // one, so that a sound leaves whatever lies under the player visible.
  static void AttachSurface(Player& p, QWidget* surface) {
    if (p.video) {
      p.player->setVideoOutput(nullptr);
      p.video->deleteLater();
    }
    p.surface = surface;
    auto* video = new QVideoWidget(surface);
    p.video = video;
    if (surface->layout()) surface->layout()->addWidget(video);
    else video->setGeometry(surface->rect());
    video->setVisible(p.player->hasVideo());
    p.player->setVideoOutput(video);
    QObject::connect(p.player, &QMediaPlayer::hasVideoChanged, video, [video](bool has) { video->setVisible(has); });
  }

  // Loads the movie without playing it, long enough to read its frame size.
  static QSize Probe(const QString& file) {
    QMediaPlayer probe;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&probe, &QMediaPlayer::mediaStatusChanged, &loop, [&loop](QMediaPlayer::MediaStatus s) {
      if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::BufferedMedia)
        loop.quit();
    });
    probe.setSource(QUrl::fromLocalFile(file));
    if (probe.mediaStatus() == QMediaPlayer::LoadingMedia) {
      limit.start(3000);
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    auto known = [](const QSize& s) { return s.isValid() && !s.isEmpty(); };
    QSize size = probe.metaData().value(QMediaMetaData::Resolution).toSize();
    for (const QMediaMetaData& track : probe.videoTracks()) {
      if (known(size)) break;
      size = track.value(QMediaMetaData::Resolution).toSize();
    }
    if (known(size) || !probe.hasVideo()) return size;
    // Not every backend reports the size: decode the first frame, without
    // sound (the probe has no audio output), and measure it.
    QVideoSink sink;
    probe.setVideoSink(&sink);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
      if (known(frame.size())) {
        size = frame.size();
        loop.quit();
      }
    });
    probe.play();
    limit.start(3000);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    probe.stop();
    return size;
  }

  std::map<int, Player> players_;
  std::map<std::string, Known> sizes_;
};

}  // namespace

std::unique_ptr<MediaSeam> MakeQtMedia() { return std::make_unique<QtMedia>(); }

}  // namespace platform

extern "C" platform::MediaSeam* DrillmateMakeMedia() { return platform::MakeQtMedia().release(); }

// Run on the loading thread. Qt Multimedia's GStreamer backend starts
// GStreamer as the first player is made, on the program's thread; GStreamer's
// start brings its record of the machine's plugins up to date, which where
// there is none yet (a first run under a new user, or after plugins changed)
// scans every plugin in a helper process: seconds, more on a loaded machine,
// in which no click was handled and no window closed. Started here first
// (GStreamer's start may be called from any thread, once or many times),
// the player's start finds it done. Another backend needs nothing of this.
// Nothing of the program's waits for it: the seam's end leaves it running.
extern "C" void DrillmatePrepareMedia() {
  const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
  if (!backend.isEmpty() && backend != "gstreamer") return;
  // Kept loaded: the backend's plugin links the same library.
  QLibrary gstreamer("gstreamer-1.0", 0);
  using Start = int (*)(int*, char***, void**);
  if (const auto start = reinterpret_cast<Start>(gstreamer.resolve("gst_init_check"))) start(nullptr, nullptr, nullptr);
}
