#include "speech.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The one engine of the process. Speech runs in speech-dispatcher's own
// process: a synthesiser or audio fault ends that process, never ours (the
// in-process engines of this Qt version have crashed in their audio sink while
// being stopped). With no dispatcher to answer there is no engine and the
// program goes on silently.
//
// Connecting to the dispatcher (it may have to be started) and listing its
// voices takes seconds, so the engine is made on a thread of its own; until
// it is there, a text waits. It then lives on a thread of its own too, where
// every call into it runs: each call waits for the dispatcher's answer, and a
// dispatcher that stops answering (its sound output gone, or the process
// stopped) would hold the program's thread for ever; it holds only that
// thread, and the voice's watchdog lets the texts go on, silently. The
// engine is never deleted: its callbacks come from the speech library's own
// thread, and tearing it down while one runs is not safe; the process's end
// takes it along. When the application object goes, the loading thread is joined if
// it ends within a few seconds; a dispatcher that never answers (it may hang
// while starting, with many programs asking at once) would hold the
// connection's first call for ever, and the program must still end: the
// thread is then left to the process's end and delivers nothing.
// Why this way: docs/reliability.md, "Speech runs in speech-dispatcher's process".
class EngineLoader {
 public:
  enum class State { NotStarted, Loading, Loaded };

  static EngineLoader& Get() {
    static EngineLoader* loader = new EngineLoader;  // lives to the process's end
    return *loader;
  }

  State state() const { return state_; }
  // Lives on the engine's thread: call it only through Call.
  QTextToSpeech* engine() const { return engine_; }
  // Runs `call` with the engine on the engine's thread, later; the caller
  // never waits for it.
  static void Call(QTextToSpeech* tts, std::function<void(QTextToSpeech&)> call) {
    QMetaObject::invokeMethod(tts, [tts, call = std::move(call)] { call(*tts); }, Qt::QueuedConnection);
  }

  // Starts the loading once; `loaded` is called on the GUI thread when done.
  void Load(std::function<void()> loaded) {
    waiting_.push_back(std::move(loaded));
    if (state_ != State::NotStarted) return;
    state_ = State::Loading;
    QObject* home = &home_;
    QThread* engineThread = new QThread;  // lives to the process's end, as the engine
    engineThread->setObjectName("speech engine");
    engineThread->start();
    engineThread_ = engineThread;
    thread_ = std::thread([this, home, engineThread] {
      QTextToSpeech* tts = nullptr;
      if (QTextToSpeech::availableEngines().contains("speechd")) {
        tts = new QTextToSpeech("speechd");
        if (tts->state() == QTextToSpeech::Error) {
          tts = nullptr;  // kept, as said above
        } else {
          tts->moveToThread(engineThread);
        }
      }
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
      if (!abandoned_) QMetaObject::invokeMethod(home, [this, tts] { Loaded(tts); }, Qt::QueuedConnection);
      finished_.notify_all();
    });
    qAddPostRoutine([] { Get().Finish(); });
  }

 private:
  void Loaded(QTextToSpeech* tts) {
    Join();
    engine_ = tts;
    state_ = State::Loaded;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& f : waiting) f();
  }

  void Join() {
    if (thread_.joinable()) thread_.join();
  }

  // At the application's end: the loading thread and the engine's are waited
  // for a while, then left behind (the engine's may be waiting for a
  // dispatcher that never answers).
  void Finish() {
    if (engineThread_) {
      engineThread_->quit();
      engineThread_->wait(QDeadlineTimer(std::chrono::seconds(kExitWaitSeconds)));
    }
    if (!thread_.joinable()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    if (finished_.wait_for(lock, std::chrono::seconds(kExitWaitSeconds), [this] { return done_; })) {
      lock.unlock();
      thread_.join();
      return;
    }
    abandoned_ = true;
    lock.unlock();
    thread_.detach();
  }

  static constexpr int kExitWaitSeconds = 3;

  QObject home_;  // made on the GUI thread: the loaded engine is delivered there
  std::thread thread_;
  QThread* engineThread_ = nullptr;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;       // the thread has ended its work
  bool abandoned_ = false;  // the application went before the thread ended
  State state_ = State::NotStarted;
  QTextToSpeech* engine_ = nullptr;
  std::vector<std::function<void()>> waiting_;
};

// Qt's engine speaks one text at a time, and its state signals arrive late:
// after say() the state may still read Ready. A text handed to it normally ends
// in one Ready (or Error) after it has been seen Speaking; so a stopped text is
// waited for until it reports its end before the next one is handed over, and
// a Ready seen before the new text's Speaking belongs to an older one. The
// dispatcher reports nothing for a text cancelled before it began, and a
// dispatcher that lost its audio may report nothing at all: a watchdog then
// ends the text, so the queue never stalls.
class QtVoice : public Voice {
 public:
  QtVoice() {
    watchdog_.setSingleShot(true);
    QObject::connect(&watchdog_, &QTimer::timeout, &context_, [this] { Watchdog(); });
  }
  // The engine outlives the voice: what this voice was saying stops with it.
  ~QtVoice() override {
    if (tts_ && inFlight_) EngineLoader::Call(tts_, [](QTextToSpeech& tts) { tts.stop(); });
  }

  bool Say(const std::string& text) override {
    if (!Engine()) return false;
    if (tts_ && !inFlight_ && engineFailed_) return false;
    pending_ = QString::fromStdString(text);
    hasPending_ = true;
    if (tts_ && !inFlight_) Start();  // while the engine loads, the text waits for it
    return true;
  }

