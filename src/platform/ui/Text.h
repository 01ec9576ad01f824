#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/FieldsFwd.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"

namespace platform {

class Font;

// A label laid out in its rectangle: '\n' breaks lines, `wrap` breaks them at the rectangle's
// width, and lines that do not fit its height are cut. Drawn as one picture of white glyphs tinted
// by `color`, made again only when the text, its style or its rectangle's size change. Layout needs
// no window, so counts and sizes can be read in headless runs too.
class Text final : public Graphic {
public:
    enum class Alignment {
        UpperLeft = 0, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    std::string text;
    int fontSize = 40;  // pixels
    Alignment alignment = Alignment::UpperLeft;
    bool bold = false;
    bool wrap = true;

    Text() : Graphic(false) {}

    void OnDestroy() override;
    void DrawUi(DrawList& list, TextureCache& textures, const std::optional<UiRect>& clip) override;

    // What is laid out right now, for the current fields and rectangle. CharacterCount counts the
    // code points on the shown lines: the spaces at which lines wrapped and the '\n's are not
    // among them, nor is anything cut by the height.
    const std::vector<TextLayout::Line>& Lines();
    int CharacterCount();
    int LineCount() { return static_cast<int>(Lines().size()); }
    // Baseline to baseline, in pixels; 0 when no font is available.
    int LineHeight();
    // The widest line with no wrapping, and the height all lines would need at the current width
    // (nothing cut): what a layout needs to fit the text.
    float PreferredWidth();
    float PreferredHeight();

    // The picture of the last draw (0 before the first, or when nothing shows).
    TextureId Texture() const { return texture_; }

    static void Fields(FieldList<Text>& f);

private:
    struct Key {
        std::string text;
        int fontSize = 0;
        bool bold = false;
        bool wrap = false;
        glm::vec2 size{0.0f};
        bool operator==(const Key&) const = default;
    };

    // The font for the current style, or null (logged once) when the size is unusable or no font
    // can be opened.
    const platform::Font* Font();
    static TextLayout::Metrics MetricsFor(const platform::Font& font);
    std::vector<TextLayout::Line> LayOut(float maxWidth, float maxHeight, bool wrapLines);
    Alignment ValidAlignment();
    void Render(TextureCache& textures);
    void ReleaseTexture();

    std::optional<Key> laidOut_;
    std::vector<TextLayout::Line> lines_;
    // What the current picture shows; the picture is remade when the layout or alignment differ.
    std::optional<Key> rendered_;
    Alignment renderedAlignment_ = Alignment::UpperLeft;
    TextureId texture_ = 0;
    glm::vec2 blockSize_{0.0f};    // the picture's size in pixels
    glm::vec2 blockOffset_{0.0f};  // its top-left corner inside the rectangle, y down
    bool warnedFontSize_ = false;
    bool warnedAlignment_ = false;
    bool warnedRender_ = false;
};

}  // namespace platform
