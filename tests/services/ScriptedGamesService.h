/*
 * Stands in for a games service in tests: it logs each request as a short string and answers
 * callbacks by script. Sign-in goes through one stored callback, run at once or later by Answer,
 * while score and progress reports succeed immediately.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/GamesService.h"

namespace testsupport {

// A games service that answers as the test says and writes every call into `calls`.
class ScriptedGamesService final : public platform::GamesService {
public:
    bool authenticated = false;
    // The answer to the next sign-in; nullopt keeps it waiting until Answer().
    std::optional<bool> signInAnswer = true;
    std::vector<std::string> calls;

    bool IsAuthenticated() override { return authenticated; }
    void Authenticate(std::function<void(bool)> done) override {
        calls.push_back("authenticate");
        // Only one sign-in can wait: a second request made before the answer replaces the first
        // one's callback.
        pending_ = std::move(done);
        // The scripted answer is not used up, so it serves every later sign-in until the test
        // changes it.
        if (signInAnswer) Answer(*signInAnswer);
    }
    void Answer(bool signedIn) {
        authenticated = signedIn;
        // The slot is emptied before the callback runs, so a callback that signs in again keeps
        // its new request, and a repeated Answer calls nobody.
        if (auto done = std::exchange(pending_, nullptr)) done(signedIn);
    }
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> done) override {
        calls.push_back("score " + std::to_string(score) + " " + leaderboardId);
        if (done) done(true);
    }
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override {
        // The cast drops the fraction, so a progress of 99.9 is recorded as 99.
        calls.push_back("progress " + achievementId + " " + std::to_string(static_cast<int>(progress)));
        if (done) done(true);
    }
    void ShowLeaderboardView() override { calls.push_back("leaderboard view"); }
    void ShowAchievementsView() override { calls.push_back("achievements view"); }

private:
    std::function<void(bool)> pending_;
};

}  // namespace testsupport
