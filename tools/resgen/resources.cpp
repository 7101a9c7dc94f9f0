// The program's named pictures. Window pictures of the skins match the table
// of contents (1280 x 778); question-canvas pictures match the question
// canvas (808 x 542) so they show unscaled when the question window opens.
#include "art.h"
#include "catalogue.h"
#include "paint_kit.h"
#include "scenes.h"

#include <cmath>
#include <vector>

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

// The label colour schemes of the windows that lay labels over a skin's
// picture: all white, all black, or a fixed mix of the two.
enum class Scheme { White, Black, Mixed };

// An area of a window where labels stand over the picture, and the colours
// the mixed scheme gives the labels in it.
struct TextArea {
    QRect area;           // in window coordinates
    bool whiteWhenMixed;
    bool blackWhenMixed;
};

// The table of contents (1280 x 778, the pictures' own size): the last
// session panel, the statistics, the missed-question heading, the chapter
// heading row, and the chapter-management group, black in the mixed scheme.
const QSize kHub(1280, 778);
const std::vector<TextArea> kHubAreas = {
    {QRect(399, 18, 861, 161), true, false},
    {QRect(395, 200, 302, 280), true, false},
    {QRect(709, 197, 551, 32), true, false},
    {QRect(13, 18, 363, 32), true, false},
    {QRect(13, 556, 356, 100), false, true},
};

// The question window (1277 x 765), which paints the same picture stretched:
// the captions of the top bar and of the score box, the memory panel, the
// status bar (black in the mixed scheme but for its "X"), the voice-assist
// caption, and the transfer panel's names and counts.
const QSize kQuestion(1277, 765);
const std::vector<TextArea> kQuestionAreas = {
    {QRect(16, 3, 945, 25), true, false},
    {QRect(990, 3, 266, 25), true, false},
    {QRect(862, 247, 205, 76), true, false},
    {QRect(16, 727, 1254, 26), true, true},
    {QRect(244, 640, 97, 24), false, true},
    {QRect(852, 346, 207, 45), true, false},
    {QRect(1126, 377, 125, 86), false, true},
};

// Which text colours an area must carry under the given schemes.
TextInk inkFor(const TextArea &t, const std::vector<Scheme> &schemes)
{
    bool white = false, black = false;
    for (Scheme s : schemes) {
        white = white || s == Scheme::White || (s == Scheme::Mixed && t.whiteWhenMixed);
        black = black || s == Scheme::Black || (s == Scheme::Mixed && t.blackWhenMixed);
    }
    return white && black ? TextInk::Either : black ? TextInk::Black : TextInk::White;
}

// A window that shows the picture stretched over itself, and the schemes its
// labels take over it.
struct Shown {
    QSize window;
    const std::vector<TextArea> *areas;
    std::vector<Scheme> schemes;
};

// A skin's window picture, toned under every label of the windows that show
// it, for every colour the skin gives those labels.
std::function<QImage()> skinOf(std::function<QImage(QSize)> scene, std::vector<Shown> shown)
{
    return [scene = std::move(scene), shown = std::move(shown)] {
        QImage img = scene(kWindow).convertToFormat(QImage::Format_RGB32);
        for (const Shown &w : shown) {
            const double sx = double(kWindow.width()) / w.window.width();
            const double sy = double(kWindow.height()) / w.window.height();
            for (const TextArea &t : *w.areas) {
                const QRect r(int(t.area.x() * sx), int(t.area.y() * sy), int(std::ceil(t.area.width() * sx)),
                              int(std::ceil(t.area.height() * sy)));
                settleForText(img, r, inkFor(t, w.schemes), 24);
            }
        }
        return img;
    };
}

// The picture of a skin whose two windows show it: the table of contents
// with its schemes at opening and after a choice, the question window with its own.
std::function<QImage()> skinOf(std::function<QImage(QSize)> scene, Scheme hubAtOpen, Scheme hubChosen,
                               Scheme question)
{
    // The table of contents last: where the two windows' areas meet, its
    // labels, which may take either colour, decide.
    return skinOf(std::move(scene), {{kQuestion, &kQuestionAreas, {question}},
                                     {kHub, &kHubAreas, {hubAtOpen, hubChosen}}});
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

    const Scheme W = Scheme::White, B = Scheme::Black, M = Scheme::Mixed;
    auto hubOnly = [](Scheme s) { return Shown{kHub, &kHubAreas, {s}}; };
    auto questionOnly = [](Scheme s) { return Shown{kQuestion, &kQuestionAreas, {s}}; };

    std::vector<PictureJob> jobs = {
        // Skin window pictures, toned under the labels of the windows that
        // show them. "Beach 2" and "Bluff" show white labels in the table of
        // contents when it opens and black ones once chosen.
        {QStringLiteral("Apple2"), "JPG", skinOf(appleScene, B, B, B)},
        jpg("beach1.jpg", skinOf(beach(BeachMood::Dusk), W, W, W)),
        jpg("Beach22.jpg", skinOf(beach(BeachMood::Tropic), W, B, W)),
        jpg("Beach3.jpg", skinOf(beach(BeachMood::Noon), W, W, W)),
        jpg("Beach4.jpg", skinOf(beach(BeachMood::Bright), B, B, B)),
        jpg("Beach5.jpg", skinOf(beach(BeachMood::Evening), W, W, W)),
        // "Blue Linin"'s question window paints no picture, but its backdrop shows.
        jpg("back1.jpg", skinOf(linen(false), W, W, W)),
        jpg("Bluff.jpg", skinOf(bluffScene, W, B, W)),
        {QStringLiteral("breakers"), "JPG", skinOf(breakersScene, M, M, M)},
        // "Dune": the question window paints Dune2 over its backdrop Dune3.
        jpg("Dune2.jpg", skinOf(dune(DuneLight::Morning), B, B, B)),
        jpg("Dune3.jpg", windowOf(dune(DuneLight::Afternoon))),
        jpg("Fire.jpg", skinOf(fireScene, W, W, W)),
        jpg("Gray.jpg", skinOf(grayTexture, W, W, W)),
        jpg("Quillstone11.jpg", skinOf(quill(QuillMood::Dawn), {hubOnly(B)})),
        jpg("Quillstone13.jpg", skinOf(quill(QuillMood::Parchment), {questionOnly(B)})),
        jpg("QuillstoneNite.jpg", skinOf(quill(QuillMood::Night), W, W, W)),
        jpg("Plasma.jpg", skinOf(plasmaScene, W, W, W)),
        jpg("popcycle.jpg", skinOf(popcycleScene, W, W, W)),
        {QStringLiteral("sunset"), "JPG", skinOf(sunsetScene, W, W, W)},
        jpg("Cherry.jpg", skinOf(cherryScene, W, W, W)),
        jpg("White.jpg", skinOf(paper(false), B, B, B)),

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
