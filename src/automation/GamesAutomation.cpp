/*
 * Reports the games service, the sign-in state and the open view, combining the engine's service
 * object, the stored settings and the view component.
 */
#include "automation/GamesAutomation.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/services/GamesService.h"
#include "platform/storage/Settings.h"
#include "services/GamesServiceView.h"
#include "services/SocialService.h"

namespace game {

void DumpGamesService(platform::Engine& engine, nlohmann::json& dump) {
    // Null when the platform offers no service; the checks below then report false for "present"
    // and "signedIn".
    platform::GamesService* games = engine.Outside().games.get();
    const char* view = "none";
    if (const GamesServiceView* shown = GamesServiceView::Instance.Get()) {
        if (shown->Showing() == GamesServiceView::View::Leaderboard) view = "leaderboard";
        if (shown->Showing() == GamesServiceView::View::Achievements) view = "achievements";
    }
    // "declined" is true when the value stored under IS_LOGGED_IN is exactly 1, despite the key's
    // name.
    dump["gamesService"] = {{"present", games != nullptr},
                            {"signedIn", games != nullptr && games->IsAuthenticated()},
                            {"signingIn", SocialService::isSigningIn},
                            {"declined", engine.GetSettings().GetInt(SocialService::IS_LOGGED_IN) == 1},
                            {"view", view}};
}

}  // namespace game
