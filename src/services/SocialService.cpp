/*
 * Joins the game to the platform's games service and share sheet. The registered instance gives
 * ScoreManager a hook that sends best scores to the leaderboard, and the static methods reach the
 * games service through that instance. Scores and achievements are dropped while nobody is signed
 * in, whereas opening a view signs the player in first. Sharing takes a separate path, through the
 * storage permission when asked, to ShareAPI.
 */
#include "services/SocialService.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "core/CONSTANT.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/services/GamesService.h"
#include "platform/storage/Settings.h"
#include "score/ScoreManager.h"
#include "services/ShareAPI.h"
#include "ui/PopUp.h"

namespace game {

namespace {

// Progress is in percent, and this is the value at which DesktopGamesService unlocks.
constexpr double kUnlocked = 100.0;

void OpenPopUp(const std::string& text, const std::string& submit, const std::string& cancel, PopUp::Callback onSubmit,
               PopUp::Callback onCancel) {
    PopUp* popup = PopUp::Instance.Get();
    if (popup == nullptr) {
        platform::Log::Line("SocialService: there is no popup to say \"" + text + "\"");
        return;
    }
    popup->Open("", text, submit, cancel, false, std::move(onSubmit), std::move(onCancel));
}

}  // namespace

SocialService::SocialService() {
    // Keyed by milestone, so that UnlockAchievement can look up an id by the score itself.
    for (int i = 0; i < CONSTANT::ACHIEVEMENT_COUNT; ++i) ACHIEVEMENT_IDS[MILESTONES[i]] = CONSTANT::ACHIEVEMENT_IDS[i];
}

void SocialService::OnCreate() {
    // Only an instance that Register accepts installs the hook.
    if (Instance.Register(*this)) ScoreManager::reportToLeaderboard = [](int best) { SetScore(best); };
}

void SocialService::OnDestroy() {
    // An instance that is not the registered one must leave the slot and the hook alone, or its
    // removal would cut off the live service.
    if (Instance.Get() != this) return;
    Instance.Clear(*this);
    ScoreManager::reportToLeaderboard = nullptr;
}

void SocialService::OnStart() {
    // Signs in unasked while the setting is 0. A failed sign-in stores 1, which stops the
    // automatic attempt on later starts.
    if (isEnabled && GetEngine().GetSettings().GetInt(IS_LOGGED_IN) == 0) Login([](bool) {});
}

platform::GamesService* SocialService::Games(const char* action) {
    SocialService* service = Instance.Get();
    platform::GamesService* games = service != nullptr ? service->GetEngine().Outside().games.get() : nullptr;
    if (games == nullptr)
        platform::Log::Line(std::string("SocialService: ") + (service == nullptr ? "no service is registered" : "there is no games service") +
                            "; " + action);
    return games;
}

// Makes the same lookup as Games but without its log line, since a missing service is an ordinary
// no here.
bool SocialService::IsSignedIn() {
    SocialService* service = Instance.Get();
    platform::GamesService* games = service != nullptr ? service->GetEngine().Outside().games.get() : nullptr;
    return games != nullptr && games->IsAuthenticated();
}

void SocialService::SetLoginStatus(bool loggedIn) {
    platform::Settings* settings = platform::Settings::Current();
    if (settings == nullptr) {
        platform::Log::Line("SocialService: no stored settings are open; the sign-in choice is not kept");
        return;
    }
    // The stored value runs against its name: 0 is signed in, 1 is not. OnStart compares with 0,
    // so the two must change together.
    settings->SetInt(IS_LOGGED_IN, loggedIn ? 0 : 1);
}

// Each path answers through the callback, which may be empty: at once when there is no games
// service or the player is already signed in, otherwise when Authenticate answers.
void SocialService::Login(std::function<void(bool)> success) {
    platform::GamesService* games = Games("nobody can sign in");
    if (games == nullptr) {
        if (success) success(false);
        return;
    }
    if (games->IsAuthenticated()) {
        if (success) success(true);
        return;
    }
    // Set before the call because Authenticate may answer inside it, as the desktop service does;
    // set afterwards, the flag would stay true.
    isSigningIn = true;
    // Captures only the callback and no component, so the answer may come after the service has
    // gone with its scene.
    games->Authenticate([success = std::move(success)](bool signedIn) {
        isSigningIn = false;
        SetLoginStatus(signedIn);
        if (success) success(signedIn);
        // Makes up for scores that SetScore dropped while the player was signed out.
        if (signedIn) SetScore(ScoreManager::GetBestScore());
    });
}

void SocialService::SetScore(long long score) {
    SocialService* service = Instance.Get();
    // IsSignedIn also proves that the games service exists, which the next line relies on.
    if (service == nullptr || !service->isEnabled || !IsSignedIn()) return;
    service->GetEngine().Outside().games->ReportScore(score, CONSTANT::LEADERBOARD_ID, [](bool) {});
}

void SocialService::ShowView(bool leaderboard) {
    platform::GamesService* games = Games(leaderboard ? "the leaderboard cannot open" : "the achievements cannot open");
    if (games == nullptr) return;
    auto open = [leaderboard] {
        // Looked up again rather than captured, because the service may have gone by the time a
        // sign-in is answered.
        if (platform::GamesService* service = Games("the view cannot open")) {
            if (leaderboard)
                service->ShowLeaderboardView();
            else
                service->ShowAchievementsView();
        }
    };
    if (games->IsAuthenticated()) {
        open();
        return;
    }
    Login([open](bool signedIn) {
        if (signedIn)
            open();
        else
            OpenPopUp(NETWORK_PROBLEM, "", "OK", [](bool) {}, [](bool) {});
    });
}

void SocialService::ShowLeaderBoard() { ShowView(true); }

void SocialService::ShowAchievement() { ShowView(false); }

void SocialService::UnlockAchievement() {
    // Drops the fraction, then needs an exact match: were 50 a milestone, 50.9 would find it and
    // 51 would not.
    const double score = std::trunc(ScoreManager::score);
    // The negated form also turns away NaN, which fails both comparisons. Converting NaN or an
    // out-of-range double to int is undefined behaviour.
    if (!(score >= std::numeric_limits<int>::min() && score <= std::numeric_limits<int>::max())) return;
    auto it = ACHIEVEMENT_IDS.find(static_cast<int>(score));
    if (it != ACHIEVEMENT_IDS.end()) UnlockAchievement(it->second);
}

void SocialService::UnlockAchievement(const std::string& id) {
    if (!IsSignedIn()) return;
    Instance->GetEngine().Outside().games->ReportProgress(id, kUnlocked, [](bool) {});
}

void SocialService::Share(bool requestPermission) {
    platform::NativeShare* share = GetEngine().Outside().share.get();
    if (share == nullptr) {
        platform::Log::Line("SocialService: there is no share sheet; nothing is shared");
        return;
    }
    if (!requestPermission || share->HasStoragePermission()) {
        Share(SHARE_TITLE, SHARE_MESSAGE);
        return;
    }
    // The answer may come after this service is gone with its scene.
    share->RequestStoragePermission([self = Self<SocialService>()](platform::NativeShare::Permission answer) {
        if (SocialService* service = self.Get()) service->OnPermission(answer);
    });
}

void SocialService::OnPermission(platform::NativeShare::Permission answer) {
    using Permission = platform::NativeShare::Permission;
    // Anything but a denial goes on to the screenshot, with false so that the permission is not
    // asked for again.
    if (answer != Permission::Denied) {
        Share(false);
        return;
    }
    auto self = Self<SocialService>();
    // Both buttons lead back to Share: ACCEPT asks for the permission again, SHARE ANYWAY goes on
    // without it. The popup may outlast this service, so each callback checks its handle first.
    OpenPopUp(NEED_WRITE_PERMISSION, "ACCEPT", "SHARE ANYWAY",
              [self](bool) {
                  if (SocialService* service = self.Get()) service->Share(true);
              },
              [self](bool) {
                  if (SocialService* service = self.Get()) service->Share(false);
              });
}

void SocialService::Share(const std::string& title, const std::string& message) {
    ShareAPI::ShareScreenshot(GetEngine(), title, message);
}

void SocialService::Fields(platform::FieldList<SocialService>& f) {
    f.Add("isEnabled", &SocialService::isEnabled);
    // The lambdas pick one overload each; a plain member pointer to an overloaded name would be
    // ambiguous.
    f.Message("UnlockAchievement", [](SocialService& s) { s.UnlockAchievement(); });
    f.Message<bool>("Share", [](SocialService& s, bool ask) { s.Share(ask); }).ParsingText();
    f.Message("LogOut", [](SocialService&) { LogOut(); });
}

}  // namespace game
