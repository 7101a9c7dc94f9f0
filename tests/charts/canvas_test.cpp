// The chart control on a window, the chart's export and print, and a sample
// rendering of the score-history style chart.

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "charts/Chart123Canvas.h"
#include "charts/NilObject.h"
#include "platform/graphics.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "support/fakes.h"

using namespace charts;
using platform::Color;
using platform::RGB;
using testing_support::F;

namespace ui {

// A window holding one chart control, as the score history places its own.
class frmChartProbe : public platform::Window {
 public:
  explicit frmChartProbe(platform::BuildToken t) : Window(t) {}
  const char* ClassName() const override { return "frmChartProbe"; }
  const platform::WindowRecord& Record() const override {
    static const platform::WindowRecord r = [] {
      platform::WindowRecord w;
      w.width = 1280;
      w.height = 720;
      w.title = "Chart probe";
      w.visible = false;
      return w;
    }();
    return r;
  }
  // The chart control comes from the layout table like any other control.
  const std::vector<platform::ControlRow>& Rows() const override {
    static const std::vector<platform::ControlRow> rows = {
        {platform::Kind::Custom, "Chart123Canvas1", "", 640, 365, 622, 332, {{"Class", "Chart123Canvas"}}, {}}};
    return rows;
  }
  void RegisterHandlers() override { RegisterChartControls(); }
  Chart123Canvas& Chart123Canvas1() { return Get<Chart123Canvas>("Chart123Canvas1"); }
};

}  // namespace ui

