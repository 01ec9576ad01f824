#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace game {

// One card of the level selection. Each time the selection opens it shows the stored progress: a
// won level its finish picture and a tick, the level Play starts next its opening picture with a
// "play" badge, every other level its opening picture dimmed. Every card stays playable.
class UILevelCard final : public platform::Component {
public:
    int level = 0;  // from 1
    platform::Ref<platform::Image> thumbnail;
    platform::Ref<platform::GameObject> tick;
    platform::Ref<platform::GameObject> badge;
    platform::AssetPath openingPicture;
    platform::AssetPath finishPicture;

    // What the card shows, read back by the automation dump.
    bool IsSolved() const { return solved_; }
    bool IsCurrent() const { return current_; }
    bool IsDimmed() const { return !solved_ && !current_; }
    bool ShowsFinish() const { return solved_; }

    // Reads the stored progress again and shows it.
    void Refresh();

    void OnEnable() override;

    static void Fields(platform::FieldList<UILevelCard>& f);

private:
    bool solved_ = false;
    bool current_ = false;
};

}  // namespace game
