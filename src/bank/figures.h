#pragma once
// The figures the windows show of the question bank: a chapter's counts and
// missed questions, the whole bank's, the study time, and the statistics text
// composed from them. Plain functions over a connection, knowing no window;
// the windows only show what they return.
//
// What they read is kept in one cache until the bank changes: the figures of
// the chapter (or of "All") last asked for, and the bank's size, the whole
// bank's counts and the study time whatever is asked, cost no query again
// while nothing was written. The program's own writes (answers, marks, a
// session's end, the editor's stores), through any of its connections,
// adjust the counts they change instead (platform/own_writes.h); any other
// change of the bank lets go of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/change_stamp.h"
#include "platform/connection.h"
#include "platform/own_writes.h"
#include "platform/read_ahead.h"

namespace bank::figures {

// ---------------------------------------------------------------- the cache

// Figures read from the bank, each under a name, kept while the bank is as it
// was when they were read: the whole bank's (its size, its counts, its study
// time), and those of one subject, the last one asked for (a chapter, or
// "All": its first page of missed questions). Each
// connection keeps its own shelf, since a connection's change stamp tells
// only what happened since it was taken on that connection; a window's
// connection keeps its figures while the window lives, whatever other
// windows read meanwhile.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
class Kept {
 public:
  class Shelf {
   public:
    // The figure kept under `name`; read by `read` (which returns an
    // optional of it, empty when the bank could not be read) when none is.
    // What could not be read is not kept: it is tried again at the next call.
    template <class T, class Read>
    std::shared_ptr<const T> Get(const std::string& name, Read read) {
      return GetIn<T>(kept_, name, read);
    }
    template <class T>
    std::shared_ptr<const T> Find(const std::string& name) const {
      return FindIn<T>(kept_, name);
    }
    // Keeps `value` under `name` in place of what was kept (work counted in
    // pieces keeps how far it got).
    template <class T>
    void Put(const std::string& name, T value) {
      kept_[name] = std::make_shared<const T>(std::move(value));
    }

    // The same for a figure of `subject` (a chapter's name in ASCII upper
    // case, or "ALL"): another subject's figures are let go of, but for a
    // chapter's counts (kChapterCounts), which stay kept for the chapter
    // and are adjusted by the program's own writes as the subject's are: a
    // click on a chapter counted before counts nothing again.
    template <class T, class Read>
    std::shared_ptr<const T> GetOf(const std::string& subject, const std::string& name, Read read) {
      Choose(subject);
      return GetIn<T>(subjectKept_, name, read);
    }
    template <class T>
    std::shared_ptr<const T> FindOf(const std::string& subject, const std::string& name) const {
      if (subject == subject_) return FindIn<T>(subjectKept_, name);
      return name == kChapterCounts ? FindIn<T>(chapterCounts_, subject) : nullptr;
    }

    // Keeps `value` under `name` for `subject` in place of what was kept
    // (work counted in pieces keeps how far it got).
    template <class T>
    void PutOf(const std::string& subject, const std::string& name, T value) {
      Choose(subject);
      subjectKept_[name] = std::make_shared<const T>(std::move(value));
    }

    // The name of a chapter's counts among its figures.
    static constexpr const char* kChapterCounts = "markers";

   private:
    friend class Kept;
    using Figures = std::unordered_map<std::string, std::shared_ptr<const void>>;
    template <class T>
    static std::shared_ptr<const T> FindIn(const Figures& figures, const std::string& name) {
      auto it = figures.find(name);
      return it == figures.end() ? nullptr : std::static_pointer_cast<const T>(it->second);
    }
    template <class T, class Read>
    static std::shared_ptr<const T> GetIn(Figures& figures, const std::string& name, Read& read) {
      if (auto kept = FindIn<T>(figures, name)) return kept;
      std::optional<T> value = read();
      if (!value) return nullptr;
      auto shared = std::make_shared<const T>(std::move(*value));
      figures[name] = shared;
      return shared;
    }
    void Clear() {
      kept_.clear();
      subjectKept_.clear();
      subject_.clear();
      chapterCounts_.clear();
    }
    // Makes `subject` the one whose figures are kept: the counts of the
    // chapter let go of are kept apart, and those of the chosen one, when
    // kept, come back.
    void Choose(const std::string& subject) {
      if (subject == subject_) return;
      if (auto it = subjectKept_.find(kChapterCounts); it != subjectKept_.end() && !subject_.empty())
        chapterCounts_[subject_] = it->second;
      subjectKept_.clear();
      subject_ = subject;
      if (auto it = chapterCounts_.find(subject_); it != chapterCounts_.end()) {
        subjectKept_[kChapterCounts] = std::move(it->second);
        chapterCounts_.erase(it);
      }
    }
    // Brings the figures up to date with the program's own writes since they
    // were read; false when they cannot be (then they are let go of).
    bool Adjust(const std::vector<platform::OwnRowWrite>& writes);
    // Since the stamp was taken: the figures kept, adjusted by the program's
    // own writes where only those changed the bank, or let go of.
    void FollowChanges(const platform::Connection& db);

