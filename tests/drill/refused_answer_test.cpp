// An answer the disk refuses as it is committed: told once, with its cause,
// in each answer mode (in "Use Answer Button" the choice and the button each
// commit, and both meet the refusal), and nothing of it is taken for stored.

#include <sqlite3.h>

#include "drill_support.h"
#include "support/failing_vfs.h"

namespace drill_test {
namespace {

TEST_F(Drill, ARefusedAnswerIsToldOnceWithItsCause) {
  struct Case {
    const char* mode;
    int code;
    const char* told;
  };
  const Case cases[] = {
      {kUse, SQLITE_FULL, "Your answer could not be saved: the disk is full."},
      {kBypass, SQLITE_FULL, "Your answer could not be saved: the disk is full."},
      {kUse, SQLITE_IOERR_WRITE,
       "Your answer could not be saved: the disk reported an error as the question bank was written."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + ", " + c.told);
    testing_support::FailingVfs vfs;  // before the window opens the bank
    auto& w = Open("Pumps", c.mode);
    ASSERT_EQ(w.txtQuestion().Text(), Q(1, "Question"));
    const std::string before = Q(1, "coalesce(Snoop, '') || coalesce(X, '')");
    F().messages.shown.clear();
    vfs.Fail(c.code);
    w.optA().SetValue(true);
    if (std::string(c.mode) == kUse) w.cmdAnswer2().Push();
    vfs.Fail(0);
    EXPECT_EQ(F().messages.shown, std::vector<std::string>{c.told});
    EXPECT_EQ(Q(1, "coalesce(Snoop, '') || coalesce(X, '')"), before);
    EXPECT_EQ(MarkOf(1), "");
    F().messages.shown.clear();
    w.Close();
    Settle();
    platform::CloseAllConnections();
  }
}

}  // namespace
}  // namespace drill_test
