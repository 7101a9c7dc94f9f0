/*
 * Shows a chart through a back buffer. Event_Open must run first, as it makes the chart that
 * Redraw renders into pblp. A paint enters through PaintContent, which notes the graphics in
 * painting_ and calls Event_Paint; that copies the buffer or, if it is absent or of another size,
 * calls Redraw. Redraw uses painting_ to tell whether it may draw at once or has to ask the widget
 * for a paint.
 */
#include "charts/Chart123Canvas.h"

#include <QWidget>

#include "charts/NilObject.h"
#include "charts/modThemeStyle.h"
#include "platform/graphics.h"
#include "platform/picture.h"

namespace charts {

using platform::RGB;

Chart123Canvas::Chart123Canvas(platform::Window& window, std::string name)
    : platform::Canvas(window, std::move(name)) {
  Wire("Open", [this](platform::Control&, platform::EventArgs&) {
    Event_Open();
    return false;
  });
}

void Chart123Canvas::ApplyProp(const platform::Prop& p) {
  if (p.key == "AntiAlisis") {
    // A value that is not a bool is ignored, and the key still counts as handled and does not
    // reach the base class.
    if (auto* b = std::get_if<bool>(&p.value)) AntiAlisis = *b;
    return;
  }
  platform::Canvas::ApplyProp(p);
}

// Nothing is rendered here and pblp stays as it was, so the owner calls Redraw once type and data
// are set.
void Chart123Canvas::Event_Open() {
  iChart123 = std::make_shared<Chart123>();
  Chart123& chart = *iChart123;
  chart.ChartTheme->SetBlueTheme();
  chart.ChartType = 1;
  // The grid keeps the table the chart holds now; nothing keeps them in step.
  chart.ChartGrid->ChartData = chart.ChartData;

  Chart123Grid& grid = *chart.ChartGrid;
  grid.Intervals = 18;
  grid.Style->FillColor = RGB(255, 255, 255);
  grid.Style->BorderWidth = 2;
  grid.AltColor = RGB(92, 197, 109);
  grid.AltColorTransparent = 70;

  ThemeStyle& back = *chart.BackGround;
  back.Visible = true;
  back.FillTransparent = 100;
  back.Gradient = true;
  back.GradientColor = RGB(186, 204, 225);
  back.FillColor = RGB(48, 97, 163);

  // A title of blanks keeps the title band without showing a letter.
  chart.ChartTitle->Text = std::string(39, ' ');
  chart.ChartTitle->Visible = true;

  // Chart123::Draw does not draw the legend, but a visible one with Align 3 still takes its band
  // off the bottom of the plot area.
  ThemeStyle& legend = *chart.ChartLegend;
  legend.Align = 3;
  legend.Gradient = true;
  legend.FillColor = RGB(48, 97, 163);
  legend.BorderWidth = 2;
  legend.GradientColor = RGB(186, 204, 225);
  legend.BorderTransparent = 100;
  legend.Visible = true;

  chart.Style->Gradient = false;
  chart.Style->Shadow = false;
}

void Chart123Canvas::Event_Paint(platform::Graphics& g) {
  if (!pblp || pblp->Width() != g.Width() || pblp->Height() != g.Height()) {
    // No copy is needed afterwards: within a paint, Redraw has already put the new picture on the
    // same graphics.
    Redraw();
    return;
  }
  g.DrawPicture(*pblp, 0, 0);
}

void Chart123Canvas::Redraw() {
  int width = Width(), height = Height();
  // A control of 300 by 200 is rendered at 600 by 400 and halved below, so the buffer ends at the
  // control's size and passes the size check in Event_Paint.
  if (AntiAlisis) {
    width *= 2;
    height *= 2;
  }
  pblp = std::make_shared<platform::Picture>(width, height, 24);
  {
    auto g = pblp->NewGraphics();
    Need(iChart123).Draw(*g, 0, 0, width, height);
  }
  if (AntiAlisis) pblp = modThemeStyle::ScalePictureHalf(pblp);
  // Shown at once: within a paint onto its graphics, otherwise by painting
  // the control now.
  if (painting_) {
    if (pblp) painting_->DrawPicture(*pblp, 0, 0);
  } else if (widget()) {
    // This paints synchronously and comes back through PaintContent, where painting_ is set;
    // should Event_Paint call Redraw again, it takes the branch above and does not recurse.
    widget()->repaint();
  }
}

void Chart123Canvas::PaintContent(platform::Graphics& g) {
  // Keeps the earlier value of painting_ and puts it back on every way out, exceptions included,
  // so no pointer to a finished paint's graphics remains.
  struct Scope {
    platform::Graphics*& slot;
    platform::Graphics* was;
    ~Scope() { slot = was; }
  } scope{painting_, painting_};
  painting_ = &g;
  Event_Paint(g);
}

void RegisterChartControls() {
  platform::RegisterControlClass("Chart123Canvas", [](platform::Window& w, const std::string& name) {
    return std::unique_ptr<platform::Control>(std::make_unique<Chart123Canvas>(w, name));
  });
}

}  // namespace charts
