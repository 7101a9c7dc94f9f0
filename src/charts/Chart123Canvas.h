#pragma once
// The chart control: a canvas that owns one chart and keeps the chart's last
// rendering in a back-buffer picture. Its Open handler makes and styles the
// chart; the owning window then sets the chart's type and data and calls
// Redraw. A paint copies the back buffer, and renders again only when there
// is none or the control's size has changed. The control handles its own
// Open and Paint events, so its window wires no handler to it.

#include <memory>
#include <string>

#include "charts/Chart123.h"
#include "platform/control.h"

namespace charts {

class Chart123Canvas : public platform::Canvas {
 public:
  Chart123Canvas(platform::Window& window, std::string name);

  Chart123Ptr iChart123;  // made by the Open handler
  bool AntiAlisis = false;  // render at twice the size and halve; a layout setting
  platform::PicturePtr pblp;  // the back buffer: the last rendering

  void Event_Open();
  void Event_Paint(platform::Graphics& g);
  // Renders the chart at the control's size and shows it at once.
  void Redraw();

  void PaintContent(platform::Graphics& g) override;
  void ApplyProp(const platform::Prop& p) override;

 private:
  bool InteractiveMode = false;
  platform::Graphics* painting_ = nullptr;  // the paint in progress, if any
};

// Lets window layouts create chart controls by the class name "Chart123Canvas".
void RegisterChartControls();

}  // namespace charts
