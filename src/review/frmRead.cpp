#include "review/frmRead.h"

#include "contents/frmContents.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_place.h"
#include "question_window/question_window.h"

namespace ui {

class frmRead& frmRead() { return platform::Instance<class frmRead>(); }

namespace {

void StopSpeech() { platform::Speak(" ", true); }

bool IsAllTheAbove(const std::string& choice) {
  return platform::EqualsIgnoreCase(choice, "All the above.") || platform::EqualsIgnoreCase(choice, "All of the above.");
}

// The correct choice's text, picked by the letter as a whole text without
// regard to case, added to `out`; an unknown letter adds nothing.
void AddAnswerPiece(std::string& out, const QuestionTexts& q, bool allAbove) {
  const std::string& letter = q.answer;
  const std::string &a = q.a, &b = q.b, &c = q.c, &d = q.d;
  if (platform::EqualsIgnoreCase(letter, "A")) {
    out.append(a).append(" \r\r");
  } else if (platform::EqualsIgnoreCase(letter, "B")) {
    out.append(b).append(" \r\r");
  } else if (platform::EqualsIgnoreCase(letter, "C")) {
    out.append(c).append(" \r\r");
  } else if (platform::EqualsIgnoreCase(letter, "D")) {
    if (allAbove && IsAllTheAbove(d))
      out.append(a).append(" \r").append(b).append(" \r").append(c).append(" \r").append(d).append("\r\r");
    else
      out.append(d).append(" \r\r");
  }
}

void AddChoiceList(std::string& out, const QuestionTexts& q) {
  ChoiceLines(q, 1, [&out](const std::string& line, int after) {
    out.append(line).append(" \r").append(size_t(after), '\r');
  });
}

}  // namespace

void frmRead::RegisterHandlers() {
  On("cmdRead_Action", &frmRead::cmdRead_Action);
  On("cmdStop_Action", &frmRead::cmdStop_Action);
  On("cmdNo_Action", &frmRead::cmdNo_Action);
  On("cmdYes_Action", &frmRead::cmdYes_Action);
  On("PushButton1_Action", &frmRead::PushButton1_Action);
  On("cmdPrint_Action", &frmRead::cmdPrint_Action);
  On("cmdExit_Action", &frmRead::cmdExit_Action);
}

// The title names the hub's chapter key, not the question window's.
void frmRead::SetReviewTitle() { SetTitle("Review of Chapter  - " + frmContents().txtK().Text()); }

// Opening builds the numbered text from the question shown now, silently.
void frmRead::Event_Open() {
  SetResizeMode(0);
  txtV().SetFocus();
  SetReviewTitle();
  txtRead().SetText("");
  ReviewWalk({true, false, true, false, false});
}

// The texts are the list's questions as their rows hold them, read by the
// walk without loading them into the question window; its txtN keeps the last
// running number, in every build, numbered or not. The opening build starts at
// the question shown, the rebuilds at the first. The walk borrows the window's
// list: the drill is back on the question it showed afterwards, under the
// same position and session mark.
void frmRead::ReviewWalk(const Builder& b) {
  if (!question_window::DraftMayLeaveIfOpen()) return;
  class frmMain& q = frmMain();
  BorrowedList walk(q);
  int number = 0;
  // The entries go into the field at once at the end: added one by one, a
  // chapter of thousands of questions laid the growing text out thousands of
  // times. Nothing is painted in between either way.
  std::string text = txtRead().Text();
  // Each entry goes straight onto the text, or through one buffer when it is
  // spoken too: a chapter of thousands of questions makes no string per piece.
  std::string spoken;
  if (b.fromFirst) walk.First();
  for (; !walk.AtEnd(); walk.Next()) {
    ++number;
    using T = QuestionTexts;
    const QuestionTexts shown = walk.Texts({&T::question, &T::a, &T::b, &T::c, &T::d, &T::answer, &T::teach});
    std::string& entry = b.speak ? spoken : text;
    if (b.speak) spoken.clear();
    if (b.numbered) entry.append(platform::Str(number)).append(") ");
    entry.append(shown.question).append(" \r\r");
    if (b.choiceList) AddChoiceList(entry, shown);
    AddAnswerPiece(entry, shown, b.allAbove);
    if (!shown.teach.empty()) entry.append(shown.teach).append("\r\r\r");
    if (b.speak) {
      text += spoken;
      platform::Speak(spoken, false);
    }
  }
  if (number > 0) q.txtN().SetText(platform::Str(number));
  txtRead().SetText(text);
}

// Rebuilds in the numbering on offer: without numbers while "Number" is
// offered, with them while "Don't Number" is. Ends the "Show All" mode.
void frmRead::cmdRead_Action(platform::PushButton&) {
  txtGuide().SetText("");
  StopSpeech();
  txtRead().SetText("");
  if (cmdYes().Visible()) cmdNo().Push();
  else if (cmdNo().Visible()) cmdYes().Push();
}

void frmRead::cmdStop_Action(platform::PushButton&) { StopSpeech(); }

void frmRead::cmdNo_Action(platform::PushButton&) {
  txtGuide().SetText("");
  StopSpeech();
  txtRead().SetText("");
  cmdNo().SetVisible(false);
  cmdYes().SetVisible(true);
  ReviewWalk({false, false, true, true, true});
}

void frmRead::cmdYes_Action(platform::PushButton&) {
  txtGuide().SetText("");
  StopSpeech();
  txtRead().SetText("");
  cmdNo().SetVisible(true);
  cmdYes().SetVisible(false);
  txtV().SetFocus();
  SetReviewTitle();
  ReviewWalk({true, false, true, true, true});
}

// Numbered, with every choice listed; "Number" is offered afterwards, as
// after "Don't Number". The review print reads the "Show All" mark.
void frmRead::PushButton1_Action(platform::PushButton&) {
  txtGuide().SetText("Show All");
  StopSpeech();
  txtRead().SetText("");
  cmdNo().SetVisible(false);
  cmdYes().SetVisible(true);
  ReviewWalk({true, true, false, true, true});
}

// Back to the drill that is running; after the drill ended (or when the
// question window was built only for the review) no drill starts: the table
// of contents comes to the front.
// The close stops what this window was reading, and only that.
void frmRead::cmdExit_Action(platform::PushButton&) {
  if (!question_window::BackToRunningDrill()) frmContents().Show();
  Close();
}

}  // namespace ui
