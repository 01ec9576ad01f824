#pragma once

#include "platform/render/Color.h"

namespace platform {

// Anything drawn with a colour that animations and fades may change (sprites, UI images, texts).
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

}  // namespace platform
