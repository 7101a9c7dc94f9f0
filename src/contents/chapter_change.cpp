// A chapter operation with every owner told around it (see chapter_change.h).

#include "contents/chapter_change.h"

#include <functional>
#include <typeinfo>

#include "bank/keys.h"
#include "contents/frmContents.h"
#include "platform/text.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "question_window/frmMain_editing.h"
#include "question_window/session.h"

namespace ui::chapter_change {

namespace {

using chapters::Outcome;
using chapters::Result;
using drill::Session;
using platform::EqualsIgnoreCase;

enum class Kind { Rename, Merge, Copy, Delete };

class frmMain* OpenQuestionWindow() {
  platform::Window* open = platform::Registry::Find(typeid(class frmMain));
  return open && !open->IsClosed() ? static_cast<class frmMain*>(open) : nullptr;
}

// Whether the window holds anything of the chapter that the operation
// changes: questions in its list (a saved list's copies only for a rename,
// the one operation that renames them), its key (an empty list of the
// chapter, a saved list drilled under it), or a new question for it. A copy
// changes nothing a window holds.
bool Holds(class frmMain& q, Kind kind, const std::string& chapter) {
  if (kind == Kind::Copy) return false;
  return Session::Current().Drills(chapter) || EqualsIgnoreCase(q.txtK().Text(), chapter) ||
         (q.Mode() == EditorMode::New && EqualsIgnoreCase(q.draft().chapter, chapter)) ||
         q.ListHoldsChapter(chapter, kind == Kind::Rename);
}

Result Run(class frmContents& hub, Kind kind, const std::string& from, const std::function<Result()>& operation) {
  Session& session = Session::Current();
  class frmMain* q = OpenQuestionWindow();
  const bool holds = q && Holds(*q, kind, from);
  if (holds && !q->DraftMayLeave()) return Result{Outcome::Cancelled, {}, 0};
  // Nothing of the drill would be left to show: it ends before its
  // chapter goes, and its results go with the chapter's history.
  if (kind == Kind::Delete && session.Drills(from)) {
    hub.CloseQuestionWindow();
    q = nullptr;
  }
  // A drill of the merged chapter's questions goes on where they go; a
  // saved list's copies stay where they were, and so does its drill.
  // A chapter that bears the whole bank's name (made elsewhere) is no key a
  // drill can follow: a drill under "All" is the whole bank's and stays so.
  const bool ownKey = !bank::IsWholeBankKey(from);
  const bool keyFollows = kind == Kind::Merge && ownKey && q && session.Drills(from) && session.HeldBy(*q) &&
                          !editing::SavedListLoaded(*q);

  Result result = operation();
  if (!result.Done()) return result;
  const std::string& name = result.name;  // the name written

  switch (kind) {
    case Kind::Rename: session.RenameChapter(from, name); break;
    case Kind::Merge: session.MoveChapter(from, name, keyFollows); break;
    case Kind::Delete: session.ForgetChapter(from); break;
    case Kind::Copy: break;
  }

  if (q && !q->IsClosed()) {
    if ((kind == Kind::Rename && ownKey) || keyFollows) q->RenameKey(from, name);
    if (holds) q->ReadListAgain();
    if (kind == Kind::Rename || kind == Kind::Delete) q->ListChaptersAgain();
  }

  switch (kind) {
    case Kind::Rename:
      // The chapter stays chosen under its new name, and the last session
      // shown names it as the bank now does.
      hub.LoadList();
      hub.ChooseChapter(name);
      hub.ReadSessionsAgain();
      break;
    case Kind::Delete:
      hub.LoadList();
      hub.ChooseChapter("");
      break;
    case Kind::Merge:
    case Kind::Copy:
      // The chapter chosen stays; its figures are read again.
      hub.cmdGet().Push();
      break;
  }
  return result;
}

}  // namespace

Result Rename(class frmContents& hub, const std::string& from, const std::string& to) {
  return Run(hub, Kind::Rename, from, [&] { return chapters::RenameChapter(hub.TQS8D, from, to); });
}

Result Merge(class frmContents& hub, const std::string& from, const std::string& into) {
  return Run(hub, Kind::Merge, from, [&] { return chapters::MergeChapter(hub.TQS8D, from, into); });
}

Result Copy(class frmContents& hub, const std::string& from, const std::string& to) {
  return Run(hub, Kind::Copy, from, [&] { return chapters::CopyChapter(hub.TQS8D, from, to); });
}

Result Delete(class frmContents& hub, const std::string& chapter, int64_t chapterRow) {
  return Run(hub, Kind::Delete, chapter, [&] { return chapters::DeleteChapter(hub.TQS8D, chapter, chapterRow); });
}

void Added(class frmContents& hub, const std::string& name) {
  hub.List1().AddRow(name);
  if (class frmMain* q = OpenQuestionWindow()) q->ListChaptersAgain();
}

}  // namespace ui::chapter_change
