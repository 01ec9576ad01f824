/*
 * Ties the board's component classes to the names they are looked up by. The code holds no state
 * of its own: it fills the registry it is handed, one class per line, and needs the full
 * definition of each class, hence the long include list.
 */
#include "board/BoardComponents.h"

#include "board/BGView.h"
#include "board/BoyView.h"
#include "board/FrameCaption.h"
#include "board/FrameView3Character.h"
#include "board/FramesView.h"
#include "board/GirlView.h"
#include "board/InsideFrameView.h"
#include "board/ObjectView.h"
#include "board/PickupView.h"
#include "board/PlayerController.h"
#include "board/PlayerView.h"
#include "board/PointPopUpView.h"
#include "board/PointView.h"
#include "board/PoofView.h"
#include "board/StickView.h"
#include "board/UVViews.h"
#include "platform/data/ComponentRegistry.h"

namespace game {

// Each string repeats its class name exactly, so renaming a class means deciding about its string
// too. A new board component needs both an include and a line here.
void RegisterBoardComponents(platform::ComponentRegistry& registry) {
    registry.Register<FrameView3Character>("FrameView3Character");
    registry.Register<FramesView>("FramesView");
    registry.Register<InsideFrameView>("InsideFrameView");
    registry.Register<PickupView>("PickupView");
    registry.Register<StickView>("StickView");
    registry.Register<PointView>("PointView");
    registry.Register<PointPopUpView>("PointPopUpView");
    registry.Register<PoofView>("PoofView");
    registry.Register<PlayerView>("PlayerView");
    registry.Register<PlayerController>("PlayerController");
    registry.Register<ObjectView>("ObjectView");
    registry.Register<BoyView>("BoyView");
    registry.Register<GirlView>("GirlView");
    registry.Register<BGView>("BGView");
    registry.Register<FrameCaption>("FrameCaption");
    registry.Register<UVViews>("UVViews");
}

}  // namespace game
