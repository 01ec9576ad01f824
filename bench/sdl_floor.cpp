// The measurement floor: the least a window of this kind can cost. Bare SDL2 and SDL_ttf, no
// engine: a 540x960 window, 20 rectangles and 5 text labels presented every frame with vsync.
//
//   sdl_floor [--seconds S] [--copy-picture]   (default 10 s)
//
// --copy-picture also copies one window-sized picture (a target texture drawn once) every frame:
// the least a program pays that keeps its still layers in a texture and shows them each frame.
//
// Prints "first frame presented after <ms> ms" once, counted from the start of main.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kRectangles = 20;
// Tried in this order; the first that opens is used for every label.
const char* const kFonts[] = {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* const kLabels[] = {"Story Frames", "Level 1", "Drag the star", "Score 1200", "Play"};

// The size is copied from the surface, which is freed once the texture exists. Main destroys the
// textures at the end.
struct Label {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
};

// Call it straight after the failing call, before another one replaces SDL's error text; SDL_ttf
// reports through the same text. The result is the exit code, 1, while a bad command line gives 2.
int Fail(const char* what) {
    std::fprintf(stderr, "sdl_floor: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    double seconds = 10.0;
    bool copyPicture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--copy-picture") == 0) {
            // Needs a value after it: as the last argument, --seconds falls through to the usage
            // line.
            copyPicture = true;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            char* end = nullptr;
            seconds = std::strtod(argv[++i], &end);
            // An end still at the start means that no number was read, and a character left over
            // refuses text such as "10s". Zero is accepted and still shows one frame, because the
            // time is checked after presenting.
            if (end == argv[i] || *end != '\0' || seconds < 0.0) {
                std::fprintf(stderr, "sdl_floor: --seconds wants a number of seconds, not \"%s\"\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: sdl_floor [--seconds S] [--copy-picture]\n");
            return 2;
        }
    }

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail("SDL_Init");
    if (TTF_Init() != 0) return Fail("TTF_Init");
    SDL_Window* window = SDL_CreateWindow("SDL floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) return Fail("SDL_CreateWindow");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The fallback does not ask for vsync, so the frame count may then no longer follow the
    // display's rate.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return Fail("SDL_CreateRenderer");
    // The window can be resized and may have more pixels than its nominal size; with a logical
    // size, all coordinates below stay in 540x960.
    SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);

    TTF_Font* font = nullptr;
    for (const char* path : kFonts)
        if ((font = TTF_OpenFont(path, 32)) != nullptr) break;
    if (font == nullptr) return Fail("TTF_OpenFont (neither Comic Neue nor DejaVu Sans)");

    // Text is rasterized once, as any real program would; each frame only draws it.
    std::vector<Label> labels;
    const SDL_Color ink{59, 42, 26, 255};
    for (const char* text : kLabels) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, ink);
        if (surface == nullptr) return Fail("TTF_RenderUTF8_Blended");
        Label label{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
        SDL_FreeSurface(surface);
        if (label.texture == nullptr) return Fail("SDL_CreateTextureFromSurface");
        labels.push_back(label);
    }

    SDL_Texture* picture = nullptr;
    if (copyPicture) {
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        // From here until the target is set back to null, drawing goes into the picture and not to
        // the window.
        if (picture == nullptr || SDL_SetRenderTarget(renderer, picture) != 0) return Fail("SDL_CreateTexture (a target)");
        SDL_SetRenderDrawColor(renderer, 246, 200, 210, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
        // Without blending the copy simply replaces the pixels beneath it, and nearest scaling
        // leaves out filtering.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    }

    bool reported = false;
    bool running = true;
    long frames = 0;
    while (running) {
        // The whole queue is emptied each pass. A quit only clears the flag, so the current frame
        // is still drawn, presented and counted.
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            if (event.type == SDL_QUIT) running = false;

        SDL_SetRenderDrawColor(renderer, 246, 241, 231, 255);
        SDL_RenderClear(renderer);
        if (picture != nullptr) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        for (int i = 0; i < kRectangles; ++i) {
            // Four columns and five rows: the last box, i = 19, is in column 3, row 4, at (404,
            // 780), and ends at (516, 880), inside the window.
            const SDL_Rect box{20 + (i % 4) * 128, 300 + (i / 4) * 120, 112, 100};
            // The sums stay within a byte: at i = 19, red is 232 and green is 105.
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(80 + i * 8), static_cast<Uint8>(200 - i * 5), 120, 255);
            SDL_RenderFillRect(renderer, &box);
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            // Centred across the width, with tops from 40 to 240 in steps of 50, above the
            // rectangles that start at 300.
            const SDL_Rect at{(kWidth - labels[i].w) / 2, 40 + static_cast<int>(i) * 50, labels[i].w, labels[i].h};
            SDL_RenderCopy(renderer, labels[i].texture, nullptr, &at);
        }
        SDL_RenderPresent(renderer);
        ++frames;

        // Measured from the start of main, so start-up time also counts towards the --seconds
        // limit.
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!reported) {
            std::printf("first frame presented after %.1f ms\n", elapsed * 1000.0);
            // Flushed at once, so a program reading through a pipe gets the line while the window
            // is still running.
            std::fflush(stdout);
            reported = true;
        }
        if (elapsed >= seconds) running = false;
    }
    std::printf("%ld frames\n", frames);

    // Textures go before the renderer, because destroying a renderer frees its textures too and
    // would leave these pointers dangling. The font is likewise closed before SDL_ttf shuts down.
    for (Label& label : labels) SDL_DestroyTexture(label.texture);
    if (picture != nullptr) SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