    std::weak_ptr<const platform::Connection> connection_;
    platform::ChangeStamp stamp_;
    platform::OwnWritesMark mark_;
    uint64_t used_ = 0;
    Figures kept_;
    std::string subject_;
    Figures subjectKept_;
    // The counts of the chapters counted before the subject, by chapter.
    Figures chapterCounts_;
  };

  // The figures read through `db`, emptied first when the bank may have
  // changed since they were last asked for (a new connection, or one opened
  // again, has none). The stamp is taken before the figures are read, so
  // that a write while they are read shows as a change at the next call.
  Shelf& Of(const platform::Connection& db);

  // A figure kept on any window's shelf whose connection saw no change of
  // the bank since it was read (each shelf asked as Of asks it): what one
  // window counted, another takes while the bank is unchanged.
  template <class T>
  std::shared_ptr<const T> FindUnchanged(const std::string& name) {
    for (Shelf* shelf : UnchangedShelves())
      if (auto kept = shelf->Find<T>(name)) return kept;
    return nullptr;
  }
  // Keeps `value` under `name` on every shelf whose connection saw no change
  // of the bank since it was read, as `db`'s connection sees it now: a
  // figure a window counts outlives the window on the others' shelves.
  template <class T>
  void PutUnchanged(const platform::Connection& db, const std::string& name, const T& value) {
    Of(db).Put(name, value);
    for (Shelf* shelf : UnchangedShelves()) shelf->Put(name, value);
  }
  template <class T>
  std::shared_ptr<const T> FindOfUnchanged(const std::string& subject, const std::string& name) {
    for (Shelf* shelf : UnchangedShelves())
      if (auto kept = shelf->FindOf<T>(subject, name)) return kept;
    return nullptr;
  }

