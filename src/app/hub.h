#pragma once
// The table of contents' door for the windows below it. The table of
// contents opens every other window, so none of them includes its header:
// what they ask of it goes through these functions, which it defines
// (contents/hub.cpp), and what they show of it they are given as values.

#include <functional>
#include <memory>
#include <string>

#include "platform/database.h"

namespace platform {
class Picture;
}
namespace ui {
class frmMain;
}

namespace app::hub {

// The table of contents to the front (built and opened first when it is not
// open): where a window that closes leaves the user.
void Show();
// The question window to the front when a drill runs there; the table of
// contents otherwise.
void BackToDrillOrShow();

// The splash's preparation of the table of contents while the user does
// nothing: its controls made ahead, a few at a time.
void PrepareWhenIdle();
// The bank opened for the table of contents ahead of its opening, and the
// next figure of the selection it shows first (see frmContents.h).
platform::ConnectionPtr OpenBankAhead(std::string& key);
bool CountAhead(platform::Connection& db, const std::string& key);
// After a change of the bank that changed none of the figures shown (the
// program's own index build): an open table of contents reads them again
// while the user does nothing.
void ReadFiguresAheadWhenIdle();

// A chapter another program named after the whole bank is not drilled: its
// rename is offered in the table of contents instead, and true returned.
bool RefuseChapterNamedAll(const std::string& chapter);
// A drill's session has ended in the question window and is stored.
void SessionEnded(const std::string& key, bool newHighScore);
// The key a question window being opened loads.
std::string QuestionWindowKey();
// The question window opened anew on `key`, the drill given run in it (see
// frmContents::LaunchQuestionWindow).
void LaunchQuestionWindow(const std::string& key, const std::function<void(class ui::frmMain&)>& drill);
// The missed question last chosen in the table of contents, as listed.
std::string MissedQuestionChosen();
// Whether the last session's report lists its missed questions (the table
// of contents' check box).
bool ReportWithQuestions();
// The key the table of contents has chosen (a chapter, "All", or "").
std::string Key();
// The picture the table of contents shows behind its controls (its skin's,
// or the layout's own); none when it shows none.
std::shared_ptr<platform::Picture> SkinPicture();
// The statistics of the table of contents' selection, as the bank holds them
// now, read whole: what a print closes with.
std::string StatisticsAsTheBankIs();
// The connection the table of contents reads its figures through, whose kept
// figures the score history shares; null before it opened the bank.
platform::ConnectionPtr FiguresBank();

}  // namespace app::hub
