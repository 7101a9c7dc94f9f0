// What the generator writes: every picture file with its exact name, its
// format and the function that draws it.
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace resgen {

struct PictureJob {
    QString file;        // name inside its folder, exactly as the program asks for it
    const char *format;  // always given explicitly: some names carry no extension
    std::function<QImage()> draw;
};

std::vector<PictureJob> resourcePictures();  // the program's named pictures
std::vector<PictureJob> questionPictures();  // sample question pictures
std::vector<PictureJob> skillSheets();       // printable skill-station sheets

} // namespace resgen
