// High scores, study time and the last-session summary as the bank holds
// them: what the opening, the chapter choice and the end of a session read.

#include "contents/frmContents.h"

#include "app/bank_file.h"
#include "app/settings.h"
#include "bank/last_session.h"
#include "bank/questions.h"
#include "bank/study_time.h"
#include "platform/text.h"

namespace ui {

// The chapter's row, matched without regard to case; names that differ only
// in case are used through the first row. The record set has no current row
// when nothing matches ("All" names no chapter).
platform::RecordSetPtr frmContents::SelectChapterRow(const std::string& name) {
  if (!TQS8D) return rs = nullptr;  // the bank did not open
  return rs = bank::ChapterRow(TQS8D, name);
}

void frmContents::GetLastScore() {
  SelectChapterRow(txtK().Text());
  txtLastScore().SetText(rs ? platform::StoredFigure(rs->Field("Line")) : "");
  txtMinutes().SetText(rs ? platform::StoredFigure(rs->Field("Minutes")) : "");
  txtHours().SetText(rs ? platform::StoredFigure(rs->Field("Hours")) : "");
  bool hasScore = !txtLastScore().Text().empty();
  lblScore().SetText(hasScore ? "High Score -->" : "");
  lblPercent().SetVisible(hasScore);
}

void frmContents::ShowNewHighScore() { lblScore().SetText("New High Score --> "); }

// The study time of all chapters. Each row's values pass through the session
// fields, which nothing reads again before the next session's end writes them.
void frmContents::GetTotalTime() {
  txtNewMinutes().SetText("");
  txtNewHours().SetText("");
  const bank::figures::StudyTime t = TQS8D ? bank::figures::StudyTimeOfBank(*TQS8D) : bank::figures::StudyTime{};
  // The fields end as the walk over the chapters leaves them: the last
  // chapter's time, and the totals as of the last chapter with one.
  txtNewMinutes().SetText(t.lastMinutes);
  txtNewHours().SetText(t.lastHours);
  txtTotalMinutes().SetText(t.minutes);
  txtTotalHours().SetText(t.hours);
}

// The last session from the settings row. Its chapter is not made the
// selection here: the roads that want it selected pass it to Select.
void frmContents::GetScore() {
  ShowLastSession();
  platform::RecordSetPtr s = TQS8D ? TQS8D->SQLSelect("select skin, First, User from Settings1") : nullptr;
  if (s) s->MoveFirst();
  auto field = [&](const char* name) { return s ? s->Field(name) : std::string(); };
  app::User().skin = field("skin");
  app::User().user = field("First") + " " + field("User");
  txtSkin().SetText(app::User().skin);
  txtUser().SetText(app::User().user);
}

void frmContents::ShowLastSession() {
  const bank::LastSession last = (TQS8D ? bank::ReadLastSession(*TQS8D) : std::nullopt).value_or(bank::LastSession{});
  // The last session's figures, as every stored number is read.
  txtCorrect().SetText(platform::StoredFigure(last.correct));
  txtIncorrect().SetText(platform::StoredFigure(last.incorrect));
  txtScore().SetText(platform::StoredFigure(last.score));
  txtCount().SetText(platform::StoredFigure(last.count));
  txtQNUMLook().SetText(platform::StoredFigure(last.shown));
  txtChapterLook().SetText(last.chapter);
  txtTime().SetText(last.stopwatch);
  txtDate().SetText(last.date);
  txtTime2().SetText(last.time);

  // Captions and values line beside line; "Last Question Answered -" stands
  // beside the number of questions answered.
  const char* captions[] = {"Last Chapter Accessed -",
                            "Date Of Access -",
                            "Time Of Access -",
                            "Time Duration -",
                            "Number Of Questions Answered Correctly -",
                            "Number Of Questions Answered Incorrectly -",
                            "Score -",
                            "Last Question Answered -"};
  std::string left;
  for (const char* c : captions) left += std::string(c) + "\r";
  staScores().SetText(left);
  const std::string values[] = {txtChapterLook().Text(), txtDate().Text(),      txtTime2().Text(),
                                txtTime().Text(),        txtCorrect().Text(),   txtIncorrect().Text(),
                                txtScore().Text() + "%", txtCount().Text()};
  std::string right;
  for (const std::string& v : values) right += v + "\r";
  staScores2().SetText(right);
}

}  // namespace ui
