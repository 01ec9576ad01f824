#pragma once

#include "platform/render/Tintable.h"
#include "platform/scene/Component.h"

namespace fxtest {

// A component drawn in a colour, standing in for sprites and UI images.
class TintProbe : public platform::Component, public platform::Tintable {
public:
    platform::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    int writes = 0;

    platform::Color GetColor() const override { return color; }
    void SetColor(const platform::Color& c) override {
        color = c;
        ++writes;
    }
};

}  // namespace fxtest
