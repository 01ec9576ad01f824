/*
 * Draws a list of items, plain boxes or pictures, through an SDL renderer, fitted into a
 * letterboxed area of the output. Draw first drops textures whose pictures have left the cache,
 * then fits the letterbox that the drawing methods below it read. The leading still layers are
 * drawn into a window-sized texture once they have stayed the same for two draws, and that texture
 * is then copied each frame with the remaining items drawn on top. When that is not possible,
 * everything is drawn directly, with the same result. Textures are made on first use and belong to
 * the renderer, so they must not be used after it is gone.
 */
#include "platform/backend/sdl/Rasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backend/sdl/SdlSurfaces.h"
#include "platform/log/Log.h"
#include "platform/render/TextureCache.h"

namespace platform {

namespace {

using SurfacePtr = SdlSurfaces::Ptr;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect ToRect(const glm::ivec4& r) { return {r.x, r.y, r.z, r.w}; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// The source rectangle of the item's uv in whole texels, and whether uv runs backwards.
bool SourceRect(const DrawItem& item, glm::ivec2 size, SDL_Rect& out, bool& mirrorU, bool& mirrorV) {
    float u0 = item.uv.x, v0 = item.uv.y, u1 = item.uv.z, v1 = item.uv.w;
    // SDL takes no negative source sizes, so backward uv is put in order and reported as a mirror.
    // For u from 0.75 to 0.25 on a picture 64 wide, mirrorU is set and the source runs from texel
    // 16 to 48, a width of 32.
    mirrorU = u0 > u1;
    mirrorV = v0 > v1;
    if (mirrorU) std::swap(u0, u1);
    if (mirrorV) std::swap(v0, v1);
    auto texel = [](float f, int extent) {
        return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(extent)));
    };
    const int x0 = texel(u0, size.x), x1 = texel(u1, size.x);
    const int y0 = texel(v0, size.y), y1 = texel(v1, size.y);
    out = {x0, y0, x1 - x0, y1 - y0};
    // A span that rounds to no texels has nothing to show, and the caller skips the item.
    return out.w > 0 && out.h > 0;
}

}  // namespace

void Rasterizer::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

Rasterizer::Rasterizer(SDL_Renderer& target, TextureCache& textures) : target_(target), cache_(textures) {
    // No textures exist yet, so there is nothing to drop for revisions up to this one.
    seenRevision_ = cache_.Revision();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(&target_, &info) == 0) maxTexture_ = {info.max_texture_width, info.max_texture_height};
    targetsWork_ = SDL_RenderTargetSupported(&target_) == SDL_TRUE;
}

// SDL destroys a renderer's textures along with it, so this object must go, or ForgetTextures be
// called, before the renderer is destroyed.
Rasterizer::~Rasterizer() = default;

// Only device copies go; they are made again from the cache when next drawn. The record of the
// last still layers stays, so an unchanged list gets its still texture back on the next Draw.
void Rasterizer::ForgetTextures() {
    textures_.clear();
    white_.reset();
    still_.reset();
    stillValid_ = false;
}

void Rasterizer::DropReleased() {
    // The revision check spares frames in which the cache did not change a walk over all textures.
    if (seenRevision_ == cache_.Revision()) return;
    seenRevision_ = cache_.Revision();
    // A picture in the still layers may be gone; drawn anew it shows what the cache holds now.
    stillValid_ = false;
    std::erase_if(textures_, [this](const auto& entry) { return cache_.Surface(entry.first) == nullptr; });
}

// One white texel, stretched and tinted to make turned boxes, since SDL's rectangle fill cannot
// rotate. It is made on first need, and tried again on the next call if that fails.
SDL_Texture* Rasterizer::White() {
    if (!white_) {
        SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!dot) return nullptr;
        SDL_FillRect(dot.get(), nullptr, 0xFFFFFFFFu);
        white_.reset(SDL_CreateTextureFromSurface(&target_, dot.get()));
        if (!white_) return nullptr;
        SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
    }
    return white_.get();
}

