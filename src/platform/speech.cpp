#include "speech.h"

#include <QTextToSpeech>

namespace platform {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Qt's engine speaks one text at a time, and its state signals arrive late:
// after say() the state may still read Ready. Every text handed to it ends in
// one Ready (or Error) after it has been seen Speaking; so a stopped text is
// waited for until it reports its end before the next one is handed over, and
// a Ready seen before the new text's Speaking belongs to an older one.
class QtVoice : public Voice {
 public:
  ~QtVoice() override { delete tts_; }

  bool Say(const std::string& text) override {
    if (!Engine()) return false;
    // An engine in error (no audio device ...) would not even report its state.
    if (!inFlight_ && tts_->state() == QTextToSpeech::Error) return false;
    pending_ = QString::fromStdString(text);
    hasPending_ = true;
    if (!inFlight_) Start();
    return true;
  }

  void Stop() override {
    hasPending_ = false;
    if (inFlight_ && !stopping_) {
      stopping_ = true;
      tts_->stop();
    }
  }

 private:
  QTextToSpeech* Engine() {
    if (tried_) return tts_;
    tried_ = true;
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.isEmpty()) return nullptr;
    tts_ = new QTextToSpeech(engines.contains("flite") ? QString("flite") : QString());
    QObject::connect(tts_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State s) { Changed(s); });
    return tts_;
  }

  void Start() {
    hasPending_ = false;
    inFlight_ = true;
    stopping_ = false;
    heard_ = false;
    tts_->say(pending_);
  }

  void Changed(QTextToSpeech::State s) {
    if (!inFlight_) return;
    const bool ended = s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && (heard_ || stopping_));
    if (s == QTextToSpeech::Speaking) heard_ = true;
    if (!ended) return;
    const bool stopped = stopping_;
    inFlight_ = false;
    stopping_ = false;
    if (!stopped) {
      Finished();
    } else if (hasPending_) {
      Start();
    }
  }

  QTextToSpeech* tts_ = nullptr;
  bool tried_ = false;
  bool inFlight_ = false;  // a text was handed to the engine and has not ended
  bool stopping_ = false;  // ... and it was told to stop
  bool heard_ = false;     // ... and it has been seen speaking
  QString pending_;        // the text to hand over once the engine is free
  bool hasPending_ = false;
};

SpeechQueue* defaultSpeech = nullptr;
SpeechSeam* installed = nullptr;

}  // namespace

SpeechQueue::SpeechQueue(std::unique_ptr<Voice> voice) : voice_(std::move(voice)) {
  voice_->OnFinished([this] {
    speaking_ = false;
    SayNext();
  });
}

SpeechQueue::~SpeechQueue() { voice_->OnFinished(nullptr); }

void SpeechQueue::Speak(const std::string& text, bool interrupt) {
  if (interrupt) Stop();
  if (Blank(text)) return;
  queue_.push_back(text);
  if (!speaking_) SayNext();
}

void SpeechQueue::Stop() {
  queue_.clear();
  if (speaking_) voice_->Stop();
  speaking_ = false;
}

void SpeechQueue::SayNext() {
  while (!speaking_ && !queue_.empty()) {
    std::string text = std::move(queue_.front());
    queue_.pop_front();
    // A voice that cannot speak drops the text, so the queue never stalls.
    speaking_ = voice_->Say(text);
  }
}

std::unique_ptr<Voice> NewSystemVoice() { return std::make_unique<QtVoice>(); }

SpeechSeam& Speech() {
  if (installed) return *installed;
  // Made on first use: the engine needs the running application.
  if (!defaultSpeech) defaultSpeech = new SpeechQueue(NewSystemVoice());
  return *defaultSpeech;
}
void SetSpeech(SpeechSeam* seam) { installed = seam; }

void Speak(const std::string& text, bool interrupt) { Speech().Speak(text, interrupt); }

}  // namespace platform
