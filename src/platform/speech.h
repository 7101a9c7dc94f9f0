#pragma once
// Speech behind a seam. Speak(text, interrupt): interrupt stops what is being
// spoken and clears the queue, then speaks; without it the text waits its turn.
// A blank (or empty) text with interrupt only stops. With no speech engine the
// program goes on silently.

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SpeechSeam {
 public:
  virtual ~SpeechSeam() = default;
  virtual void Speak(const std::string& text, bool interrupt) = 0;
};

SpeechSeam& Speech();
void SetSpeech(SpeechSeam* seam);  // nullptr restores the default

void Speak(const std::string& text, bool interrupt);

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
  void Speak(const std::string& text, bool interrupt) override;
  bool IsSpeaking() const { return speaking_; }
  // Stops speech and forgets every text that waits.
  void Stop();
  size_t Waiting() const { return queue_.size(); }

 private:
  void SayNext();
  std::unique_ptr<Voice> voice_;
  std::deque<std::string> queue_;
  bool speaking_ = false;
};

// The system's voice: Qt TextToSpeech over speech-dispatcher, out of the
// process; it says nothing when no dispatcher answers.
std::unique_ptr<Voice> NewSystemVoice();

}  // namespace platform
