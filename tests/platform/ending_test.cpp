// The end of a process, the program's and every test binary's: what it wrote
// reaches its reader, buffered or not, and the status it ends with is its
// own. A test binary that ended with 0 after a failed test would pass in CI.

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>

#include "platform/application.h"

namespace {

// The children of the test below.
TEST(Ending, DISABLED_WritesAndEnds) {
  std::printf("written without a line end");
  std::cout << ", and through the stream";
  platform::EndProcess(3);
}
TEST(Ending, DISABLED_Fails) {
  std::printf("failing without a line end");
  ADD_FAILURE() << "on purpose";
}

TEST(Ending, WhatTheProcessWroteArrivesAndItsStatusStands) {
  struct Case {
    const char* test;
    int status;
    const char* written;
    const char* summary;
  };
  const Case cases[] = {
      {"Ending.DISABLED_WritesAndEnds", 3, "written without a line end, and through the stream", ""},
      {"Ending.DISABLED_Fails", 1, "failing without a line end", "[  FAILED  ] 1 test,"},
  };
  for (const Case& c : cases) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString("--gtest_filter=") + c.test, "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(60000)) << c.test;
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << c.test;
    EXPECT_EQ(child.exitCode(), c.status) << c.test;
    EXPECT_TRUE(out.contains(c.written)) << c.test << ":\n" << out.toStdString();
    EXPECT_TRUE(out.contains(c.summary)) << c.test << ":\n" << out.toStdString();
  }
}

}  // namespace
