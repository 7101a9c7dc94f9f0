// A window paints its own background and a canvas hides what lies under it
// only where its picture covers it: what shows must follow the pictures as
// they are now, also after they were drawn into or replaced. A group box
// draws its frame exactly as the style does and shows what lies under it, a
// list cell draws its text as Qt's plain drawing of the cut text does, and a
// list is not painted again when its window is activated.

#include <QGroupBox>
#include <QImage>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QPixmap>
#include <QScreen>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/controls/lists.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/windows.h"

using namespace platform;

namespace ui {

constexpr Color kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);

class frmPaint : public Window {
 public:
  explicit frmPaint(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmPaint"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {{Kind::Canvas, "Canvas1", "", 20, 20, 60, 40, {}, {}}};
    return rows;
  }
  Canvas& Canvas1() { return Get<Canvas>("Canvas1"); }
};
class frmPaint& frmPaint() { return Instance<class frmPaint>(); }

// Group boxes with and without a title, large and small, one with a child
// that hides part of it.
class frmBoxes : public Window {
 public:
  explicit frmBoxes(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmBoxes"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(900, 700);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::GroupBox, "Plain", "", 10, 10, 828, 562, {}, {}},
        {Kind::Label, "Inside", "Plain", 30, 60, 200, 100, {{"Text", std::string("inside")}}, {}},
        {Kind::GroupBox, "Titled", "", 10, 580, 331, 44, {{"Caption", std::string("Navigate")}}, {}},
        {Kind::GroupBox, "Narrow", "", 350, 580, 13, 25, {}, {}},
        {Kind::GroupBox, "Tiny", "", 370, 580, 10, 10, {}, {}},
        {Kind::GroupBox, "Flat", "", 390, 580, 48, 100, {{"Caption", std::string("A")}}, {}},
    };
    return rows;
  }
};
class frmBoxes& frmBoxes() { return Instance<class frmBoxes>(); }

// Group boxes on the window's content, one with a control under it, and a list.
class frmUnder : public Window {
 public:
  explicit frmUnder(BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmUnder"; }
  const WindowRecord& Record() const override {
    static const WindowRecord r = testing_support::HiddenRecord(200, 100);
    return r;
  }
  const std::vector<ControlRow>& Rows() const override {
    static const std::vector<ControlRow> rows = {
        {Kind::Rectangle, "shpUnder", "", 150, 60, 40, 30, {{"FillColor", kRed}}, {}},
        {Kind::GroupBox, "grpOn", "", 90, 10, 50, 80, {}, {}},
        {Kind::GroupBox, "grpOver", "", 140, 50, 55, 45, {}, {}},
        {Kind::ListBox, "List1", "", 5, 70, 80, 28, {}, {}},
    };
    return rows;
  }
  // What the window draws over its backdrop: a strip inside grpOn.
  void Event_Paint(Graphics& g) override {
    g.SetForeColor(kGreen);
    g.FillRect(110, 0, 10, g.Height());
  }
};
class frmUnder& frmUnder() { return Instance<class frmUnder>(); }

}  // namespace ui

namespace {

PicturePtr Filled(int width, int height, Color c, int depth = 24) {
  auto p = std::make_shared<Picture>(width, height, depth);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) p->SetPixel(x, y, c);
  return p;
}

