// Speech: our own queue, interrupts and blanks, on the recording fake and on
// the real queue over a voice the test drives.

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/speech.h"
#include "support/fakes.h"

using namespace platform;
using testing_support::F;

namespace {

using Texts = std::vector<std::string>;

// A voice that says one text at a time and finishes when the test says so.
class ScriptedVoice : public Voice {
 public:
  struct Log {
    Texts said;
    int stops = 0;
    bool mute = false;  // no engine: nothing can be said
  };
  explicit ScriptedVoice(Log& log) : log_(log) {}
  bool Say(const std::string& text) override {
    log_.said.push_back(text);
    return !log_.mute;
  }
  void Stop() override { ++log_.stops; }
  void Finish() { Finished(); }

 private:
  Log& log_;
};

struct RealQueue {
  ScriptedVoice::Log log;
  ScriptedVoice* voice = new ScriptedVoice(log);
  SpeechQueue queue{std::unique_ptr<Voice>(voice)};
};

}  // namespace

TEST(Speech, FakeKeepsOrderAndHonoursInterrupt) {
  Speak("Incorrect!", false);
  Speak("The Correct Answer was C!", false);
  EXPECT_EQ(F().speech.queue, (Texts{"Incorrect!", "The Correct Answer was C!"}));

  Speak(" ", true);  // stops, and is never heard
  EXPECT_TRUE(F().speech.queue.empty());

  Speak("Read", false);
  Speak("Next question", true);
  Speak("A) Hose", false);
  EXPECT_EQ(F().speech.queue, (Texts{"Next question", "A) Hose"}));
  ASSERT_EQ(F().speech.calls.size(), 6u);
  EXPECT_EQ(F().speech.calls[2].text, " ");
  EXPECT_TRUE(F().speech.calls[2].interrupt);
  EXPECT_FALSE(F().speech.calls[5].interrupt);
}

TEST(Speech, QueueSpeaksInTurnAsEachTextEnds) {
  RealQueue q;
  q.queue.Speak("one", false);
  q.queue.Speak("two", false);
  q.queue.Speak(" ", false);  // a blank without interrupt is skipped, not said
  q.queue.Speak("three", false);
  EXPECT_EQ(q.log.said, (Texts{"one"}));
  EXPECT_EQ(q.queue.Waiting(), 2u);

  q.voice->Finish();
  EXPECT_EQ(q.log.said, (Texts{"one", "two"}));
  q.voice->Finish();
  q.voice->Finish();
  EXPECT_EQ(q.log.said, (Texts{"one", "two", "three"}));
  EXPECT_FALSE(q.queue.IsSpeaking());
  EXPECT_EQ(q.log.stops, 0);

  // Idle again: the next text starts at once.
  q.queue.Speak("four", false);
  EXPECT_EQ(q.log.said.back(), "four");
  EXPECT_TRUE(q.queue.IsSpeaking());
}

TEST(Speech, QueueInterruptStopsAndForgetsWhatWaits) {
  RealQueue q;
  q.queue.Speak("one", false);
  q.queue.Speak("two", false);
  q.queue.Speak("three", false);
  q.queue.Speak("now", true);
  EXPECT_EQ(q.log.stops, 1);
  EXPECT_EQ(q.log.said, (Texts{"one", "now"}));
  EXPECT_EQ(q.queue.Waiting(), 0u);
  q.voice->Finish();
  EXPECT_EQ(q.log.said, (Texts{"one", "now"}));
  EXPECT_FALSE(q.queue.IsSpeaking());

  // A blank with interrupt only stops; an idle voice is not stopped again.
  q.queue.Speak("five", false);
  q.queue.Speak("six", false);
  q.queue.Speak(" ", true);
  EXPECT_EQ(q.log.stops, 2);
  EXPECT_FALSE(q.queue.IsSpeaking());
  q.queue.Speak(" ", true);
  EXPECT_EQ(q.log.stops, 2);
  EXPECT_EQ(q.log.said, (Texts{"one", "now", "five"}));
}

// A window's stop takes out its own texts only: what waits, and the one being
// said when it is its own, after which the next text of another window is said.
TEST(Speech, QueueStopsOneWindowsTextsAndGoesOnWithTheOthers) {
  RealQueue q;
  q.queue.Speak("question", false, "frmMain");
  q.queue.Speak("assessment", false, "frmRemember");
  q.queue.Speak("choice A", false, "frmMain");
  q.queue.Speak("advice", false, "frmRemember");
  q.queue.StopFrom("frmRemember");
  EXPECT_EQ(q.log.stops, 0) << "the question was being said";
  EXPECT_EQ(q.queue.Waiting(), 1u);
  q.voice->Finish();
  EXPECT_EQ(q.log.said, (Texts{"question", "choice A"}));

  q.voice->Finish();
  q.queue.Speak("assessment", false, "frmRemember");
  q.queue.Speak("choice B", false, "frmMain");
  q.queue.StopFrom("frmRemember");
  EXPECT_EQ(q.log.stops, 1);
  EXPECT_EQ(q.log.said, (Texts{"question", "choice A", "assessment", "choice B"}));
  EXPECT_TRUE(q.queue.IsSpeaking());
  q.queue.StopFrom("frmNR");  // a window that said nothing
  EXPECT_EQ(q.log.stops, 1);
  EXPECT_TRUE(q.queue.IsSpeaking());
}

// A text belongs to the window whose handler spoke it, the innermost one.
TEST(Speech, EachTextComesFromTheWindowWhoseHandlerRuns) {
  Speak("before", false);
  {
    SpeakingFor hub("frmContents");
    Speak("greeting", false);
    {
      SpeakingFor history("frmRemember");
      Speak("assessment", false);
    }
    Speak("thanks", false);
  }
  std::vector<std::string> from;
  for (const auto& c : F().speech.calls) from.push_back(c.window);
  EXPECT_EQ(from, (Texts{"", "frmContents", "frmRemember", "frmContents"}));
  StopSpeechOf("frmContents");
  EXPECT_EQ(F().speech.queue, (Texts{"before", "assessment"}));
}

TEST(Speech, QueueWithoutEngineGoesOnSilently) {
  RealQueue q;
  q.log.mute = true;
  q.queue.Speak("one", false);
  q.queue.Speak("two", false);
  q.queue.Speak("three", true);
  EXPECT_EQ(q.log.said, (Texts{"one", "two", "three"}));
  EXPECT_FALSE(q.queue.IsSpeaking());
  EXPECT_EQ(q.queue.Waiting(), 0u);
}

// The system voice, whatever engine this machine has (or none): handing texts
// over returns at once, and a blank with interrupt silences it at once.
TEST(Speech, SystemVoiceStopsAtOnce) {
  SpeechQueue q(NewSystemVoice());
  q.Speak("Ready", false);
  q.Speak("Set", false);
  q.Speak(" ", true);
  EXPECT_FALSE(q.IsSpeaking());
  EXPECT_EQ(q.Waiting(), 0u);
  DoEvents(200);
  EXPECT_FALSE(q.IsSpeaking());
}