namespace {

Chart123Canvas& Canvas() { return platform::Instance<ui::frmChartProbe>().Chart123Canvas1(); }

// A paint of the control at its size onto a black picture.
std::shared_ptr<platform::Picture> Paint(Chart123Canvas& c, int w, int h) {
  auto target = std::make_shared<platform::Picture>(w, h, 24);
  auto g = target->NewGraphics();
  g->SetForeColor(RGB(0, 0, 0));
  g->FillRect(0, 0, w, h);
  c.PaintContent(*g);
  return target;
}

TEST(ChartControl, OpenStylesTheChart) {
  Chart123Canvas& c = Canvas();
  ASSERT_TRUE(c.iChart123);
  Chart123& chart = *c.iChart123;
  EXPECT_EQ(chart.ChartType, 1);
  EXPECT_TRUE(chart.ChartTheme->GetStyle("row10"));
  EXPECT_FALSE(chart.ChartTheme->GetStyle("row11"));  // the blue theme, not the default
  EXPECT_EQ(chart.ChartGrid->ChartData, chart.ChartData);
  EXPECT_EQ(chart.ChartGrid->Intervals, 18);
  EXPECT_EQ(chart.ChartGrid->Style->FillColor, RGB(255, 255, 255));
  EXPECT_EQ(chart.ChartGrid->Style->BorderWidth, 2);
  EXPECT_EQ(chart.ChartGrid->AltColor, RGB(92, 197, 109));
  EXPECT_EQ(chart.ChartGrid->AltColorTransparent, 70);
  EXPECT_TRUE(chart.BackGround->Visible);
  EXPECT_TRUE(chart.BackGround->Gradient);
  EXPECT_EQ(chart.BackGround->FillColor, RGB(48, 97, 163));
  EXPECT_EQ(chart.BackGround->GradientColor, RGB(186, 204, 225));
  EXPECT_EQ(chart.BackGround->FillStyle, 0);
  EXPECT_EQ(chart.ChartTitle->Text, std::string(39, ' '));
  EXPECT_EQ(chart.ChartLegend->Align, 3);
  EXPECT_EQ(chart.ChartLegend->BorderTransparent, 100);
  EXPECT_EQ(chart.ChartLegend->BorderWidth, 2);
  EXPECT_FALSE(chart.Style->Gradient);
  EXPECT_FALSE(chart.Style->Shadow);
  EXPECT_FALSE(c.AntiAlisis);
  EXPECT_EQ(c.pblp, nullptr);
}

TEST(ChartControl, PaintRendersOnlyWhenTheBufferIsMissingOrStale) {
  Chart123Canvas& c = Canvas();
  auto shown = Paint(c, 622, 332);
  ASSERT_TRUE(c.pblp);
  EXPECT_EQ(c.pblp->Width(), 622);
  EXPECT_EQ(c.pblp->Height(), 332);
  EXPECT_EQ(shown->Pixel(300, 150), RGB(255, 255, 255));  // drawn onto the paint
  platform::PicturePtr buffer = c.pblp;

  Paint(c, 622, 332);
  EXPECT_EQ(c.pblp, buffer);  // copied, not rendered again

  c.SetBounds(640, 365, 400, 250);
  Paint(c, 400, 250);
  EXPECT_NE(c.pblp, buffer);
  EXPECT_EQ(c.pblp->Width(), 400);
  EXPECT_EQ(c.pblp->Height(), 250);
}

TEST(ChartControl, RedrawReadsTypeAndDataAfresh) {
  Chart123Canvas& c = Canvas();
  auto data = std::make_shared<Chart123Data>();
  data->SetColumns(1);
  data->ColumnTitle[0] = "Sales";
  data->AddRow("Ventilation", "", {72});
  c.iChart123->ChartType = 10;
  c.iChart123->ChartData = data;
  c.Redraw();
  ASSERT_TRUE(c.pblp);
  EXPECT_EQ(data->RowStyle[0]->FillColor, RGB(104, 174, 246));  // themed by this draw
  EXPECT_EQ(c.iChart123->ChartGraph->ChartData, data);
  EXPECT_TRUE(c.iChart123->ChartGrid->ThreeD);
}

TEST(ChartControl, AntiAliasingRendersDoubleAndKeepsTheControlSize) {
  Chart123Canvas& c = Canvas();
  c.ApplyProp(platform::Prop("AntiAlisis", true));
  ASSERT_TRUE(c.AntiAlisis);
  c.Redraw();
  EXPECT_FLOAT_EQ(c.iChart123->Style->width, 1244);
  EXPECT_FLOAT_EQ(c.iChart123->Style->height, 664);
  ASSERT_TRUE(c.pblp);
  EXPECT_EQ(c.pblp->Width(), 622);
  EXPECT_EQ(c.pblp->Height(), 332);
  platform::PicturePtr buffer = c.pblp;
  Paint(c, 622, 332);
  EXPECT_EQ(c.pblp, buffer);
}

TEST(ChartControl, ShowsOnItsWindow) {
  auto& w = platform::Instance<ui::frmChartProbe>();
  Chart123Canvas& c = w.Chart123Canvas1();
  c.iChart123->BackGround->FillStyle = 1;
  c.iChart123->BackGround->FillColor = RGB(200, 40, 40);
  w.Show();
  c.Redraw();
  platform::PicturePtr buffer = c.pblp;
  QImage shot = c.widget()->grab().toImage();
  ASSERT_EQ(shot.width(), 622);
  EXPECT_EQ(Color(shot.pixel(5, 320) & 0xFFFFFF), RGB(200, 40, 40));
  EXPECT_EQ(c.pblp, buffer);  // the paint copied the rendering
}

TEST(ChartControl, RedrawBeforeOpenRaises) {
  auto& w = platform::Instance<ui::frmChartProbe>();
  Chart123Canvas unopened(w, "unopened");
  unopened.Create(nullptr);
  unopened.SetBounds(0, 0, 50, 50);
  EXPECT_THROW(unopened.Redraw(), NilObjectException);
}

// ------------------------------------------------------------------ export and print

// Export renders once at the size asked (fractions dropped) and saves the
// picture where the user chooses, in the type chosen; the file is read back.
TEST(ChartOutput, ExportSavesThePictureWhereTheUserChose) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* typed;  // the name as the user typed it
    int type;           // 0 PNG, 1 JPEG
    const char* saved;
    const char* format;
  };
  const Case cases[] = {{"chart", 0, "chart.png", "png"},
                        {"chart.jpeg", 1, "chart.jpeg", "jpeg"},
                        {"picture", 1, "picture.jpg", "jpeg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    F().saveFiles.answers.push_back({QDir(dir.path()).filePath(c.typed).toStdString(), c.type});
    Chart123 chart;
    chart.ChartTitle->Text = "Scores";
    chart.ExportChart(300.9f, 200.5f);
    const QString file = QDir(dir.path()).filePath(c.saved);
    QImage saved;
    ASSERT_TRUE(saved.load(file)) << file.toStdString();
    EXPECT_EQ(saved.width(), 300);
    EXPECT_EQ(saved.height(), 200);
    EXPECT_EQ(QImageReader(file).format(), QByteArray(c.format));
    EXPECT_FLOAT_EQ(chart.Style->width, 300);
  }
  const auto& request = F().saveFiles.requests.front();
  EXPECT_EQ(request.title, "Export Chart");
  EXPECT_EQ(request.suggested, "Chart");
  ASSERT_EQ(request.types.size(), 2u);
  EXPECT_EQ(request.types[0].extensions, "png");
  EXPECT_EQ(request.types[1].extensions, "jpg;jpeg");
  EXPECT_TRUE(F().messages.shown.empty());
}

