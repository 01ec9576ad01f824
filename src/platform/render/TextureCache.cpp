#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "platform/data/AssetLibrary.h"
#include "platform/log/Log.h"
#include "platform/system/Graphics.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Float noise in a computed on-screen size (399.99997) must not cost a pixel row.
constexpr float kSizeTolerance = 1e-3f;
constexpr int kExactUpTo = 32;
constexpr float kStepsPerOctave = 16.0f;
constexpr uint64_t kTrimEvery = 60;

std::string Shown(const std::string& relativePath) { return "assets/" + relativePath; }

bool IsSvg(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// Rounded up; negative, NaN and absurd values are kept within what an int and a surface can hold.
int RoundUp(float v) {
    if (!(v > 0.0f)) return 0;
    return static_cast<int>(std::ceil(std::min(v, 1.0e6f) - kSizeTolerance));
}

using SizeKey = std::pair<int, int>;

// One length of the root element in pixels at 96 per inch, as the rasterizer reads it; none for
// relative units (%, em), which leave that side to the viewBox.
std::optional<double> SvgLengthInPixels(const std::string& number, const std::string& unit) {
    static const std::map<std::string, double> kPerUnit = {
        {"", 1.0}, {"px", 1.0}, {"pt", 96.0 / 72.0}, {"pc", 16.0}, {"mm", 96.0 / 25.4}, {"cm", 96.0 / 2.54}, {"in", 96.0}};
    const auto per = kPerUnit.find(unit);
    if (per == kPerUnit.end()) return std::nullopt;
    const double v = std::stod(number) * per->second;
    if (!(v > 0.0)) return std::nullopt;
    return v;
}

// The size the root <svg> element (starting at `at`) states, read from its text without parsing the
// picture: each side from its width or height, else from the viewBox; none when a side has neither.
std::optional<glm::dvec2> StatedSize(const std::string& text, size_t at) {
    const size_t end = text.find('>', at);
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = text.substr(at, end - at);
    // Compiled once: making a std::regex costs more than reading many roots with it.
    static const std::string number = R"re(([0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?))re";
    static const std::regex width(R"re(\swidth\s*=\s*["']\s*)re" + number + R"re(\s*([a-zA-Z%]*))re");
    static const std::regex height(R"re(\sheight\s*=\s*["']\s*)re" + number + R"re(\s*([a-zA-Z%]*))re");
    static const std::regex box(R"re(\sviewBox\s*=\s*["']\s*[-+0-9.eE]+[\s,]+[-+0-9.eE]+[\s,]+)re" + number + R"re([\s,]+)re" + number);
    std::smatch w, h, b;
    std::optional<double> x, y;
    if (std::regex_search(tag, w, width)) x = SvgLengthInPixels(w[1], w[2]);
    if (std::regex_search(tag, h, height)) y = SvgLengthInPixels(h[1], h[2]);
    if ((!x || !y) && std::regex_search(tag, b, box)) {
        const double bw = std::stod(b[1]), bh = std::stod(b[2]);
        if (!x && bw > 0.0) x = bw;
        if (!y && bh > 0.0) y = bh;
    }
    if (!x || !y) return std::nullopt;
    return glm::dvec2{*x, *y};
}

}  // namespace

struct TextureCache::Impl {
    struct Entry {
        Bitmap bitmap;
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
        SizeKey own{0, 0};         // what a request for the own size rasterizes: capped for huge art
        bool parsed = false;       // one rendition was made, so a later failure is not the file's
        std::map<SizeKey, TextureId> renditions;
        std::set<SizeKey> failedSizes;  // sizes that could not be made, so not tried each frame
    };

    Impl(std::string dir, Graphics& g) : assetsDir(std::move(dir)), graphics(g) {}

    std::string assetsDir;
    Graphics& graphics;
    std::unordered_map<TextureId, Entry> entries;
    std::unordered_set<TextureId> missed;
    // By normalised path ("art/./a.svg" and "art/a.svg" are one file); paths leading outside
    // assets/ by their spelling, to be refused once each.
    std::unordered_map<std::string, Source> sources;
    PictureDiskCache disk{"", ""};
    uint64_t rasterized = 0;
    TextureId next = 1;
    uint64_t frame = 0;
    uint64_t revision = 0;

    TextureId Store(Bitmap bitmap, const std::string& source, SizeKey request) {
        const TextureId id = next++;
        entries[id] = Entry{std::move(bitmap), source, request, frame};
        return id;
    }

    // The file behind a path, or null when it cannot be drawn; `key` receives its key.
    Source* Find(const std::string& path, std::string& key);
    bool ReadSvg(Source& source, const std::string& path);
    // From the disk cache when it holds this picture, else rasterized and kept there.
    bool RasterizeSvg(const Source& source, SizeKey size, Bitmap& out, std::string& error) {
        const glm::ivec2 request{size.first, size.second};
        if (disk.Load(source.svgText, request, out)) return true;
        ++rasterized;
        if (!graphics.RasterizeSvg(source.svgText, request, out, error)) return false;
        disk.Store(source.svgText, request, out);
        return true;
    }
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
    // Checked before the file is parsed: some parsers leak what they read when no size comes of it.
    const size_t root = source.svgText.find("<svg");
    if (root == std::string::npos) {
        Fail(source, Shown(shown) + ": not an SVG picture (there is no <svg> element)");
        return false;
    }
    const std::optional<glm::dvec2> stated = StatedSize(source.svgText, root);
    if (!stated) {
        Fail(source, Shown(shown) + ": the <svg> element states no size (give it width and height, or a viewBox)");
        return false;
    }
    // The stated size is the natural size: nothing is rasterized until a size is drawn. A picture
    // that states a huge size is read at most kMaxSide pixels a side, so no file can exhaust memory.
    const double largest = std::max(stated->x, stated->y);
    if (largest > kMaxSide) {
        const double shrink = kMaxSide / largest;
        source.own = {std::max(1, static_cast<int>(stated->x * shrink)), std::max(1, static_cast<int>(stated->y * shrink))};
        source.warnedLarge = true;
        Log::Line(Shown(shown) + " states " + std::to_string(static_cast<long long>(std::min(stated->x, 1e15))) + "x" +
                  std::to_string(static_cast<long long>(std::min(stated->y, 1e15))) + " pixels; it is drawn from at most " +
                  std::to_string(kMaxSide) + " pixels a side");
        source.natural = glm::vec2(*stated);
    } else {
        // Whole pixels, rounded up in floats as the rasterizer sizes its own-size picture.
        source.natural = glm::ceil(glm::vec2(*stated));
    }
    source.naturalKnown = true;
    return true;
}

TextureCache::TextureCache(std::string assetsDir, Graphics& graphics)
    : impl_(std::make_unique<Impl>(std::move(assetsDir), graphics)) {}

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

    Bitmap bitmap;
    std::string error;
    if (source->svg) {
        if (source->failedSizes.count(key) != 0) return 0;
        const SizeKey made = key == SizeKey{0, 0} ? source->own : key;
        if (!impl_->RasterizeSvg(*source, made, bitmap, error)) {
            if (!source->parsed) {
                impl_->Fail(*source, Shown(name) + ": could not be read as SVG (" + error + ")");
                return 0;
            }
            // The file parsed at another size, so this is memory running out; the sizes already
            // made stay usable.
            source->failedSizes.insert(key);
            Log::Line(Shown(name) + ": could not be rasterized at " + std::to_string(key.first) + "x" +
                      std::to_string(key.second) + " pixels (" + error + ")");
            return 0;
        }
        source->parsed = true;
    } else {
        if (!impl_->graphics.Load(source->fullPath, bitmap, error)) {
            impl_->Fail(*source, Shown(name) + ": could not be read as a picture (" + error + ")");
            return 0;
        }
        source->natural = glm::vec2(bitmap.size);
        source->naturalKnown = true;
    }
    const TextureId id = impl_->Store(std::move(bitmap), name, key);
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

void TextureCache::UseDiskCache(const std::string& folder) {
    impl_->disk = PictureDiskCache(folder, impl_->graphics.RasterizerName());
}

PictureDiskCache::Counts TextureCache::DiskCounts() const { return impl_->disk.GetCounts(); }

uint64_t TextureCache::SvgRasterizations() const { return impl_->rasterized; }

TextureId TextureCache::Adopt(Bitmap bitmap) {
    if (bitmap.Empty()) return 0;
    return impl_->Store(std::move(bitmap), "", {0, 0});
}

TextureId TextureCache::FromPixels(glm::ivec2 size, const std::vector<uint8_t>& rgba) {
    if (size.x <= 0 || size.y <= 0 || rgba.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4) {
        Log::Line("A picture of " + std::to_string(size.x) + "x" + std::to_string(size.y) + " pixels was handed " +
                  std::to_string(rgba.size()) + " bytes; it is not drawn");
        return 0;
    }
    Bitmap made(size);
    for (size_t i = 0; i < made.pixels.size(); ++i)
        made.pixels[i] = Bitmap::Pack({rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]});
    return Adopt(std::move(made));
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

const Bitmap* TextureCache::Surface(TextureId id) const {
    auto it = impl_->entries.find(id);
    return it == impl_->entries.end() ? nullptr : &it->second.bitmap;
}

size_t TextureCache::Count() const { return impl_->entries.size(); }

glm::ivec2 TextureCache::Size(TextureId id) const {
    const Bitmap* b = Surface(id);
    return b == nullptr ? glm::ivec2(0) : b->size;
}

glm::u8vec4 TextureCache::PixelAt(TextureId id, glm::ivec2 at) const {
    const Bitmap* b = Surface(id);
    if (b == nullptr || at.x < 0 || at.y < 0 || at.x >= b->size.x || at.y >= b->size.y) return {0, 0, 0, 0};
    return Bitmap::Unpack(b->At(at.x, at.y));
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
