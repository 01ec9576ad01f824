/*
 * Turns picture files and SVG text into bitmaps, draws lists into memory and encodes the result as
 * PNG. Loaded pictures pass through SdlSurfaces, which brings them to one pixel format before they
 * are copied out. An off-screen frame is opened, drawn and then read; Capture runs those three
 * steps once and throws the frame away. Outputs travel through reference parameters, with a false
 * or null result and an error text when a step fails.
 */
#include "platform/backend/sdl/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/Rasterizer.h"
#include "platform/backend/sdl/SdlSurfaces.h"

namespace platform {

namespace {

using SurfacePtr = SdlSurfaces::Ptr;

struct RwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

// A side of 0 leaves that side to the drawing's proportions. The stream reads the string in place
// without copying it, so both must last through the load; the loader does not close the stream,
// its deleter does.
SurfacePtr LoadSvg(const std::string& svg, int w, int h) {
    std::unique_ptr<SDL_RWops, RwDeleter> rw(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    if (!rw) return SurfacePtr();
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw.get(), w, h));
    // An unparsable file comes back as an empty picture rather than an error.
    if (s && (s->w <= 0 || s->h <= 0)) {
        SDL_SetError("the picture has no size");
        return SurfacePtr();
    }
    return SdlSurfaces::Normalise(std::move(s));
}

// A stream that appends what is written to `out` (SDL has no growing memory stream of its own).
SDL_RWops* GrowingBuffer(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Just the address is kept, so the string must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    // The position asked for is ignored and the end is reported, since writes can do nothing but
    // append. The stream therefore suits an encoder that writes front to back and never returns to
    // patch earlier bytes.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes: 4 objects of 3 bytes append 12 bytes and return 4.
        return count;
    };
    // Frees the stream alone; the collected bytes stay in the caller's string.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool SdlGraphics::Load(const std::string& path, Bitmap& out, std::string& error) {
    SurfacePtr surface = SdlSurfaces::Normalise(SurfacePtr(IMG_Load(path.c_str())));
    if (!surface) {
        error = IMG_GetError();
        return false;
    }
    out = SdlSurfaces::ToBitmap(*surface);
    return true;
}

bool SdlGraphics::RasterizeSvg(const std::string& svg, glm::ivec2 size, Bitmap& out, std::string& error) {
    const int w = size.x, h = size.y;
    SurfacePtr fitted = LoadSvg(svg, w, h);
    // With a side of 0 or less there is no exact size to meet, so whatever size came back is
    // accepted.
    if (fitted && (w <= 0 || h <= 0 || (fitted->w == w && fitted->h == h))) {
        out = SdlSurfaces::ToBitmap(*fitted);
        return true;
    }
    // SDL_image keeps the proportions and fits inside the request. A sprite stretched to other
    // proportions is rasterized to cover the request and then resampled to it exactly.
    SurfacePtr exact;
    if (fitted) {
        // The side that fell short decides the second pass. A square drawing asked for at 100x50
        // first fits as 50x50; its width is short, so it is made again at width 100, giving
        // 100x100, and then squeezed to 100x50.
        SurfacePtr cover = fitted->w < w ? LoadSvg(svg, w, 0) : LoadSvg(svg, 0, h);
        if (cover) {
            exact.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            // The stretch needs both surfaces in one format, which LoadSvg's normalising ensures.
            // A failed stretch drops the surface, so every failure ends in the same error branch
            // below.
            if (exact && SDL_SoftStretchLinear(cover.get(), nullptr, exact.get(), nullptr) != 0) exact.reset();
        }
    }
    if (!exact) {
        error = SDL_GetError();
        return false;
    }
    out = SdlSurfaces::ToBitmap(*exact);
    return true;
}

std::string SdlGraphics::RasterizerName() const {
    // Asks the library loaded at run time, which may differ from the headers compiled against.
    const SDL_version* v = IMG_Linked_Version();
    return "SDL_image " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}

