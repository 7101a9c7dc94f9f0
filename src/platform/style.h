#pragma once
// The program's widget style: Qt's own, with the one-line Latin captions of
// labels, buttons, boxes and menus drawn glyph after glyph, exactly as the
// style draws them.
#include <QString>

class QStyle;

namespace platform {

// Makes it the application's style.
void UseProgramStyle();

// The name of the style that draws under the program's own.
QString DrawingStyleName(const QStyle* style);

}  // namespace platform
