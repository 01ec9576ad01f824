#pragma once

#include <memory>

#include "platform/system/Bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

// Moving pictures between SDL's surfaces and the engine's bitmaps.
class SdlSurfaces {
public:
    struct Free {
        void operator()(SDL_Surface* s) const;
    };
    using Ptr = std::unique_ptr<SDL_Surface, Free>;
    struct DestroyRenderer {
        void operator()(SDL_Renderer* r) const;
    };
    using RendererPtr = std::unique_ptr<SDL_Renderer, DestroyRenderer>;

    // The surface in the bitmaps' format (ARGB8888); the input is consumed. Null when it cannot
    // be converted.
    static Ptr Normalise(Ptr surface);
    // A copy of an ARGB8888 surface's pixels.
    static Bitmap ToBitmap(const SDL_Surface& surface);
    // A surface over the bitmap's pixels (no copy): valid while the bitmap is unchanged.
    static Ptr View(const Bitmap& bitmap);
};

}  // namespace platform
