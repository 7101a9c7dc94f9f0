// Numbers that a damaged or hand-edited bank holds in its text columns:
// outsized, negative, infinite or no number at all, in every numeric column
// the program reads, driven through every window that reads them. Nothing
// overflows (the sanitizer build stops at a signed overflow), and no window
// or printed page shows a negative figure or the outsized text itself.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "contents/frmContents.h"
#include "contents/frmNR.h"
#include "history/frmRemember.h"
#include "platform/application.h"
#include "platform/window.h"
#include "question_window/frmMain.h"
#include "support/bank.h"
#include "support/fakes.h"
#include "support/rows.h"

using testing_support::ChooseRow;
using testing_support::F;
using testing_support::TempDocuments;

namespace {

struct Value {
  const char* name;
  const char* text;
};

const Value kValues[] = {
    {"outsized", "5000000000000000000"},   {"past 32 bits", "2000000000"}, {"beyond 64 bits", "100000000000000000000"},
    {"negative", "-5000000000000000000"}, {"small negative", "-7"},       {"infinite", "1e999"},
    {"no number", "lots"},
};

// Every numeric text column the program reads, set to the value.
std::string Damage(const std::string& v) {
  const std::string q = "'" + v + "'";
  return "UPDATE Chapters SET Line = " + q + ", Hours = " + q + ", Minutes = " + q + ";" +
         "INSERT INTO Chapters (ID, Chapter, Line, Hours, Minutes) VALUES (" + q + ", 'NR - Trauma', " + q + ", " + q +
         ", " + q + "), (" + q + ", 'NR - Cardiology And Resuscitation', " + q + ", " + q + ", " + q + ");" +
         "UPDATE Settings1 SET fontbold = " + q + ", fontItal = " + q + ", Correct = " + q + ", Incorrect = " + q +
         ", Score = " + q + ", Count = " + q + ", Total = " + q + ", Chapter = 'Pumps';" +
         "INSERT INTO Remember (Score, Chapter, Date) VALUES (" + q + ", 'Pumps', '01/02/2026'), (" + q +
         ", 'Pumps', '01/03/2026'), (" + q + ", 'NR - Trauma', '01/04/2026');" +
         "UPDATE Questions SET QNUM = " + q + ", Call = " + q + ", FF = " + q + ";" +  //
         "UPDATE Mark SET ID = " + q + ";";
}

// What a user reads in a window or on a page: no negative figure, and not
// the damaged text itself.
void ExpectSound(const std::string& where, const std::string& text, const std::string& value) {
  bool negative = false;
  for (size_t i = 0; i + 1 < text.size(); ++i)
    negative = negative || (text[i] == '-' && text[i + 1] >= '0' && text[i + 1] <= '9');
  EXPECT_FALSE(negative) << where << ": " << text;
  if (value.size() > 4) {
    EXPECT_EQ(text.find(value), std::string::npos) << where << ": " << text;
  }
}

void ExpectSoundList(const std::string& where, platform::ListBox& list, const std::string& value) {
  for (int r = 0; r < list.ListCount(); ++r)
    for (int c = 0; c < list.ColumnCount(); ++c)
      ExpectSound(where + " row " + std::to_string(r) + " column " + std::to_string(c), list.Cell(r, c), value);
}

TEST(OutsizedNumbers, EveryWindowThatReadsThemStaysSound) {
  for (const Value& v : kValues) {
    SCOPED_TRACE(std::string(v.name) + " " + v.text);
    {
      TempDocuments docs("drill");
      docs.Exec(Damage(v.text));
      auto& hub = ui::frmContents();
      hub.Show();
      auto hubShows = [&](const std::string& step) {
        for (platform::Label* l : {&hub.staCount(), &hub.staScores2(), &hub.txtLastScore(), &hub.txtHours(),
                                   &hub.txtMinutes(), &hub.txtTotalHours(), &hub.txtTotalMinutes()})
          ExpectSound("hub " + step + " " + l->Name(), l->Text(), v.text);
      };
      hubShows("opened");
      ChooseRow(hub.List1(), "Pumps");
      hubShows("Pumps");
      platform::EventArgs a;
      hub.Reset().Fire("MouseDown", a);  // "Find All"
      hubShows("All");

      // The last session resumed, answered and ended; its report printed.
      F().messages.Answer(true);  // resume the last saved test
      hub.cmdReLoad().Push();
      ASSERT_TRUE(platform::Registry::Find(typeid(class ui::frmMain)));
      ui::frmMain().optC().SetValue(true);
      ui::frmMain().cmdAnswer2().Push();
      ExpectSound("question window score", ui::frmMain().txtScore().Text(), v.text);
      ui::frmMain().cmdExit().Push();
      platform::DoEvents();
      hubShows("after the session");
      F().printer.calls.clear();
      hub.cmdPrint().Push();
      hub.cmdReport2().Push();
      for (const auto& call : F().printer.Strings()) ExpectSound("printed", call.text, v.text);
      if (auto* q = platform::Registry::Find(typeid(class ui::frmMain))) q->Close();
      platform::DoEvents();

      // The score history: overview, a chapter, its coaching and statistics.
      hub.cmdCharts().Push();
      auto& history = ui::frmRemember();
      ExpectSoundList("history chapters", history.List1(), v.text);
      ExpectSoundList("history averages", history.List2(), v.text);
      ExpectSound("history coaching", history.txtCoach().Text(), v.text);
      ChooseRow(history.List1(), "Pumps");
      ExpectSoundList("history sessions", history.List2(), v.text);
      history.Seg1().SetSelected(1);
      ExpectSound("chapter coaching", history.txtCoach().Text(), v.text);
      history.Seg1().SetSelected(2);
      ExpectSound("history statistics", history.staCount().Text(), v.text);
      history.Close();

      // The simulation test's launcher, with its average of the categories.
      hub.cmdNR().Push();
      auto& nr = ui::frmNR();
      nr.List1().SetListIndex(2);
      for (platform::TextField* f : {&nr.txt1(), &nr.txt2(), &nr.txt3(), &nr.txt4(), &nr.txt5(), &nr.txtScore(),
                                     &nr.txtScore1(), &nr.txtTotal()})
        ExpectSound("launcher " + f->Name(), f->Text(), v.text);

      // The statistics reset with a session open beside the hub.
      hub.Show();
      ui::frmMain();
      F().messages.Answer(true);
      hub.cmdReset().Push();
      hubShows("after the reset");
    }
    platform::Registry::CloseAll();
    platform::DoEvents();
    F().messages.shown.clear();
    F().messages.asked.clear();
  }
}

}  // namespace
