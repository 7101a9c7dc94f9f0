/*
 * Reads study time from the Chapters rows, either one chapter's as stored or the sum over all of
 * them, and keeps both until the bank changes. A failed read gives null for a chapter but empty
 * fields for the bank's total.
 */
#include "bank/study_time.h"

#include <cstdint>
#include <optional>

#include "bank/questions.h"
#include "bank/kept.h"
#include "platform/text.h"

namespace bank::figures {

namespace {

constexpr BankFigure<StudyTime> kStudyTime{"study time", OnOwnWrite::ReadAgain};
constexpr SubjectFigure<ChapterTime> kChapterTime{"chapter's study time", OnOwnWrite::ReadAgain};

std::optional<ChapterTime> ReadChapterTime(platform::Connection& db, const std::string& upper) {
  platform::RecordSetPtr rs = bank::ChapterRow(db, upper);
  if (!rs) return std::nullopt;
  return ChapterTime{platform::StoredFigure(rs->Field("Hours")), platform::StoredFigure(rs->Field("Minutes"))};
}

// Stored times are decimal text; empty or no number counts 0. Clamped when
// read, so that sums of them cannot overflow, whatever a damaged bank holds.
std::optional<StudyTime> ReadStudyTime(platform::Connection& db) {
  // The order matters: the last row read supplies lastHours and lastMinutes.
  platform::RecordSetPtr chapters = db.SQLSelect("SELECT Minutes, Hours FROM Chapters ORDER BY rowid");
  if (!chapters) return std::nullopt;
  StudyTime t;
  int64_t m = 0, h = 0;
  bool counted = false;
  for (; !chapters->AtEnd(); chapters->MoveNext()) {
    t.lastMinutes = chapters->Field("Minutes");
    t.lastHours = chapters->Field("Hours");
    // A row with empty minutes adds nothing to the sum, its hours included, but has already set
    // the last chapter's time above.
    if (t.lastMinutes.empty()) continue;
    m += platform::StoredNumber(t.lastMinutes);
    h += platform::StoredNumber(t.lastHours);
    // Carrying at each row keeps the running minutes below 60 for ordinary times: 1 h 45 and 2 h
    // 30 make 75 minutes, so 4 h 15.
    if (m >= 60) {
      m -= 60;
      ++h;
    }
    counted = true;
  }
  // Without any counted row both sums stay empty, not "0".
  if (counted) {
    t.minutes = platform::Format(double(m), "0");
    t.hours = platform::Format(double(h), "0");
  }
  return t;
}

}  // namespace

StudyTime StudyTimeOfBank(platform::Connection& db) {
  auto t = KeptFigures().Of(db).Get(kStudyTime, [&] { return ReadStudyTime(db); });
  return t ? *t : StudyTime{};
}

std::shared_ptr<const ChapterTime> StudyTimeOfChapter(platform::Connection& db, const std::string& upper) {
  return KeptFigures().Of(db).GetOf(upper, kChapterTime, [&] { return ReadChapterTime(db, upper); });
}

}  // namespace bank::figures
