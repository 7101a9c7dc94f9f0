// The skill sheets: the stations, the sheet of the one chosen and its print.

#include <QImage>
#include <QTemporaryDir>

#include "contents/frmSkill.h"
#include "hub.h"
#include "platform/picture.h"

using namespace hub_test;
using testing_support::F;

namespace {

Sheets& OpenSheets(Hub& w) {
  w.cmdSkill().Push();
  return ui::frmSkill();
}

// Whether a pixel of the sheet shown was drawn (the sheet starts transparent).
bool Drawn(Sheets& s, int x, int y) { return (s.Canvas4().Backdrop()->image().pixel(x, y) >> 24) != 0; }

TEST_F(HubTest, TheSkillSheetsListSixteenStationsOverTheHubsSkin) {
  Hub& w = Open();
  Sheets& s = OpenSheets(w);
  EXPECT_EQ(s.Title(), "National Registry Skill Sheets");
  EXPECT_EQ(s.Width(), 1194);
  EXPECT_EQ(s.Height(), 601);
  EXPECT_FALSE(s.Resizeable());
  ASSERT_EQ(s.List1().ListCount(), 16);
  EXPECT_EQ(s.List1().List(0), "Patient Assessment/Management - Medical");
  EXPECT_EQ(s.List1().List(3), "Bag Valve Mask - Apneac Patient");
  EXPECT_EQ(s.List1().List(15), "Ventilation Management - Esophageal Obturator Airway Insertion");
  EXPECT_EQ(s.List1().ListIndex(), -1);
  EXPECT_FALSE(s.cmdPrint().Enabled());
  EXPECT_EQ(s.txtTitle().Text(), "");
  EXPECT_EQ(s.Canvas4().Backdrop(), nullptr);
  ASSERT_NE(w.Backdrop(), nullptr);
  EXPECT_EQ(s.Backdrop(), w.Backdrop());
  EXPECT_TRUE(w.Visible());
  // A skin chosen afterwards does not change it.
  w.cmbSkin().SetListIndex(1);
  EXPECT_NE(s.Backdrop(), w.Backdrop());
}

TEST_F(HubTest, ChoosingAStationShowsItsSheetScaledToTheCanvas) {
  Hub& w = Open();
  Sheets& s = OpenSheets(w);
  s.List1().SetListIndex(5);
  EXPECT_EQ(s.txtImage().Text(), "KED.jpg");
  EXPECT_EQ(s.txtTitle().Text(), "Spinal Immobilzation - Seated Patient");
  EXPECT_TRUE(s.cmdPrint().Enabled());
  platform::PicturePtr shown = s.Canvas4().Backdrop();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 401);
  EXPECT_EQ(shown->Height(), 504);
  // 400 x 500 from the top left corner, whatever the picture's own size.
  EXPECT_TRUE(Drawn(s, 0, 0));
  EXPECT_TRUE(Drawn(s, 399, 499));
  EXPECT_FALSE(Drawn(s, 400, 10));
  EXPECT_FALSE(Drawn(s, 10, 500));

  // Clearing the selection keeps the sheet and the file, and disables "Print".
  s.List1().SetListIndex(-1);
  EXPECT_EQ(s.txtTitle().Text(), "");
  EXPECT_FALSE(s.cmdPrint().Enabled());
  EXPECT_EQ(s.Canvas4().Backdrop(), shown);
  EXPECT_EQ(s.txtImage().Text(), "KED.jpg");

  // The same station again is drawn afresh.
  s.List1().SetListIndex(0);
  EXPECT_EQ(s.txtImage().Text(), "Med.jpg");
  s.List1().SetListIndex(5);
  EXPECT_NE(s.Canvas4().Backdrop(), shown);

  s.PushButton1().Push();
  EXPECT_FALSE(IsOpen<Sheets>());
}

TEST_F(HubTest, PrintPutsTheTopLeftOfTheSheetOnOnePage) {
  Hub& w = Open();
  Sheets& s = OpenSheets(w);
  s.List1().SetListIndex(2);
  F().printer.Cancel();
  s.cmdPrint().Push();
  EXPECT_TRUE(F().printer.calls.empty());

  s.cmdPrint().Push();
  ASSERT_EQ(F().printer.calls.size(), 1u);
  const testing_support::PrintCall& c = F().printer.calls[0];
  EXPECT_EQ(c.kind, "DrawPicture");
  EXPECT_EQ(std::vector<int>({c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh}),
            std::vector<int>({0, 0, 1200, 700, 0, 0, 2000, 1200}));
  EXPECT_EQ(c.page, 1);
  EXPECT_EQ(F().printer.dialogs, 2);
}

// Without its picture file a station shows an empty sheet and prints nothing.
TEST_F(HubTest, AMissingSheetShowsNothingAndPrintsNothing) {
  Hub& w = Open();
  QTemporaryDir elsewhere;
  F().folders.application = elsewhere.path().toStdString();
  Sheets& s = OpenSheets(w);
  s.List1().SetListIndex(0);
  ASSERT_NE(s.Canvas4().Backdrop(), nullptr);
  EXPECT_FALSE(Drawn(s, 10, 10));
  EXPECT_TRUE(s.cmdPrint().Enabled());
  s.cmdPrint().Push();
  EXPECT_EQ(F().printer.dialogs, 0);
}

}  // namespace
