// The question window in each skin: the backdrops and label colours it takes
// when it opens, the picture it paints, the canvas picture fitted at each
// resize, and how it follows a skin chosen in the table of contents.

#include <QMainWindow>
#include <QWidget>

#include "app/pictures.h"
#include "appearance_support.h"
#include "support/contrast.h"
#include "support/on_screen.h"

namespace appearance_test {
namespace {

using platform::Label;
using platform::PictureAccessor;
using platform::PicturePtr;

// The question window's columns of the skin table. Labels: W white, B black,
// M mixed.
struct SkinCase {
  const char* name;
  PictureAccessor painted;  // nullptr: nothing painted
  PictureAccessor backdrop;
  PictureAccessor canvas;
  char labels;
};

const SkinCase kSkins[] = {
    {"Apple", &app::Apple2, &app::Apple2, &app::Apple2c, 'B'},
    {"Beach 1", &app::beach1, &app::beach1, &app::beach1C, 'W'},
    {"Beach 2", &app::Beach22, &app::Beach22, &app::Beach22c, 'W'},
    {"Beach 3", &app::Beach3, &app::Beach3, &app::Beach3c, 'W'},
    {"Beach 4", &app::Beach4, &app::Beach4, &app::Beach4c, 'B'},
    {"Beach 5", &app::Beach5, &app::Beach5, &app::Beach5c, 'W'},
    {"Blue Linin", nullptr, &app::back1, &app::bluec, 'W'},
    {"Bluff", &app::Bluff, &app::Bluff, &app::Bluffc, 'W'},
    {"Breakers", &app::breakers, &app::breakers, &app::BreakersC, 'M'},
    {"Dune", &app::Dune2, &app::Dune3, &app::Dune3c, 'B'},
    {"Fire", &app::Fire, &app::Fire, &app::FireC, 'W'},
    {"Gray", &app::Gray, &app::Gray, &app::Grayc, 'W'},
    {"Quillstone 1", &app::Quillstone13, &app::Quillstone13, &app::Whitec, 'B'},
    {"Quillstone 2", &app::QuillstoneNite, &app::QuillstoneNite, &app::QuillstoneNitec, 'W'},
    {"Popcycle", &app::popcycle, &app::popcycle, &app::Whitec, 'W'},
    {"Plasma", &app::Plasma, &app::Plasma, &app::Plasmac, 'W'},
    {"Tamsel Cherry", &app::Cherry, &app::Cherry, &app::Cherryc, 'W'},
    {"Sunset", &app::sunset, &app::sunset, &app::sunsetc, 'W'},
    {"White", &app::White, &app::White, &app::Whitec, 'B'},
};

// The 36 scheme labels; true for those the mixed scheme makes white.
const std::pair<const char*, bool> kSchemeLabels[] = {
    {"lblChapter", true},      {"lblChapter1", true},      {"lblChapter2", true}, {"lblChapter3", true},
    {"lblFont", true},         {"lblLevel", true},         {"lblCount", true},    {"lblTCount", true},
    {"lblCorrect", true},      {"lblIncorrect", true},     {"lblCount2", true},   {"lblScore", true},
    {"sta11", true},           {"sta12", true},            {"lblSnoop", true},    {"txtOption", false},
    {"txtTimer2", false},      {"lbl2", false},            {"lblDate", false},    {"lblTime", false},
    {"lblQuillstone", false},  {"lblX", true},             {"lblState", false},   {"lblB", false},
    {"txtSet", false},         {"lblSpeak", false},        {"lblExamforge", true}, {"lblChapterName", true},
    {"lblQuestionCount", false}, {"lblDatabaseCount", false}, {"staChap", true},  {"staI", true},
    {"staC", true},            {"staQ", false},            {"staID", true},       {"sta15", true},
};

constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);

// Labels in no scheme keep the layout's colours under every scheme.
const std::pair<const char*, Color> kOtherLabels[] = {
    {"lblA", kBlack},         {"lblB1", kBlack},        {"lblC", kBlack},         {"lblD", kBlack},
    {"txtDate", kBlack},      {"StaticText14", kBlack}, {"StaticText16", kWhite}, {"StaticText17", kWhite},
    {"StaticText18", kWhite},
};

void ExpectLabels(class ui::frmMain& w, char scheme) {
  for (auto [name, whiteInMix] : kSchemeLabels) {
    Color want = scheme == 'W' || (scheme == 'M' && whiteInMix) ? kWhite : kBlack;
    EXPECT_EQ(w.Get<Label>(name).TextColor(), want) << name << " under scheme " << scheme;
  }
  for (auto [name, color] : kOtherLabels) EXPECT_EQ(w.Get<Label>(name).TextColor(), color) << name;
}

// As laid out: black text on every scheme label but "Use Voice Assist".
void ExpectLayoutLabels(class ui::frmMain& w) {
  for (auto [name, whiteInMix] : kSchemeLabels)
    EXPECT_EQ(w.Get<Label>(name).TextColor(), std::string(name) == "lblSpeak" ? kWhite : kBlack) << name;
  for (auto [name, color] : kOtherLabels) EXPECT_EQ(w.Get<Label>(name).TextColor(), color) << name;
}

const SkinCase& Skin(const std::string& name) {
  for (const SkinCase& s : kSkins)
    if (name == s.name) return s;
  throw std::logic_error("no skin " + name);
}

// The index of a skin in the table of contents' popup, behind its placeholder.
int PopupRow(const std::string& name) {
  for (size_t i = 0; i < std::size(kSkins); ++i)
    if (name == kSkins[i].name) return int(i) + 1;
  return -1;
}

using QuestionWindowSkins = Looks;

TEST_F(QuestionWindowSkins, EachSkinSetsTheBackdropsAndLabelColoursWhenTheWindowOpens) {
  for (const SkinCase& s : kSkins) {
    SCOPED_TRACE(s.name);
    auto& w = OpenWithSkin(s.name);
    EXPECT_EQ(w.txtSkin().Text(), s.name);
    ASSERT_NE(s.backdrop(), nullptr);
    ASSERT_NE(s.canvas(), nullptr);
    // The resource pictures themselves, the canvas's at its own size.
    EXPECT_EQ(w.Backdrop(), s.backdrop());
    EXPECT_EQ(w.Canvas1().Backdrop(), s.canvas());
    ExpectLabels(w, s.labels);
    CloseQuestionWindow();
  }
}

TEST_F(QuestionWindowSkins, ANameMatchesWithoutRegardToCaseAndAnyOtherLeavesTheLayoutsLook) {
  auto& w = OpenWithSkin("bLUE lININ");
  EXPECT_EQ(w.Backdrop(), app::back1());
  EXPECT_EQ(w.Canvas1().Backdrop(), app::bluec());
  ExpectLabels(w, 'W');
  CloseQuestionWindow();

  for (const char* odd : {"", "Breakers ", "Beach", "Available Skins"}) {
    SCOPED_TRACE(std::string("\"") + odd + "\"");
    auto& plain = OpenWithSkin(odd);
    EXPECT_EQ(plain.Backdrop(), app::QuillstoneNite());
    EXPECT_EQ(plain.Canvas1().Backdrop(), app::Bluffc());
    ExpectLayoutLabels(plain);
    // Nothing is painted over the layout's backdrop, and a resize fits nothing.
    plain.Show();
    platform::DoEvents(20);
    EXPECT_EQ(Matching(WindowPainting(plain.content()), Stretched(*app::QuillstoneNite(), plain.content()->size())),
              kAllProbes);
    plain.SetSize(1000, 640);
    platform::DoEvents(20);
    EXPECT_EQ(plain.Canvas1().Backdrop(), app::Bluffc());
    CloseQuestionWindow();
  }
}

TEST_F(QuestionWindowSkins, EachSchemeColoursAllItsLabelsAndNothingElse) {
  auto& w = OpenWithSkin("no such skin");
  ExpectLayoutLabels(w);
  w.CallMixColors();
  ExpectLabels(w, 'M');
  w.CallWhite();
  ExpectLabels(w, 'W');
  w.CallBlack();
  ExpectLabels(w, 'B');
  // A scheme touches nothing but the colour.
  EXPECT_EQ(w.lblFont().Text(), "Type");
  EXPECT_TRUE(w.lblFont().Visible());
  EXPECT_TRUE(w.lblState().Bold());
}

// Each scheme label the window shows reads over its skin's picture in the
// colour the skin gives it: the window is shot with the labels emptied, and
// each label's colour is measured against what lies under its rectangle.
TEST_F(QuestionWindowSkins, EveryShownLabelReadsOverItsSkinsPicture) {
  for (const SkinCase& s : kSkins) {
    auto& w = OpenWithSkin(s.name);
    w.Show();
    platform::DoEvents(20);
    // Shot at once: the stopwatch writes its time again at its next tick.
    for (auto [name, whiteInMix] : kSchemeLabels) w.Get<Label>(name).SetText("");
    const QImage shot = w.content()->grab().toImage();
    for (auto [name, whiteInMix] : kSchemeLabels) {
      Label& l = w.Get<Label>(name);
      if (!l.widget()->isVisibleTo(w.content())) continue;
      EXPECT_GE(testing_support::ContrastUnder(shot, testing_support::RectIn(l, w.content()), l.TextColor()), 3.0)
          << s.name << ": " << name;
    }
    CloseQuestionWindow();
  }
}

// Every paint draws the table of contents' current skin over the whole window.
TEST_F(QuestionWindowSkins, ThePaintedPictureCoversTheWholeWindow) {
  for (const char* name : {"Dune", "Bluff", "White", "Blue Linin"}) {
    SCOPED_TRACE(name);
    const SkinCase& s = Skin(name);
    auto& w = OpenWithSkin(name);
    w.Show();
    platform::DoEvents(20);
    QImage shot = WindowPainting(w.content());
    // "Blue Linin" paints nothing: its backdrop shows, stretched by the window.
    PicturePtr seen = s.painted ? s.painted() : s.backdrop();
    EXPECT_EQ(Matching(shot, Stretched(*seen, shot.size())), kAllProbes);
    CloseQuestionWindow();
  }
  // "Dune" paints Dune2 over its backdrop Dune3: the probes must tell them apart.
  QSize size(1277, 765);
  EXPECT_LT(Matching(Stretched(*app::Dune2(), size), Stretched(*app::Dune3(), size)), kAllProbes);
}

TEST_F(QuestionWindowSkins, ASkinChosenInTheTableOfContentsShowsAtTheNextPaintOnly) {
  auto& hub = ui::frmContents();
  auto& w = OpenWithSkin("Bluff");
  w.Show();
  hub.Show();  // a drill that leaves the table of contents shown
  platform::DoEvents(20);

  const PicturePtr canvas = w.Canvas1().Backdrop();
  hub.cmbSkin().SetListIndex(PopupRow("Fire"));
  ASSERT_EQ(hub.txtSkin().Text(), "Fire");
  QImage shot = WindowPainting(w.content());
  EXPECT_EQ(Matching(shot, Stretched(*app::Fire(), shot.size())), kAllProbes);
  // The backdrops and labels stay those of the skin the window opened with,
  // the canvas's until the next resize.
  EXPECT_EQ(w.Backdrop(), app::Bluff());
  EXPECT_EQ(w.Canvas1().Backdrop(), canvas);
  EXPECT_EQ(w.txtSkin().Text(), "Bluff");
  ExpectLabels(w, 'W');

  // "Blue Linin" paints nothing, so the opening skin's backdrop shows.
  hub.cmbSkin().SetListIndex(PopupRow("Blue Linin"));
  shot = WindowPainting(w.content());
  EXPECT_EQ(Matching(shot, Stretched(*app::Bluff(), shot.size())), kAllProbes);
}

// A skin chosen in the table of contents while a drill is open beside it:
// what both windows show is what they paint afresh, the question window's
// group boxes included, at once.
TEST_F(QuestionWindowSkins, ASkinChosenBesideADrillShowsWholeInBothWindows) {
  auto& hub = ui::frmContents();
  auto& w = OpenWithSkin("Bluff");
  w.Show();
  hub.Show();
  platform::DoEvents(100);
  platform::DoEvents();
  EXPECT_EQ(testing_support::PixelsUnlikeAFreshPaint(w.host()), 0) << "as opened";
  for (const char* skin : {"Fire", "White", "Blue Linin", "Dune"}) {
    hub.cmbSkin().SetListIndex(PopupRow(skin));
    ASSERT_EQ(hub.txtSkin().Text(), skin);
    platform::DoEvents(100);
    platform::DoEvents();
    EXPECT_EQ(testing_support::PixelsUnlikeAFreshPaint(w.host()), 0) << skin << ": the question window";
    EXPECT_EQ(testing_support::PixelsUnlikeAFreshPaint(hub.host()), 0) << skin << ": the table of contents";
  }
}

// Each resize builds a new canvas picture of the canvas's size from the table
// of contents' current skin; opening leaves the picture at its own size.
TEST_F(QuestionWindowSkins, EveryResizeFitsTheCanvasPictureToTheCanvas) {
  auto& w = OpenWithSkin("Dune");
  ASSERT_EQ(w.Canvas1().Backdrop(), app::Dune3c());
  w.Show();
  platform::DoEvents(20);

  PicturePtr previous;
  for (QSize size : {QSize(1000, 600), QSize(1200, 740), QSize(900, 560)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    w.SetSize(size.width(), size.height());
    platform::DoEvents(20);
    ASSERT_EQ(w.Width(), size.width());
    PicturePtr fitted = w.Canvas1().Backdrop();
    ASSERT_NE(fitted, nullptr);
    EXPECT_NE(fitted, app::Dune3c());
    EXPECT_NE(fitted, previous);
    EXPECT_EQ(fitted->Width(), w.Canvas1().Width());
    EXPECT_EQ(fitted->Height(), w.Canvas1().Height());
    EXPECT_EQ(Matching(fitted->image(), Stretched(*app::Dune3c(), fitted->image().size())), kAllProbes);
    previous = fitted;
  }

  // A skin chosen in the table of contents reaches the canvas at the next resize.
  ui::frmContents().cmbSkin().SetListIndex(PopupRow("Sunset"));
  EXPECT_EQ(w.Canvas1().Backdrop(), previous);
  w.SetSize(1100, 700);
  platform::DoEvents(20);
  PicturePtr sunset = w.Canvas1().Backdrop();
  ASSERT_NE(sunset, nullptr);
  EXPECT_EQ(Matching(sunset->image(), Stretched(*app::sunsetc(), sunset->image().size())), kAllProbes);
  EXPECT_LT(Matching(sunset->image(), Stretched(*app::Dune3c(), sunset->image().size())), kAllProbes);
}

// With the table of contents closed, the next paint shows the skin chosen
// there last, as stored, and builds no table of contents to find it.
TEST_F(QuestionWindowSkins, APaintWithTheTableOfContentsClosedUsesTheSkinChosen) {
  auto& w = OpenWithSkin("Bluff");
  w.Show();
  platform::DoEvents(20);
  ui::frmContents().cmbSkin().SetListIndex(PopupRow("Plasma"));
  ui::frmContents().Close();
  platform::DoEvents();
  ASSERT_FALSE(platform::Registry::Find(typeid(class ui::frmContents)));

  QImage shot = WindowPainting(w.content());
  EXPECT_EQ(Matching(shot, Stretched(*app::Plasma(), shot.size())), kAllProbes);
  EXPECT_FALSE(platform::Registry::Find(typeid(class ui::frmContents)));
  EXPECT_EQ(Setting("skin"), "Plasma");
}

}  // namespace
}  // namespace appearance_test
