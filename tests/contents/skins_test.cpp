// The nineteen skins in the table of contents: the popup, the choice and its
// store, the skin at opening, the label schemes, the painted picture and the
// colours of the owner-drawn chapter lists. Optionally writes screenshots.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/pictures.h"
#include "app/settings.h"
#include "app/skins.h"
#include "contents/frmContents.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/bank.h"
#include "support/contrast.h"
#include "support/fakes.h"
#include "support/rows.h"
#include "support/on_screen.h"
#include "support/rows.h"

using namespace platform;
using testing_support::F;
using testing_support::TempDocuments;

namespace {

using Hub = class ui::frmContents;

// The skin table as the hub uses it. Schemes: W white, B black, M mixed.
struct SkinCase {
  const char* name;
  PictureAccessor picture;
  char atOpen, chosen;
  std::optional<Color> row, selected;
  Color text;
};

const SkinCase kSkins[] = {
    {"Apple", &app::Apple2, 'B', 'B', RGB(218, 218, 218), RGB(148, 148, 148), RGB(0, 0, 0)},
    {"Beach 1", &app::beach1, 'W', 'W', RGB(81, 119, 158), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Beach 2", &app::Beach22, 'W', 'B', RGB(110, 151, 183), RGB(160, 165, 169), RGB(255, 255, 255)},
    {"Beach 3", &app::Beach3, 'W', 'W', RGB(133, 150, 168), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Beach 4", &app::Beach4, 'B', 'B', RGB(88, 126, 165), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Beach 5", &app::Beach5, 'W', 'W', RGB(88, 126, 165), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Blue Linin", &app::back1, 'W', 'W', RGB(94, 131, 182), RGB(182, 184, 186), RGB(255, 255, 255)},
    {"Bluff", &app::Bluff, 'W', 'B', RGB(108, 144, 159), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Breakers", &app::breakers, 'M', 'M', RGB(89, 114, 97), RGB(84, 123, 141), RGB(255, 255, 255)},
    {"Dune", &app::Dune2, 'B', 'B', RGB(214, 221, 233), RGB(182, 184, 186), RGB(0, 0, 0)},
    {"Fire", &app::Fire, 'W', 'W', RGB(50, 50, 50), RGB(182, 184, 186), RGB(255, 255, 255)},
    {"Gray", &app::Gray, 'W', 'W', RGB(154, 159, 163), RGB(182, 184, 186), RGB(255, 255, 255)},
    {"Quillstone 1", &app::Quillstone11, 'B', 'B', std::nullopt, std::nullopt, RGB(80, 80, 80)},
    {"Quillstone 2", &app::QuillstoneNite, 'W', 'W', RGB(60, 84, 108), RGB(182, 184, 186), RGB(255, 255, 255)},
    {"Popcycle", &app::popcycle, 'W', 'W', RGB(84, 161, 237), RGB(249, 128, 1), RGB(255, 255, 255)},
    {"Plasma", &app::Plasma, 'W', 'W', RGB(5, 89, 154), RGB(182, 184, 186), RGB(255, 255, 255)},
    {"Tamsel Cherry", &app::Cherry, 'W', 'W', RGB(235, 235, 235), RGB(248, 247, 173), RGB(80, 80, 80)},
    {"Sunset", &app::sunset, 'W', 'W', RGB(127, 96, 84), RGB(232, 136, 49), RGB(255, 255, 255)},
    {"White", &app::White, 'B', 'B', RGB(255, 255, 255), RGB(182, 184, 186), RGB(80, 80, 80)},
};

// The 17 scheme labels; true for those the mixed scheme makes black.
const std::pair<const char*, bool> kSchemeLabels[] = {
    {"lblChapter", false}, {"staCount", false}, {"staScores", false}, {"staScores2", false}, {"lbl1", false},
    {"lbl2", false},       {"lbl3", false},     {"lbl4", true},       {"lbl5", false},       {"Reset", false},
    {"txtChk", false},     {"lblSelect", true}, {"lblSource", true},  {"lblDes", true},      {"txtLastScore", false},
    {"lblPercent", false}, {"lblScore", false},
};

// Labels outside the schemes, with their layout colour.
const std::pair<const char*, Color> kOtherLabels[] = {
    {"txtHours", RGB(0, 0, 0)},    {"txtMinutes", RGB(0, 0, 0)},  {"txtTotalHours", RGB(0, 0, 0)},
    {"txtTotalMinutes", RGB(0, 0, 0)}, {"StaticText2", RGB(0, 0, 0)}, {"StaticText3", RGB(0, 0, 0)},
    {"StaticText4", RGB(0, 0, 0)}, {"StaticText5", RGB(0, 0, 0)},
};

const char* const kNames[] = {"Apple",  "Beach 1",      "Beach 2",      "Beach 3",  "Beach 4",
                              "Beach 5", "Blue Linin",  "Bluff",        "Breakers", "Dune",
                              "Fire",   "Gray",         "Quillstone 1", "Quillstone 2", "Popcycle",
                              "Plasma", "Tamsel Cherry", "Sunset",      "White"};

void ExpectScheme(Hub& w, char scheme) {
  for (auto [name, blackInMix] : kSchemeLabels) {
    Color want = scheme == 'B' || (scheme == 'M' && blackInMix) ? RGB(0, 0, 0) : RGB(255, 255, 255);
    EXPECT_EQ(w.Get<Label>(name).TextColor(), want) << name << " scheme " << scheme;
  }
  for (auto [name, color] : kOtherLabels) EXPECT_EQ(w.Get<Label>(name).TextColor(), color) << name;
}

void ExpectLayoutColours(Hub& w) {
  for (auto [name, blackInMix] : kSchemeLabels) {
    std::string n = name;
    Color want = n == "staCount" ? RGB(255, 255, 255) : n == "lblChapter" ? RGB(76, 76, 76) : RGB(0, 0, 0);
    EXPECT_EQ(w.Get<Label>(name).TextColor(), want) << name;
  }
}

Color At(const QImage& img, int x, int y) {
  QRgb p = img.pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

bool Near(Color a, Color b, int tolerance = 2) {
  return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
         std::abs(a.Blue() - b.Blue()) <= tolerance;
}

std::string Hex(Color c) {
  char buf[16];
  snprintf(buf, sizeof buf, "#%06X", unsigned(c.rgb));
  return buf;
}

// Points of the window where no control lies.
const QPoint kFreePoints[] = {{5, 5}, {1270, 8}, {5, 770}, {700, 770}, {385, 300}};

// The window's content as drawn now, and a picture stretched over that size.
QImage ContentShot(Hub& w) { return w.content()->grab().toImage(); }
QImage Stretched(const Picture& p, QSize size) {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::black);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), p.image());
  return out;
}

void ExpectPainted(Hub& w, PicturePtr p) {
  ASSERT_NE(p, nullptr);
  QImage shot = ContentShot(w);
  QImage want = Stretched(*p, shot.size());
  for (QPoint design : kFreePoints) {
    QPoint pt(design.x() * shot.width() / 1280, design.y() * shot.height() / 778);
    EXPECT_TRUE(Near(At(shot, pt.x(), pt.y()), At(want, pt.x(), pt.y())))
        << "at " << pt.x() << "," << pt.y() << ": " << Hex(At(shot, pt.x(), pt.y())) << " vs "
        << Hex(At(want, pt.x(), pt.y()));
  }
}

void ExpectNothingPainted(Hub& w) {
  QImage shot = ContentShot(w);
  Color plain = At(shot, 5, 5);
  for (QPoint pt : kFreePoints) EXPECT_EQ(At(shot, pt.x(), pt.y()), plain) << pt.x() << "," << pt.y();
}

// A row of a list box in the coordinates of its rendered picture.
QRect RowRect(ListBox& l, int row) {
  auto* tree = static_cast<QTreeWidget*>(l.widget());
  return tree->visualItemRect(tree->topLevelItem(row)).translated(tree->viewport()->pos());
}
QRect ViewportRect(ListBox& l) {
  auto* tree = static_cast<QTreeWidget*>(l.widget());
  return tree->viewport()->geometry();
}
bool HasPixel(const QImage& img, QRect r, Color c) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (At(img, x, y) == c) return true;
  return false;
}

// Fills both lists and selects a row in each (the second of List1, the first of List2).
void FillLists(Hub& w) {
  w.List1().DeleteAllRows();
  for (const char* c : {"Hose", "Officer's Duties", "Ladders"}) w.List1().AddRow(c);
  // Choosing a chapter rebuilds the missed-question list, so it comes first.
  w.List1().SetListIndex(1);
  w.List2().DeleteAllRows();
  w.List2().AddRow("Closing a nozzle suddenly can cause");
  w.List2().AddRow("Hold the line");
  w.List2().SetListIndex(0);
}

void ExpectListColours(ListBox& l, int selected, int other, const SkinCase& s) {
  SCOPED_TRACE(l.Name());
  QImage img = l.Render()->image();
  QRect sel = RowRect(l, selected), oth = RowRect(l, other), vp = ViewportRect(l);
  ASSERT_FALSE(sel.isEmpty());
  Color selBg = At(img, sel.right() - 4, sel.center().y());
  Color othBg = At(img, oth.right() - 4, oth.center().y());
  Color below = At(img, vp.right() - 4, vp.bottom() - 4);
  if (s.row) {
    EXPECT_EQ(othBg, *s.row) << Hex(othBg);
    EXPECT_EQ(selBg, *s.selected) << Hex(selBg);
    EXPECT_EQ(below, *s.row) << Hex(below);  // the empty area below the rows too
  } else {
    // No row colours: nothing marks the selected row.
    EXPECT_EQ(selBg, othBg);
    EXPECT_EQ(below, othBg);
  }
  // The text in the skin's colour, whether the row is selected or not.
  QRect textArea(sel.left(), sel.top(), std::min(sel.width(), 160), sel.height());
  EXPECT_TRUE(HasPixel(img, textArea, s.text)) << "selected row text " << Hex(s.text);
  textArea.moveTop(oth.top());
  EXPECT_TRUE(HasPixel(img, textArea, s.text)) << "other row text " << Hex(s.text);
}

class Skins : public ::testing::Test {
 protected:
  TempDocuments docs{"small"};
  std::string StoredSkin() const { return docs.Value("SELECT skin FROM Settings1"); }
  // Opens a fresh window on a stored skin name.
  Hub& OpenWith(const std::string& stored) {
    if (platform::Window* old = Registry::Find(typeid(Hub))) {
      old->Close();
      DoEvents();
    }
    docs.Exec("UPDATE Settings1 SET skin = '" + stored + "'");
    auto& w = ui::frmContents();
    w.Show();
    return w;
  }
};

TEST_F(Skins, TheTableHoldsTheNineteenRowsWithTheirOddities) {
  const auto& t = ui::SkinStyles();
  ASSERT_EQ(t.size(), std::size(kNames));
  for (size_t i = 0; i < t.size(); ++i) EXPECT_STREQ(t[i].name, kNames[i]);
  // The question window's columns that break the pattern.
  auto* blue = ui::FindSkin("Blue Linin");
  EXPECT_EQ(blue->questionPainted, nullptr);
  EXPECT_EQ(blue->questionBackdrop, &app::back1);
  EXPECT_EQ(blue->canvasAtOpen, &app::bluec);
  auto* dune = ui::FindSkin("Dune");
  EXPECT_EQ(dune->questionBackdrop, &app::Dune3);
  EXPECT_EQ(dune->questionPainted, &app::Dune2);
  EXPECT_EQ(dune->canvasAfterResize, &app::Dune3c);
  auto* q1 = ui::FindSkin("Quillstone 1");
  EXPECT_EQ(q1->questionBackdrop, &app::Quillstone13);
  EXPECT_EQ(q1->canvasAtOpen, &app::Whitec);
  EXPECT_EQ(ui::FindSkin("Popcycle")->canvasAtOpen, &app::Whitec);
  auto* white = ui::FindSkin("White");
  EXPECT_EQ(white->questionBackdrop, &app::White);
  EXPECT_EQ(white->canvasAtOpen, &app::Whitec);
  EXPECT_EQ(white->canvasAfterResize, &app::Whitec);
  EXPECT_EQ(white->questionPainted, &app::White);
  EXPECT_EQ(ui::FindSkin("Breakers")->questionLabels, ui::LabelScheme::Mixed);
  EXPECT_EQ(ui::FindSkin("Beach 2")->questionLabels, ui::LabelScheme::White);
  // Whole names without regard to case; nothing else.
  EXPECT_EQ(ui::FindSkin("tamsel CHERRY"), ui::FindSkin("Tamsel Cherry"));
  for (const char* odd : {" Fire", "Fire ", "Beach", "Beach 6", "", "Available Skins"})
    EXPECT_EQ(ui::FindSkin(odd), nullptr) << "'" << odd << "'";
}

TEST_F(Skins, ThePopupListsTheSkinsBehindItsPlaceholder) {
  auto& w = ui::frmContents();
  ASSERT_EQ(w.cmbSkin().ListCount(), 20);
  EXPECT_EQ(w.cmbSkin().List(0), "Available Skins");
  for (int i = 0; i < 19; ++i) EXPECT_EQ(w.cmbSkin().List(i + 1), kNames[i]);
  EXPECT_EQ(w.cmbSkin().ListIndex(), 0);
  EXPECT_EQ(w.cmbSkin().Text(), "Available Skins");
}

TEST_F(Skins, ChoosingEachSkinAppliesItAndStoresItsName) {
  auto& w = OpenWith("Quillstone 2");
  FillLists(w);
  for (int i = 0; i < 19; ++i) {
    const SkinCase& s = kSkins[i];
    SCOPED_TRACE(s.name);
    w.cmbSkin().SetListIndex(i + 1);
    ASSERT_NE(s.picture(), nullptr) << "the picture resources are built with the program";
    EXPECT_EQ(w.Backdrop(), s.picture());
    ExpectScheme(w, s.chosen);
    EXPECT_EQ(w.txtSkin().Text(), s.name);
    EXPECT_EQ(StoredSkin(), s.name);
    ExpectPainted(w, s.picture());
    ExpectListColours(w.List1(), 1, 0, s);
    ExpectListColours(w.List2(), 0, 1, s);
  }
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST_F(Skins, EachStoredSkinIsAppliedWhenTheWindowOpens) {
  for (const SkinCase& s : kSkins) {
    SCOPED_TRACE(s.name);
    auto& w = OpenWith(s.name);
    EXPECT_EQ(w.txtSkin().Text(), s.name);
    EXPECT_EQ(w.Backdrop(), s.picture());
    ExpectScheme(w, s.atOpen);
    ExpectPainted(w, s.picture());
    EXPECT_EQ(w.cmbSkin().Text(), "Available Skins");
    EXPECT_EQ(StoredSkin(), s.name);  // opening stores nothing
  }
}

TEST_F(Skins, AStoredNameDifferingInCaseSelectsItsRow) {
  auto& w = OpenWith("bEACH 2");
  EXPECT_EQ(w.Backdrop(), app::Beach22());
  ExpectScheme(w, 'W');
  FillLists(w);
  ExpectListColours(w.List1(), 1, 0, kSkins[2]);
}

TEST_F(Skins, AStoredNameWithoutARowAppliesNothing) {
  for (const char* stored : {"", "Autumn", " Fire ", "Fire ", "Available Skins"}) {
    SCOPED_TRACE(std::string("'") + stored + "'");
    auto& w = OpenWith(stored);
    EXPECT_EQ(w.txtSkin().Text(), stored);  // as stored
    EXPECT_EQ(w.Backdrop(), nullptr);
    ExpectLayoutColours(w);
    ExpectNothingPainted(w);
    FillLists(w);
    // No row colours: nothing marks the selected row.
    QImage img = w.List1().Render()->image();
    QRect sel = RowRect(w.List1(), 1), oth = RowRect(w.List1(), 0);
    EXPECT_EQ(At(img, sel.right() - 4, sel.center().y()), At(img, oth.right() - 4, oth.center().y()));
    EXPECT_EQ(StoredSkin(), stored);  // nothing written until a skin is chosen
  }
}

TEST_F(Skins, ChoosingThePlaceholderChangesNothing) {
  auto& w = OpenWith("Quillstone 2");
  w.cmbSkin().SetListIndex(11);  // "Fire"
  ASSERT_EQ(StoredSkin(), "Fire");
  docs.Exec("UPDATE Settings1 SET skin = 'Sunset'");  // to see that nothing is written
  w.cmbSkin().SetListIndex(0);
  EXPECT_EQ(w.Backdrop(), app::Fire());
  ExpectScheme(w, 'W');
  EXPECT_EQ(w.txtSkin().Text(), "Fire");
  EXPECT_EQ(StoredSkin(), "Sunset");
  ExpectPainted(w, app::Fire());
}

TEST_F(Skins, BeachTwoAndBluffTurnBlackWhenChosenAndWhiteAgainAtTheNextOpening) {
  for (int row : {3, 8}) {  // "Beach 2", "Bluff"
    auto& w = OpenWith("Quillstone 2");
    w.cmbSkin().SetListIndex(row);
    ExpectScheme(w, 'B');
    auto& again = OpenWith(w.txtSkin().Text());
    ExpectScheme(again, 'W');
  }
}

// A row whose text has blanks around a name (none of the program's rows has)
// matches no skin: the picture and the labels stay, the field takes the text
// and the store keeps the trimmed name.
TEST_F(Skins, AChosenTextIsStoredTrimmed) {
  auto& w = OpenWith("Sunset");
  w.cmbSkin().AddRow("  Fire ");
  w.cmbSkin().SetListIndex(20);
  EXPECT_EQ(w.Backdrop(), app::sunset());
  ExpectScheme(w, 'W');
  EXPECT_EQ(w.txtSkin().Text(), "  Fire ");
  EXPECT_EQ(StoredSkin(), "Fire");
}

TEST_F(Skins, ThePaintingFollowsTheSkinInUseAndTheWindowsSize) {
  auto& w = OpenWith("Sunset");
  // The skin in use changes: the next paint shows it.
  app::User().skin = "Fire";
  ExpectPainted(w, app::Fire());
  // A name without a row paints nothing over the backdrop.
  app::User().skin = "nothing";
  ExpectPainted(w, app::sunset());
  app::User().skin = "Dune";
  w.SetSize(900, 500);
  DoEvents();
  ExpectPainted(w, app::Dune2());
  EXPECT_EQ(w.List1().Width(), 245);  // 349 * 900 / 1280
}

TEST_F(Skins, TheSchemesSetTheirSeventeenLabelsAndNothingElse) {
  auto& w = OpenWith("");
  w.CallMixColors();
  ExpectScheme(w, 'M');
  w.CallBlack();
  ExpectScheme(w, 'B');
  w.CallWhite();
  w.CallWhite();
  ExpectScheme(w, 'W');
  w.CallMixColors();
  ExpectScheme(w, 'M');
  EXPECT_EQ(w.lbl4().Text(), "Examforge Upgrade Module");
  EXPECT_FALSE(w.lbl4().Bold());
}

// Each scheme label reads over its skin's picture, in the colour the skin
// gives it at opening and after it is chosen: the window is shot with the
// labels emptied, and each label's colour is measured against what lies
// under its rectangle.
TEST_F(Skins, EveryLabelReadsOverItsSkinsPicture) {
  for (int row = 1; row <= 19; ++row) {
    for (bool chosen : {false, true}) {
      auto& w = OpenWith(kNames[row - 1]);
      if (chosen) w.cmbSkin().SetListIndex(row);
      for (auto [name, blackInMix] : kSchemeLabels) w.Get<Label>(name).SetText("");
      DoEvents();
      const QImage shot = ContentShot(w);
      for (auto [name, blackInMix] : kSchemeLabels) {
        Label& l = w.Get<Label>(name);
        EXPECT_GE(testing_support::ContrastUnder(shot, testing_support::RectIn(l, w.content()), l.TextColor()), 3.0)
            << kNames[row - 1] << (chosen ? " chosen, " : " at opening, ") << name << " in " << Hex(l.TextColor());
      }
    }
  }
}

// What the screen shows, not a fresh rendering: the lists must be repainted
// with the new colours, not only the window behind them.
TEST_F(Skins, TheShownWindowRepaintsItsListsWithTheChosenSkin) {
  auto& w = OpenWith("Apple");
  w.List1().AddRow("Hose");
  DoEvents(100);
  auto onScreen = [&](Control& c, QPoint at) {
    QImage img = QGuiApplication::primaryScreen()->grabWindow(w.host()->winId()).toImage();
    return At(img, c.widget()->mapTo(w.host(), at).x(), c.widget()->mapTo(w.host(), at).y());
  };
  EXPECT_EQ(onScreen(w.List1(), QPoint(300, 200)), RGB(218, 218, 218));
  w.cmbSkin().SetListIndex(11);  // "Fire"
  DoEvents(100);
  EXPECT_EQ(onScreen(w.List1(), QPoint(300, 200)), RGB(50, 50, 50));
  EXPECT_EQ(onScreen(w.List2(), QPoint(300, 200)), RGB(50, 50, 50));
}

// What the screen shows after each choice is what the window paints afresh:
// the group boxes lying on the window ("Question Bank Information", the drill
// buttons' box, the chapter box ...) show the chosen picture too, not the one
// before it.
TEST_F(Skins, AChosenSkinShowsWholeOnTheScreen) {
  auto& w = OpenWith("Fire");
  FillLists(w);
  DoEvents(100);
  DoEvents();
  EXPECT_EQ(testing_support::PixelsUnlikeAFreshPaint(w.host()), 0) << "as opened";
  for (const char* skin : {"White", "Fire", "Dune", "Quillstone 1", "Blue Linin"}) {
    testing_support::ChooseRow(w.cmbSkin(), skin);
    ASSERT_EQ(w.txtSkin().Text(), skin);
    DoEvents(100);
    DoEvents();
    EXPECT_EQ(testing_support::PixelsUnlikeAFreshPaint(w.host()), 0) << skin;
  }
}

// Screenshots for people to look at, written only when a folder is given, e.g.
//   DRILLMATE_SCREENSHOT_DIR=shots xvfb-run -a test_contents -platform xcb
//   --gtest_filter=Skins.Screenshots
TEST_F(Skins, Screenshots) {
  const char* dir = std::getenv("DRILLMATE_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "DRILLMATE_SCREENSHOT_DIR not set";
  QDir().mkpath(dir);
  // Each skin as the window opens on it and as it is chosen ("Beach 2" and
  // "Bluff" turn their labels from white to black), with the longest caption
  // of the high score. A skin chosen is shown as the screen has it, group
  // boxes and all, not as a fresh paint of the window.
  for (const char* skin : {"Beach 2", "Bluff", "Breakers", "Tamsel Cherry", "Quillstone 1", "Fire"}) {
    for (bool chosen : {false, true}) {
      auto& w = OpenWith(chosen ? "Apple" : skin);
      w.List1().AddRow("Hose");
      w.List1().AddRow("Officer's Duties");
      w.List2().AddRow("Closing a nozzle suddenly can cause");
      w.List1().SetListIndex(0);
      w.grpExamforge().SetVisible(true);
      if (chosen) testing_support::ChooseRow(w.cmbSkin(), skin);
      w.lblScore().SetText("New High Score --> ");
      w.txtLastScore().SetText("100");
      DoEvents(50);
      std::string file = std::string(dir) + "/contents_" + skin + (chosen ? "" : "_opened") + ".png";
      for (char& c : file)
        if (c == ' ') c = '_';
      const QPixmap shot = chosen ? w.host()->screen()->grabWindow(w.host()->winId()) : w.host()->grab();
      EXPECT_TRUE(shot.save(QString::fromStdString(file)));
    }
  }
}

}  // namespace
