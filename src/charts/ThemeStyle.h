#pragma once
// The chart engine's style record: one per styled part of a chart (the chart
// itself, background, title, legend, plot area, axis areas, plot, each data
// row). A plain record without behaviour; the code that uses it reads and
// writes its fields directly, and themes fill it by name.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/layout.h"

namespace charts {

struct ThemeStyle {
  platform::Color FillColor{0};
  int32_t FillTransparent = 100;  // fill opacity in percent (100 = opaque), despite the name
  std::string TextFormat;
  int32_t BorderWidth = 0;
  platform::Color BorderColor{0};
  int32_t BorderTransparent = 0;  // border opacity in percent: borders start invisible
  platform::PicturePtr Image;
  int32_t ImageTransparent = 0;  // picture opacity in percent
  // The part's rectangle: top-left corner and size, in pixels.
  float x = 0;
  float y = 0;
  float height = 0;
  float width = 0;
  bool Visible = true;
  std::string Text;
  int32_t TextRotation = 0;
  bool Gradient = false;
  bool Shadow = false;
  std::string StyleName;
  std::string fontname;
  int32_t fontsize = 10;
  platform::Color fontcolor{0};
  bool fontbold = false;
  bool fontunderline = false;
  bool fontitalic = false;
  int32_t Align = 0;  // legend: 0 left, 1 right, 2 top, 3 bottom
  platform::Color GradientColor{0};
  int32_t RoundCornerEdges = 0;
  bool ThreeD = false;
  int32_t GradientDirection = 0;
  int32_t SizePercent = 0;
  float BorderSpaceHorz = 2.0f;  // margins in percent of the width and height
  float BorderSpaceVert = 2.0f;
  int32_t FillStyle = 0;  // 0 nothing, 1 solid, 2 gradient, 3 picture, 4 tinted picture
  int32_t ImageDrawStyle = 0;  // 1: the picture at its own size; otherwise the rectangle's
};

using ThemeStylePtr = std::shared_ptr<ThemeStyle>;

}  // namespace charts
