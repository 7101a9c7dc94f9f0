// resgen: draws the program's media into an application folder at build time.
//
//   resgen <appFolder>
//
// Writes <app>/Resources (named pictures), <app>/Pictures (question pictures
// and skill sheets), <app>/Video/sample_video.avi and <app>/splash1.aif.
// Everything is drawn from code with fixed seeds, so two runs give the same
// files. Exits non-zero when any file could not be written.
#include "catalogue.h"
#include "media.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err() << "resgen: cannot write " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

int writePictures(const QDir &folder, const std::vector<resgen::PictureJob> &jobs)
{
    int failures = 0;
    for (const resgen::PictureJob &job : jobs) {
        const QString path = folder.filePath(job.file);
        const QImage image = job.draw();
        // JPEG quality high enough that the soft gradients do not band.
        if (image.isNull() || !image.save(path, job.format, 90)) {
            err() << "resgen: cannot write " << path << Qt::endl;
            ++failures;
        }
    }
    return failures;
}

bool makeFolder(const QDir &app, const QString &name)
{
    if (app.mkpath(name))
        return true;
    err() << "resgen: cannot create " << app.filePath(name) << Qt::endl;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err() << "usage: resgen <appFolder>" << Qt::endl;
        return 2;
    }
    const QDir appDir(args.at(1));
    const QString resources = QStringLiteral("Resources");
    const QString pictures = QStringLiteral("Pictures");
    const QString video = QStringLiteral("Video");
    if (!makeFolder(appDir, resources) || !makeFolder(appDir, pictures) || !makeFolder(appDir, video))
        return 1;

    int failures = 0;
    failures += writePictures(QDir(appDir.filePath(resources)), resgen::resourcePictures());
    failures += writePictures(QDir(appDir.filePath(pictures)), resgen::questionPictures());
    failures += writePictures(QDir(appDir.filePath(pictures)), resgen::skillSheets());

    // Two and a half seconds at ten frames a second.
    const QSize frameSize(160, 120);
    const QByteArray avi = resgen::motionJpegAvi(resgen::growingFlameFrames(frameSize, 25), frameSize, 10);
    if (!writeBytes(QDir(appDir.filePath(video)).filePath(QStringLiteral("sample_video.avi")), avi))
        ++failures;

    const int sampleRate = 22050;
    const QByteArray aiff = resgen::aiffMono16(resgen::chime(sampleRate, 1.5), sampleRate);
    if (!writeBytes(appDir.filePath(QStringLiteral("splash1.aif")), aiff))
        ++failures;

    return failures == 0 ? 0 : 1;
}