// Returns the device texture for a picture, uploading it on first use. The pointer is owned by
// textures_. Failures are not stored there, so the upload is tried again at the next draw, while
// failed_ keeps the log to one line per picture.
SDL_Texture* Rasterizer::TextureFor(TextureId id) {
    if (auto it = textures_.find(id); it != textures_.end()) return it->second.get();
    const Bitmap* bitmap = cache_.Surface(id);
    if (bitmap == nullptr) {
        if (cache_.FirstMiss(id))
            Log::Line("A draw item names picture " + std::to_string(id) + ", which the texture cache does not hold; it is not drawn");
        return nullptr;
    }
    SurfacePtr surface = SdlSurfaces::View(*bitmap);
    if (!surface) {
        if (failed_.insert(id).second)
            Log::Line("Picture " + std::to_string(id) + " could not be made a texture: " + SDL_GetError());
        return nullptr;
    }
    // A picture larger than the device takes is shrunk to fit; it is drawn at its size anyway.
    SurfacePtr shrunk;
    if ((maxTexture_.x > 0 && surface->w > maxTexture_.x) || (maxTexture_.y > 0 && surface->h > maxTexture_.y)) {
        // One factor for both sides keeps the proportions, and a limit of 0 counts as none. With a
        // limit of 4096 each way, an 8192x1024 picture has factors 0.5 and 4; the smaller wins and
        // gives 4096x512. The floor of 1 below keeps a very thin picture from vanishing.
        const float fit = std::min(maxTexture_.x > 0 ? static_cast<float>(maxTexture_.x) / static_cast<float>(surface->w) : 1.0f,
                                   maxTexture_.y > 0 ? static_cast<float>(maxTexture_.y) / static_cast<float>(surface->h) : 1.0f);
        const int w = std::max(1, static_cast<int>(static_cast<float>(surface->w) * fit));
        const int h = std::max(1, static_cast<int>(static_cast<float>(surface->h) * fit));
        shrunk.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format));
        if (shrunk && SDL_SoftStretchLinear(surface.get(), nullptr, shrunk.get(), nullptr) != 0) shrunk.reset();
    }
    // If shrinking failed, the full picture is offered anyway and a refusal is logged below.
    TexturePtr texture(SDL_CreateTextureFromSurface(&target_, shrunk ? shrunk.get() : surface.get()));
    if (!texture) {
        if (failed_.insert(id).second)
            Log::Line("Picture " + std::to_string(id) + " (" + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                      " pixels) could not be made a texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    textures_.emplace(id, std::move(texture));
    return raw;
}

void Rasterizer::DrawPlain(const DrawItem& item, const SDL_FRect& dest) {
    // A box looks the same turned either way, so the sign of the angle can be dropped; 0 here
    // means a multiple of 90 degrees.
    const float turn = std::fmod(std::abs(item.angle), 90.0f);
    if (turn == 0.0f) {
        // Square to the screen: a fill, which (unlike a stretched texel) clips exactly everywhere.
        SDL_FRect box = dest;
        // An odd quarter turn swaps width and height about the centre. A box at (10, 20) sized
        // 40x10 has its centre at (30, 25) and becomes (25, 5) sized 10x40. A half turn changes
        // nothing.
        if (std::fmod(std::abs(item.angle), 180.0f) != 0.0f) {
            const glm::vec2 centre{dest.x + dest.w * 0.5f, dest.y + dest.h * 0.5f};
            box = {centre.x - dest.h * 0.5f, centre.y - dest.w * 0.5f, dest.h, dest.w};
        }
        SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(&target_, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a));
        SDL_RenderFillRectF(&target_, &box);
        return;
    }
    SDL_Texture* white = White();
    if (white == nullptr) return;
    SDL_SetTextureColorMod(white, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
    SDL_SetTextureAlphaMod(white, Channel(item.color.a));
    SDL_RenderCopyExF(&target_, white, nullptr, &dest, static_cast<double>(item.angle), nullptr, SDL_FLIP_NONE);
}

void Rasterizer::DrawPicture(const DrawItem& item, const SDL_FRect& dest) {
    SDL_Texture* texture = TextureFor(item.texture);
    if (texture == nullptr) return;
    SDL_Rect source{};
    bool mirrorU = false, mirrorV = false;
    if (!SourceRect(item, cache_.Size(item.texture), source, mirrorU, mirrorV)) return;
    // A texture shrunk to fit the device keeps its uv in the smaller texel grid.
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const glm::ivec2 full = cache_.Size(item.texture);
    // The uv is a fraction of the picture, so it has to be measured again on the texture's own
    // size.
    if (tw != full.x || th != full.y) SourceRect(item, {tw, th}, source, mirrorU, mirrorV);

    int flip = SDL_FLIP_NONE;
    // Two horizontal mirrors cancel out, so the flip applies only when exactly one of them is set.
    if (item.flipX != mirrorU) flip |= SDL_FLIP_HORIZONTAL;
    if (mirrorV) flip |= SDL_FLIP_VERTICAL;
    // The tint stays on the texture, which several items may share, so it is set before every
    // copy.
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g), Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    SDL_RenderCopyExF(&target_, texture, &source, &dest, static_cast<double>(item.angle), nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Paints the whole target: black bars, then the background inside the letterbox. The clip is
// lifted first because fills obey it, and blending is off so that old pixels cannot show through.
void Rasterizer::DrawBase(const Color& background) {
    SDL_RenderSetClipRect(&target_, nullptr);
    SDL_SetRenderDrawBlendMode(&target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, 255);
    SDL_RenderClear(&target_);
    const SDL_Rect area = ToRect(letterbox_.Area());
    if (area.w <= 0 || area.h <= 0) return;
    SDL_SetRenderDrawColor(&target_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
    SDL_RenderFillRect(&target_, &area);
}

void Rasterizer::DrawItems(std::span<const DrawItem> items) {
    const SDL_Rect area = ToRect(letterbox_.Area());
    if (area.w <= 0 || area.h <= 0) return;
    // Nothing spills into the bars; a clipped item is cut to its own rectangle as well.
    SDL_Rect clip = area;
    SDL_RenderSetClipRect(&target_, &clip);
    for (const DrawItem& item : items) {
        // Written as negated comparisons so that NaN is skipped along with zero and negative
        // values.
        if (!(item.size.x > 0.0f) || !(item.size.y > 0.0f) || !(item.color.a > 0.0f)) continue;
        const SDL_Rect want = item.clipped ? ToRect(letterbox_.AreaOf(item.clip)) : area;
        if (want.w <= 0 || want.h <= 0) continue;
        // The clip is sent to SDL only when it changes, so runs of items with the same clip share
        // one setting.
        if (!SameRect(want, clip)) {
            clip = want;
            SDL_RenderSetClipRect(&target_, &clip);
        }
        const glm::vec2 centre = letterbox_.ToTarget(item.center);
        const glm::vec2 size = item.size * letterbox_.scale;
        // Items are placed by their centre, SDL rectangles by their corner: a centre of (100, 50)
        // with size 40x20 starts at (80, 40).
        const SDL_FRect dest{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
        if (item.texture == 0)
            DrawPlain(item, dest);
        else
            DrawPicture(item, dest);
    }
    SDL_RenderSetClipRect(&target_, nullptr);
}

// Draws the base and the still items into still_, returning false if any target step fails. The
// texture has the output's size, so the letterbox already fitted for the window holds here too.
// After a failure the render target may still be the texture; the caller sets it back.
bool Rasterizer::DrawStillIntoTexture(std::span<const DrawItem> items, glm::ivec2 size, const Color& background) {
    if (!still_ || stillSize_ != size) {
        still_.reset(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        stillSize_ = size;
        if (!still_) return false;
        // Copied 1:1 over the whole target, so neither blending nor filtering may touch it.
        SDL_SetTextureBlendMode(still_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(still_.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(&target_, still_.get()) != 0) return false;
    DrawBase(background);
    DrawItems(items);
    return SDL_SetRenderTarget(&target_, nullptr) == 0;
}

bool Rasterizer::Draw(const DrawList& list, glm::vec2 referenceSize, const Color& background) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(&target_, &w, &h) != 0) {
        Log::Line(std::string("Could not draw the frame: ") + SDL_GetError());
        return false;
    }
    // Must come before any drawing, so that the still texture is not reused with a picture that
    // has since been released.
    DropReleased();
    letterbox_ = Letterbox::Fit(referenceSize, {static_cast<float>(w), static_cast<float>(h)});
    copiedStill_ = false;

    const std::span<const DrawItem> items(list.Items());
    // The still layers are the first items and so lie beneath the rest, which is what lets them be
    // copied first. Their count must not exceed the number of items.
    const std::span<const DrawItem> still = items.first(list.StillLayers());
    // Output size, reference size and background are all baked into the still texture, so a change
    // in any of them makes it stale.
    const StillKey key{{w, h}, referenceSize, background};
    // Layers still since the last draw are worth a texture; ones that change every frame are not.
    const bool steady = !still.empty() && key == lastKey_ && std::equal(still.begin(), still.end(), lastStill_.begin(), lastStill_.end());
    if (!steady) stillValid_ = false;
    // A page without still layers holds no window-sized texture for them.
    if (still.empty()) still_.reset();
    lastStill_.assign(still.begin(), still.end());
    lastKey_ = key;

    if (steady && targetsWork_ && !stillValid_) {
        stillValid_ = DrawStillIntoTexture(still, {w, h}, background);
        if (stillValid_) {
            ++stillRedraws_;
        } else {
            // The error is read before the target is reset, as that call could replace it.
            // Clearing targetsWork_ ends further attempts, and this frame falls through to the
            // direct path, which repaints everything.
            Log::Line(std::string("Could not keep the still layers in a texture (") + SDL_GetError() + "); they are drawn every frame");
            SDL_SetRenderTarget(&target_, nullptr);
            targetsWork_ = false;
            still_.reset();
        }
    }
    if (stillValid_) {
        // The copy covers the whole output, bars and background included, so no DrawBase is needed
        // on this path.
        SDL_RenderSetClipRect(&target_, nullptr);
        SDL_RenderCopy(&target_, still_.get(), nullptr, nullptr);
        copiedStill_ = true;
        // Only the items after the still ones; the others are already in the copied texture.
        DrawItems(items.subspan(still.size()));
    } else {
        DrawBase(background);
        DrawItems(items);
    }
    return true;
}

}  // namespace platform
