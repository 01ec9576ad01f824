/*
 * Finds one regular and one bold font file and hands out fonts made from them by boldness and
 * pixel size. Get runs Resolve, which picks the files and starts SDL_ttf once, then looks for a
 * font already open and otherwise opens one over the bytes FileBytes keeps. Those bytes must
 * outlive the fonts, and the fonts must be closed before SDL_ttf is shut down. A failed start or a
 * file that will not open is remembered, so it is logged once and later calls return null quickly.
 */
#include "platform/backend/sdl/FontCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <SDL_ttf.h>

#include "platform/backend/sdl/SdlSurfaces.h"
#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int kLargestFontSize = 1000;

std::string FirstExisting(const std::vector<std::string>& paths) {
    std::error_code ec;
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

// One open face at one size.
class FontCache::TtfFont final : public Font {
public:
    explicit TtfFont(TTF_Font* font) : font_(font) {}
    ~TtfFont() override { TTF_CloseFont(font_); }
    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    int LineSkip() const override { return TTF_FontLineSkip(font_); }
    int Height() const override { return TTF_FontHeight(font_); }
    int Width(std::string_view text) const override {
        // SDL_ttf wants a terminated string, which a string_view does not promise, hence the copy.
        const std::string s(text);
        int w = 0;
        int h = 0;
        return TTF_SizeUTF8(font_, s.c_str(), &w, &h) == 0 ? w : 0;
    }
    bool Render(const std::string& text, Bitmap& out, std::string& error) const override {
        // Glyphs are drawn white with their shape in alpha, so a colour multiplied in later gives
        // exactly that colour.
        SdlSurfaces::Ptr glyphs = SdlSurfaces::Normalise(SdlSurfaces::Ptr(TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255})));
        if (!glyphs) {
            error = TTF_GetError();
            return false;
        }
        out = SdlSurfaces::ToBitmap(*glyphs);
        return true;
    }

private:
    TTF_Font* font_;
};

FontCache::FontCache(FontFaces faces) : faces_(std::move(faces)) {}

FontCache::~FontCache() {
    // Closing a font needs the library running, so the fonts go before TTF_Quit.
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool FontCache::Resolve() {
    if (resolved_) return usable_;
    // Set before the attempt, so a failure is final too and is not retried or logged on each call.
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
        // The fallback pair replaces both faces, even when a bold file was found above, so regular
        // and bold do not come from different families.
        bold = FirstExisting({faces_.fallbackBold});
    }
    if (bold.empty())
        Log::Line("Bold font not found (looked for " + Listed(faces_.bold) + "); bold texts use " + regular +
                  " made bold");
    regular_ = {regular, false};
    // With only a.ttf found, both faces name a.ttf and the bold one is marked for emboldening.
    bold_ = bold.empty() ? Face{regular, true} : Face{bold, false};
    usable_ = true;
    return true;
}

const std::vector<char>* FontCache::FileBytes(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) return &it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    // Map nodes do not move, so the returned pointer stays good as other files are added.
    return &files_.emplace(path, std::move(bytes)).first->second;
}

const Font* FontCache::Get(bool bold, int pixelSize) {
    if (!Resolve()) return nullptr;
    // Clamped before the key is made: 0 shares the entry of 1, and 5000 that of 1000.
    pixelSize = std::clamp(pixelSize, 1, kLargestFontSize);
    const auto key = std::make_pair(bold, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();

    const Face& face = bold ? bold_ : regular_;
    // Failure is held per file, so it also covers other sizes and a bold made from the same file;
    // fonts already open were returned above.
    if (std::find(failedPaths_.begin(), failedPaths_.end(), face.path) != failedPaths_.end()) return nullptr;
    const std::vector<char>* bytes = FileBytes(face.path);
    // Point sizes are at 72 dpi, so a size in points is a size in pixels.
    TTF_Font* font = nullptr;
    if (bytes != nullptr)
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
            font = TTF_OpenFontRW(rw, 1, pixelSize);
    if (font == nullptr) {
        failedPaths_.push_back(face.path);
        Log::Line("Could not open the font " + face.path + ": " + (bytes == nullptr ? std::string("it could not be read") : TTF_GetError()));
        return nullptr;
    }
    // The style belongs to this handle alone; a regular font from the same file has its own.
    if (face.synthesizeBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return open_.emplace(key, std::make_unique<TtfFont>(font)).first->second.get();
}

}  // namespace platform
