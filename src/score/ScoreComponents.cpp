/*
 * Binds the three score component types to their name strings; scene data refers to these strings,
 * so changing one breaks its existing uses.
 */
#include "score/ScoreComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "score/ScoreManager.h"
#include "score/UIGameOverScore.h"
#include "score/UIGamePlayScore.h"

namespace game {

void RegisterScoreComponents(platform::ComponentRegistry& registry) {
    registry.Register<ScoreManager>("ScoreManager");
    registry.Register<UIGamePlayScore>("UIGamePlayScore");
    registry.Register<UIGameOverScore>("UIGameOverScore");
}

}  // namespace game
