// The program's named pictures. Window pictures of the skins match the table
// of contents (1280 x 778); question-canvas pictures match the question
// canvas (808 x 542) so they show unscaled when the question window opens.
#include "art.h"
#include "catalogue.h"
#include "paint_kit.h"
#include "scenes.h"

namespace resgen {

namespace {

const QSize kWindow(1280, 778);
const QSize kCanvas(808, 542);

PictureJob jpg(const char *file, std::function<QImage()> draw)
{
    return {QString::fromLatin1(file), "JPG", std::move(draw)};
}

PictureJob png(const char *file, std::function<QImage()> draw)
{
    return {QString::fromLatin1(file), "PNG", std::move(draw)};
}

// The question canvas carries the answer texts, so its picture is a softened,
// lighter echo of the skin's window picture.
std::function<QImage()> canvasOf(std::function<QImage(QSize)> scene, QColor tint, double amount)
{
    return [scene = std::move(scene), tint, amount] { return calm(scene(kCanvas), tint, amount); };
}

std::function<QImage()> windowOf(std::function<QImage(QSize)> scene)
{
    return [scene = std::move(scene)] { return scene(kWindow); };
}

std::function<QImage(QSize)> beach(BeachMood mood)
{
    return [mood](QSize s) { return beachScene(s, mood); };
}

} // namespace

std::vector<PictureJob> resourcePictures()
{
    const QColor white(255, 255, 255);
    auto dune = [](DuneLight l) { return [l](QSize s) { return duneScene(s, l); }; };
    auto quill = [](QuillMood m) { return [m](QSize s) { return quillScene(s, m); }; };
    auto linen = [](bool light) { return [light](QSize s) { return linenTexture(s, light); }; };
    auto paper = [](bool whiter) { return [whiter](QSize s) { return paperTexture(s, whiter); }; };

    std::vector<PictureJob> jobs = {
        // Skin window pictures.
        {QStringLiteral("Apple2"), "JPG", windowOf(appleScene)},
        jpg("beach1.jpg", windowOf(beach(BeachMood::Dusk))),
        jpg("Beach22.jpg", windowOf(beach(BeachMood::Tropic))),
        jpg("Beach3.jpg", windowOf(beach(BeachMood::Noon))),
        jpg("Beach4.jpg", windowOf(beach(BeachMood::Bright))),
        jpg("Beach5.jpg", windowOf(beach(BeachMood::Evening))),
        jpg("back1.jpg", windowOf(linen(false))),
        jpg("Bluff.jpg", windowOf(bluffScene)),
        {QStringLiteral("breakers"), "JPG", windowOf(breakersScene)},
        jpg("Dune2.jpg", windowOf(dune(DuneLight::Morning))),
        jpg("Dune3.jpg", windowOf(dune(DuneLight::Afternoon))),
        jpg("Fire.jpg", windowOf(fireScene)),
        jpg("Gray.jpg", windowOf(grayTexture)),
        jpg("Quillstone11.jpg", windowOf(quill(QuillMood::Dawn))),
        jpg("Quillstone13.jpg", windowOf(quill(QuillMood::Parchment))),
        jpg("QuillstoneNite.jpg", windowOf(quill(QuillMood::Night))),
        jpg("Plasma.jpg", windowOf(plasmaScene)),
        jpg("popcycle.jpg", windowOf(popcycleScene)),
        {QStringLiteral("sunset"), "JPG", windowOf(sunsetScene)},
        jpg("Cherry.jpg", windowOf(cherryScene)),
        jpg("White.jpg", windowOf(paper(false))),

        // Question-canvas pictures.
        jpg("Apple2c.jpg", canvasOf(appleScene, white, 0.6)),
        jpg("beach1C.jpg", canvasOf(beach(BeachMood::Dusk), white, 0.58)),
        jpg("Beach22c.jpg", canvasOf(beach(BeachMood::Tropic), white, 0.58)),
        jpg("Beach3c.jpg", canvasOf(beach(BeachMood::Noon), white, 0.58)),
        jpg("Beach4c.jpg", canvasOf(beach(BeachMood::Bright), white, 0.5)),
        jpg("Beach5c.jpg", canvasOf(beach(BeachMood::Evening), white, 0.6)),
        jpg("bluec.jpg", canvasOf(linen(true), QColor(226, 234, 246), 0.45)),
        jpg("Bluffc.jpg", canvasOf(bluffScene, white, 0.58)),
        {QStringLiteral("BreakersC"), "JPG", canvasOf(breakersScene, QColor(232, 244, 246), 0.62)},
        jpg("Dune3c.jpg", canvasOf(dune(DuneLight::Afternoon), QColor(255, 248, 236), 0.5)),
        {QStringLiteral("FireC"), "JPG", canvasOf(fireGlowScene, QColor(255, 248, 238), 0.3)},
        jpg("Grayc.jpg", canvasOf(grayTexture, QColor(236, 236, 238), 0.62)),
        jpg("QuillstoneNitec.jpg", canvasOf(quill(QuillMood::Night), QColor(222, 228, 244), 0.66)),
        jpg("Plasmac.jpg", canvasOf(plasmaScene, white, 0.62)),
        jpg("sunsetc.jpg", canvasOf(sunsetScene, QColor(255, 244, 232), 0.6)),
        jpg("Cherryc.jpg", canvasOf(cherryScene, QColor(255, 240, 246), 0.62)),
        jpg("Whitec.jpg", [] { return paperTexture(kCanvas, true); }),

        // Answer marks, the size of their canvases.
        jpg("radOn.jpg", [] { return answerMark(QSize(22, 21), true); }),
        jpg("radOff.jpg", [] { return answerMark(QSize(22, 21), false); }),

        // Lights.
        png("green_glass.png", [] { return glassLight(64, QColor(40, 190, 60)); }),
        png("yellow_glass.png", [] { return glassLight(64, QColor(245, 200, 20)); }),
        png("red_glass.png", [] { return glassLight(64, QColor(215, 30, 30)); }),
        png("blue_glass.png", [] { return glassLight(64, QColor(40, 100, 225)); }),

        // Window art, each the size of the window or canvas that shows it.
        jpg("Bluff_med.jpg", [] { return calm(bluffScene(QSize(700, 470)), QColor(255, 255, 255), 0.3); }),
        jpg("lighthouseTerms2.jpg", [] { return lighthouseArt(QSize(241, 430)); }),
        jpg("Terminology.jpg", [] {
            return bannerArt(QSize(271, 83), QStringLiteral("Terminology"), QStringLiteral("Fire Service Terms"),
                             QColor(140, 20, 20), QColor(40, 20, 60));
        }),
        jpg("vocabulary.jpg", [] {
            return bannerArt(QSize(173, 54), QStringLiteral("Vocabulary"), QString(), QColor(30, 70, 140),
                             QColor(20, 30, 70));
        }),
        jpg("TQS8-Splash1.jpg", [] { return splashArt(QSize(848, 562)); }),
        jpg("About_TQS8.jpg", [] { return aboutArt(QSize(301, 200)); }),
    };
    return jobs;
}

} // namespace resgen
