// Every test binary: one application for the whole run, offscreen, with fixed
// fonts; fresh fakes around each test, and every window closed after it.

#include <QApplication>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <memory>

#include "platform/application.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "support/fakes.h"

namespace testing_support {

namespace {
std::unique_ptr<Fakes> current;
}
Fakes& F() { return *current; }

class FakesListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    current = std::make_unique<Fakes>();
    current->folders.application = DRILLMATE_APP_DIR;
    platform::SetMessages(&current->messages);
    platform::SetQuitter(&current->quit);
    platform::SetClock(&current->clock);
    platform::SetMedia(&current->media);
    platform::SetFolders(&current->folders);
    platform::SetSystem(&current->system);
    platform::SetSpeech(&current->speech);
    platform::SetPrinter(&current->printer);
    platform::SetSaveFiles(&current->saveFiles);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    platform::Registry::CloseAll();
    platform::DoEvents();
    // A scripted answer that nobody asked for is a question that disappeared.
    EXPECT_TRUE(current->messages.answers.empty()) << current->messages.answers.size() << " scripted answer(s) never asked";
    EXPECT_EQ(current->printer.cancels, 0) << "scripted print-dialog cancel never asked";
    platform::SetMessages(nullptr);
    platform::SetQuitter(nullptr);
    platform::SetClock(nullptr);
    platform::SetMedia(nullptr);
    EXPECT_TRUE(current->system.files.empty()) << "scripted file dialog never shown";
    EXPECT_TRUE(current->system.colors.empty()) << "scripted colour picker never shown";
    EXPECT_TRUE(current->system.spellSteps.empty()) << "scripted spell-check steps never used";
    platform::SetFolders(nullptr);
    platform::SetSystem(nullptr);
    platform::SetSpeech(nullptr);
    platform::SetPrinter(nullptr);
    EXPECT_TRUE(current->saveFiles.answers.empty()) << "scripted save dialog never shown";
    platform::SetSaveFiles(nullptr);
  }
};

}  // namespace testing_support

int main(int argc, char** argv) {
  // A child of the signal suite whose display the parent takes away runs on
  // the parent's own X server.
  if (const QByteArray display = qgetenv("DRILLMATE_TEST_DISPLAY"); !display.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display);
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("QT_FONT_DPI", "96");
  qputenv("QT_SCALE_FACTOR", "1");
  ::testing::InitGoogleTest(&argc, argv);
  int status = 0;
  {
    platform::Application app(argc, argv);
    platform::Application::KeepAliveWithoutWindows();
    platform::Application::FixResolution();
    // A steady caret: a picture of a window with a focused field is then the
    // same from one run to the next, whenever in the blink it is taken.
    QApplication::setCursorFlashTime(0);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testing_support::FakesListener);
    status = RUN_ALL_TESTS();
  }
  // As the program ends.
  platform::EndProcess(status);
}
