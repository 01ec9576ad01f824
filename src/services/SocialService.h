#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/CONSTANT.h"
#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/services/NativeShare.h"

namespace platform {
class Engine;
class GamesService;
}  // namespace platform

namespace game {

// The game's side of the platform's games service and share sheet: signs the player in (at start
// unless they declined before), sends the best score, opens the service's leaderboard and
// achievements views, unlocks the score achievements, and shares a screenshot with the game's
// message, asking for the storage permission first. With no games service or share sheet in the
// engine it says so in the log and does without.
class SocialService final : public platform::Component {
public:
    static inline platform::InstanceSlot<SocialService> Instance;
    // Stored 0 (or missing): sign in at start; 1: the player declined or the sign-in failed.
    static constexpr const char* IS_LOGGED_IN = "CS_IS_LOGGED_IN";
    static constexpr const char* SHARE_TITLE = "#KestrovaGame";
    static constexpr const char* SHARE_MESSAGE = "Hey!! Download this awesome game now!! #KestrovaGame";
    static constexpr const char* NETWORK_PROBLEM = "THERE WAS A PROBLEM CONNECTING TO NETWORK!";
    static constexpr const char* NEED_WRITE_PERMISSION = "TO SHARE SCREENSHOT WE NEED READ AND WRITE PERMISSION!";

    // The scores that unlock the seven achievements, in the order of the build settings' ids.
    static constexpr std::array<int, CONSTANT::ACHIEVEMENT_COUNT> MILESTONES = {5, 50, 75, 100, 200, 500, 1000};

    // Score milestone -> achievement id (the build settings' ids, filled on construction).
    std::map<int, std::string> ACHIEVEMENT_IDS;
    bool isEnabled = true;  // scene data; false: no sign-in at start and no score sent

    SocialService();
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Login(std::function<void(bool)> success);
    static void SetLoginStatus(bool loggedIn);
    static void SetScore(long long score);
    static void ShowLeaderBoard();
    static void ShowAchievement();
    // Unlocks the achievement whose milestone is exactly the current score, cut to a whole number.
    void UnlockAchievement();
    static void UnlockAchievement(const std::string& id);
    static void LogOut() { SetLoginStatus(false); }
    void Share(bool requestPermission);
    // The screenshot share with these texts, without any permission step (ShareAPI takes the
    // frame once it is drawn).
    void Share(const std::string& title, const std::string& message);

    // A sign-in is waiting for the games service's answer.
    static inline bool isSigningIn = false;
    static bool IsSignedIn();

    // Scene bindings: "UnlockAchievement", "Share" (bool: ask for the permission), "LogOut".
    static void Fields(platform::FieldList<SocialService>& f);

private:
    // The engine's games service, or nullptr after a log line naming `action`.
    static platform::GamesService* Games(const char* action);
    static void ShowView(bool leaderboard);
    void OnPermission(platform::NativeShare::Permission answer);
};

}  // namespace game
