// The kept figures brought up to date with the program's own writes.

#include <map>

#include "bank/chapter_counts.h"
#include "bank/counts.h"
#include "bank/kept.h"
#include "bank/missed_pages.h"
#include "platform/text.h"

namespace bank::figures {

namespace {

// The columns of the questions the figures count by, in this order.
[[maybe_unused]] const bool kQuestionsWatched = (platform::WatchOwnWrites("Questions", {"Chapter", "Remember", "X"}), true);
// The session marks' rows, each alone: the figure of them is their number.
[[maybe_unused]] const bool kMarksWatched = (platform::WatchOwnWrites("Mark", {}), true);

// Tables no figure reads: their writes (the settings row, the numbering of
// rows) leave every figure as it is.
bool ReadByNoFigure(const std::string& table) { return table == "SETTINGS1" || table == "SQLITE_SEQUENCE"; }

// A question's row as the figures count it: its chapter's key (none for
// NULL, which no chapter matches) and its two markers.
struct CountedRow {
  std::optional<std::string> chapter;
  StoredMarker remember, x;
  bool Missed() const { return x.Is('X'); }
};
std::optional<CountedRow> CountedRowOf(const std::vector<platform::StoredCell>& cells) {
  if (cells.size() != 3) return std::nullopt;
  CountedRow r;
  if (cells[0].type != "null") r.chapter = platform::UpperASCII(cells[0].text);
  r.remember = {cells[1].type, cells[1].text};
  r.x = {cells[2].type, cells[2].text};
  return r;
}

// Adds a row to the counts, or takes it away (`n` -1).
void AddRow(ChapterMarkers& m, const CountedRow& r, int n) {
  ChapterMarkers one;
  AddGroup(one, {r.remember, r.x}, 1);
  if (n > 0) return Merge(m, one);
  Add(m.counts, one.counts, -1);
}

bool Sound(const Counts& c) {
  return c.questions >= 0 && c.unanswered >= 0 && c.answered >= 0 && c.correct >= 0 && c.missed >= 0;
}

}  // namespace

bool Kept::Shelf::Adjust(const std::vector<platform::OwnRowWrite>& writes) {
  if (writes.empty()) return true;
  // Work under way starts again: a walk in the index's order, or a count
  // apart, cannot tell which of the rows written it has seen.
  const auto restarted = [](const auto& f) { return f.first->OnWrite() == OnOwnWrite::Restarted; };
  std::erase_if(kept_, restarted);
  std::erase_if(subjectKept_, restarted);
  const bool wholeBankSubject = subject_ == WholeBankShelf();
  std::shared_ptr<const int> size = Find(kBankSize);
  std::shared_ptr<const Counts> whole = Find(kWholeBankCounts);
  std::shared_ptr<const ChapterMarkers> markers =
      wholeBankSubject ? nullptr : FindIn<ChapterMarkers>(subjectKept_, kChapterMarkers);
  std::shared_ptr<const MissedQuestions> missed = FindIn<MissedQuestions>(subjectKept_, kMissed);
  std::shared_ptr<EveryChapter> every = EveryChapterOf(*this);
  // The questions written into the bank less those taken out of it.
  int sizeChange = 0;
  ChapterMarkers newWhole, newMarkers;
  if (whole) newWhole.counts = *whole;
  if (markers) newMarkers = *markers;
  // The counts of chapters counted before the subject, as adjusted so far.
  std::map<std::string, ChapterMarkers> counted;
  const auto countedOf = [&](const std::string& chapter) -> ChapterMarkers* {
    if (auto it = counted.find(chapter); it != counted.end()) return &it->second;
    auto it = perChapter_.find(chapter);
    auto kept = it == perChapter_.end() ? nullptr : FindIn<ChapterMarkers>(it->second, kChapterMarkers);
    return kept ? &counted.emplace(chapter, *kept).first->second : nullptr;
  };
  bool otherTables = false, missedChanged = false;
  std::shared_ptr<const MarkRows> marks = Find(kMarkRows);
  std::optional<MarkRows> newMarks = marks ? std::optional<MarkRows>(*marks) : std::nullopt;
  for (const platform::OwnRowWrite& w : writes) {
    if (w.table == "Mark") {
      if (newMarks) newMarks->rows += (w.after ? 1 : 0) - (w.before ? 1 : 0);
      continue;
    }
    if (w.table != "Questions") {
      otherTables = otherTables || !ReadByNoFigure(w.table);
      continue;
    }
    std::optional<CountedRow> before, after;
    if (w.before && !(before = CountedRowOf(*w.before))) return false;
    if (w.after && !(after = CountedRowOf(*w.after))) return false;
    sizeChange += (after ? 1 : 0) - (before ? 1 : 0);
    const auto ours = [&](const std::optional<CountedRow>& r) {
      return r && (wholeBankSubject || r->chapter == subject_);
    };
    for (const auto& [row, n] : {std::pair{&before, -1}, std::pair{&after, 1}}) {
      if (!*row) continue;
      if (whole) AddRow(newWhole, **row, n);
      if (markers && ours(*row)) AddRow(newMarkers, **row, n);
      if ((*row)->chapter)
        if (ChapterMarkers* m = countedOf(*(*row)->chapter)) AddRow(*m, **row, n);
      // The pass over every chapter counts the rows up to where it got; the
      // rest it counts as they are when it comes to them.
      if (every && every->last && (every->done || w.row <= *every->last) && (*row)->chapter)
        AddRow(every->chapters[*(*row)->chapter], **row, n);
    }
    // The first page of missed questions lists those up to its last one:
    // a question there, or one that is or was missed before it, reads the
    // page again (it is a page of an index).
    if (missed && (missed->questions.size() < size_t(kMissedPage) || w.row <= missed->last) &&
        ((ours(before) && before->Missed()) || (ours(after) && after->Missed())))
      missedChanged = true;
  }
  if ((size && *size + sizeChange < 0) || (newMarks && newMarks->rows < 0) || !Sound(newWhole.counts) || !Sound(newMarkers.counts)) return false;
  if (every)
    for (const auto& [chapter, m] : every->chapters)
      if (!Sound(m.counts)) return false;
  for (const auto& [chapter, m] : counted)
    if (!Sound(m.counts)) return false;
  for (auto& [chapter, m] : counted)
    perChapter_[chapter][&kChapterMarkers] = std::make_shared<const ChapterMarkers>(std::move(m));
  if (size) Put(kBankSize, *size + sizeChange);
  if (newMarks) Put(kMarkRows, *newMarks);
  if (whole) Put(kWholeBankCounts, Finished(newWhole.counts));
  if (markers) subjectKept_[&kChapterMarkers] = std::make_shared<const ChapterMarkers>(std::move(newMarkers));
  if (missedChanged) subjectKept_.erase(&kMissed);
  // Figures of the other tables (the study time, the score history) are
  // read again.
  if (otherTables) {
    const auto readAgain = [](const auto& f) { return f.first->OnWrite() != OnOwnWrite::Adjusted; };
    std::erase_if(kept_, readAgain);
    std::erase_if(subjectKept_, readAgain);
  }
  return true;
}

}  // namespace bank::figures
