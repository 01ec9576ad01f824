#pragma once

#include "platform/data/ComponentRegistry.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// A girl drawn in the scene: mirrored right of x = 0, and shown happy once the scene asks.
class GirlView final : public platform::Component {
public:
    enum class States { angry = 0, confused = 1, happy = 2, idle = 3, sad = 4 };

    platform::Ref<platform::SpriteRenderer> sprite;
    platform::AssetPath angry;
    platform::AssetPath confused;
    platform::AssetPath happy;
    platform::AssetPath idle;
    platform::AssetPath sad;
    States girlExpression = States::idle;

    void OnStart() override;
    void OnUpdate() override;

    static void Fields(platform::FieldList<GirlView>& f);
};

}  // namespace game
