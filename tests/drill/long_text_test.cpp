// A question of a megabyte shows within a second, also when it has no blank
// to wrap at (pasted data, a damaged row): the window never hangs on a text.

#include <QWidget>

#include <chrono>
#include <ctime>

#include "drill_support.h"
#include "platform/application.h"

namespace drill_test {
namespace {

class LongText : public Drill {};

// The time this thread has worked: the program's own work of laying out and
// painting the text, whatever else the machine is running meanwhile (a test
// machine runs other tests beside this one).
double WorkSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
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
    auto& w = Open();
    w.Show();
    platform::DoEvents();

    const auto start = std::chrono::steady_clock::now();
    const double workStart = WorkSeconds();
    w.cmdNext().Push();
    // Painted: the whole text laid out at the field's width.
    w.txtQuestion().widget()->grab();
    platform::DoEvents();
    const double work = WorkSeconds() - workStart;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(work, 1.0) << "and " << seconds << " s on the clock";
    EXPECT_EQ(w.txtQuestion().Text(), expected);
    platform::Registry::CloseAll();
    platform::DoEvents();
  }
}

}  // namespace
}  // namespace drill_test