namespace {

// The software renderer draws into a plain surface: no display, no video system.
class SoftwareFrame final : public OffscreenFrame {
public:
    // Must succeed before any other method is called, since they use the pointers set here
    // unchecked. A failed surface skips the renderer, leaving one test to cover both failures.
    bool Open(TextureCache& textures, glm::ivec2 pixelSize, std::string& error) {
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixelSize.x, pixelSize.y, 32, SDL_PIXELFORMAT_XRGB8888));
        renderer_.reset(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr);
        if (!renderer_) {
            error = std::string("no off-screen renderer (") + SDL_GetError() + ")";
            return false;
        }
        rasterizer_ = std::make_unique<Rasterizer>(*renderer_, textures);
        return true;
    }
    bool Draw(const DrawList& list, glm::vec2 referenceSize, const Color& background, std::string& error) override {
        if (rasterizer_->Draw(list, referenceSize, background)) return true;
        error = std::string("the frame could not be drawn (") + SDL_GetError() + ")";
        return false;
    }
    bool Read(std::vector<uint8_t>& rgb, std::string& error) override {
        // Three bytes a pixel with no padding between rows: a 4x2 frame takes 24 bytes in rows of
        // 12, matching the pitch passed below.
        rgb.resize(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h) * 3);
        if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), surface_->w * 3) == 0) return true;
        error = std::string("the picture could not be read back (") + SDL_GetError() + ")";
        rgb.clear();
        return false;
    }
    uint64_t StillRedraws() const override { return rasterizer_->StillRedraws(); }
    bool LastDrawCopiedStill() const override { return rasterizer_->LastDrawCopiedStill(); }
    void ForgetTextures() override { rasterizer_->ForgetTextures(); }

private:
    // Declared in the order they are made, so they go in the reverse one.
    SurfacePtr surface_;
    SdlSurfaces::RendererPtr renderer_;
    std::unique_ptr<Rasterizer> rasterizer_;
};

}  // namespace

std::unique_ptr<OffscreenFrame> SdlGraphics::OpenOffscreen(TextureCache& textures, glm::ivec2 pixelSize, std::string& error) {
    auto frame = std::make_unique<SoftwareFrame>();
    if (!frame->Open(textures, pixelSize, error)) return nullptr;
    return frame;
}

bool SdlGraphics::Capture(const DrawList& list, TextureCache& textures, glm::vec2 referenceSize, const Color& background,
                          glm::ivec2 pixelSize, std::vector<uint8_t>& rgb, std::string& error) {
    // Emptied first, so a failure before reading leaves no earlier picture behind.
    rgb.clear();
    std::unique_ptr<OffscreenFrame> frame = OpenOffscreen(textures, pixelSize, error);
    // Stops at the first step that fails, so the error is that step's own.
    return frame && frame->Draw(list, referenceSize, background, error) && frame->Read(rgb, error);
}

bool SdlGraphics::EncodePng(glm::ivec2 size, const std::vector<uint8_t>& rgb, std::string& png, std::string& error) {
    png.clear();
    // SDL only reads the pixels to encode them.
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb.data()), size.x, size.y, 24, size.x * 3,
                                                          SDL_PIXELFORMAT_RGB24));
    // Declared after the surface and closed before it. `rgb` must hold size.x * size.y * 3 bytes,
    // because the surface borrows them rather than copying.
    std::unique_ptr<SDL_RWops, RwDeleter> sink(picture ? GrowingBuffer(png) : nullptr);
    // The 0 tells SDL_image to leave the stream open; closing it there as well as in the deleter
    // would free it twice.
    if (!sink || IMG_SavePNG_RW(picture.get(), sink.get(), 0) != 0) {
        error = IMG_GetError();
        // A failed encoding may already have appended bytes, so the partial file is discarded.
        png.clear();
        return false;
    }
    return true;
}

}  // namespace platform