// The colour the screen shows at a point of the window's content area (a
// fresh rendering of the window would hide a part not painted again).
Color Shown(Window& w, int x, int y) {
  DoEvents();
  const QImage shot = w.host()->screen()->grabWindow(w.host()->winId()).toImage();
  const QPoint at = w.content()->mapTo(w.host(), QPoint(x, y));
  const QRgb p = shot.pixel(at);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

using ui::kBlue;
using ui::kGreen;
using ui::kRed;

TEST(Painting, WhatShowsFollowsThePicturesAsTheyAreNow) {
  auto& w = ui::frmPaint();
  w.Show();
  // The backdrop is stretched over the window, and drawn again as it is
  // after it was drawn into.
  PicturePtr backdrop = Filled(2, 2, kRed);
  w.SetBackdrop(backdrop);
  EXPECT_EQ(Shown(w, 150, 80).rgb, kRed.rgb);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) backdrop->SetPixel(x, y, kBlue);
  w.Refresh();
  EXPECT_EQ(Shown(w, 150, 80).rgb, kBlue.rgb);

  // A canvas shows the window under it wherever its picture leaves it bare:
  // a picture too small, a transparent one, or one made transparent after it was set.
  struct Case {
    const char* what;
    PicturePtr picture;
    Color inside, corner;  // at the canvas's first and last pixel
  };
  PicturePtr turning = Filled(60, 40, kGreen, 32);
  const Case cases[] = {
      {"covering", Filled(60, 40, kGreen), kGreen, kGreen},
      {"too small", Filled(10, 10, kGreen), kGreen, kBlue},
      {"transparent", std::make_shared<Picture>(60, 40, 32), kBlue, kBlue},
      {"none", nullptr, kBlue, kBlue},
      {"covering, made transparent", turning, kBlue, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w.Canvas1().SetBackdrop(c.picture);
    if (c.picture == turning) {
      EXPECT_EQ(Shown(w, 79, 59).rgb, kGreen.rgb);
      turning->image().fill(Qt::transparent);
      w.Canvas1().Refresh();
      DoEvents();
    }
    EXPECT_EQ(Shown(w, 20, 20).rgb, c.inside.rgb);
    EXPECT_EQ(Shown(w, 79, 59).rgb, c.corner.rgb);
  }
  w.Close();
  DoEvents();
}

// A canvas given its picture by name loads it when it paints it, or when it
// is asked for it: a hidden canvas, or one given another picture first,
// never decodes it.
TEST(Painting, ACanvasLoadsAPictureGivenByNameWhenItShowsIt) {
  static int loads = 0;
  static PicturePtr green;
  green = Filled(60, 40, kGreen);
  const PictureAccessor named = [] { return ++loads, green; };
  auto& w = ui::frmPaint();
  w.SetBackdrop(Filled(2, 2, kBlue));
  w.Canvas1().SetVisible(false);
  w.Canvas1().SetBackdrop(named);
  w.Show();
  EXPECT_EQ(Shown(w, 20, 20).rgb, kBlue.rgb);
  w.Canvas1().SetBackdrop(named);
  w.Canvas1().SetBackdrop(Filled(60, 40, kRed));
  w.Canvas1().SetVisible(true);
  EXPECT_EQ(Shown(w, 20, 20).rgb, kRed.rgb);
  EXPECT_EQ(loads, 0);
  w.Canvas1().SetBackdrop(named);
  EXPECT_EQ(Shown(w, 20, 20).rgb, kGreen.rgb);
  EXPECT_EQ(Shown(w, 79, 59).rgb, kGreen.rgb);
  EXPECT_EQ(w.Canvas1().Backdrop(), green);
  EXPECT_EQ(loads, 1);
  w.Close();
  DoEvents();
}

// A group box over a backdrop that varies, whole and through a region with
// a hole (as when a child covers part of it), against the style's own
// drawing of a plain group box of the same size, title, font and colours.
TEST(Painting, AGroupBoxLooksAsTheStyleDrawsIt) {
  auto& w = ui::frmBoxes();
  w.Find("Inside")->widget()->hide();  // the reference has no child
  for (const char* name : {"Plain", "Titled", "Narrow", "Tiny", "Flat"}) {
    SCOPED_TRACE(name);
    QWidget* ours = w.Find(name)->widget();
    if (std::string(name) == "Flat") static_cast<QGroupBox*>(ours)->setFlat(true);
    QGroupBox reference;
    reference.setTitle(static_cast<QGroupBox*>(ours)->title());
    reference.setFlat(static_cast<QGroupBox*>(ours)->isFlat());
    reference.setFont(ours->font());
    reference.setPalette(ours->palette());
    reference.resize(ours->size());
    const QRect all(QPoint(0, 0), ours->size());
    const QRegion holed = QRegion(all).subtracted(QRect(all.center() - QPoint(3, 3), QSize(7, 7)));
    for (const QRegion& region : {QRegion(all), holed}) {
      auto shot = [&](QWidget* box) {
        QImage image(box->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        for (int y = 0; y < image.height(); ++y)
          p.fillRect(0, y, image.width(), 1, QColor::fromHsv((y * 7) % 360, 90 + y % 100, 120 + (y * 3) % 130));
        p.end();
        box->render(&image, QPoint(), region, QWidget::DrawChildren);
        return image;
      };
      EXPECT_TRUE(shot(ours) == shot(&reference));
    }
  }
  w.Close();
  DoEvents();
}

// Texts that fit, texts cut with an ellipsis, pairs the font kerns, quotes
// and dashes, accents, a script the font lacks, a tab, one and two letters;
// each drawn twice (the second time from what was kept), at widths down to
// less than "…" and in fonts with capitals, small capitals and spacing of
// their own, against drawText of elidedText.
TEST(Painting, AListCellDrawsItsTextAsPlainDrawingDoes) {
  const QString texts[] = {
      QStringLiteral("Chapter 12"),
      QStringLiteral("AVATAR Te Yo To: WAVE, \"quoted\" - fire; LT. VA"),
      QStringLiteral("Which of the following is the most common cause of a backdraft in a closed compartment fire?"),
      QStringLiteral("Caf\u00e9 na\u00efve r\u00e9sum\u00e9 \u00c5ngstr\u00f6m"),
      QStringLiteral("Mixed \u05e9\u05dc\u05d5\u05dd \u4e2d\u6587 text"),
      QStringLiteral("a\tb"),
      QStringLiteral("ends in blanks   "),
      QStringLiteral("Short\u009cvariant"),
      QStringLiteral("WWWWWWWWWWWWWWWWWWWW"),
      QStringLiteral("\u201cLadders\u201d \u2013 the fire\u2019s spread: VAT, AV, To, Yo; a question that runs well past "
                     "the end of its cell, as long ones do"),
      QStringLiteral("i"),
      QStringLiteral("Wi"),
  };
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPixelSize(15);
  QFont capitals = QApplication::font(), smallCapitals = bold, spaced = QApplication::font();
  capitals.setCapitalization(QFont::AllUppercase);
  smallCapitals.setCapitalization(QFont::SmallCaps);
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  spaced.setWordSpacing(5);
  CellTexts cells;
  for (const QFont& font : {QApplication::font(), bold, capitals, smallCapitals, spaced})
    for (int width : {500, 120, 60, 23, 11, 4})
      for (int round = 0; round < 2; ++round)
        for (const QString& text : texts) {
          SCOPED_TRACE(text.toStdString() + " width " + std::to_string(width));
          auto shot = [&](bool ours) {
            QImage image(520, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(250, 240, 200));
            QPainter p(&image);
            p.setFont(font);
            p.setPen(QColor(20, 40, 160));
            const int baseline = 20;
            if (ours) cells.Draw(p, font, text, 2, baseline, width);
            else p.drawText(2, baseline, QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
            return image;
          };
          const QImage drawn = shot(false);
          QImage blank(drawn.size(), drawn.format());
          blank.fill(QColor(250, 240, 200));
          if (!QFontMetrics(font).elidedText(text, Qt::ElideRight, width).isEmpty()) {
            EXPECT_FALSE(drawn == blank) << "nothing drawn";
          }
          EXPECT_TRUE(shot(true) == drawn);
        }
}

// A widget drawn over rows of many colours, as it shows on a window.
QImage OverRows(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  for (int y = 0; y < image.height(); ++y)
    p.fillRect(0, y, image.width(), 1, QColor::fromHsv((y * 23) % 360, 90 + y % 100, 120 + (y * 5) % 130));
  p.end();
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// The program's style draws captions and the frames of fields as Qt's own
// style does: captions exactly, in every alignment, fitting or not, wrapped,
// with a shortcut, in another script, in capitals and spaced out; a field's
// frame to within one step of a colour where its smoothed corner meets its
// inner shadow.
TEST(Painting, CaptionsAndFieldFramesLookAsTheStyleDrawsThem) {
  std::unique_ptr<QStyle> qt(QStyleFactory::create(QStringLiteral("fusion")));
  ASSERT_TRUE(qt);
  const Qt::Alignment aligns[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop,
                                  Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom,
                                  Qt::AlignLeft | Qt::AlignVCenter};
  const char* texts[] = {"Last Chapter Accessed -", "Ave", "Number Of Questions Answered Incorrectly - and more",
                         "&File", "Caf\u00e9 \u201cquoted\u201d \u2013 dash", "Mixed \u05e9\u05dc\u05d5\u05dd",
                         "Two\nlines"};
  QFont capitals = QApplication::font(), spaced = QApplication::font();
  capitals.setCapitalization(QFont::AllUppercase);
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
  spaced.setWordSpacing(4);
  for (const QFont& font : {QApplication::font(), capitals, spaced}) {
    for (const char* text : texts)
      for (Qt::Alignment align : aligns)
        for (bool wrap : {false, true}) {
          SCOPED_TRACE(std::string(text) + (wrap ? " wrapped" : "") + " alignment " + std::to_string(int(align)) +
                       " capitalisation " + std::to_string(int(font.capitalization())));
          QLabel ours(QString::fromUtf8(text)), theirs(QString::fromUtf8(text));
          theirs.setStyle(qt.get());
          for (QLabel* l : {&ours, &theirs}) {
            l->setFont(font);
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(align);
            l->setWordWrap(wrap);
            l->resize(170, 40);
          }
          EXPECT_TRUE(OverRows(ours) == OverRows(theirs));
        }
  }
  for (const char* text : {"Load Chapter", "Load Unanswered Questions Only", "&Exit"}) {
    SCOPED_TRACE(text);
    QPushButton ours(QString::fromUtf8(text)), theirs(QString::fromUtf8(text));
    theirs.setStyle(qt.get());
    ours.resize(130, 24);
    theirs.resize(130, 24);
    EXPECT_TRUE(OverRows(ours) == OverRows(theirs));
  }
  for (bool enabled : {true, false}) {
    QLineEdit ours(QStringLiteral("Fire Hose")), theirs(QStringLiteral("Fire Hose"));
    theirs.setStyle(qt.get());
    for (QLineEdit* e : {&ours, &theirs}) {
      e->setEnabled(enabled);
      e->resize(140, 22);
    }
    for (int twice = 0; twice < 2; ++twice) {  // drawn, then from what was kept
      const QImage a = OverRows(ours), b = OverRows(theirs);
      int worst = 0;
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
          const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
          worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q))});
        }
      EXPECT_LE(worst, 1) << (enabled ? "enabled" : "disabled");
    }
  }
}

