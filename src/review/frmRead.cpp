#include "review/frmRead.h"

#include <algorithm>

#include "app/hub.h"
#include "platform/speech.h"
#include "platform/text.h"
#include "printing/question_list.h"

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
void frmRead::SetReviewTitle() { SetTitle("Review of Chapter  - " + app::hub::Key()); }

// Opening builds the numbered text from the question shown now, silently.
void frmRead::Event_Open() {
  SetResizeMode(0);
  txtV().SetFocus();
  SetReviewTitle();
  txtRead().SetShowsWhole(true);
  txtRead().SetText("");
  ReviewWalk({true, false, true, false, false});
}

namespace {
// A piece of the review text: a few screens of the window at its largest.
// Why this way: docs/speed.md, "A text area's text laid out whole before it is painted".
constexpr size_t kPiece = 16384;

// Where a piece of a text built ends: at the first line break from `size`
// bytes on (a piece holds whole lines, and never half a character), or at
// the text's end.
size_t PieceEnd(const std::string& text, size_t from, size_t size) {
  if (text.size() - from <= size) return text.size();
  const size_t end = text.find('\r', from + size);
  return end == std::string::npos ? text.size() : end + 1;
}
}  // namespace

// The texts are the list's questions as their rows hold them, read by the
// walk without loading them into the question window. The opening build starts at
// the question shown, the rebuilds at the first. The walk borrows an open
// window's list: the drill is back on the question it showed afterwards,
// under the same position and session mark.
// The area shows the text a piece at a time, the next as the user scrolls
// near its end: a build that speaks walks the whole list (speech takes each
// entry in turn) and keeps what is not shown yet; the silent opening walks a
// piece and takes the walk up again, on the same list, for the next.
void frmRead::ReviewWalk(const Builder& b) {
  rest_ = Rest{};
  rest_.build = b;
  if (!printing::DraftMayLeave()) return;
  const std::unique_ptr<printing::ListWalk> borrowed = printing::BorrowQuestionList();
  printing::ListWalk& walk = *borrowed;
  if (b.fromFirst) walk.First();
  std::string text = txtRead().Text();
  WalkEntries(walk, text, b.speak ? 0 : kPiece);
  if (!walk.AtEnd()) {
    rest_.rows = walk.Rows();
    rest_.row = walk.Row();
  }
  const size_t shown = PieceEnd(text, 0, kPiece);
  rest_.text = text.substr(shown);
  text.resize(shown);
  txtRead().SetText(text);
  if (!rest_.text.empty() || rest_.rows) txtRead().SetMoreText([this]() { return ReadNextPiece(); });
}

void frmRead::WalkEntries(printing::ListWalk& walk, std::string& text, size_t upTo) {
  const Builder& b = rest_.build;
  // Each entry goes straight onto the text, or through one buffer when it is
  // spoken too: a chapter of thousands of questions makes no string per piece.
  std::string spoken;
  for (; !walk.AtEnd() && (upTo == 0 || text.size() < upTo); walk.Next()) {
    const int number = ++rest_.number;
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
}

// The text built and not shown yet comes first; then the walk goes on where
// it stopped, over the list it walked, whatever the question window shows
// by then, or whether one is open.
bool frmRead::ReadNextPiece() {
  std::string piece;
  if (rest_.textAt < rest_.text.size()) {
    const size_t end = PieceEnd(rest_.text, rest_.textAt, kPiece);
    piece = rest_.text.substr(rest_.textAt, end - rest_.textAt);
    rest_.textAt = end;
    if (rest_.textAt == rest_.text.size()) {
      std::string().swap(rest_.text);  // its memory goes with it
      rest_.textAt = 0;
    }
  } else if (rest_.rows) {
    const std::unique_ptr<printing::ListWalk> taken = printing::WalkAgain(rest_.rows, rest_.row);
    printing::ListWalk& walk = *taken;
    WalkEntries(walk, piece, kPiece);
    if (walk.AtEnd()) rest_.rows = nullptr;
    else rest_.row = walk.Row();
  }
  txtRead().AppendText(piece);
  return rest_.textAt < rest_.text.size() || rest_.rows;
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

// Back to the drill that is running; after the drill ended (or when none
// ran) no drill starts: the table of contents comes to the front.
// The close stops what this window was reading, and only that.
void frmRead::cmdExit_Action(platform::PushButton&) {
  if (!printing::BackToRunningDrill()) app::hub::Show();
  Close();
}

}  // namespace ui