TEST(ChartOutput, ACancelledExportSavesAndSaysNothingAndAFailedOneIsTold) {
  QTemporaryDir dir;
  F().saveFiles.answers.push_back({"", 0});
  Chart123 chart;
  chart.ExportChart(40, 30);
  EXPECT_EQ(F().saveFiles.requests.size(), 1u);
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
  EXPECT_TRUE(F().messages.shown.empty());

  const std::string nowhere = QDir(dir.path()).filePath("missing/folder/chart.png").toStdString();
  F().saveFiles.answers.push_back({nowhere, 0});
  chart.ExportChart(40, 30);
  const std::string folder = QDir(dir.path()).filePath("missing/folder").toStdString();
  EXPECT_EQ(F().messages.shown, (std::vector<std::string>{"The picture could not be saved as " + nowhere +
                                                           ": the folder " + folder + " does not exist."}));
}

// A disk that fills up while the picture is written is told with the
// reason, and leaves no file behind, nor a part of one: the file the user
// chose to replace stays as it was. The write runs into the process's file
// size limit here, which fails it as a full disk would (the signal the limit
// sends is ignored, as the write's error is what counts).
TEST(ChartOutput, AnExportThatCannotBeWrittenWholeLeavesNoFileAndSaysWhy) {
  QTemporaryDir dir;
  const std::string path = QDir(dir.path()).filePath("chart.png").toStdString();
  std::ofstream(path) << "old";
  F().saveFiles.answers.push_back({path, 0});
  Chart123 chart;
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  chart.ExportChart(300, 200);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The picture could not be saved as " + path + ": file too large."});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"chart.png"});
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
}

TEST(ChartOutput, PrintDrawsOneCopyPerCopyAskedOnOnePage) {
  auto& owner = platform::Instance<ui::frmChartProbe>();
  platform::PrinterSetup setup;
  setup.landscape = true;
  for (int copies : {2, 0}) {
    F().printer.calls.clear();
    F().printer.copies = copies;
    Chart123 chart;
    EXPECT_TRUE(chart.Print(&setup, &owner));
    int drawn = 0;
    for (const auto& call : F().printer.calls) {
      if (call.kind == "NextPage") ADD_FAILURE() << "a new page";
      if (call.kind != "DrawPicture") continue;
      ++drawn;
      EXPECT_EQ(call.x, 0);
      EXPECT_EQ(call.y, 0);
      EXPECT_EQ(call.w, 612);
      EXPECT_EQ(call.h, 792);
      EXPECT_EQ(call.page, 1);
    }
    EXPECT_EQ(drawn, copies);
    EXPECT_FLOAT_EQ(chart.Style->height, 792);
  }
  // The dialog opened with the page setup and the owner window given.
  ASSERT_EQ(F().printer.setups.size(), 2u);
  ASSERT_TRUE(F().printer.setups[0].has_value());
  EXPECT_TRUE(F().printer.setups[0]->landscape);
  EXPECT_EQ(F().printer.parents[0], &owner);
  EXPECT_EQ(F().printer.parents[1], &owner);
}