 private:
  // A few windows' connections at a time; the one asked least recently goes
  // when another comes.
  static constexpr size_t kShelves = 4;
  std::vector<Shelf*> UnchangedShelves();
  std::vector<std::unique_ptr<Shelf>> shelves_;
  uint64_t asked_ = 0;
};

// The program's one cache of figures.
Kept& KeptFigures();

// ---------------------------------------------------------------- counts

// A chapter's questions, or the whole bank's. A question counts as correctly
// answered when it is answered and not missed.
struct Counts {
  int questions = 0;  // of the chapter; of the bank for "All"
  int unanswered = 0, answered = 0, correct = 0, missed = 0;
  int bankQuestions = 0;  // the bank's size
};

// Missed questions (X marked), in table order, as the lists show them.
struct MissedQuestions {
  std::vector<std::string> questions;
  std::vector<std::string> ids;  // each question's ID, beside its text: a list row opens its own question
  std::vector<int64_t> rows;     // and its row (rowid), which the ID checks: a bank may share an ID
  int64_t last = 0;  // the place (rowid) of the last one, for the next page
};

// The whole bank's missed questions run to tens of thousands, a large
// chapter's to thousands: they are read a page at a time, as the user
// scrolls to them. A page fills the list about three times over: each
// question listed is a row of the table read, where it lies, and the first
// page is read before the window's first frame.
constexpr int kMissedPage = 25;

// On a bank without the program's counting indexes the figures are counted
// in one pass over the table, in pieces of this many rows each (a few
// milliseconds, however large the bank and wherever its rowids lie).
constexpr int kRowsPerPiece = 2'000;

// With the program's indexes a figure ahead of the user is read in pieces of
// at most this many index entries each (a few milliseconds on a loaded
// machine, at any bank size).
constexpr int kEntriesPerPiece = 12'500;
// The bank's size alone is a count of an index's entries that SQLite takes
// from its pages without reading each entry, several times as fast as a
// walk: a window the user waits for counts it at once when the table's
// rowids span at most this many (a few milliseconds).
constexpr int64_t kEntriesCountedAtOnce = 250'000;
// A window opening reads the figures left a piece at a time for at most
// this long before its first frame; the rest follow it.
constexpr int kFirstFrameMs = 5;

struct Figures {
  Counts counts;
  // The first page of the chapter's missed questions, or of the whole
  // bank's for "All". Null when they were only counted.
  std::shared_ptr<const MissedQuestions> missed;
};

// The figures of a chapter (its name in any case) or of the whole bank for
// "All"; the missed questions read only when `listMissed`, counted
// otherwise. Nullopt when the bank could not be read.
std::optional<Figures> FiguresOf(platform::Connection& db, const std::string& key, bool listMissed);

// The next of the figures FiguresOf(db, key, true) reads that is not kept
// yet, read and kept a piece at a time (at most kEntriesPerPiece entries of
// an index, or kRowsPerPiece rows of the table, at any bank size), so that
// work done ahead of the user can let input in between them. True when none is left to read (or one
// could not be read, which FiguresOf then tries again). A window the user
// waits for (`waited`) takes the bank's size in one count when the table's
// rowids span at most kEntriesCountedAtOnce: one piece in place of several.
bool ReadNextFigureOf(platform::Connection& db, const std::string& key, bool waited = false);

// On a bank whose rowids span more than kEntriesCountedAtOnce (two million
// questions), the bank's size is walked in pieces after a window's first
// frame, and the figures a Launch clicked at once waits for came some 70 ms
// after it. It is counted apart as well from the moment it is first wanted
// (the splash's opening, a walk's first piece): on a connection and a thread
// of their own (platform::CountApart), where SQLite counts a whole index
// from its pages, several times as fast as a walk, while the program's
// thread goes on with its own walk. The count is kept as the bank's size
// only when the connection saw no change of the bank from before it began
// until it came. Nothing on a bank counted at once, or without the markers'
// index (its size is a pass over the table there).
// Why this way: docs/speed.md, "The bank's size counted apart on a bank of millions".
void CountBankSizeApart(platform::Connection& db);

// The statements that read the pages FiguresOf(db, key, true) reads first
// (the bank's size, the counts and the first missed questions of a chapter
// or of the whole bank), for reading them ahead on a cold start
// (platform::ReadAhead). None on a bank without the program's indexes, where
// they would read the whole file.
platform::PagesAhead PagesOfFiguresOf(platform::Connection& db, const std::string& key);

// Whether FiguresOf(db, key, true) would read all the bank's rows for a
// figure it does not keep yet: a bank without the program's indexes, where
// each figure is a pass over the whole table.
bool ReadsEveryRow(platform::Connection& db, const std::string& key);

// The number of questions of a chapter (its name in any case), or of the
// whole bank for "All": the figure the statistics keep, taken from whichever
// window's connection kept it while the bank is unchanged, and counted
// through `db` otherwise. So a list loaded, a chapter chosen, a deletion or
// a transfer counts the bank at most once per change of it. Nullopt when the
// bank could not be read.
// Why this way: docs/speed.md, "Statistics kept until the bank changes".
std::optional<int> QuestionsOf(platform::Connection& db, const std::string& key);

// The number of rows of the session marks' table, at most `upTo`: counted
// only that far, and once a count has found the table's end, kept as the
// figures are (adjusted by the program's own writes), so that a list of the
// whole bank loaded again counts none of its two million rows. Nullopt when
// the bank could not be read.
std::optional<int> MarkRowsOf(platform::Connection& db, int upTo);

// Whether the whole bank's counts are kept: FiguresOf(db, "All", false)
// would read nothing.
bool WholeBankCountsKept(platform::Connection& db);

// On a bank with the chapter index but without the chapters' counting index
// (a bank of an earlier version, until the program has built it), a
// chapter's counts would read each of its rows: the table of contents counts
// every chapter at once instead, while the user does nothing, in one pass
// over the table kept until the bank changes, and a chapter's counts are
// taken from it. This is the pass's next piece (kRowsPerPiece rows of the
// table, at any bank size); with `begin` false, a pass that a change of the
// bank dropped is not begun again. True when none is left to count: the
// pass is done or was dropped, the bank needs none, or could not be read.
bool CountEveryChapterNextPiece(platform::Connection& db, bool begin = true);

// The page of the missed questions of a chapter (its name in any case), or
// of the whole bank for "All", after the one at `after` (rowid); a full page
// is kMissedPage long. Read each time, not kept.
std::optional<MissedQuestions> MissedPageOf(platform::Connection& db, const std::string& key, int64_t after);

// ---------------------------------------------------------------- study time

// The study time of all chapters, summed as stored (empty when no chapter has
// a time), and the last chapter's own time as stored (empty without chapters).
struct StudyTime {
  std::string hours, minutes;
  std::string lastHours, lastMinutes;
};
StudyTime StudyTimeOfBank(platform::Connection& db);

// ---------------------------------------------------------------- statistics

// The statistics of a selection: the text the statistics box shows and each
// figure in it as text.
struct Statistics {
  std::string text;
  std::string hours, minutes, totalQuestions, chapterQuestions, totalAnswered, incorrect, correct, unanswered,
      scoreAll;
};

// The statistics text from the counts. `shown` names the selection on the
// first line; `all` when it is the whole bank. The study time is the
// chapter's own, or the total when the name shown is "All".
Statistics Compose(const std::string& shown, bool all, const Counts& counts, const std::string& chapterHours,
                   const std::string& chapterMinutes, const std::string& totalHours, const std::string& totalMinutes);

// The statistics of a chapter, or of the whole bank for "All", with the
// chapter's own study time as stored. Empty when the bank could not be read.
Statistics StatisticsOf(platform::Connection& db, const std::string& key);

}  // namespace bank::figures
