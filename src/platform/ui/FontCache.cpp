/*
 * Finds the font files for regular and bold text and hands out opened fonts by style and pixel
 * size. The first Get runs Resolve, which starts SDL_ttf, picks the two faces and keeps the
 * outcome, good or bad, for the life of the cache. Later calls go straight to the map of opened
 * fonts. The map owns the fonts, so callers must not close the pointers they get.
 */
#include "platform/ui/FontCache.h"

#include <algorithm>
#include <filesystem>

#include <SDL_ttf.h>

#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int kLargestFontSize = 1000;

std::string FirstExisting(const std::vector<std::string>& paths) {
    std::error_code ec;
    // With an error code, a path that cannot be checked counts as missing instead of throwing.
    for (const std::string& p : paths)
        if (!p.empty() && std::filesystem::is_regular_file(p, ec)) return p;
    return {};
}

std::string Listed(const std::vector<std::string>& paths) {
    std::string out;
    for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

void FontCache::CloseFont::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

FontCache::Faces FontCache::DefaultFaces(const std::string& assetsDir) {
    Faces faces;
    const std::string system = "/usr/share/fonts/opentype/comic-neue/";
    // Pushed before the system paths, because the first existing file wins.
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

FontCache::FontCache(Faces faces) : faces_(std::move(faces)) {}

FontCache::~FontCache() {
    // Fonts must be closed while the library is still running; left to the member's own
    // destruction, they would close after TTF_Quit.
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool FontCache::Resolve() {
    if (resolved_) return usable_;
    // Set before anything can fail, so a failure is logged once and not tried again on each Get.
    resolved_ = true;
    if (TTF_Init() != 0) {
        Log::Line(std::string("Texts cannot be drawn: the font library did not start (") + TTF_GetError() + ")");
        return false;
    }
    ttfStarted_ = true;

    std::string regular = FirstExisting(faces_.regular);
    std::string bold = FirstExisting(faces_.bold);
    if (regular.empty()) {
        std::error_code ec;
        if (faces_.fallbackRegular.empty() || !std::filesystem::is_regular_file(faces_.fallbackRegular, ec)) {
            Log::Line("Texts cannot be drawn: no font found (looked for " + Listed(faces_.regular) +
                      (faces_.fallbackRegular.empty() ? "" : ", " + faces_.fallbackRegular) + ")");
            return false;
        }
        Log::Line("Font not found (looked for " + Listed(faces_.regular) + "); texts use " + faces_.fallbackRegular);
        regular = faces_.fallbackRegular;
        // Replaces even a bold face found above, so that regular and bold text come from the same
        // fallback family.
        bold = FirstExisting({faces_.fallbackBold});
    }
    if (bold.empty())
        Log::Line("Bold font not found (looked for " + Listed(faces_.bold) + "); bold texts use " + regular +
                  " made bold");
    regular_ = {regular, false};
    bold_ = bold.empty() ? Face{regular, true} : Face{bold, false};
    usable_ = true;
    return true;
}

TTF_Font* FontCache::Get(bool bold, int pixelSize) {
    if (!Resolve()) return nullptr;
    // Clamped before the key is built, so sizes 0 and -5 share the entry for 1.
    pixelSize = std::clamp(pixelSize, 1, kLargestFontSize);
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();

    const Face& face = bold ? bold_ : regular_;
    // Point sizes are at 72 dpi, so a size in points is a size in pixels.
    TTF_Font* font = TTF_OpenFont(face.path.c_str(), pixelSize);
    // A failure is not stored in the map, so the next Get tries to open the file again; only the
    // log line is held back, once per path.
    if (font == nullptr) {
        if (std::find(failedPaths_.begin(), failedPaths_.end(), face.path) == failedPaths_.end()) {
            failedPaths_.push_back(face.path);
            Log::Line("Could not open the font " + face.path + ": " + TTF_GetError());
        }
        return nullptr;
    }
    // The style stays on the font object, so it is set once, before the font is stored.
    if (face.synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, std::unique_ptr<TTF_Font, CloseFont>(font));
    return font;
}

}  // namespace platform
