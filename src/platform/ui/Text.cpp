#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

// 0, 1, 2 for left/upper, centre/middle, right/lower: where free space goes.
float Share(int third, float freeSpace) { return third == 0 ? 0.0f : third == 1 ? freeSpace * 0.5f : freeSpace; }

}  // namespace

void Text::OnDestroy() { ReleaseTexture(); }

void Text::ReleaseTexture() {
    if (texture_ != 0) GetEngine().GetRenderer().Textures().Release(texture_);
    texture_ = 0;
}

TTF_Font* Text::Font() {
    if (fontSize <= 0) {
        if (!warnedFontSize_) {
            warnedFontSize_ = true;
            Log::Line("Text \"" + Object().Name() + "\" has fontSize " + std::to_string(fontSize) + "; it shows nothing");
        }
        return nullptr;
    }
    return GetEngine().GetUi().Fonts().Get(bold, fontSize);
}

TextLayout::Metrics Text::MetricsFor(TTF_Font* font) const {
    TextLayout::Metrics m;
    m.width = [font](std::string_view run) {
        const std::string s(run);
        int w = 0;
        int h = 0;
        return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
    };
    m.lineHeight = TTF_FontLineSkip(font);
    m.glyphHeight = TTF_FontHeight(font);
    return m;
}

std::vector<TextLayout::Line> Text::LayOut(float maxWidth, float maxHeight, bool wrapLines) {
    if (text.empty()) return {};
    TTF_Font* font = Font();
    if (font == nullptr) return {};
    return TextLayout::Lay(text, maxWidth, maxHeight, wrapLines, MetricsFor(font));
}

const std::vector<TextLayout::Line>& Text::Lines() {
    const RectTransform* rect = Rect();
    Key key{text, fontSize, bold, wrap, rect != nullptr ? rect->Size() : glm::vec2(0.0f)};
    if (laidOut_ && *laidOut_ == key) return lines_;
    lines_ = rect != nullptr ? LayOut(key.size.x, key.size.y, wrap) : std::vector<TextLayout::Line>{};
    laidOut_ = std::move(key);
    return lines_;
}

int Text::CharacterCount() {
    int count = 0;
    for (const TextLayout::Line& line : Lines()) count += line.characters;
    return count;
}

int Text::LineHeight() {
    TTF_Font* font = Font();
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

float Text::PreferredWidth() {
    int widest = 0;
    for (const TextLayout::Line& line : LayOut(kUnbounded, kUnbounded, false)) widest = std::max(widest, line.width);
    return static_cast<float>(widest);
}

float Text::PreferredHeight() {
    const RectTransform* rect = Rect();
    if (rect == nullptr) return 0.0f;
    const size_t lines = LayOut(rect->Size().x, kUnbounded, wrap).size();
    if (lines == 0) return 0.0f;
    TTF_Font* font = Font();
    return static_cast<float>(static_cast<int>(lines - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font));
}

Text::Alignment Text::ValidAlignment() {
    const int value = static_cast<int>(alignment);
    if (value >= 0 && value <= static_cast<int>(Alignment::LowerRight)) return alignment;
    if (!warnedAlignment_) {
        warnedAlignment_ = true;
        Log::Line("Text \"" + Object().Name() + "\" has an unknown alignment " + std::to_string(value) +
                  " (0..8); it is aligned upper left");
    }
    return Alignment::UpperLeft;
}

void Text::Render(TextureCache& textures) {
    ReleaseTexture();
    rendered_ = laidOut_;
    renderedAlignment_ = ValidAlignment();
    blockSize_ = {0.0f, 0.0f};

    int width = 0;
    for (const TextLayout::Line& line : lines_) width = std::max(width, line.width);
    TTF_Font* font = lines_.empty() ? nullptr : Font();
    if (font == nullptr || width <= 0) return;
    const int lineHeight = TTF_FontLineSkip(font);
    const int height = static_cast<int>(lines_.size() - 1) * lineHeight + TTF_FontHeight(font);
    const int column = static_cast<int>(renderedAlignment_) % 3;
    const int row = static_cast<int>(renderedAlignment_) / 3;

    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) {
        if (!warnedRender_) {
            warnedRender_ = true;
            Log::Line("Text \"" + Object().Name() + "\" could not be drawn: " + SDL_GetError());
        }
        return;
    }
    SDL_FillRect(block, nullptr, 0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].text.empty()) continue;
        // White glyphs: the draw item's colour tints them, so a colour change needs no new picture.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines_[i].text.c_str(), SDL_Color{255, 255, 255, 255});
        if (glyphs == nullptr) {
            if (!warnedRender_) {
                warnedRender_ = true;
                Log::Line("Text \"" + Object().Name() + "\" could not draw a line: " + TTF_GetError());
            }
            continue;
        }
        // Copied as is: blending onto the transparent picture would darken the glyphs' edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{static_cast<int>(Share(column, static_cast<float>(width - glyphs->w))),
                    static_cast<int>(i) * lineHeight, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        SDL_FreeSurface(glyphs);
    }
    texture_ = textures.Adopt(block);
    blockSize_ = {static_cast<float>(width), static_cast<float>(height)};
    const glm::vec2 room = rendered_->size - blockSize_;
    blockOffset_ = {std::floor(Share(column, room.x)), std::floor(Share(row, room.y))};
}

void Text::DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) {
    Lines();
    const RectTransform* rect = Rect();
    if (rect == nullptr) return;
    if (!rendered_ || *rendered_ != *laidOut_ || renderedAlignment_ != ValidAlignment()) Render(textures);
    if (texture_ == 0) return;

    const UiRect screen = rect->ScreenRect();
    const glm::vec2 scale = rect->ScreenScale();
    DrawItem item;
    item.texture = texture_;
    item.center = glm::vec2{screen.x, screen.y} + (blockOffset_ + blockSize_ * 0.5f) * scale;
    item.size = blockSize_ * scale;
    item.color = color;
    if (ApplyClip(item, clip)) list.Add(item);
}

void Text::Fields(FieldList<Text>& f) {
    f.Add("text", &Text::text)
        .Add("fontSize", &Text::fontSize)
        .Add<Color>("color", &Text::color)
        .Add("alignment", &Text::alignment)
        .Add("bold", &Text::bold)
        .Add("wrap", &Text::wrap)
        .Add<bool>("raycastTarget", &Text::raycastTarget);
}

}  // namespace platform