TEST(ChartOutput, CancelledPrintDrawsNothing) {
  F().printer.Cancel();
  Chart123 chart;
  EXPECT_FALSE(chart.Print(nullptr, nullptr));
  EXPECT_EQ(F().printer.dialogs, 1);
  ASSERT_EQ(F().printer.setups.size(), 1u);
  EXPECT_FALSE(F().printer.setups[0].has_value());
  EXPECT_EQ(F().printer.parents[0], nullptr);
  EXPECT_TRUE(F().printer.calls.empty());
  EXPECT_FLOAT_EQ(chart.Style->width, 0);  // no draw took place
}

// A job that cannot be written (a full disk, a missing folder) is no print.
TEST(ChartOutput, AFailedJobIsReportedAsNotPrinted) {
  F().printer.failure = "No space left on device";
  Chart123 chart;
  EXPECT_FALSE(chart.Print(nullptr, nullptr));
  EXPECT_EQ(F().printer.finished, 1);
  EXPECT_EQ(F().messages.shown,
            std::vector<std::string>{"The chart could not be printed: No space left on device."});
}

// ------------------------------------------------------------------ sample

// The score-history chart as the control styles it, with the background and
// legend filled and the grid's own drawing added, so that every part shows.
// Written to DRILLMATE_SCREENSHOT_DIR too when that is set, for people to see.
TEST(ChartOutput, SampleRendering) {
  Chart123& chart = *Canvas().iChart123;
  auto data = std::make_shared<Chart123Data>();
  data->SetColumns(1);
  data->ColumnTitle[0] = "Sales";
  const std::pair<const char*, double> rows[] = {{"Hazmat", 48}, {"Ladders", 61}, {"Pumps", 66},
                                                 {"Rescue", 70}, {"Hose", 77},    {"Ventilation", 83}};
  for (const auto& r : rows) data->AddRow(r.first, "", {r.second});
  chart.ChartData = data;
  chart.ChartGrid->ChartData = data;
  chart.ChartType = 10;
  chart.BackGround->FillStyle = 2;
  chart.ChartLegend->FillStyle = 2;
  chart.ChartTitle->Text = "Lowest Scored Chapters";

  auto pic = std::make_shared<platform::Picture>(622, 332, 24);
  {
    auto g = pic->NewGraphics();
    chart.Draw(*g, 0, 0, 622, 332);
    g->DrawObject(*chart.ChartGrid->Draw(), 0, 0);
    chart.DrawLegend(*g);
  }

  QTemporaryDir dir;
  std::string path = QDir(dir.path()).filePath("sample_chart.png").toStdString();
  ASSERT_TRUE(pic->Save(path, "PNG"));
  if (const char* shots = std::getenv("DRILLMATE_SCREENSHOT_DIR"); shots && *shots) {
    QDir().mkpath(shots);
    pic->Save(std::string(shots) + "/chart_sample.png", "PNG");
  }
  platform::PicturePtr back = platform::Picture::Open(path);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Width(), 622);

  // Background gradient from its fill colour at the top towards the gradient
  // colour at the bottom.
  EXPECT_EQ(back->Pixel(3, 0), RGB(48, 97, 163));
  EXPECT_EQ(back->Pixel(3, 331), RGB(186, 204, 225));
  // The plot area: white between bands, bands 70 % green over white.
  const ThemeStyle& plot = *chart.ChartGrid->Style;
  int midX = int(plot.x + plot.width / 2);
  double step = (plot.height + 1) / 18;
  Color between = back->Pixel(midX, int(plot.y + plot.height - step / 2));
  EXPECT_EQ(between, RGB(255, 255, 255));
  Color band = back->Pixel(midX, int(plot.y + plot.height - 1.5 * step));
  EXPECT_NEAR(band.Red(), 92 * 0.7 + 255 * 0.3, 3);
  EXPECT_NEAR(band.Green(), 197 * 0.7 + 255 * 0.3, 3);
  // The legend's first marker in the first row's theme colour.
  const ThemeStyle& legend = *chart.ChartLegend;
  int markerX = int(legend.x + legend.width * 0.05 / 2);
  int markerY = int(legend.y + legend.height / 2);
  EXPECT_EQ(back->Pixel(markerX, markerY), RGB(104, 174, 246));
}

}  // namespace
