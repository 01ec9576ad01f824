/*
 * Builds the default font search lists without checking that the files exist.
 */
#include "platform/system/FontFaces.h"

namespace platform {

FontFaces FontFaces::Defaults(const std::string& assetsDir) {
    FontFaces faces;
    const std::string system = "/usr/share/fonts/opentype/comic-neue/";
    // The shipped copy goes first because the first existing file wins; an empty folder would
    // otherwise yield a path from the root, "/fonts/...".
    if (!assetsDir.empty()) {
        faces.regular.push_back(assetsDir + "/fonts/ComicNeue-Regular.otf");
        faces.bold.push_back(assetsDir + "/fonts/ComicNeue-Bold.otf");
    }
    faces.regular.push_back(system + "ComicNeue-Regular.otf");
    faces.bold.push_back(system + "ComicNeue-Bold.otf");
    faces.fallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    faces.fallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return faces;
}

}  // namespace platform