  void Stop() override {
    hasPending_ = false;
    if (inFlight_ && !stopping_) {
      stopping_ = true;
      EngineLoader::Call(tts_, [](QTextToSpeech& tts) { tts.stop(); });
      watchdog_.start(kStopWaitMs);
    }
  }

 private:
  static constexpr int kBeginWaitMs = 5000;  // a text not begun by then is given up
  static constexpr int kStopWaitMs = 1000;   // a stopped text not ended by then is taken as ended

  // False when there is no engine and never will be; true when there is one
  // or it is still loading.
  bool Engine() {
    if (tts_) return true;
    EngineLoader& loader = EngineLoader::Get();
    if (loader.state() == EngineLoader::State::Loaded) {
      if (!loader.engine()) return false;
      Attach(loader.engine());
      return true;
    }
    if (!waitingForEngine_) {
      waitingForEngine_ = true;
      QPointer<QObject> alive(&context_);
      loader.Load([this, alive] {
        if (!alive) return;  // this voice went while the engine loaded
        waitingForEngine_ = false;
        if (EngineLoader::Get().engine()) {
          Attach(EngineLoader::Get().engine());
          if (hasPending_) Start();
        } else if (hasPending_) {
          hasPending_ = false;
          Finished();  // nothing will be said: the queue drops what waits
        }
      });
    }
    return true;
  }

  void Attach(QTextToSpeech* tts) {
    tts_ = tts;
    // The context makes the connection end with this voice, and queues any
    // signal that would come from another thread.
    QObject::connect(tts_, &QTextToSpeech::stateChanged, &context_, [this](QTextToSpeech::State st) { Changed(st); });
  }

  void Start() {
    hasPending_ = false;
    inFlight_ = true;
    stopping_ = false;
    heard_ = false;
    EngineLoader::Call(tts_, [text = pending_](QTextToSpeech& tts) { tts.say(text); });
    watchdog_.start(kBeginWaitMs);
  }

  void Changed(QTextToSpeech::State s) {
    engineFailed_ = s == QTextToSpeech::Error;
    if (!inFlight_) return;
    const bool ended = s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && (heard_ || stopping_));
    if (s == QTextToSpeech::Speaking) {
      heard_ = true;
      if (!stopping_) watchdog_.stop();  // a long text may speak as long as it needs
    }
    if (ended) End();
  }

  void Watchdog() {
    if (inFlight_ && (stopping_ || !heard_)) End();
  }

  void End() {
    watchdog_.stop();
    const bool stopped = stopping_;
    inFlight_ = false;
    stopping_ = false;
    if (!stopped) {
      Finished();
    } else if (hasPending_) {
      Start();
    }
  }

  QObject context_;
  QTimer watchdog_;
  QTextToSpeech* tts_ = nullptr;
  bool waitingForEngine_ = false;
  bool engineFailed_ = false;  // the engine's last state was its error
  bool inFlight_ = false;  // a text was handed to the engine and has not ended
  bool stopping_ = false;  // ... and it was told to stop
  bool heard_ = false;     // ... and it has been seen speaking
  QString pending_;        // the text to hand over once the engine is free
  bool hasPending_ = false;
};

SpeechQueue* defaultSpeech = nullptr;
SpeechSeam* installed = nullptr;
// The windows whose handlers run, the innermost last.
std::vector<const char*> speakers;

}  // namespace

SpeechQueue::SpeechQueue(std::unique_ptr<Voice> voice) : voice_(std::move(voice)) {
  voice_->OnFinished([this] {
    speaking_ = false;
    SayNext();
  });
}

SpeechQueue::~SpeechQueue() { voice_->OnFinished(nullptr); }

void SpeechQueue::Speak(const std::string& text, bool interrupt, const std::string& from) {
  if (interrupt) Stop();
  if (Blank(text)) return;
  queue_.push_back({text, from});
  if (!speaking_) SayNext();
}

void SpeechQueue::StopFrom(const std::string& from) {
  std::erase_if(queue_, [&from](const Text& t) { return t.from == from; });
  if (!speaking_ || speakingFrom_ != from) return;
  voice_->Stop();
  speaking_ = false;
  SayNext();
}

void SpeechQueue::Stop() {
  queue_.clear();
  if (speaking_) voice_->Stop();
  speaking_ = false;
}

void SpeechQueue::SayNext() {
  while (!speaking_ && !queue_.empty()) {
    Text next = std::move(queue_.front());
    queue_.pop_front();
    speakingFrom_ = std::move(next.from);
    // A voice that cannot speak drops the text, so the queue never stalls.
    speaking_ = voice_->Say(next.text);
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

void Speak(const std::string& text, bool interrupt) { Speech().Speak(text, interrupt, SpeakingWindow()); }
// A window that never spoke makes no engine when it closes (the program may be ending).
void StopSpeechOf(const std::string& window) {
  if (installed) installed->StopFrom(window);
  else if (defaultSpeech) defaultSpeech->StopFrom(window);
}

SpeakingFor::SpeakingFor(const char* window) { speakers.push_back(window); }
SpeakingFor::~SpeakingFor() { speakers.pop_back(); }
std::string SpeakingWindow() { return speakers.empty() || !speakers.back() ? std::string() : speakers.back(); }

}  // namespace platform
