#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace platform {

// The fonts texts are drawn with, opened once per (face, pixel size) and kept until the cache
// goes. Holds one reference on SDL_ttf for its lifetime (from the first font asked for), so
// several engines in one process share the library safely. Needs no video device.
class FontCache {
public:
    // Where the faces are looked for: the first existing file of each list wins; when no regular
    // face exists the fallback is used (one log line). A bold face that is missing is drawn as
    // the regular face made bold.
    struct Faces {
        std::vector<std::string> regular;
        std::vector<std::string> bold;
        std::string fallbackRegular;
        std::string fallbackBold;
    };
    // Comic Neue, from assets/fonts when the game ships it there, else the system's copy;
    // DejaVu Sans as the fallback.
    static Faces DefaultFaces(const std::string& assetsDir);

    explicit FontCache(Faces faces);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font for this style and size in pixels, or null when none can be opened (logged once).
    _TTF_Font* Get(bool bold, int pixelSize);

private:
    struct CloseFont {
        void operator()(_TTF_Font* font) const;
    };
    struct Face {
        std::string path;
        bool synthesizeBold = false;
    };
    bool Resolve();

    Faces faces_;
    bool resolved_ = false;
    bool usable_ = false;
    bool ttfStarted_ = false;
    Face regular_;
    Face bold_;
    std::map<std::pair<bool, int>, std::unique_ptr<_TTF_Font, CloseFont>> open_;
    std::vector<std::string> failedPaths_;
};

}  // namespace platform
