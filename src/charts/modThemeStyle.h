#pragma once
// Drawing helpers shared by every chart part: the style fill of a style
// record, a colour shift, gradient painters, a soft shadow, data-point markers
// and a two-by-two picture reduction. All but the last append vector shapes
// to a group that the caller owns and draws later; none keeps state.

#include <cstdint>
#include <string>

#include "charts/ThemeStyle.h"
#include "platform/shapes.h"

namespace charts::modThemeStyle {

// The engine's one conversion of a computed Single or Double to an Int32
// (pixel rows and columns, colour channels, marker positions, font and
// picture sizes): the fraction is dropped; NaN gives 0.
int32_t Int32(double v);

// Shifts all three channels by delta (negative darkens), limited so that no
// channel leaves 0..255 and the channels keep their differences.
platform::Color GetDarkerColor(platform::Color colour, int32_t delta);

// One-pixel gradient lines over a centred rectangle, slightly inset, from
// colour1 to colour2: direction 0 row by row from the top, 1 column by column
// from the left; any other direction draws nothing.
void GradientRect(const platform::Group2DPtr& group, platform::Color colour1, platform::Color colour2, float x,
                  float y, float width, float height, int32_t direction);

// Slanted gradient lines over a parallelogram face of a 3D box, each running
// `run` pixels to the right while rising rise - 2 pixels.
void GradientRectAngle(const platform::Group2DPtr& group, int32_t rise, platform::Color colour1,
                       platform::Color colour2, int32_t x, float y, float run, float span, int32_t direction);

// Gradient lines inside a rounded rectangle already appended by the caller.
void GradientRoundedRect(const platform::Group2DPtr& group, platform::Color colour1, platform::Color colour2,
                         const std::shared_ptr<platform::RoundRectShape>& shape, int32_t direction);

// Ten nested outlines, 4 pixels right of and below the bar centred on (x, y).
void ShadowRect(const platform::Group2DPtr& group, int32_t x, int32_t y, int32_t width, int32_t height);

// One marker centred on (x, y): kind 0 an oval, 1 a rounded square, 3 a bold
// "$"; other kinds draw nothing. The text is not used.
void DrawDataPoint(const platform::Group2DPtr& group, int32_t kind, platform::Color colour1,
                   platform::Color colour2, int32_t x, int32_t y, int32_t width, int32_t height,
                   const std::string& text);

// A new picture of half the size (fractions dropped), each pixel the average
// of a two-by-two block; nullptr for no picture or a result without pixels.
platform::PicturePtr ScalePictureHalf(const platform::PicturePtr& picture);

// Appends the shapes that fill the style's rectangle by its FillStyle.
void DrawFill(const platform::Group2DPtr& group, const ThemeStylePtr& style);

// Shrinks the style's rectangle by its margin percentages, keeping its centre.
void BufferObject(const ThemeStylePtr& style);

}  // namespace charts::modThemeStyle
