// A question of a megabyte shows within a second, also when it has no blank
// to wrap at (pasted data, a damaged row): the window never hangs on a text.

#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

class LongText : public Drill {};

// The time this thread has worked, in user and in system time: the
// program's own work of laying out and painting the text, whatever else the
// machine is running meanwhile (a test machine runs other tests beside this
// one).
struct Work {
  double user = 0, system = 0;
  double Total() const { return user + system; }
};
Work ThreadWork() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return {seconds(u.ru_utime), seconds(u.ru_stime)};
}

TEST_F(LongText, AMegabyteQuestionShowsWithinASecond) {
  struct Case {
    const char* name;
    const char* text;  // SQL for the question's text, about a megabyte
  };
  const Case cases[] = {
      {"one word", "replace(hex(zeroblob(500000)), '0', 'x')"},
      {"words", "replace(hex(zeroblob(333333)), '00', 'ab ')"},
      {"a long word amid words",
       "replace(hex(zeroblob(100000)), '00', 'ab ') || replace(hex(zeroblob(200000)), '0', 'y') || "
       "replace(hex(zeroblob(50000)), '00', 'cd ')"},
  };
  // The second question of "Pumps" in table order: the window opens on the
  // first, and the step to the second is what is timed.
  const std::string second = "(SELECT rowid FROM Questions WHERE Chapter = 'Pumps' ORDER BY rowid LIMIT 1 OFFSET 1)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    docs.Exec(std::string("UPDATE Questions SET Question = ") + c.text + " WHERE rowid = " + second);
    const std::string expected = docs.Value("SELECT Question FROM Questions WHERE rowid = " + second);
    ASSERT_GE(expected.size(), 800000u);
    // Now and then, under the sanitizers beside other suites, this step did
    // about a second more work than the 0.1 to 0.2 s it does otherwise; a
    // text that makes the layout slow makes every try slow. The best of
    // three tries is judged.
    double best = 1e9;
    std::ostringstream tries;
    for (int attempt = 1; attempt <= 3 && best >= 1.0; ++attempt) {
      auto& w = Open();
      w.Show();
      platform::DoEvents();

      const auto start = std::chrono::steady_clock::now();
      const Work before = ThreadWork();
      w.cmdNext().Push();
      // Painted: the whole text laid out at the field's width.
      w.txtQuestion().widget()->grab();
      platform::DoEvents();
      const Work after = ThreadWork();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const Work work{after.user - before.user, after.system - before.system};
      best = std::min(best, work.Total());
      tries << "\ntry " << attempt << ": " << work.Total() << " s of work (" << work.user << " user, " << work.system
            << " system), " << seconds << " s on the clock";
      EXPECT_EQ(w.txtQuestion().Text(), expected);
      platform::Registry::CloseAll();
      platform::DoEvents();
    }
    EXPECT_LT(best, 1.0) << tries.str();
  }
}

}  // namespace
}  // namespace drill_test
