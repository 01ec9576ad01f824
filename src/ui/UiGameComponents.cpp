/*
 * Ties component classes to the strings by which scene and template data asks for them, such as
 * the "type" of an entry in a component list. The whole job is one call on the registry the caller
 * hands in, and no state is kept here.
 */
#include "ui/UiGameComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "ui/Navigation.h"
#include "ui/PopUp.h"
#include "ui/ScrollSnapLayoutGroup.h"
#include "ui/UIMessage.h"
#include "ui/UI.h"
#include "ui/UIButton.h"
#include "ui/UICategoryView.h"
#include "ui/UIDeadEnd.h"
#include "ui/UIGameInfo.h"
#include "ui/UIGameOver.h"
#include "ui/UIGamePlay.h"
#include "ui/UILevelCard.h"
#include "ui/UIMenu.h"
#include "ui/UIPage.h"
#include "ui/UIPulse.h"
#include "ui/UIScore.h"
#include "ui/UIStoriesFinished.h"
#include "ui/VerticalScrollGridLayoutGroup.h"

namespace game {

void RegisterUiGameComponents(platform::ComponentRegistry& registry) {
    // The string is what data spells, separately from the class name: renaming the class alone
    // leaves existing data working, while changing the string means changing the data that uses
    // it. A new component needs a line here and its include above.
    registry.Register<UI>("UI");
    registry.Register<UIButton>("UIButton");
    registry.Register<UIPage>("UIPage");
    registry.Register<Navigation>("Navigation");
    registry.Register<PopUp>("PopUp");
    registry.Register<UIMessage>("UIMessage");
    registry.Register<UIMenu>("UIMenu");
    registry.Register<UIGamePlay>("UIGamePlay");
    registry.Register<UIGameOver>("UIGameOver");
    registry.Register<UIDeadEnd>("UIDeadEnd");
    registry.Register<UIPulse>("UIPulse");
    registry.Register<UIScore>("UIScore");
    registry.Register<UIGameInfo>("UIGameInfo");
    registry.Register<UICategoryView>("UICategoryView");
    registry.Register<ScrollSnapLayoutGroup>("ScrollSnapLayoutGroup");
    registry.Register<VerticalScrollGridLayoutGroup>("VerticalScrollGridLayoutGroup");
    registry.Register<UILevelCard>("UILevelCard");
    registry.Register<UIStoriesFinished>("UIStoriesFinished");
}

}  // namespace game
