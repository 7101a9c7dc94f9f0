#pragma once
// Speech behind a seam. Speak(text, interrupt): interrupt stops what is being
// spoken and clears the queue, then speaks; without it the text waits its turn.
// A blank (or empty) text with interrupt only stops. With no speech engine the
// program goes on silently.
//
// The queue is one for the program, but every text belongs to the window that
// spoke it: the window whose handler runs (a control's event, a timer, the
// window's opening, a menu command). A window that closes stops what it
// started, and only that: a side window's close leaves the question window's
// reading going.

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SpeechSeam {
 public:
  virtual ~SpeechSeam() = default;
  // `from` names the window the text came from ("" when no window's handler runs).
  virtual void Speak(const std::string& text, bool interrupt, const std::string& from) = 0;
  // Drops the texts of the window `from` that wait, and cuts off the one being
  // said when it is its; the next text of another window follows.
  virtual void StopFrom(const std::string& from) = 0;
};

SpeechSeam& Speech();
void SetSpeech(SpeechSeam* seam);  // nullptr restores the default

// Speaks for the window whose handler runs now.
void Speak(const std::string& text, bool interrupt);
// Stops the speech that a window (by its class name) started, and only that.
void StopSpeechOf(const std::string& window);

// While one lives, what is spoken comes from this window (by its class name,
// a name that lives as long as the program). The platform makes one around
// every handler of a window that it runs; the innermost one counts.
class SpeakingFor {
 public:
  explicit SpeakingFor(const char* window);
  ~SpeakingFor();
  SpeakingFor(const SpeakingFor&) = delete;
  SpeakingFor& operator=(const SpeakingFor&) = delete;
};
// The window that speaks now; "" outside every window's handler.
std::string SpeakingWindow();

// A speech engine that says one text at a time and has no queue of its own.
class Voice {
 public:
  virtual ~Voice() = default;
  // Starts saying the text, cutting off anything still being said. Returns
  // false when nothing will be said (no engine, engine failure); otherwise
  // the voice calls the finished callback once the text has been said, later
  // and never from within Say.
  virtual bool Say(const std::string& text) = 0;
  // Cuts off the text being said; the finished callback is not called for it.
  virtual void Stop() = 0;
  void OnFinished(std::function<void()> f) { finished_ = std::move(f); }

 protected:
  void Finished() {
    if (finished_) finished_();
  }

 private:
  std::function<void()> finished_;
};

// The speech seam over a voice: our own queue, advanced when the voice
// reports that a text has been said.
class SpeechQueue : public SpeechSeam {
 public:
  explicit SpeechQueue(std::unique_ptr<Voice> voice);
  ~SpeechQueue() override;
  void Speak(const std::string& text, bool interrupt, const std::string& from) override;
  void Speak(const std::string& text, bool interrupt) { Speak(text, interrupt, std::string()); }
  void StopFrom(const std::string& from) override;
  bool IsSpeaking() const { return speaking_; }
  // Stops speech and forgets every text that waits.
  void Stop();
  size_t Waiting() const { return queue_.size(); }

 private:
  struct Text {
    std::string text;
    std::string from;
  };
  void SayNext();
  std::unique_ptr<Voice> voice_;
  std::deque<Text> queue_;
  bool speaking_ = false;
  std::string speakingFrom_;  // the window of the text being said
};

// The system's voice: Qt TextToSpeech over speech-dispatcher, out of the
// process; it says nothing when no dispatcher answers.
std::unique_ptr<Voice> NewSystemVoice();

}  // namespace platform
