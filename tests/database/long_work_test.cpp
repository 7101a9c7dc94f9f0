// A long piece of SQL shows a strip over the front window, painted as the
// work goes on, and takes no event meanwhile: nothing the program does on an
// event runs inside it. A short one shows nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "platform/database.h"
#include "platform/long_work.h"
#include "support/bank.h"

using testing_support::TempDocuments;

namespace {

// Some tens of milliseconds of SQLite's own work.
const char* kLongCount =
    "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300000) SELECT count(*) AS c FROM n";

struct ShowAfter {
  explicit ShowAfter(int ms) : was(platform::LongWork::ShowAfter()) {
    platform::LongWork::ShowAfter() = std::chrono::milliseconds(ms);
  }
  ~ShowAfter() { platform::LongWork::ShowAfter() = was; }
  std::chrono::milliseconds was;
};

}  // namespace

TEST(LongWork, PaintsAStripAndTakesNoEventWhileTheWorkRuns) {
  TempDocuments docs;
  platform::ConnectionPtr db = docs.Connect();
  QWidget window;
  window.resize(400, 300);
  window.show();
  QApplication::processEvents();

  const struct {
    int showAfterMs;
    bool painted;
  } cases[] = {{0, true}, {60'000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.showAfterMs);
    ShowAfter after(c.showAfterMs);
    bool eventTaken = false;
    QTimer::singleShot(0, [&] { eventTaken = true; });
    int paints = 0, stripsDuring = 0;
    {
      platform::LongWork work(*db);
      platform::RecordSetPtr r = db->SQLSelect(kLongCount);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->IntField("c"), 300000);
      paints = work.Paints();
      stripsDuring = int(window.findChildren<QWidget*>().size());
      EXPECT_FALSE(eventTaken);
    }
    EXPECT_EQ(paints > 0, c.painted);
    EXPECT_EQ(stripsDuring, c.painted ? 1 : 0);
    // Gone with the work, and the work's handler with it.
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(eventTaken);
  }
}
