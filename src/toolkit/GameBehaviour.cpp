/*
 * Finds objects below a parent, draws unused random numbers, computes a facing and tests a canvas
 * for hits. Both UniqueRandomNumber forms end in DrawFree, which appends its result to the
 * caller's list, so passing the same list again rules out earlier results. The draws share one
 * generator, so reseeding it affects every later caller.
 */
#include "toolkit/GameBehaviour.h"

#include <algorithm>
#include <limits>
#include <random>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "toolkit/CMath.h"
#include "toolkit/Tag.h"

namespace game {

namespace {

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

// Depth first; true once found (into `found`).
bool Search(const platform::GameObject& parent, std::string_view name, platform::Ref<platform::GameObject>& found) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::GameObject& child = parent.Child(i);
        platform::Log::Line(child.Name());
        if (child.Name() == name) {
            found = child.Self();
            return true;
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (Search(child, name, found)) return true;
    }
    return false;
}

}  // namespace

// Looks at direct children only, unlike GetChildTransform, and keeps their order.
std::vector<platform::Ref<platform::GameObject>> GameBehaviour::FindGameObjectsWithTagInChild(const platform::GameObject& parent,
                                                                                              std::string_view tag) {
    std::vector<platform::Ref<platform::GameObject>> found;
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        platform::GameObject& child = parent.Child(i);
        const Tag* mark = child.GetComponent<Tag>();
        if (mark != nullptr && mark->tag == tag) found.push_back(child.Self());
    }
    return found;
}

int GameBehaviour::UniqueRandomNumber(int maxNum, std::vector<int>& list) { return DrawFree(maxNum, 1, list); }

// With step 2 the results are even, from 0 to 2 x (maxNum - 1); odd values in the list block
// nothing.
int GameBehaviour::UniqueRandomNumber(int maxNum, int /*offset*/, std::vector<int>& list) { return DrawFree(maxNum, 2, list); }

int GameBehaviour::DrawFree(int maxNum, int step, std::vector<int>& list) {
    // The k (result k·step) already taken, sorted: one draw picks the r-th free k, which is what
    // drawing until a free one comes up gives, without the loop.
    // Even results stop where they would leave the int range.
    const int64_t limit = std::min<int64_t>(maxNum, int64_t{std::numeric_limits<int>::max()} / step + 1);
    std::vector<int> taken;
    for (const int value : list)
        if (value >= 0 && value % step == 0 && value / step < limit) taken.push_back(value / step);
    std::sort(taken.begin(), taken.end());
    // A duplicate left in would be counted twice, making `free` too small and pushing k too far
    // below.
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    const int64_t free = limit - static_cast<int64_t>(taken.size());
    if (free <= 0) {
        platform::Log::Line("UniqueRandomNumber: no number below " + std::to_string(maxNum) + " is free");
        // The list stays untouched here, and -1 cannot be mistaken for a draw, since results start
        // at 0.
        return -1;
    }
    std::uniform_int_distribution<int64_t> pick(0, free - 1);
    int64_t k = pick(Random());
    // Turns the rank among free values into the value itself by stepping over taken ones, which
    // must be in ascending order. With limit 5 and 1 and 2 taken, rank 1 moves to 2, then 3, the
    // second of the free 0, 3 and 4.
    for (const int t : taken) {
        if (t > k) break;
        ++k;
    }
    const int result = static_cast<int>(k * step);
    list.push_back(result);
    return result;
}

void GameBehaviour::SeedRandom(uint32_t seed) { Random().seed(seed); }

void GameBehaviour::ResetRandom() { Random().seed(std::random_device{}()); }

// Height is ignored, so the result turns about y only: a target straight along +x gives 90
// degrees, one directly above gives 0.
glm::quat GameBehaviour::LookAt(const glm::vec3& current, const glm::vec3& target) {
    const float yaw = std::atan2(target.x - current.x, target.z - current.z) * CMath::kDegreesPerRadian;
    return platform::Transform::FromEuler({0.0f, yaw, 0.0f});
}

bool GameBehaviour::IsPointerOverUIObject(const platform::Canvas& canvas, const glm::vec2& screenPosition) {
    if (!canvas.IsActiveAndEnabled()) return false;
    std::vector<platform::Ref<platform::GameObject>> hits;
    canvas.Raycast(screenPosition, hits);
    return !hits.empty();
}

// The starting object's own name is not tested; the result is an empty reference when nothing
// below it matches.
platform::Ref<platform::GameObject> GameBehaviour::GetChildTransform(const platform::GameObject& trans, std::string_view name) {
    platform::Ref<platform::GameObject> found;
    Search(trans, name, found);
    return found;
}

}  // namespace game
