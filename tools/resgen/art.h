// Single-purpose pictures: the splash and about art, the glass lights, the
// answer marks and the banners of the terminology windows.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace resgen {

QImage splashArt(QSize size);
QImage aboutArt(QSize size);
QImage glassLight(int diameter, const QColor &colour); // ARGB with a transparent surround
QImage answerMark(QSize size, bool chosen);
QImage lighthouseArt(QSize size);
QImage bannerArt(QSize size, const QString &word, const QString &subtitle, const QColor &from,
                 const QColor &to);

} // namespace resgen
