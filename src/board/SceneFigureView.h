#pragma once

#include <string>

#include "platform/data/FieldList.h"
#include "platform/data/TemplateRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

// What the boy and the girl drawn in a scene share: mirrored right of x = 0, and shown happy once
// the scene asks through their expression field.
class SceneFigureView : public platform::Component {
public:
    enum class States { angry = 0, confused = 1, happy = 2, idle = 3, sad = 4 };

    platform::Ref<platform::SpriteRenderer> sprite;
    platform::AssetPath angry;
    platform::AssetPath confused;
    platform::AssetPath happy;
    platform::AssetPath idle;
    platform::AssetPath sad;

    void OnStart() override;
    void OnUpdate() override;

protected:
    virtual States Expression() const = 0;
    virtual const char* ViewName() const = 0;

    template <class T>
    static void FaceFields(platform::FieldList<T>& f) {
        f.Add("sprite", &T::sprite)
            .Add("angry", &T::angry)
            .Add("confused", &T::confused)
            .Add("happy", &T::happy)
            .Add("idle", &T::idle)
            .Add("sad", &T::sad);
    }
};

}  // namespace game
