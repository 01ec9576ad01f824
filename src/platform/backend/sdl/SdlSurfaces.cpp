/*
 * Converts between SDL surfaces and bitmaps, with ARGB8888 as the shared pixel format. Normalise
 * comes before ToBitmap for a surface of unknown format, since ToBitmap copies bytes without
 * checking.
 */
#include "platform/backend/sdl/SdlSurfaces.h"

#include <SDL.h>

#include <cstring>

namespace platform {

void SdlSurfaces::Free::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
void SdlSurfaces::DestroyRenderer::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

SdlSurfaces::Ptr SdlSurfaces::Normalise(Ptr surface) {
    // Null passes through, so a loader's result can be handed in untested.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return Ptr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Bitmap SdlSurfaces::ToBitmap(const SDL_Surface& surface) {
    Bitmap out({surface.w, surface.h});
    const size_t row = static_cast<size_t>(surface.w) * 4;
    // Rows are copied singly because the pitch may include padding: 3 pixels are 12 bytes even
    // where the pitch is 16.
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(&out.At(0, y), static_cast<const uint8_t*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch),
                    row);
    return out;
}

SdlSurfaces::Ptr SdlSurfaces::View(const Bitmap& bitmap) {
    // SDL only reads through the pointer here; it wants it writable because surfaces may be.
    return Ptr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y, 32,
                                                  bitmap.size.x * 4, SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace platform
