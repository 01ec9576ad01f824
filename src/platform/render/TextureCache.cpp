#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
// Float noise in a computed on-screen size (399.99997) must not cost a pixel row.
constexpr float kSizeTolerance = 1e-3f;
constexpr int kExactUpTo = 32;
constexpr float kStepsPerOctave = 16.0f;
constexpr uint64_t kTrimEvery = 60;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

std::string Shown(const std::string& relativePath) { return "assets/" + relativePath; }

bool IsSvg(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// Any surface in the one format the cache hands out; the input is consumed.
SurfacePtr Normalise(SurfacePtr surface) {
    if (!surface || surface->format->format == kFormat) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0));
}

// Rounded up; negative, NaN and absurd values are kept within what an int and a surface can hold.
int RoundUp(float v) {
    if (!(v > 0.0f)) return 0;
    return static_cast<int>(std::ceil(std::min(v, 1.0e6f) - kSizeTolerance));
}

using SizeKey = std::pair<int, int>;

// Whether the root <svg> element (starting at `at`) gives a positive width and height, or a
// viewBox with a positive size: what the art's natural size is read from.
bool StatesSize(const std::string& text, size_t at) {
    const size_t end = text.find('>', at);
    if (end == std::string::npos) return false;
    const std::string tag = text.substr(at, end - at);
    const std::regex width(R"re(\swidth\s*=\s*["']\s*([0-9]*\.?[0-9]+))re");
    const std::regex height(R"re(\sheight\s*=\s*["']\s*([0-9]*\.?[0-9]+))re");
    const std::regex box(R"re(\sviewBox\s*=\s*["']\s*[-+0-9.eE]+[\s,]+[-+0-9.eE]+[\s,]+([0-9]*\.?[0-9]+)[\s,]+([0-9]*\.?[0-9]+))re");
    std::smatch w, h, b;
    if (std::regex_search(tag, w, width) && std::regex_search(tag, h, height) && std::stod(w[1]) > 0.0 && std::stod(h[1]) > 0.0)
        return true;
    return std::regex_search(tag, b, box) && std::stod(b[1]) > 0.0 && std::stod(b[2]) > 0.0;
}

}  // namespace

struct TextureCache::Impl {
    struct Entry {
        SurfacePtr surface;
        std::string source;   // the key of the file it was made from; "" for adopted pictures
        SizeKey request{0, 0};
        uint64_t lastAsked = 0;
    };
    // One file of assets/, known once it has been asked for.
    struct Source {
        bool failed = false;       // logged once; every later ask is a quiet 0
        bool svg = false;
        bool warnedLarge = false;
        std::string fullPath;
        std::string svgText;       // read once; each rendition rasterizes from memory
        bool naturalKnown = false;
        glm::vec2 natural{0.0f};
        std::map<SizeKey, TextureId> renditions;
        std::set<SizeKey> failedSizes;  // sizes that could not be made, so not tried each frame
    };

    std::string assetsDir;
    std::unordered_map<TextureId, Entry> entries;
    std::unordered_set<TextureId> missed;
    // By normalised path ("art/./a.svg" and "art/a.svg" are one file); paths leading outside
    // assets/ by their spelling, to be refused once each.
    std::unordered_map<std::string, Source> sources;
    TextureId next = 1;
    uint64_t frame = 0;
    uint64_t revision = 0;

    TextureId Store(SurfacePtr surface, const std::string& source, SizeKey request) {
        const TextureId id = next++;
        entries[id] = Entry{std::move(surface), source, request, frame};
        return id;
    }

    // The file behind a path, or null when it cannot be drawn; `key` receives its key.
    Source* Find(const std::string& path, std::string& key);
    bool ReadSvg(Source& source, const std::string& path);
    SurfacePtr RasterizeSvg(const Source& source, SizeKey size) const;
    void Fail(Source& source, const std::string& line) {
        source.failed = true;
        Log::Line(line);
    }
};

TextureCache::Impl::Source* TextureCache::Impl::Find(const std::string& path, std::string& key) {
    const bool inside = AssetLibrary::StaysInside(path);
    key = inside ? fs::path(path).lexically_normal().generic_string() : path;
    auto known = sources.find(key);
    if (known != sources.end()) return known->second.failed ? nullptr : &known->second;

    Source& source = sources[key];
    if (!inside) {
        Fail(source, "The picture path \"" + path + "\" leads outside assets/; it is not drawn");
        return nullptr;
    }
    std::error_code ec;
    const fs::path full = fs::path(assetsDir) / key;
    if (assetsDir.empty() || !fs::is_regular_file(full, ec)) {
        Fail(source, "There is no picture file " + Shown(key));
        return nullptr;
    }
    source.fullPath = full.string();
    source.svg = IsSvg(key);
    if (source.svg && !ReadSvg(source, key)) return nullptr;
    return &source;
}

bool TextureCache::Impl::ReadSvg(Source& source, const std::string& shown) {
    std::ifstream in(source.fullPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        Fail(source, Shown(shown) + ": could not be read");
        return false;
    }
    source.svgText = text.str();
    if (source.svgText.empty()) {
        Fail(source, Shown(shown) + ": the file is empty");
        return false;
    }
    // Checked before SDL_image sees the file: it leaks what it parsed when no size comes of it.
    const size_t root = source.svgText.find("<svg");
    if (root == std::string::npos) {
        Fail(source, Shown(shown) + ": not an SVG picture (there is no <svg> element)");
        return false;
    }
    if (!StatesSize(source.svgText, root)) {
        Fail(source, Shown(shown) + ": the <svg> element states no size (give it width and height, or a viewBox)");
        return false;
    }
    // The own-size rendition tells the natural size, and proves the file parses.
    SurfacePtr own = RasterizeSvg(source, {0, 0});
    if (!own) {
        Fail(source, Shown(shown) + ": could not be read as SVG (" + IMG_GetError() + ")");
        return false;
    }
    source.natural = {static_cast<float>(own->w), static_cast<float>(own->h)};
    source.naturalKnown = true;
    source.renditions[{0, 0}] = Store(std::move(own), shown, {0, 0});
    return true;
}

SurfacePtr TextureCache::Impl::RasterizeSvg(const Source& source, SizeKey size) const {
    auto load = [&](int w, int h) {
        std::unique_ptr<SDL_RWops, RwDeleter> rw(SDL_RWFromConstMem(source.svgText.data(), static_cast<int>(source.svgText.size())));
        if (!rw) return SurfacePtr();
        SurfacePtr s(IMG_LoadSizedSVG_RW(rw.get(), w, h));
        // An unparsable file comes back as an empty picture rather than an error.
        if (s && (s->w <= 0 || s->h <= 0)) {
            SDL_SetError("the picture has no size");
            return SurfacePtr();
        }
        return Normalise(std::move(s));
    };
    const auto [w, h] = size;
    SurfacePtr fitted = load(w, h);
    if (!fitted || w <= 0 || h <= 0 || (fitted->w == w && fitted->h == h)) return fitted;

    // SDL_image keeps the proportions and fits inside the request. A sprite stretched to other
    // proportions is rasterized to cover the request and then resampled to it exactly.
    SurfacePtr cover = fitted->w < w ? load(w, 0) : load(0, h);
    if (!cover) return cover;
    SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kFormat));
    if (!exact || SDL_SoftStretchLinear(cover.get(), nullptr, exact.get(), nullptr) != 0) return SurfacePtr();
    return exact;
}

