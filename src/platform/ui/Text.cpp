/*
 * Lays out a label and keeps its picture as a texture between draws. Two cached steps do the work:
 * Lines() refreshes lines_ when the key in laidOut_ differs from the current fields and rectangle
 * size, and DrawUi calls Render when rendered_ or the alignment lags behind that layout. Render
 * reads lines_ and laidOut_ as they stand, so Lines() has to run first. The preferred sizes are
 * measured by separate layouts that leave both caches alone.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/GameObject.h"
#include "platform/system/FontSource.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

namespace platform {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::max();

// 0, 1, 2 for left/upper, centre/middle, right/lower: where free space goes.
float Share(int third, float freeSpace) { return third == 0 ? 0.0f : third == 1 ? freeSpace * 0.5f : freeSpace; }

}  // namespace

void Text::OnDestroy() { ReleaseTexture(); }

// Zeroing the id makes a second call harmless, which matters because both Render and OnDestroy
// come through here.
void Text::ReleaseTexture() {
    if (texture_ != 0) GetEngine().GetRenderer().Textures().Release(texture_);
    texture_ = 0;
}

const Font* Text::Font() {
    if (fontSize <= 0) {
        if (!warnedFontSize_) {
            warnedFontSize_ = true;
            Log::Line("Text \"" + Object().Name() + "\" has fontSize " + std::to_string(fontSize) + "; it shows nothing");
        }
        return nullptr;
    }
    return GetEngine().GetUi().Fonts().Get(bold, fontSize);
}

TextLayout::Metrics Text::MetricsFor(const platform::Font& font) {
    TextLayout::Metrics m;
    // The lambda holds the font by reference, so the metrics must not outlive it.
    m.width = [&font](std::string_view run) { return font.Width(run); };
    m.lineHeight = font.LineSkip();
    m.glyphHeight = font.Height();
    return m;
}

std::vector<TextLayout::Line> Text::LayOut(float maxWidth, float maxHeight, bool wrapLines) {
    if (text.empty()) return {};
    const platform::Font* font = Font();
    if (font == nullptr) return {};
    return TextLayout::Lay(text, maxWidth, maxHeight, wrapLines, MetricsFor(*font));
}

const std::vector<TextLayout::Line>& Text::Lines() {
    const RectTransform* rect = Rect();
    Key key{text, fontSize, bold, wrap, rect != nullptr ? rect->Size() : glm::vec2(0.0f)};
    if (laidOut_ && *laidOut_ == key) return lines_;
    // Without a RectTransform there is no box to lay out in, so the lines are empty, and the key
    // is stored all the same.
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
    const platform::Font* font = Font();
    return font != nullptr ? font->LineSkip() : 0;
}

float Text::PreferredWidth() {
    int widest = 0;
    for (const TextLayout::Line& line : LayOut(kUnbounded, kUnbounded, false)) widest = std::max(widest, line.width);
    return static_cast<float>(widest);
}

float Text::PreferredHeight() {
    const RectTransform* rect = Rect();
    if (rect == nullptr) return 0.0f;
    // The height is unbounded so that lines cut from the shown text still count.
    const size_t lines = LayOut(rect->Size().x, kUnbounded, wrap).size();
    if (lines == 0) return 0.0f;
    const platform::Font* font = Font();
    // Font() is not null here, since LayOut returns no lines without one. The last line adds its
    // glyph height instead of a full skip: three lines with a skip of 48 and a height of 46 need 2
    // * 48 + 46 = 142.
    return static_cast<float>(static_cast<int>(lines - 1) * font->LineSkip() + font->Height());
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
    // Recorded before the early return below, so a text with nothing to show is not rendered again
    // on each draw; texture_ then stays 0.
    rendered_ = laidOut_;
    renderedAlignment_ = ValidAlignment();
    blockSize_ = {0.0f, 0.0f};

    int width = 0;
    for (const TextLayout::Line& line : lines_) width = std::max(width, line.width);
    const platform::Font* font = lines_.empty() ? nullptr : Font();
    if (font == nullptr || width <= 0) return;
    const int lineHeight = font->LineSkip();
    const int height = static_cast<int>(lines_.size() - 1) * lineHeight + font->Height();
    // The enum runs row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
    const int column = static_cast<int>(renderedAlignment_) % 3;
    const int row = static_cast<int>(renderedAlignment_) / 3;

    // The picture is only as large as the text block. Lines are aligned against the widest line
    // here, and the block as a whole is placed in the rectangle further down.
    Bitmap block({width, height});
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].text.empty()) continue;
        // White glyphs: the draw item's colour tints them, so a colour change needs no new picture.
        Bitmap glyphs;
        std::string error;
        if (!font->Render(lines_[i].text, glyphs, error)) {
            if (!warnedRender_) {
                warnedRender_ = true;
                Log::Line("Text \"" + Object().Name() + "\" could not draw a line: " + error);
            }
            continue;
        }
        // Copied as is: blending onto the transparent picture would darken the glyphs' edges.
        block.Paste(glyphs, {static_cast<int>(Share(column, static_cast<float>(width - glyphs.size.x))),
                             static_cast<int>(i) * lineHeight});
    }
    texture_ = textures.Adopt(std::move(block));
    blockSize_ = {static_cast<float>(width), static_cast<float>(height)};
    // Room is negative when an unwrapped line is wider than the rectangle: at -20, centred text
    // starts at -10 and hangs over both sides. Rounding down keeps the offset on whole pixels.
    const glm::vec2 room = rendered_->size - blockSize_;
    blockOffset_ = {std::floor(Share(column, room.x)), std::floor(Share(row, room.y))};
}

void Text::DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) {
    // Fills laidOut_, which is dereferenced below.
    Lines();
    const RectTransform* rect = Rect();
    if (rect == nullptr) return;
    // Comparing with the validated alignment lets an out-of-range value settle as UpperLeft
    // instead of forcing a new picture each time.
    if (!rendered_ || *rendered_ != *laidOut_ || renderedAlignment_ != ValidAlignment()) Render(textures);
    if (texture_ == 0) return;

    const UiRect screen = rect->ScreenRect();
    const glm::vec2 scale = rect->ScreenScale();
    DrawItem item;
    item.texture = texture_;
    // Offset and block size are in the element's unscaled pixels, so they are scaled before being
    // added to the screen corner. A scale change therefore reuses the same picture.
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