// Counts what a widget is asked to paint.
class PaintLog : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }
  QRegion painted;
};

// A group box's frame shades its inside a little.
bool Near(Color shown, Color c) {
  return std::abs(shown.Red() - c.Red()) < 16 && std::abs(shown.Green() - c.Green()) < 16 &&
         std::abs(shown.Blue() - c.Blue()) < 16;
}

TEST(Painting, WhatLiesUnderAGroupBoxShowsThroughIt) {
  auto& w = ui::frmUnder();
  w.Show();
  w.SetBackdrop(Filled(2, 2, kBlue));
  DoEvents();
  PaintLog list;
  auto* view = static_cast<QTreeWidget*>(w.Get<ListBox>("List1").widget());
  view->viewport()->installEventFilter(&list);
  w.Refresh();
  // Inside each box: the backdrop, what the window draws, and a control
  // lower in the stacking order.
  EXPECT_TRUE(Near(Shown(w, 100, 50), kBlue));
  EXPECT_TRUE(Near(Shown(w, 115, 50), kGreen));
  EXPECT_TRUE(Near(Shown(w, 170, 75), kRed));
  EXPECT_TRUE(Near(Shown(w, 185, 55), kBlue));
  // The log sees the list's paints.
  view->viewport()->update();
  DoEvents();
  EXPECT_FALSE(list.painted.isEmpty());

  // A control under a box that is shown after the box was: it shows through.
  w.Get<Rectangle>("shpUnder").SetVisible(false);
  QWidget* over = w.Get<GroupBox>("grpOver").widget();
  over->move(141, 50);  // moved as by a resize
  over->move(140, 50);
  DoEvents();
  EXPECT_TRUE(Near(Shown(w, 170, 75), kBlue));
  w.Get<Rectangle>("shpUnder").SetVisible(true);
  EXPECT_TRUE(Near(Shown(w, 170, 75), kRed));
  // Moved away from under the box, and back.
  w.Get<Rectangle>("shpUnder").widget()->move(5, 5);
  EXPECT_TRUE(Near(Shown(w, 170, 75), kBlue));
  w.Get<Rectangle>("shpUnder").widget()->move(150, 60);
  EXPECT_TRUE(Near(Shown(w, 170, 75), kRed));

  // A window activated or deactivated shows its list's rows as they were.
  list.painted = QRegion();
  for (QEvent::Type type : {QEvent::WindowActivate, QEvent::WindowDeactivate}) {
    QEvent e(type);
    QApplication::sendEvent(w.host(), &e);
  }
  DoEvents();
  EXPECT_TRUE(list.painted.isEmpty());
  view->viewport()->removeEventFilter(&list);
  w.Close();
  DoEvents();
}

}  // namespace