TextureCache::TextureCache(std::string assetsDir) : impl_(std::make_unique<Impl>()) { impl_->assetsDir = std::move(assetsDir); }

TextureCache::~TextureCache() = default;

TextureId TextureCache::Picture(const std::string& path, glm::ivec2 pixelSize) {
    if (path.empty()) return 0;
    std::string name;
    Impl::Source* source = impl_->Find(path, name);
    if (source == nullptr) return 0;

    SizeKey key{0, 0};
    if (source->svg) {
        key = {std::max(0, pixelSize.x), std::max(0, pixelSize.y)};
        if (key.first > kMaxSide || key.second > kMaxSide) {
            if (!source->warnedLarge) {
                source->warnedLarge = true;
                Log::Line(Shown(name) + " was asked for at " + std::to_string(key.first) + "x" + std::to_string(key.second) +
                          " pixels; it is drawn from at most " + std::to_string(kMaxSide) + " pixels a side");
            }
            // Shrink both sides alike so the proportions survive.
            const float shrink = static_cast<float>(kMaxSide) / static_cast<float>(std::max(key.first, key.second));
            key = {std::min(kMaxSide, RoundUp(static_cast<float>(key.first) * shrink)),
                   std::min(kMaxSide, RoundUp(static_cast<float>(key.second) * shrink))};
        }
    }
    if (auto it = source->renditions.find(key); it != source->renditions.end()) {
        impl_->entries.at(it->second).lastAsked = impl_->frame;
        return it->second;
    }

    SurfacePtr surface;
    if (source->svg) {
        if (source->failedSizes.count(key) != 0) return 0;
        surface = impl_->RasterizeSvg(*source, key);
        if (!surface) {
            // The file parsed at its own size, so this is memory running out; the sizes already
            // made stay usable.
            source->failedSizes.insert(key);
            Log::Line(Shown(name) + ": could not be rasterized at " + std::to_string(key.first) + "x" +
                      std::to_string(key.second) + " pixels (" + SDL_GetError() + ")");
            return 0;
        }
    } else {
        surface = Normalise(SurfacePtr(IMG_Load(source->fullPath.c_str())));
        if (!surface) {
            impl_->Fail(*source, Shown(name) + ": could not be read as a picture (" + IMG_GetError() + ")");
            return 0;
        }
        source->natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        source->naturalKnown = true;
    }
    const TextureId id = impl_->Store(std::move(surface), name, key);
    source->renditions[key] = id;
    return id;
}

