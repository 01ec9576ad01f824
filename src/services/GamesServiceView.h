#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The desktop games service's own views over the game: the leaderboard with the scores sent and
// their dates, and the seven achievement badges, locked or unlocked. Each closes with its X or the
// back key; one is open at a time.
class GamesServiceView final : public platform::Component {
public:
    enum class View { None, Leaderboard, Achievements };
    struct Row {
        long long score = 0;
        std::string date;
    };
    struct Badge {
        std::string title;
        std::optional<std::string> unlockedOn;  // nullopt: locked
    };

    static inline platform::InstanceSlot<GamesServiceView> Instance;

    platform::Ref<platform::GameObject> canvas;  // off while no view is open
    platform::Ref<platform::GameObject> leaderboard;
    platform::Ref<platform::GameObject> achievements;
    platform::Ref<platform::Text> player;
    std::vector<platform::Ref<platform::Text>> rows;  // best first; the ones past the scores stay empty
    platform::Ref<platform::Text> empty;            // shown while no score was sent
    std::vector<platform::Ref<platform::Image>> badgeIcons;
    std::vector<platform::Ref<platform::Text>> badgeTexts;  // the milestone
    std::vector<platform::Ref<platform::Text>> badgeDates;  // the unlock date, or "LOCKED"

    void OnCreate() override;
    void OnDestroy() override;

    void ShowLeaderboard(const std::string& playerName, const std::vector<Row>& scores);
    void ShowAchievements(const std::vector<Badge>& badges);
    void Close();
    View Showing() const { return showing_; }

    // Button binding: "Close".
    static void Fields(platform::FieldList<GamesServiceView>& f);

private:
    void Open(View view);

    View showing_ = View::None;
};

}  // namespace game
