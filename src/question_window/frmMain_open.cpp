// Opening the question window on the table of contents' chapter, the offer
// to add questions to an empty chapter, and the window's hand-over of the
// random test's count.

#include <algorithm>
#include <vector>

#include "app/bank_file.h"
#include "app/hub.h"
#include "app/settings.h"
#include "bank/figures.h"
#include "platform/read_ahead.h"
#include "platform/seams.h"
#include "platform/text.h"
#include "question_window/drill.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"

namespace ui {

using namespace drill;

frmMain::~frmMain() {
  // A window released without Close (the program's end) must not stay installed.
  if (app::GetRandomTestHost() == this) app::SetRandomTestHost(nullptr);
  platform::ClearBeforeQuit(this);
  drill::Session::Current().Release(*this);
}

// Every road that closes the window ends the session it holds, once.
void frmMain::Event_Close() {
  EndSession();
  if (app::GetRandomTestHost() == this) app::SetRandomTestHost(nullptr);
  platform::ClearBeforeQuit(this);
}

// A drill starts when the window is shown: the stopwatch and the study timer
// start from zero then, never while the window was built hidden to report,
// and the session starts under the list's key when the list has a question
// to drill.
void frmMain::Event_Shown() {
  if (drill::Session::Current().HeldBy(*this)) return;
  RestartStopWatch();
  const platform::DateTime now = platform::Now();
  lblDate().SetText(now.LongDate());
  lblTime().SetText(now.LongTime());
  for (platform::TextField* f : {&txtSeconds(), &txtMinutes(), &txtHours()}) f->SetText("0");
  studyStart_ = double(platform::Microseconds()) / 1000000.0;
  if (HasQuestions()) drill::Session::Current().Start(sessionKey_, *this);
}

// Every session counts its own duration, also one that starts in a window
// already open (another chapter, Resume, a saved list, a random test ...).
// Why this way: docs/reliability.md, "Each session stores its own duration".
void frmMain::SessionStarted() { RestartStopWatch(); }

std::string frmMain::StopwatchReading() {
  if (Timer1().Mode() != 0) UpdateStopWatch();
  return txtTimer2().Text();
}

// Resume finds the question by its number in the bank for "All".
std::string frmMain::QuestionNumberShown() {
  return bank::IsWholeBankKey(drill::Session::Current().Key()) ? txtCall().Text() : txtQNUM().Text();
}

void frmMain::ShowSessionCounts() {
  const drill::Session& s = drill::Session::Current();
  if (!s.HeldBy(*this)) return;
  txtCorrect().SetText(platform::Format(double(s.Right()), "0"));
  txtIncorrect().SetText(platform::Format(double(s.Wrong()), "0"));
  txtCount1().SetText(platform::Format(double(s.Answered()), "0"));
  txtScore().SetText(platform::Format(double(s.Score()), "0"));
}

void frmMain::Event_Open() {
  app::SetRandomTestHost(this);

  SetResizeMode(0);
  if (app::User().Maximized()) Maximize();
  else Restore();
  // The swatch only holds the text colour; the player takes its movie's size later.
  recTextColor().SetHeight(0);
  recTextColor().SetWidth(0);
  mov1().SetWidth(0);
  mov1().SetHeight(0);

  TQS8D = app::OpenBankOrQuit();
  if (!TQS8D) return;

  cmdTransfer().SetVisible(true);

  txtSkin().SetText(app::User().skin);
  GetColors();

  // The chapter list, behind its placeholder row, which stays selected.
  // It reads a record set of its own: the question list is the drill's place.
  if (platform::RecordSetPtr rows = TQS8D->SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid")) {
    std::vector<std::string> chapters;
    for (rows->MoveFirst(); !rows->AtEnd(); rows->MoveNext()) chapters.push_back(rows->Field("Chapter"));
    cmb1().AddRows(chapters);
  }

  // The stopwatch stands at zero; it starts when the window is shown.
  cmdReset().Push();
  elapsedTime = 0;
  txtTimer2().SetText("00:00");

  const platform::DateTime now = platform::Now();
  lblDate().SetText(now.LongDate());
  lblTime().SetText(now.LongTime());
  ApplyRenumberItems();

  // Only the bank's size is shown: the kept figure, never the bank loaded.
  ShowBankSize();

  // A session starts with no position answered: marks left by a window that
  // closed without its session end (the program quit, a drill refused, a
  // memory reset) would make the first answers count nothing. The new list
  // clears them. The whole bank is read page by page as the drill reaches it,
  // like the session marks: an opening costs its first page, not the bank.
  // The whole bank's key in any case or spacing is the whole bank's: every
  // road refuses a chapter of that name before it opens a window.
  const std::string launched = app::hub::QuestionWindowKey();
  const std::string key = bank::IsWholeBankKey(launched) ? std::string(kAll) : launched;
  LoadDrillList(ChapterList(key), key);
  // The chapter's other rows are read ahead on a thread of their own: a walk
  // over the list (Review, a printed test, the session's marks) then finds
  // them in the system's file cache instead of waiting for the disk, row
  // after row, on a bank not read since the machine started. The whole bank
  // is not: that would be the whole file.
  if (key != kAll)
    platform::ReadAhead(app::BankPath(), {{}, {{kChapterQuery, {platform::UpperASCII(key)}}}});

  // The menu bar outlives the window: a window closed while unlocked must not
  // leave the next one without a way to unlock.
  ApplyControlStates(control_states::Opens());
  cmdTeach2().SetVisible(!draft_.loaded.teach.empty());
  for (platform::TextField* f : {&txtCount1(), &txtCorrect(), &txtIncorrect(), &txtScore()}) f->SetText("0");

  // The display above has just read the settings row into rs2 and applied
  // its typeface, size and colour (CallFonts); the answer mode comes from it.
  // The answer mode: the Options menu lists every mode but the one in force.
  // The bar outlives the window, so a mode outside the list shows all four.
  txtOption().SetText(rs2 ? rs2->Field("state") : "");
  ApplyControlStates(control_states::AnswerMode(txtOption().Text()), true);

  // An empty list: the window becomes the editor of the chapter's first question.
  if (!rs || rs->RecordCount() == 0) {
    txtChapter().SetText(txtK().Text());
    txtQuestion().SetFocus();
    for (platform::TextField* f : editing::EditableFields(*this)) f->SetReadOnly(false);
    ApplyControlStates(control_states::OpensOnEmptyChapter());
    SetEditorMode(EditorMode::Unlocked);
    cmdNew().Push();
    Timer8().SetMode(1);
  }

  ShowChoicesForMode();
  // The review of a chapter is offered only when the window did not open on all chapters.
  const bool single = !bank::IsWholeBankKey(key);
  bar3().SetVisible(single);
  OptionsReviewMode().SetVisible(single);
  recTextColor().SetVisible(false);
  recTextColor().SetEnabled(false);
  cmdOk().Push();
  for (platform::TextField* f : {&txtSeconds(), &txtMinutes(), &txtHours()}) f->SetText("0");
  studyStart_ = double(platform::Microseconds()) / 1000000.0;
  GetLights();
  // The program may end while the session runs (the table of contents' Exit
  // or Quit, its last window closed): the session is stored first, as Exit
  // stores it. A window never shown holds no session. Typing in the editor
  // is asked about first, as on every other way out of the question. A
  // session the bank refuses is kept beside the bank for the next start;
  // only where that cannot be written either is the user asked whether to
  // give it up or stay on it.
  platform::SetBeforeQuit(
      this, [this] { EndSession(drill::IfRefused::BesideTheBank); }, [this] { return DraftMayLeave(); },
      [this] {
        EndSession(drill::IfRefused::BesideTheBank);
        return !drill::Session::Current().HeldBy(*this);
      });
}

// The offer concerns the empty chapter the window opened on: a drill that
// has loaded questions since then is not closed by it.
void frmMain::Timer8_Action(platform::Timer&) {
  if (rs && rs->RecordCount() > 0) return;
  if (platform::AskYesNo("There are no questions in Chapter " + txtK().Text() + ", would you like to add some?")) return;
  app::hub::Show();
  Close();
}

// The typeface, size and colour held in txtFont, txtFontSize and the swatch,
// on the fields the column table gives them to (the question, the four
// choices and the notes).
// Every question shown applies them again; fields that already have them are
// left alone, since setting a font lays a text area out anew.
void frmMain::ApplyTypeface() {
  const std::vector<platform::TextField*> fields = editing::FieldsFor(*this, bank::kTypeface);
  const std::string font = txtFont().Text();
  const double size = platform::Val(txtFontSize().Text());
  const platform::Color color = recTextColor().FillColor();
  const bool applied = std::all_of(fields.begin(), fields.end(), [&](platform::TextField* f) {
    return f->TextFont() == font && f->TextSize() == size && f->TextColor() == color;
  });
  if (applied) return;
  for (platform::TextField* f : fields) f->SetTextFont(font);
  for (platform::TextField* f : fields) f->SetTextSize(size);
  for (platform::TextField* f : fields) f->SetTextColor(color);
}

// Renumbering the whole bank is offered for all chapters, question numbers for one.
void frmMain::ApplyRenumberItems() {
  const bool all = bank::IsWholeBankKey(txtK().Text());
  RenumberDatabase().SetVisible(all);
  RenumberDatabase().SetEnabled(all);
  RenumberQuestions().SetVisible(!all);
  RenumberQuestions().SetEnabled(!all);
}

void frmMain::ShowAllChoices() {
  for (platform::TextField* f : {static_cast<platform::TextField*>(&txtA()), static_cast<platform::TextField*>(&txtB()),
                                 static_cast<platform::TextField*>(&txtC()), static_cast<platform::TextField*>(&txtD())})
    f->SetVisible(true);
}

// The number-entry dialog hands over a random test's size here.
void frmMain::SetInput(const std::string& count) { txtInput().SetText(count); }

// The rows after the placeholder are the chapters as the bank holds them now;
// the placeholder shows, as when the window opened, so that choosing any
// chapter (the one drilled included) is a change.
void frmMain::ListChaptersAgain() {
  platform::RecordSetPtr chapters = TQS8D ? TQS8D->SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid") : nullptr;
  if (!chapters || cmb1().ListCount() == 0) return;
  std::vector<std::string> names;
  for (chapters->MoveFirst(); !chapters->AtEnd(); chapters->MoveNext()) names.push_back(chapters->Field("Chapter"));
  for (int row = cmb1().ListCount() - 1; row > 0; --row) cmb1().RemoveRow(row);
  cmb1().AddRows(names);
  cmb1().SetText(cmb1().List(0));
}

void frmMain::ShowBankSize() {
  const std::optional<int> size = TQS8D ? bank::figures::QuestionsOf(*TQS8D, kAll) : std::nullopt;
  txtSqlCall().SetText(platform::Format(size ? double(*size) : 0, "0"));
}

}  // namespace ui
