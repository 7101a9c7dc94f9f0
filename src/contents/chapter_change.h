#pragma once
// A chapter's rename, merge, copy or delete as the user starts it in the
// table of contents: the operation of the bank (chapters.h) with every owner
// of what it changes told around it, in one place and in this order:
//   1. before the transaction, the question window's draft is asked when the
//      window holds anything of the chapter (its list, its key, a new
//      question for it); a refusal (a save that failed) cancels;
//   2. the transaction;
//   3. after the commit, the running session follows: a rename renames its
//      key and its answers' chapters; a merge moves its answers with their
//      questions, and a drill of the merged chapter goes on under the
//      destination's name, where its questions now are; a delete drops the
//      answers to the questions gone;
//   4. the question window reads its list again in place, so that its rows
//      and its chapter field name the chapters as the bank now does, and
//      its chapter list offers them;
//   5. the hub's selection follows: the renamed chapter stays chosen under
//      its new name, a deleted one leaves none chosen, and the statistics
//      are read again.
// A delete of the chapter being drilled leaves the drill nothing: its
// session ends first (its results go with the chapter's history) and the
// question window closes.
//
// Each returns the operation's result (Cancelled when step 1 refused);
// telling the user why a write failed is the caller's part, at once, while
// the connection still holds the reason.

#include <cstdint>
#include <string>

#include "contents/chapters.h"

namespace ui {
class frmContents;
}

namespace ui::chapter_change {

chapters::Result Rename(class frmContents& hub, const std::string& from, const std::string& to);
chapters::Result Merge(class frmContents& hub, const std::string& from, const std::string& into);
chapters::Result Copy(class frmContents& hub, const std::string& from, const std::string& to);
chapters::Result Delete(class frmContents& hub, const std::string& chapter, int64_t chapterRow);

// A chapter added: the hub lists it, and the question window's chapter list
// offers it too.
void Added(class frmContents& hub, const std::string& name);

}  // namespace ui::chapter_change
