// Speech and the windows that speak: the queue is one for the program, but a
// window that closes (by its close box or its own Exit) stops what it started
// and only that, and says nothing on the way out. The question window reads
// on behind a side window that closes, and leaving the question window
// leaves a side window's reading.

#include <QMainWindow>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/window.h"
#include "printing/frmBuild.h"
#include "question_window/frmImage.h"
#include "question_window/frmMain.h"
#include "question_window/frmTeach.h"
#include "review/frmRead.h"
#include "review/frmReview.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

using testing_support::F;
using Texts = std::vector<std::string>;

namespace {

struct SideWindow {
  const char* name;  // its class
  std::function<platform::Window&()> open;
  const char* speak;  // the button that starts its speech
  const char* exit;   // its own way out
};

void PrintTo(const SideWindow& w, std::ostream* os) { *os << w.name; }

// A window's accessor, the window shown and made ready to speak.
template <class W>
std::function<platform::Window&()> Opened(W& (*accessor)(), std::function<void(W&)> prepare = nullptr) {
  return [accessor, prepare]() -> platform::Window& {
    W& w = accessor();
    w.Show();
    if (prepare) prepare(w);
    return w;
  };
}

// The windows that speak and have a close box, each made to speak its own way
// (some cut off what is being said first, as their Read does).
const SideWindow kWindows[] = {
    {"frmRemember",
     Opened<class ui::frmRemember>(ui::frmRemember, [](auto& w) { w.txtCoach().SetText("Pumps needs work."); }),
     "cmdRead", "cmdExit"},
    // Opened by "Teach" on the question shown, so that its text is typing
    // for a question of the bank, which its close box asks about.
    {"frmTeach", Opened<class ui::frmTeach>(ui::frmTeach,
                                            [](auto& w) {
                                              auto& q = ui::frmMain();
                                              q.RunMenuHandler("QuestionsUnlockQuestions");
                                              q.cmdTeach().Push();
                                              w.txtTeach().SetText("Prime it first.");
                                            }),
     "cmdRead", "cmdCancel"},
    {"frmNR", Opened<class ui::frmNR>(ui::frmNR, [](auto& w) { w.txtRead().SetText("About this test."); }), "cmdRead",
     "cmdExit"},
    {"frmTerms", Opened<class ui::frmTerms>(ui::frmTerms), "cmdRead", "cmdExit"},
    {"frmVocab", Opened<class ui::frmVocab>(ui::frmVocab), "cmdHelp", "cmdExit"},
    {"frmReview", Opened<class ui::frmReview>(ui::frmReview), "cmdRead", "cmdExit"},
    {"frmRead", Opened<class ui::frmRead>(ui::frmRead), "cmdNo", "cmdExit"},
    {"frmBuild", Opened<class ui::frmBuild>(ui::frmBuild), "cmdRead", "cmdExit"},
    {"frmImage", Opened<class ui::frmImage>(ui::frmImage), "cmdRead", "cmdExit"},
};

class SpeakingWindows : public ::testing::Test {
 protected:
  testing_support::TempDocuments docs{"drill"};

  // The question window drilling Pumps, the table of contents shown behind.
  class ui::frmMain& OpenQuestionWindow() {
    auto& hub = ui::frmContents();
    hub.txtK().SetText("Pumps");
    hub.txtChapter().SetText("Pumps");
    hub.Show();
    auto& q = ui::frmMain();
    q.Show();
    return q;
  }
  // The question and its correct answer, queued behind whatever is said.
  static Texts ReadCorrectAnswerOnly(class ui::frmMain& q) {
    q.RunMenuHandler("OptionShowCorrect");
    q.cmdRead().Push();
    return F().speech.Queued("frmMain");
  }
};

class WindowSpeech : public SpeakingWindows, public ::testing::WithParamInterface<std::tuple<SideWindow, bool>> {};

TEST_P(WindowSpeech, AClosingWindowStopsItsOwnSpeechOnly) {
  const auto& [side, byCloseBox] = GetParam();
  auto& q = OpenQuestionWindow();
  platform::Window& w = side.open();
  w.Get<platform::PushButton>(side.speak).Push();
  ASSERT_FALSE(F().speech.Queued(side.name).empty()) << "the window said nothing";
  const Texts reading = ReadCorrectAnswerOnly(q);
  ASSERT_FALSE(reading.empty());

  const size_t calls = F().speech.calls.size();
  F().speech.stops.clear();
  const std::type_info& type = typeid(w);
  // The teaching text holds typing: its close box asks first, and No gives it up.
  if (byCloseBox && std::string(side.name) == "frmTeach") {
    ASSERT_TRUE(static_cast<class ui::frmTeach&>(w).HasTyping());
    F().messages.Answer(false);
  }
  if (byCloseBox) w.host()->close();
  else w.Get<platform::PushButton>(side.exit).Push();
  platform::DoEvents();
  EXPECT_EQ(platform::Registry::Find(type), nullptr);
  EXPECT_TRUE(F().speech.Queued(side.name).empty());
  EXPECT_EQ(F().speech.Queued("frmMain"), reading) << "the question window's reading was cut";
  // Stopped once, and nothing said on the way out.
  EXPECT_EQ(F().speech.stops, Texts{side.name});
  EXPECT_EQ(F().speech.calls.size(), calls);
}

INSTANTIATE_TEST_SUITE_P(EverySpeakingWindow, WindowSpeech,
                         ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_CloseBox" : "_Exit");
                         });

// The question window (left through its Exit, it has no close box) stops its
// own reading, and leaves the score history's assessment to be read.
TEST_F(SpeakingWindows, TheQuestionWindowsExitLeavesASideWindowsReading) {
  auto& q = OpenQuestionWindow();
  q.cmdRead().Push();
  ASSERT_FALSE(F().speech.Queued("frmMain").empty());
  auto& history = ui::frmRemember();
  history.Show();
  history.txtCoach().SetText("Chapter Pumps needs work.");
  history.cmdRead().Push();
  const Texts assessment = F().speech.Queued("frmRemember");
  ASSERT_FALSE(assessment.empty());

  const size_t calls = F().speech.calls.size();
  q.cmdExit().Push();
  platform::DoEvents();
  EXPECT_FALSE(platform::Registry::Find(typeid(class ui::frmMain)));
  EXPECT_TRUE(F().speech.Queued("frmMain").empty());
  EXPECT_EQ(F().speech.queue, assessment);
  EXPECT_EQ(F().speech.calls.size(), calls) << "nothing is said on the way out";
}

}  // namespace
