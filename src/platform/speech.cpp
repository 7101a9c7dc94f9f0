#include "speech.h"

#include <QTextToSpeech>

namespace platform {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Qt's engine speaks one text at a time: say() cuts off the text before it.
// Its state signals may arrive late, so a text counts as said only once the
// engine has been seen speaking it and then ready again; and a new text is
// handed over only after a stopped one has reported ready.
class QtVoice : public Voice {
 public:
  ~QtVoice() override { delete tts_; }

  bool Say(const std::string& text) override {
    if (!Engine()) return false;
    if (tts_->state() == QTextToSpeech::Error) return false;
    waiting_ = true;
    heard_ = false;
    pending_ = QString::fromStdString(text);
    if (tts_->state() == QTextToSpeech::Ready) Start();
    return true;
  }

  void Stop() override {
    waiting_ = false;
    pending_.clear();
    if (tts_ && tts_->state() != QTextToSpeech::Ready) tts_->stop();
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
    QString text = pending_;
    pending_.clear();
    tts_->say(text);
  }

  void Changed(QTextToSpeech::State s) {
    if (!waiting_) return;
    if (!pending_.isEmpty()) {
      // A stopped text has finished; now the waiting one may start.
      if (s == QTextToSpeech::Ready) Start();
      return;
    }
    if (s == QTextToSpeech::Speaking) {
      heard_ = true;
    } else if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && heard_)) {
      waiting_ = false;
      Finished();
    }
  }

  QTextToSpeech* tts_ = nullptr;
  bool tried_ = false;
  bool waiting_ = false;  // a text was handed over and has not finished
  bool heard_ = false;    // the engine has been seen speaking it
  QString pending_;       // to say once the engine is ready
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
