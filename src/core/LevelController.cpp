#include "core/LevelController.h"

#include <algorithm>
#include <climits>

#include <glm/gtc/quaternion.hpp>

#include "core/LevelProgress.h"
#include "platform/Engine.h"
#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Settings.h"

namespace game {

void LevelController::OnCreate() {
    platform::Settings& settings = GetEngine().GetSettings();
    // Before the first-start default below, which would read as progress.
    LevelProgress::Migrate(settings);
    if (!settings.HasKey(LEVEL_KEY)) {
        currentLevel = 1;
        settings.SetInt(LEVEL_KEY, 1);
    }
    currentLevel = settings.GetInt(LEVEL_KEY);
}

void LevelController::SpawnLevel() {
    if (!GetEngine().GetSettings().HasKey(LEVEL_KEY)) return;
    platform::Log::Line(std::to_string(currentLevel));

    if (levels.empty()) {
        platform::Log::Line("LevelController: no level templates are set; nothing to spawn");
        return;
    }
    const int count = static_cast<int>(levels.size());
    int index = currentLevel < 1 ? 0 : currentLevel - 1;
    if (currentLevel < 1) {
        // Our own writers never store a number below 1; treat one as the first level.
        platform::Log::Line("LevelController: stored level " + std::to_string(currentLevel) +
                            " is below 1; playing level 1");
    } else if (index >= count) {
        // Past the last level: any level, drawn afresh on every spawn.
        index = std::uniform_int_distribution<int>(0, count - 1)(random_);
    }

    const platform::TemplateRef& level = levels[static_cast<size_t>(index)];
    if (!level) {
        platform::Log::Line("LevelController: level " + std::to_string(index + 1) + " has no template; nothing to spawn");
        return;
    }
    platform::GameObject* spawnPoint = levelSpawnPoint.Get();
    if (spawnPoint == nullptr) {
        platform::Log::Line("LevelController: no level spawn point is set; level " + std::to_string(index + 1) +
                            " is not spawned");
        return;
    }
    platform::GameObject* instance = GetEngine().GetScene().Instantiate(
        level, spawnPoint->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), spawnPoint);
    if (instance == nullptr) return;
    currenLevelGO = instance->Self();
    playedLevel_ = index + 1;
}

void LevelController::OnLevelFinish(bool success) {
    isSuccess = success;
    if (!success) return;
    // The level actually played: the chosen one, or the random draw past the last level.
    if (playedLevel_ > 0) LevelProgress::MarkSolved(GetEngine().GetSettings(), playedLevel_);
    UnlockNewLevel();
}

void LevelController::UnlockNewLevel() {
    // A stored number below 1 plays level 1 (see SpawnLevel), so winning it leads to level 2.
    const int level = std::max(GetCurrentLevelIndex(), 1);
    // A stored number at the top of the int range stays there rather than wrapping to negative.
    const int next = level == INT_MAX ? level : level + 1;
    GetEngine().GetSettings().SetInt(LEVEL_KEY, next);
}

int LevelController::GetCurrentLevelIndex() const {
    if (debugLevel == -1) return GetEngine().GetSettings().GetInt(LEVEL_KEY);
    return debugLevel;
}

void LevelController::SetCurrentLevel() { GetEngine().GetSettings().SetInt(LEVEL_KEY, currentLevel); }

void LevelController::LevelFinished() {
    if (isSuccess) UnlockNewLevel();
}

void LevelController::GameTitle(const std::string& title) { gameTitletxt = title; }

void LevelController::Fields(platform::FieldList<LevelController>& f) {
    f.Add("currentLevel", &LevelController::currentLevel)
        .Add("isSuccess", &LevelController::isSuccess)
        .Add("gameTitletxt", &LevelController::gameTitletxt)
        .Add("levels", &LevelController::levels)
        .Add("currenLevelGO", &LevelController::currenLevelGO)
        .Add("currentLevelFinishImage", &LevelController::currentLevelFinishImage)
        .Add("debugLevel", &LevelController::debugLevel)
        .Add("bottomObjvalue", &LevelController::bottomObjvalue)
        .Add("levelSpawnPoint", &LevelController::levelSpawnPoint)
        .Add("EnvironmentCollection", &LevelController::EnvironmentCollection)
        .Add("characterCollection", &LevelController::characterCollection);
    f.Message("SetCurrentLevel", &LevelController::SetCurrentLevel);
    f.Message("LevelFinished", &LevelController::LevelFinished);
    f.Message<std::string>("GameTitle", &LevelController::GameTitle);
}

}  // namespace game
