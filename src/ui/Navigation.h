#pragma once

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace game {

// Reloads the game scene behind a full-screen overlay that fades in before the load and out
// after it, and answers the back key (Escape, which the Android back button sends).
class Navigation final : public platform::Component {
public:
    static inline platform::InstanceSlot<Navigation> Instance;

    platform::Ref<platform::Canvas> canvas;  // the overlay's canvas; active only while it is up
    platform::Ref<platform::Image> panel;    // the overlay whose alpha fades
    float loadingTime = 0.6f;
    bool isLoading = false;
    bool autoHideLoadingPanel = true;

    // Loads build scene `level`, behind the overlay when `isToAnimate`. Dropped while a change
    // is under way.
    void LoadScene(int level, bool isToAnimate);
    // Fades the overlay out; for scenes that keep it up after loading.
    void EndLoad();
    // The back key: closes an open popup first, then an open panel (the stories-finished page,
    // the level selection, the settings), leaves the shop page, does nothing during play and
    // elsewhere asks before quitting.
    void Back();

    void OnCreate() override;
    void OnUpdate() override;
    void OnSceneLoaded() override;

    static void Fields(platform::FieldList<Navigation>& f);

private:
    // The back key on the video offer and on the gift box page; true when one of them took it.
    bool BackOnIncentivePanel();
    // The back key on a panel open over a page; true when one of them took it.
    bool BackOnOpenPanel();
    platform::Sequence FadeIn(int level);
    platform::Sequence FadeOut();
    void StartFadeOut();

    // The running fade-out, stopped by a fade-in so the two never fight over the overlay.
    platform::SequenceHandle fadeOut_;
};

}  // namespace game
