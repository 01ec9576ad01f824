/*
 * Checks how signing in, sending scores, unlocking achievements, opening the games views and
 * sharing a screenshot behave, using scripted doubles that record calls and hold back answers. The
 * fixture puts the doubles into the engine, and StartService then builds a service that acts on
 * its first frame. Calls travel from a button or a static function through the service to a
 * double, whose answer comes back through a callback. The stored login value, the service's
 * statics and the popup carry over between the rows of a table, so rows reset what they depend on
 * and some rely on their order.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/CONSTANT.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "score/ScoreManager.h"
#include "services/ScriptedGamesService.h"
#include "services/ScriptedShare.h"
#include "services/SocialService.h"
#include "ui/PopUpFixture.h"
#include "ui/UIButton.h"

namespace {

using game::CONSTANT;
using game::SocialService;
using Permission = platform::NativeShare::Permission;

constexpr const char* kBoard = "CgkIleaderboard01";

// A popup scene with the social service on its own object and scripted doubles for the games
// service and the share sheet in the engine.
class SocialServiceTest : public popuptest::PopUpTest {
protected:
    // The doubles have member initializers, so they already exist when this body hands them to the
    // engine. The test and the engine share ownership, which lets a test drop the engine's copy
    // and still read the recorded calls.
    SocialServiceTest() {
        CONSTANT::LEADERBOARD_ID = kBoard;
        // The ids run from 1 while the array runs from 0, so index 2 holds "achievement3".
        for (int i = 0; i < CONSTANT::ACHIEVEMENT_COUNT; ++i) CONSTANT::ACHIEVEMENT_IDS[i] = "achievement" + std::to_string(i + 1);
        engine.Outside().games = games;
        engine.Outside().share = share;
        share->permitted = false;
        buttons = &engine.GetScene().CreateObject("Buttons").AddComponent<game::UIButton>();
    }

    // A new scene's service: created now, started with the next frame.
    SocialService& StartService(bool isEnabled = true) {
        // The old service goes first, so the new one does not meet a predecessor still registered
        // in the scene.
        if (serviceObject != nullptr) engine.GetScene().DestroyImmediate(*serviceObject);
        serviceObject = &engine.GetScene().CreateObject("Social");
        // The component is added while its object is inactive, so isEnabled is already in place
        // when activation and the next frame start the service. Without this, a disabled service
        // could start as an enabled one.
        serviceObject->SetActive(false);
        SocialService& service = serviceObject->AddComponent<SocialService>();
        service.isEnabled = isEnabled;
        serviceObject->SetActive(true);
        engine.RunFrame();
        return service;
    }
    // Answers the oldest permission request waiting.
    void Answer(Permission answer) {
        ASSERT_FALSE(share->pendingRequests.empty());
        // The callback is copied and taken off the list before it runs. It may ask for the
        // permission again, which appends to the same list, and it must not run from a slot that
        // is being moved or erased.
        auto request = share->pendingRequests.front();
        share->pendingRequests.erase(share->pendingRequests.begin());
        // Only a grant changes the state of the double; either kind of denial leaves it as the
        // test set it.
        if (answer == Permission::Granted) share->permitted = true;
        request(answer);
    }
    // The shares handed to the sheet once the frame is drawn, as "title|message", since the last call.
    std::vector<std::string> Shared() {
        // A share waits for a drawn frame, so one is run before the calls are collected. Clearing
        // them afterwards lets the next check count only new shares.
        engine.RunFrame();
        std::vector<std::string> shared;
        for (const auto& call : share->calls) shared.push_back(call.title + "|" + call.message);
        share->calls.clear();
        return shared;
    }
    // The default of -1 tells a key that was never written from 0, signed in, and 1, declined.
    int Stored() { return engine.GetSettings().GetInt(SocialService::IS_LOGGED_IN, -1); }
    std::string PopUpText() const { return popup->details->text; }

    std::shared_ptr<testsupport::ScriptedGamesService> games = std::make_shared<testsupport::ScriptedGamesService>();
    std::shared_ptr<testsupport::ScriptedShare> share = std::make_shared<testsupport::ScriptedShare>();
    game::UIButton* buttons = nullptr;
    platform::GameObject* serviceObject = nullptr;
};

const std::string kShared = std::string(SocialService::SHARE_TITLE) + "|" + SocialService::SHARE_MESSAGE;

TEST_F(SocialServiceTest, StartSignsInOnlyWhenEnabledAndNotDeclinedBefore) {
    struct Case {
        const char* name;
        int stored;  // -1: never asked
        bool isEnabled;
        bool tries;
    };
    // The rows share one settings store, and -1 only skips the write instead of removing the key.
    // The two rows that need an unset key must therefore come before the rows that store a value.
    for (const Case& c : {Case{"not enabled", -1, false, false}, Case{"fresh install", -1, true, true},
                          Case{"signed in before", 0, true, true}, Case{"declined before", 1, true, false}}) {
        SCOPED_TRACE(c.name);
        games->calls.clear();
        // Signed out again, or the sign-in of an earlier row would leave this one with nothing to
        // do.
        games->authenticated = false;
        if (c.stored >= 0) engine.GetSettings().SetInt(SocialService::IS_LOGGED_IN, c.stored);
        StartService(c.isEnabled);
        EXPECT_EQ(games->calls.size(), c.tries ? 2u : 0u);  // the sign-in, then the best score
        if (c.tries) {
            EXPECT_EQ(Stored(), 0);
        }
    }
}

TEST_F(SocialServiceTest, ADeclinedSignInStoresOneAndTheNextStartDoesNotTry) {
    // With a scripted answer the double replies at once, so the refusal is stored by the time
    // StartService returns. The second start reads that 1 and must not contact the games service.
    games->signInAnswer = false;
    StartService();
    EXPECT_EQ(games->calls, std::vector<std::string>{"authenticate"});
    EXPECT_EQ(Stored(), 1);
    games->calls.clear();
    StartService();
    EXPECT_TRUE(games->calls.empty());
}

TEST_F(SocialServiceTest, ASuccessfulSignInSendsTheStoredBestScoreAfterTellingTheCaller) {
    engine.GetSettings().SetInt(CONSTANT::BEST_SCORE_KEY, 120);
    // A stored 1 keeps the service from signing in at start, so the Login below makes the first
    // request.
    engine.GetSettings().SetInt(SocialService::IS_LOGGED_IN, 1);
    StartService();
    // No scripted answer: the request stays open until games->Answer, which makes the state
    // between asking and answering visible.
    games->signInAnswer.reset();
    std::vector<std::string> order;
    SocialService::Login([&](bool ok) { order.push_back(ok ? "told true" : "told false"); });
    EXPECT_TRUE(SocialService::isSigningIn);
    EXPECT_TRUE(order.empty());
    games->Answer(true);
    EXPECT_FALSE(SocialService::isSigningIn);
    EXPECT_EQ(order, std::vector<std::string>{"told true"});
    EXPECT_EQ(games->calls, (std::vector<std::string>{"authenticate", std::string("score 120 ") + kBoard}));
    EXPECT_EQ(Stored(), 0);
    // Already signed in: told at once, nothing asked of the service.
    SocialService::Login([&](bool ok) { order.push_back(ok ? "told true" : "told false"); });
    EXPECT_EQ(order.size(), 2u);
    // Still the two calls from the first Login: a repeated one sends neither a sign-in nor the
    // best score again.
    EXPECT_EQ(games->calls.size(), 2u);
}

TEST_F(SocialServiceTest, ViewButtonsSignInFirstAndShowTheNetworkPopUpOnFailure) {
    struct Case {
        const char* name;
        bool leaderboard;
        bool signedIn;
        bool signInSucceeds;
        std::vector<std::string> calls;
        bool popUp;
    };
    // In the rows that sign in, the view is recorded before the score because the caller's
    // callback opens it and runs before the best score is sent. That score is 0 since none was
    // stored.
    const std::vector<Case> cases = {
        {"leaderboard, signed in", true, true, true, {"leaderboard view"}, false},
        {"leaderboard, signs in", true, false, true, {"authenticate", "leaderboard view", std::string("score 0 ") + kBoard}, false},
        {"leaderboard, sign-in fails", true, false, false, {"authenticate"}, true},
        {"achievements, signed in", false, true, true, {"achievements view"}, false},
        {"achievements, signs in", false, false, true, {"authenticate", "achievements view", std::string("score 0 ") + kBoard}, false},
        {"achievements, sign-in fails", false, false, false, {"authenticate"}, true},
    };
    // The 1 stops a sign-in at start and gives the rows a known value to change.
    engine.GetSettings().SetInt(SocialService::IS_LOGGED_IN, 1);
    StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        games->calls.clear();
        games->authenticated = c.signedIn;
        games->signInAnswer = c.signInSucceeds;
        popup->details->text.clear();
        c.leaderboard ? buttons->Leaderboard() : buttons->Achievements();
        EXPECT_EQ(games->calls, c.calls);
        // An existing sign-in leaves the key alone, a new one writes 0 and a failure writes 1. The
        // third row must therefore overwrite the 0 left by the second, and the fourth finds that 1
        // unchanged.
        EXPECT_EQ(Stored(), c.signedIn ? 1 : c.signInSucceeds ? 0 : 1);
        if (!c.popUp) {
            EXPECT_FALSE(CanvasOn());
            continue;
        }
        EXPECT_TRUE(CanvasOn());
        EXPECT_EQ(PopUpText(), "THERE WAS A PROBLEM CONNECTING TO NETWORK!");
        EXPECT_FALSE(submit->ActiveSelf());
        EXPECT_TRUE(cancel->ActiveSelf());
        EXPECT_EQ(popup->cancelTextValue->text, "OK");
        // Thirty frames before and after the button give the popup time to open and to close, so
        // the next row starts with the canvas off.
        engine.RunFrames(30);
        popup->Cancel();
        engine.RunFrames(30);
        EXPECT_FALSE(CanvasOn());
        engine.GetSettings().SetInt(SocialService::IS_LOGGED_IN, 1);
    }
}

TEST_F(SocialServiceTest, UnlockAchievementTakesOnlyAnExactMilestoneOfTheCurrentScore) {
    StartService();
    struct Case {
        double score;
        const char* unlocks;  // nullptr: nothing
    };
    // The fraction is dropped before the comparison, so 75.9 counts as 75 and unlocks, while 76
    // has passed the milestone. A negative score does not match by its size, and 1e30 does not fit
    // an int, where a plain cast would be undefined.
    for (const Case& c : {Case{75.0, "achievement3"}, Case{76.0, nullptr}, Case{75.9, "achievement3"}, Case{5.0, "achievement1"},
                          Case{1000.0, "achievement7"}, Case{4.0, nullptr}, Case{-75.0, nullptr}, Case{1e30, nullptr}}) {
        SCOPED_TRACE(c.score);
        games->calls.clear();
        game::ScoreManager::score = c.score;
        SocialService::Instance->UnlockAchievement();
        if (c.unlocks == nullptr)
            EXPECT_TRUE(games->calls.empty());
        else
            EXPECT_EQ(games->calls, std::vector<std::string>{std::string("progress ") + c.unlocks + " 100"});
    }
}

TEST_F(SocialServiceTest, ScoresAndUnlocksWhileSignedOutOrDisabledAreDropped) {
    games->signInAnswer = false;
    SocialService& service = StartService();
    games->calls.clear();
    engine.GetSettings().SetInt(CONSTANT::BEST_SCORE_KEY, 0);
    // 75 beats the stored 0 and is also an exact milestone, so being signed out is the only reason
    // left for sending neither the score nor the unlock.
    game::ScoreManager::score = 75.0;
    game::ScoreManager::SetBestScore(nullptr);
    SocialService::SetScore(300);
    service.UnlockAchievement();
    // The overload that takes an id skips the milestone test, so it has to check the sign-in as
    // well.
    SocialService::UnlockAchievement("achievement1");
    EXPECT_TRUE(games->calls.empty());
    EXPECT_EQ(engine.GetSettings().GetInt(CONSTANT::BEST_SCORE_KEY), 75);  // stored all the same

    // Signed in, a new best goes to the leaderboard through the score manager, unless disabled.
    games->authenticated = true;
    // It must exceed the 75 stored above, or it would not be a new best and nothing would be sent.
    game::ScoreManager::score = 90.0;
    game::ScoreManager::SetBestScore(nullptr);
    EXPECT_EQ(games->calls, std::vector<std::string>{std::string("score 90 ") + kBoard});
    games->calls.clear();
    // The flag is looked at when a score is sent and not just at start, so switching it off on a
    // running service takes effect at once.
    service.isEnabled = false;
    SocialService::SetScore(500);
    EXPECT_TRUE(games->calls.empty());
}

TEST_F(SocialServiceTest, WithoutAServiceOrSdkNothingIsSentAndTheLogSaysSo) {
    platform::LogCapture log;
    SocialService::SetScore(10);  // no service registered yet
    std::vector<bool> answers;
    // The callback must still be called, with false, or a caller waiting for an answer would hang.
    SocialService::Login([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Only the engine's pointers are dropped; the fixture keeps the doubles alive so that it can
    // check that nothing reached them.
    engine.Outside().games.reset();
    engine.Outside().share.reset();
    SocialService& service = StartService();
    SocialService::ShowLeaderBoard();
    service.Share(true);
    EXPECT_TRUE(games->calls.empty());
    EXPECT_TRUE(Shared().empty());
    EXPECT_TRUE(log.Contains("SocialService: no service is registered; nobody can sign in"));
    EXPECT_TRUE(log.Contains("SocialService: there is no games service; the leaderboard cannot open"));
    EXPECT_TRUE(log.Contains("SocialService: there is no share sheet; nothing is shared"));
}

TEST_F(SocialServiceTest, ShareAsksForThePermissionAndEndsInAShare) {
    struct Case {
        const char* name;
        bool permitted;
        std::optional<Permission> answer;  // nullopt: asked, no answer yet
        int requests;
        bool popUp;  // the permission popup is up afterwards
        int shares;
    };
    // A lasting denial leads straight to a share without the popup, whereas a single denial opens
    // it and shares nothing yet. An unanswered request does neither.
    const std::vector<Case> cases = {
        {"granted before", true, std::nullopt, 0, false, 1},
        {"granted when asked", false, Permission::Granted, 1, false, 1},
        {"denied forever", false, Permission::DeniedForever, 1, false, 1},
        {"denied once", false, Permission::Denied, 1, true, 0},
        {"no answer yet", false, std::nullopt, 1, false, 0},
    };
    SocialService& service = StartService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        share->permitted = c.permitted;
        // Removes a request left unanswered by an earlier row, so that the count below covers this
        // row alone.
        share->pendingRequests.clear();
        buttons->Share();
        EXPECT_EQ(static_cast<int>(share->pendingRequests.size()), c.requests);
        if (c.answer) Answer(*c.answer);
        EXPECT_EQ(CanvasOn(), c.popUp);
        // Builds as many copies of the expected share as the row asks for; a count of 0 gives an
        // empty list.
        EXPECT_EQ(Shared(), std::vector<std::string>(static_cast<std::size_t>(c.shares), kShared));
        if (c.popUp) {
            EXPECT_EQ(PopUpText(), "TO SHARE SCREENSHOT WE NEED READ AND WRITE PERMISSION!");
            EXPECT_EQ(popup->submitTextValue->text, "ACCEPT");
            EXPECT_EQ(popup->cancelTextValue->text, "SHARE ANYWAY");
            engine.RunFrames(30);
            // Cancel is the SHARE ANYWAY button here, so it causes a share of its own. That share
            // happens during the frames below and is cleared, or the next row would count it.
            popup->Cancel();
            engine.RunFrames(30);
            share->calls.clear();
        }
    }
    // Without asking: shared at once whatever the permission.
    share->permitted = false;
    share->pendingRequests.clear();
    service.Share(false);
    EXPECT_TRUE(share->pendingRequests.empty());
    EXPECT_EQ(Shared(), std::vector<std::string>{kShared});
}

TEST_F(SocialServiceTest, ThePermissionPopUpAsksAgainOnAcceptAndSharesWithoutOnShareAnyway) {
    SocialService& service = StartService();
    service.Share(true);
    Answer(Permission::Denied);
    engine.RunFrames(30);
    // Accepting must lead to a new permission request, not to a share, since the permission is
    // still missing.
    popup->Submit();  // ACCEPT: asked again
    engine.RunFrames(30);
    ASSERT_EQ(share->pendingRequests.size(), 1u);
    Answer(Permission::Denied);  // denied again: the popup comes back
    EXPECT_TRUE(Shared().empty());
    EXPECT_TRUE(CanvasOn());
    engine.RunFrames(30);
    popup->Cancel();  // SHARE ANYWAY
    engine.RunFrames(30);
    // Sharing anyway must not ask a third time, and it yields exactly one share although the
    // permission was denied twice.
    EXPECT_TRUE(share->pendingRequests.empty());
    EXPECT_EQ(Shared(), std::vector<std::string>{kShared});
    EXPECT_FALSE(CanvasOn());
}

TEST_F(SocialServiceTest, APermissionAnswerAfterTheServiceIsGoneDoesNothing) {
    // The pending callback lives in the double and so outlasts the service that made it. Answering
    // later must notice that the service is gone instead of using a destroyed object.
    StartService().Share(true);
    ASSERT_EQ(share->pendingRequests.size(), 1u);
    engine.GetScene().DestroyImmediate(*serviceObject);
    // Cleared by hand, because StartService would otherwise destroy the same object a second time.
    serviceObject = nullptr;
    Answer(Permission::Granted);
    EXPECT_TRUE(Shared().empty());
}

}  // namespace
