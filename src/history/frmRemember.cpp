// The score history's opening and its overview: every chapter with results
// in the chapter table, their averages lowest first with the chart of the
// first ten, the session total, the headlines and the whole-record coaching.
// The rebuild behind "Show Me My Worst Chapters" does the same on a fresh
// connection.

#include "history/frmRemember.h"

#include "app/bank_file.h"
#include "app/hub.h"
#include "app/menubars.h"
#include "app/settings.h"
#include "bank/figures.h"
#include "bank/keys.h"
#include "bank/questions.h"
#include "bank/score_history.h"
#include "bank/statistics.h"
#include "platform/after_paint.h"
#include "platform/folders.h"
#include "platform/idle.h"
#include "platform/seams.h"
#include "platform/speech.h"
#include "platform/text.h"

namespace ui {

class frmRemember& frmRemember() { return platform::Instance<class frmRemember>(); }

namespace {

int64_t Whole(const std::string& text) { return platform::StoredNumber(text); }

// The user's first name, read afresh at every use: it can change meanwhile.
const std::string& Name() { return app::User().name; }

// Two-line titles break with the platform's own line ending.
constexpr const char* kEndOfLine = "\n";

// The overview's two lists emptied and refilled as one change each: the
// rows that come back as they were are not drawn again.
struct RowsRefilled {
  class frmRemember& w;
  explicit RowsRefilled(class frmRemember& window) : w(window) {
    w.List1().HoldRows();
    w.List2().HoldRows();
  }
  ~RowsRefilled() {
    w.List1().ReleaseRows();
    w.List2().ReleaseRows();
  }
};

}  // namespace

void frmRemember::RegisterHandlers() {
  // The bar comes first, so that the frame is sized with it.
  SetMenuBar(&MenuBar3());
  charts::RegisterChartControls();

  On("List1_Change", &frmRemember::List1_Change);
  On("List1_Open", &frmRemember::List1_Open);
  On("cmdExit_Action", &frmRemember::cmdExit_Action);
  On("cmdCalculate_Action", &frmRemember::cmdCalculate_Action);
  On("List2_Open", &frmRemember::List2_Open);
  On("List2_Change", &frmRemember::List2_Change);
  On("List2_CompareRows", &frmRemember::List2_CompareRows);
  On("cmdGraph1_Action", &frmRemember::cmdGraph1_Action);
  On("cmdNext_Action", &frmRemember::cmdNext_Action);
  On("cmdGetChapter_Action", &frmRemember::cmdGetChapter_Action);
  On("cmdErase_Action", &frmRemember::cmdErase_Action);
  On("cmdWorst_Action", &frmRemember::cmdWorst_Action);
  On("cmdClearChapter_Action", &frmRemember::cmdClearChapter_Action);
  On("Seg1_Action", &frmRemember::Seg1_Action);
  On("Seg1_Open", &frmRemember::Seg1_Open);
  On("PushButton1_Action", &frmRemember::PushButton1_Action);
  On("cmdGetStuff_Action", &frmRemember::cmdGetStuff_Action);
  On("Timer100_Action", &frmRemember::Timer100_Action);
  On("cmdTime_Action", &frmRemember::cmdTime_Action);
  On("cmdRead_Action", &frmRemember::cmdRead_Action);
  On("PushButton2_Action", &frmRemember::PushButton2_Action);
  On("cmdChangeName_Action", &frmRemember::cmdChangeName_Action);
  On("txtChangeName_KeyDown", &frmRemember::txtChangeName_KeyDown);
  // No handler for any item of MenuBar3: choosing one does nothing.
}

// ---------------------------------------------------------------- opening

void frmRemember::Event_Open() {
  txtCount3().SetText("");
  SetResizeMode(0);
  txtTitle().SetText("Lowest Scored Chapters For " + Name());
  if (!OpenConnection()) return;

  {
    RowsRefilled refilled(*this);
    ListScoredChapters();
    if (List1().ListCount() > 0) {
      List2().SetSortedColumn(2);
      List2().SetColumnSortDirection(2, 1);
      List2().Sort();
    }
  }
  lblName().SetText("This is a list of the top 10 worst scoring chapters for " + Name());
  if (List1().ListCount() > 0) {
    txtCount().SetText(platform::Str(rm ? rm->RecordCount() : 0));
    cmdGraph1().Push();
    lblGraph().SetText("Lowest Scored Chapters For " + Name());
  } else {
    cmdWorst().SetEnabled(false);
    platform::Speak(Name() +
                        " You have nothing to graph here yet.  Go back to the table of contents window and select a "
                        "chapter to work on.",
                    false);
    lblGraph().SetText("No Results To Graph " + Name());
    platform::MsgBox(Name() +
                     " You have nothing to graph here sport. Go back to the Table Of Contents window and select a "
                     "chapter to work on.");
  }
  txtSeconds().SetText("0");
  txtMinutes().SetText("0");
  txtHours().SetText("0");
  txtK().SetText(bank::kWholeBank);
  // The whole bank's figures, when they must be counted anew (the bank
  // changed since they were read), follow the window's first frame: its
  // headline and the whole record's assessment are completed once they are
  // read.
  const platform::ConnectionPtr hub = app::hub::FiguresBank();
  if (hub && !bank::figures::WholeBankCountsKept(*hub)) return ShowWholeBankWhenRead();
  wholeBankDue_ = false;
  CallTotalResultsAll();
  ShowHeadline();
}

void frmRemember::ShowHeadline() {
  lblTitle().SetText("Study Results For " + Name() + "  -  " + statistics_.scoreAll + "%" + Period(false));
}

// Why this way: docs/speed.md, "The score history's whole-bank figures follow its first frame".
void frmRemember::ShowWholeBankWhenRead() {
  wholeBankDue_ = true;
  statistics_ = bank::figures::Statistics{};
  ShowStatisticsText();
  txtCoach().SetText("");
  lblTitle().SetText("Study Results For " + Name() + Period(false));
  // A piece at a time: one when the first frame is painted, the rest as
  // soon as the event loop is free, input first. False while pieces are
  // left.
  auto piece = [this] {
    // Shown meanwhile (a view or a handler that needed them, or a chapter
    // chosen).
    if (!wholeBankDue_) return true;
    const platform::ConnectionPtr hub = app::hub::FiguresBank();
    if (!bank::IsWholeBankKey(KeyShown()) || !hub) {
      wholeBankDue_ = false;
      return true;
    }
    // A bank that cannot be read shows what it gives.
    if (!bank::figures::WholeBankCountsKept(*hub) && !bank::figures::ReadNextFigureOf(*hub, bank::kWholeBank) &&
        !bank::figures::WholeBankCountsKept(*hub))
      return false;
    CallTotalResultsAll();
    return true;
  };
  platform::AfterFirstPaint(*this, [this, piece] {
    if (!piece()) platform::Soon(*this, piece);
  });
}

// "Show Me My Worst Chapters": the overview again, from scratch.
void frmRemember::cmdWorst_Action(platform::PushButton&) {
  platform::Speak(" ", true);
  txtCount3().SetText("");
  cmdClearChapter().SetEnabled(false);
  {
    RowsRefilled refilled(*this);
    List1().DeleteAllRows();
    List2().DeleteAllRows();
    List2().SetHeading(3, "Sessions");
    List2().SetHeading(2, "Avg. Score");
    txtTitle().SetText("Lowest Scored Chapters For " + Name());
    if (!OpenConnection()) return;

    ListScoredChapters();
    txtCount().SetText(platform::Str(rm ? rm->RecordCount() : 0));
    List2().SetSortedColumn(2);
    List2().SetColumnSortDirection(2, 1);
    List2().Sort();
  }
  cmdGraph1().Push();
  lblGraph().SetText("Lowest Scored Chapters For " + Name());
  wholeBankDue_ = false;
  RefreshContentsStatistics(bank::kWholeBank);
  lblName().SetText("This is a list of the top 10 worst scoring chapters for " + Name());
  lblTitle().SetText("Study Results For " + Name() + Period(false));
  txtK().SetText(bank::kWholeBank);
  CallTotalResultsAll();
  cmdClearChapter().SetEnabled(false);
}

// The window keeps its connection from one refresh to the next, while its
// bank is still there.
bool frmRemember::OpenConnection() {
  if (TQS8D && TQS8D->Connected() && platform::Exists(TQS8D->DatabaseFile())) return true;
  TQS8D = app::OpenBankOrQuit();
  return TQS8D != nullptr;
}

// One row of the chapter table and one of the averages list for every
// chapter whose high score is not "E", in table order. The sessions of all
// chapters are read in one pass, and the fields on screen that the walk sets
// for every chapter (the key and the session total) show only their last texts.
void frmRemember::ListScoredChapters() {
  // Read and kept: each chapter's sessions below are taken from them.
  bank::history::SessionsOfEveryChapter(*TQS8D);
  struct Listing {
    class frmRemember& w;
    explicit Listing(class frmRemember& window) : w(window) {
      w.txtK().HoldDisplay();
      w.txtCount3().HoldDisplay();
    }
    ~Listing() {
      w.txtK().ReleaseDisplay();
      w.txtCount3().ReleaseDisplay();
    }
  } listing(*this);
  rm = TQS8D->SQLSelect("select ID, Chapter, Line from Chapters ORDER BY rowid");
  // The controls the walk fills for every chapter, looked up once.
  platform::ListBox& list1 = List1();
  platform::TextField &e = txtE(), &num = txtNum(), &k = txtK(), &high = txtHighScore();
  platform::PushButton& calculate = cmdCalculate();
  int64_t listed = 0;
  for (; rm && !rm->AtEnd(); rm->MoveNext()) {
    e.SetText(rm->Field("Line"));
    if (platform::EqualsIgnoreCase(e.Text(), bank::kNoResult)) continue;
    num.SetText(platform::Str(++listed));
    list1.AddRow(rm->Field("Chapter"));
    const int row = list1.LastIndex();
    k.SetText(rm->Field("Chapter"));
    high.SetText(platform::StoredFigure(rm->Field("Line")));
    list1.SetCell(row, 2, high.Text());
    // A chapter whose sessions cannot be read shows no figure rather than
    // one that would pass for its own.
    const std::shared_ptr<const bank::history::ChapterSessions> sessions = SessionsOfKey();
    if (!sessions) continue;
    ShowFigures(row, bank::history::FiguresOf(*sessions), bank::history::kBands.size());
    GetTotalSessionNumber();
    calculate.Push();
  }
}

// The statistics for a key ("All" or a chapter), computed as the table of
// contents computes them, with the chapter's own study time; the table of
// contents keeps its own selection. They are read through the table of
// contents' connection, whose kept figures they share.
void frmRemember::RefreshContentsStatistics(const std::string& key) {
  const platform::ConnectionPtr bank = app::hub::FiguresBank();
  statistics_ = bank ? bank::figures::StatisticsOf(*bank, key) : bank::figures::Statistics{};
  ShowStatisticsText();
  // The opening's headline waited for these.
  if (wholeBankDue_ && bank::IsWholeBankKey(key)) {
    wholeBankDue_ = false;
    ShowHeadline();
  }
}

// The statistics text in its place, shown only in the "View Statistics" view.
void frmRemember::ShowStatisticsText() {
  staCount().SetText(statistics_.text);
  PlaceAt(staCount(), 726, 391);
  staCount().SetVisible(Seg1().Selected() == 2);
}

// The second line of a headline: from the first recorded session (of the
// whole record, or of the chapter in txtK) to today. Without any session
// there is no period to tell, and the headline keeps its first line only.
std::string frmRemember::Period(bool ofChapter) {
  std::string date;
  if (ofChapter) {
    const std::shared_ptr<const bank::history::ChapterSessions> r = SessionsOfKey();
    if (!r || r->newest.empty()) return "";
    date = r->firstDate;
  } else {
    // Only the first session is read.
    platform::RecordSetPtr first = TQS8D->SQLSelect("select * from Remember ORDER BY rowid LIMIT 1");
    if (!first || first->AtEnd()) return "";
    date = first->Field("Date");
  }
  return std::string(kEndOfLine) + " Between " + date + " And " + platform::Now().ShortDate();
}

void frmRemember::GetTotalSessionNumber() {
  txtCount3().SetText(platform::Str(Whole(txtCount3().Text()) + Whole(txtCount2().Text())));
}

// A chapter's sessions, the newest (number 1) last.
void frmRemember::CallSort() {
  List2().SetSortedColumn(0);
  List2().SetColumnSortDirection(0, -1);
  List2().Sort();
}

// ---------------------------------------------------------------- lists and exit

void frmRemember::List1_Open(platform::ListBox& list) {
  list.SetColumnWidths("390");
  for (int c = 1; c <= 11; ++c) list.SetColumnAlignment(c, 3);
}

void frmRemember::List2_Open(platform::ListBox& list) {
  list.SetColumnWidths("30, 420");
  for (int c : {0, 2, 3}) list.SetColumnAlignment(c, 3);
}

// Closes, which stops what this window was reading (and only that); the
// table of contents is left as it is.
void frmRemember::cmdExit_Action(platform::PushButton&) { Close(); }

// ---------------------------------------------------------------- study clock

void frmRemember::Timer100_Action(platform::Timer&) { cmdTime().Push(); }

// One second more. Both carries test for exactly 60, so a field that already
// holds more than 60 never wraps.
void frmRemember::cmdTime_Action(platform::PushButton&) {
  int64_t s = Whole(txtSeconds().Text()), m = Whole(txtMinutes().Text()), h = Whole(txtHours().Text());
  txtSeconds().SetText(platform::Str(++s));
  if (s == 60) {
    txtSeconds().SetText("0");
    txtMinutes().SetText(platform::Str(++m));
  }
  if (m == 60) {
    txtMinutes().SetText("0");
    txtHours().SetText(platform::Str(++h));
  }
}

// ---------------------------------------------------------------- menu items

platform::MenuItem& frmRemember::OptionsMenu() { return MenuBar3()["OptionsMenu"]; }
platform::MenuItem& frmRemember::mnuChangeName() { return MenuBar3()["mnuChangeName"]; }
platform::MenuItem& frmRemember::UntitledSeparator() { return MenuBar3()["UntitledSeparator"]; }
platform::MenuItem& frmRemember::mnuClearStudyChapter() { return MenuBar3()["mnuClearStudyChapter"]; }
platform::MenuItem& frmRemember::mnuClearAllRemember() { return MenuBar3()["mnuClearAllRemember"]; }

}  // namespace ui
