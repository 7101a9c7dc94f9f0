#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"

// The question window's services to the other windows: the display of the
// current question. The selection services (FindNew, CallRandomChapter ...)
// are in frmMain_selection*.cpp, the appearance's in frmMain_appearance.cpp.

namespace ui {

// Copies the current row of the list, and the session mark of the Mark
// cursor's row, into the window's fields. Without a current row (an empty
// list, or a walk past an end) the fields come out empty.
void frmMain::UpdateDisplay() {
  auto field = [this](const char* column) { return rs ? rs->Field(column) : std::string(); };
  txtQuestion().SetText(field("Question"));
  txtA().SetText(field("A"));
  txtB().SetText(field("B"));
  txtC().SetText(field("C"));
  txtD().SetText(field("D"));
  txtAnswer().SetText(field("Answer"));
  txtChapter().SetText(field("Chapter"));
  txtQNUM().SetText(field("QNUM"));
  txtCall().SetText(field("Call"));
  txtLevel().SetText(field("FF"));
  txtNotes().SetText(field("Memo"));
  txtX().SetText(field("X"));
  txtElephant().SetText(field("Elephant"));
  txtE().SetText(field("E"));
  txtSnoop().SetText(field("Snoop"));
  txtRemember().SetText(field("Remember"));
  txtTeach().SetText(field("Teach"));
  txtImage().SetText(field("Picture"));
  txtVideo().SetText(field("Video"));
  txtCount().SetText(platform::Format(rs ? rs->RecordCount() : 0, "0"));
  CallFonts();
  if (wq && !wq->BOF() && !wq->AtEnd()) {
    lblX().SetText(wq->Field("XX"));
    txtKey().SetText(wq->Field("ID"));
  } else {
    // A position beyond the Mark table keeps its session mark in the window.
    const int position = int(platform::ToInteger(platform::Val(txtSet().Text())));
    lblX().SetText(marksBeyondTable_.count(position) ? "X" : "");
    txtKey().SetText("");
  }
  // A saved list brings its stored results with its first display only.
  if (drill::Is(txtCloneTell().Text(), "Clone")) {
    txtCorrect().SetText(field("Right"));
    txtIncorrect().SetText(field("Wrong"));
    txtScore().SetText(field("Score"));
    txtLastClone().SetText(field("MarkLast"));
  }
  txtCloneTell().SetText("");
  GetLights();
  DraftShowsStored();
}

}  // namespace ui