glm::vec2 TextureCache::NaturalSize(const std::string& path) {
    if (path.empty()) return {0.0f, 0.0f};
    std::string name;
    Impl::Source* source = impl_->Find(path, name);
    if (source == nullptr) return {0.0f, 0.0f};
    if (!source->naturalKnown && Picture(path) == 0) return {0.0f, 0.0f};
    return source->natural;
}

TextureId TextureCache::Adopt(SDL_Surface* surface) {
    if (surface == nullptr) return 0;
    SurfacePtr owned = Normalise(SurfacePtr(surface));
    if (!owned) {
        Log::Line(std::string("A picture could not be converted for drawing (") + SDL_GetError() + ")");
        return 0;
    }
    return impl_->Store(std::move(owned), "", {0, 0});
}

TextureId TextureCache::FromPixels(glm::ivec2 size, const std::vector<uint8_t>& rgba) {
    if (size.x <= 0 || size.y <= 0 || rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        Log::Line("A picture of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels was handed " +
                  std::to_string(rgba.size()) + " bytes; it is not drawn");
        return 0;
    }
    SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!made) {
        Log::Line(std::string("A picture could not be made (") + SDL_GetError() + ")");
        return 0;
    }
    const size_t row = static_cast<size_t>(size.x) * 4;
    for (int y = 0; y < size.y; ++y)
        std::memcpy(static_cast<uint8_t*>(made->pixels) + static_cast<size_t>(y) * static_cast<size_t>(made->pitch),
                    rgba.data() + static_cast<size_t>(y) * row, row);
    return Adopt(made.release());
}

void TextureCache::Release(TextureId id) {
    auto it = impl_->entries.find(id);
    if (it == impl_->entries.end()) return;
    if (auto source = impl_->sources.find(it->second.source); !it->second.source.empty() && source != impl_->sources.end()) {
        auto& renditions = source->second.renditions;
        if (auto r = renditions.find(it->second.request); r != renditions.end() && r->second == id) renditions.erase(r);
    }
    impl_->entries.erase(it);
    ++impl_->revision;
}

SDL_Surface* TextureCache::Surface(TextureId id) const {
    auto it = impl_->entries.find(id);
    return it == impl_->entries.end() ? nullptr : it->second.surface.get();
}

size_t TextureCache::Count() const { return impl_->entries.size(); }

glm::ivec2 TextureCache::Size(TextureId id) const {
    const SDL_Surface* s = Surface(id);
    return s == nullptr ? glm::ivec2(0) : glm::ivec2(s->w, s->h);
}

glm::u8vec4 TextureCache::PixelAt(TextureId id, glm::ivec2 at) const {
    const SDL_Surface* s = Surface(id);
    if (s == nullptr || at.x < 0 || at.y < 0 || at.x >= s->w || at.y >= s->h) return {0, 0, 0, 0};
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(at.y) * static_cast<size_t>(s->pitch) +
                            static_cast<size_t>(at.x) * 4,
                4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool TextureCache::FirstMiss(TextureId id) { return impl_->missed.insert(id).second; }

void TextureCache::NextFrame() {
    ++impl_->frame;
    if (impl_->frame % kTrimEvery != 0) return;
    std::vector<TextureId> stale;
    for (const auto& [path, source] : impl_->sources) {
        if (source.renditions.size() < 2) continue;
        TextureId latest = 0;
        uint64_t latestAsked = 0;
        for (const auto& [key, id] : source.renditions) {
            const uint64_t asked = impl_->entries.at(id).lastAsked;
            if (latest == 0 || asked > latestAsked || (asked == latestAsked && id > latest)) {
                latest = id;
                latestAsked = asked;
            }
        }
        for (const auto& [key, id] : source.renditions)
            if (id != latest && impl_->entries.at(id).lastAsked + kKeepFrames < impl_->frame) stale.push_back(id);
    }
    for (TextureId id : stale) Release(id);
}

uint64_t TextureCache::Revision() const { return impl_->revision; }

glm::ivec2 TextureCache::ExactSize(glm::vec2 shown) {
    return {RoundUp(shown.x), RoundUp(shown.y)};
}

glm::ivec2 TextureCache::SteppedSize(glm::vec2 shown) {
    // The ladder is the whole numbers ceil(2^(k/16)); a size already on it stays put.
    auto step = [](float v) {
        const int exact = RoundUp(v);
        if (exact <= kExactUpTo) return exact;
        auto rung = [](float k) { return static_cast<int>(std::ceil(std::exp2(k / kStepsPerOctave) - kSizeTolerance)); };
        float k = std::floor(std::log2(static_cast<float>(exact)) * kStepsPerOctave) - 1.0f;
        while (rung(k) < exact) k += 1.0f;
        return rung(k);
    };
    return {step(shown.x), step(shown.y)};
}

}  // namespace platform
