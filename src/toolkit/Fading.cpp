#include "toolkit/Fading.h"

#include <charconv>
#include <string>

#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace game {

float Fading::BeginFade(int direction) {
    fadeDir = direction;
    return fadeSpeed;
}

void Fading::OnUpdate() {
    alpha += fadeSpeed * static_cast<float>(fadeDir) * GetEngine().GetTime().DeltaTime();
    // Summed single-precision steps fall a hair short of the end (75 steps of 0.8/60 leave 7e-7),
    // so a fade due to end on this frame would end one frame late; the ends absorb that rounding.
    constexpr float kEpsilon = static_cast<float>(platform::Time::kEpsilon);
    if (alpha < kEpsilon) alpha = 0.0f;
    if (alpha > 1.0f - kEpsilon) alpha = 1.0f;
    // The shortest text that reads back as the same float: "1", "0.98666667", "0".
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, alpha);
    platform::Log::Line(std::string_view(text, static_cast<size_t>(written.ptr - text)));
}

void Fading::OnSceneLoaded() { fadeDir = -1; }

void Fading::Fields(platform::FieldList<Fading>& f) {
    f.Add("fadeOutTexture", &Fading::fadeOutTexture).Add("fadeSpeed", &Fading::fadeSpeed);
}

}  // namespace game
