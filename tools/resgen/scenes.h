// Landscape and texture scenes behind the skins. Every scene is drawn in
// proportion to the size asked for, so the same scene serves as a full
// window picture and, washed out, as the calmer question-canvas picture.
#pragma once

#include <QImage>
#include <QSize>

namespace resgen {

enum class BeachMood { Dusk, Tropic, Noon, Bright, Evening };
enum class DuneLight { Morning, Afternoon };
enum class QuillMood { Dawn, Parchment, Night };

QImage appleScene(QSize size);
QImage beachScene(QSize size, BeachMood mood);
QImage linenTexture(QSize size, bool light);
QImage bluffScene(QSize size);
QImage breakersScene(QSize size);
QImage duneScene(QSize size, DuneLight light);
QImage fireScene(QSize size);
QImage fireGlowScene(QSize size); // the fire's light on a pale wall, for text on top
QImage grayTexture(QSize size);
QImage quillScene(QSize size, QuillMood mood);
QImage plasmaScene(QSize size);
QImage popcycleScene(QSize size);
QImage sunsetScene(QSize size);
QImage cherryScene(QSize size);
QImage paperTexture(QSize size, bool whiter);

} // namespace resgen
