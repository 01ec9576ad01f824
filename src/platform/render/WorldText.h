#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/render/Color.h"
#include "platform/render/WorldGraphic.h"

namespace platform {

// One line of text in the world, such as a caption on a picture: its left end at the object's
// position (its middle with `centred`, as for a name under a badge), vertically centred there,
// `fontSize` reference pixels high at a world scale of 1.
class WorldText final : public WorldGraphic {
public:
    std::string text;
    int fontSize = 40;
    bool bold = true;
    bool centred = false;
    Color color{0.17f, 0.17f, 0.23f, 1.0f};

    void Draw(DrawContext& context) override;
    void OnDestroy() override;

    // The drawn line's size in reference pixels after the last draw; zero when nothing was drawn.
    glm::vec2 ShownSize() const { return shown_; }

    static void Fields(FieldList<WorldText>& f);

private:
    void Release();

    TextureId texture_ = 0;
    std::string renderedText_;
    int renderedPixels_ = 0;
    bool renderedBold_ = false;
    glm::vec2 pictureSize_{0.0f};
    glm::vec2 shown_{0.0f};
    bool warned_ = false;
};

}  // namespace platform
