#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/CoreKeys.h"
#include "core/ImageList.h"
#include "platform/data/FieldsFwd.h"
#include "platform/data/TemplateRef.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace game {

// Keeps the stored level number, spawns the current level under the spawn point, advances the
// stored number on a win and holds what the pages show about the running level.
class LevelController final : public platform::Component {
public:
    static constexpr const char* LEVEL_KEY = CoreKeys::LEVELS_KEY;

    int currentLevel = 0;  // read once, on creation
    bool isSuccess = false;
    std::string gameTitletxt;                    // written by the running level's script
    std::vector<platform::TemplateRef> levels;   // element 0 is level 1
    platform::Ref<platform::GameObject> currenLevelGO;
    platform::AssetPath currentLevelFinishImage;  // written by the running level's script
    int debugLevel = -1;                          // anything but -1 replaces the stored number on a win
    float bottomObjvalue = 0.0f;                  // x of the piece being dragged
    platform::Ref<platform::GameObject> levelSpawnPoint;
    platform::Ref<ImageList> EnvironmentCollection;
    platform::Ref<ImageList> characterCollection;

    void OnCreate() override;

    void SpawnLevel();
    void OnLevelFinish(bool success);
    void UnlockNewLevel();
    int GetCurrentLevelIndex() const;
    void SetCurrentLevel();
    void LevelFinished();
    bool IsLevelSuccess() const { return isSuccess; }
    void GameTitle(const std::string& title);

    // Makes the random level choice past the last level repeatable (automation runs, tests).
    void SeedRandom(uint32_t seed) { random_.seed(seed); }
    // The number of the level spawned last (1 to the number of templates), 0 before any.
    int PlayedLevel() const { return playedLevel_; }

    // Scene bindings: "SetCurrentLevel", "LevelFinished", and "GameTitle" with a string.
    static void Fields(platform::FieldList<LevelController>& f);

private:
    std::mt19937 random_{std::random_device{}()};
    int playedLevel_ = 0;
};

}  // namespace game
