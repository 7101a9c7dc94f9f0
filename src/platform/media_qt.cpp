#include "media_qt.h"

#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QLayout>
#include <QMediaDevices>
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
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>

#include "big_endian.h"

namespace platform {

namespace {

uint32_t BigEndian(const std::string& b, size_t at, int bytes) {
  return platform::BigEndian(reinterpret_cast<const unsigned char*>(b.data()) + at, bytes);
}

// The 80-bit extended float of an AIFF's sample rate.
double ExtendedFloat(const std::string& b, size_t at) {
  const int exponent = int(BigEndian(b, at, 2) & 0x7FFF) - 16383 - 63;
  const double mantissa = double(uint64_t(BigEndian(b, at + 2, 4)) << 32 | BigEndian(b, at + 6, 4));
  return std::ldexp(mantissa, exponent);
}

}  // namespace

std::optional<PcmSound> ReadAiffSound(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "FORM") != 0 || b.compare(8, 4, "AIFF") != 0) return std::nullopt;
  PcmSound s;
  int bits = 0;
  std::optional<std::pair<size_t, size_t>> data;  // the samples' start and length
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string id = b.substr(at, 4);
    const size_t size = BigEndian(b, at + 4, 4);
    const size_t body = at + 8;
    if (size > b.size() - body) return std::nullopt;  // cut short
    if (id == "COMM" && size >= 18) {
      s.channels = int(BigEndian(b, body, 2));
      bits = int(BigEndian(b, body + 6, 2));
      const double rate = ExtendedFloat(b, body + 8);
      s.sampleRate = rate >= 1 && rate <= 1e6 ? int(std::lround(rate)) : 0;
    } else if (id == "SSND" && size >= 8) {
      const size_t offset = BigEndian(b, body, 4);
      if (offset > size - 8) return std::nullopt;
      data = {body + 8 + offset, size - 8 - offset};
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!data || s.channels < 1 || s.channels > 8 || s.sampleRate == 0 || bits < 1 || bits > 32) return std::nullopt;
  const int in_bytes = (bits + 7) / 8;
  // 8 bits as the output's unsigned bytes, 16 as they are, 24 and 32 as 32.
  s.bytesPerSample = in_bytes == 1 ? 1 : in_bytes == 2 ? 2 : 4;
  const size_t frames = data->second / (size_t(in_bytes) * s.channels);
  const size_t count = frames * s.channels;
  s.samples.resize(count * s.bytesPerSample);
  for (size_t i = 0; i < count; ++i) {
    const size_t from = data->first + i * in_bytes;
    char* to = &s.samples[i * s.bytesPerSample];
    if (in_bytes == 1) {
      to[0] = char(uint8_t(b[from]) ^ 0x80);
      continue;
    }
    // Big-endian to little-endian; 24 bits take the low byte of 32.
    for (int k = 0; k < s.bytesPerSample; ++k) to[s.bytesPerSample - 1 - k] = k < in_bytes ? b[from + k] : 0;
  }
  return s;
}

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
    if (!p.player && PlaySound(p, path, sound)) return;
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
    if (it != players_.end() && it->second.sink) {
      it->second.sink->stop();
      it->second.path.clear();
      return;
    }
    if (it == players_.end() || !it->second.player) return;
    if (it->second.player->playbackState() == QMediaPlayer::PlayingState) it->second.player->pause();
    it->second.path.clear();
  }

  void SetMuted(int id, bool muted) override {
    auto it = players_.find(id);
    if (it != players_.end() && it->second.audio) it->second.audio->setMuted(muted);
    if (it != players_.end() && it->second.sink) it->second.sink->setVolume(muted ? 0.0 : 1.0);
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
    DropSound(p);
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
    // A plain sound goes straight to the sound output.
    QAudioSink* sink = nullptr;
    QBuffer* pcm = nullptr;
    QByteArray samples;
    QPointer<QWidget> surface;
    QPointer<QVideoWidget> video;
    std::string path;
  };
  struct Known {
    QDateTime stamp;
    QSize size;
  };

  // An uncompressed AIFF sound (the splash's) is played by the sound output
  // itself: the movie player would load the media backend, GStreamer and its
  // plugins, some 10 MB of libraries and their threads, for a chime of a
  // second and a half. Played from its beginning when new, after Stop or
  // once it has ended; false for any other file, which the movie player plays.
  // Why this way: docs/speed.md, "The splash's sound without the movie backend".
  static bool PlaySound(Player& p, const std::string& path, bool sound) {
    if (!p.sink || p.path != path) {
      std::optional<PcmSound> pcm = ReadAiffSound(path);
      if (!pcm) {
        DropSound(p);
        return false;
      }
      QAudioFormat format;
      format.setChannelCount(pcm->channels);
      format.setSampleRate(pcm->sampleRate);
      format.setSampleFormat(pcm->bytesPerSample == 1   ? QAudioFormat::UInt8
                             : pcm->bytesPerSample == 2 ? QAudioFormat::Int16
                                                        : QAudioFormat::Int32);
      const QAudioDevice output = QMediaDevices::defaultAudioOutput();
      DropSound(p);
      // With no sound output there is nothing to hear: the sound plays as
      // silence. The movie player would load its whole backend for it, on
      // the program's thread, for a tenth of a second.
      if (output.isNull()) return true;
      if (!output.isFormatSupported(format)) return false;
      p.sink = new QAudioSink(output, format);
      p.samples = QByteArray(pcm->samples.data(), qsizetype(pcm->samples.size()));
      p.pcm = new QBuffer(&p.samples);
      p.path = path;
    } else if (p.sink->state() == QAudio::ActiveState) {
      p.sink->setVolume(sound ? 1.0 : 0.0);
      return true;
    }
    p.sink->stop();
    p.pcm->close();
    p.pcm->open(QIODevice::ReadOnly);
    p.sink->setVolume(sound ? 1.0 : 0.0);
    p.sink->start(p.pcm);
    return true;
  }

  static void DropSound(Player& p) {
    if (p.sink) p.sink->stop();
    delete p.sink;
    delete p.pcm;
    p.sink = nullptr;
    p.pcm = nullptr;
  }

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
