#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class Canvas;
}

namespace game {

// Scene-graph and random-number helpers shared by the toolkit's users.
class GameBehaviour {
public:
    // The direct children of `parent` (not deeper descendants) whose Tag reads exactly `tag`,
    // in child order.
    static std::vector<platform::Ref<platform::GameObject>> FindGameObjectsWithTagInChild(const platform::GameObject& parent,
                                                                                          std::string_view tag);

    // A number from 0 up to but not including `maxNum` that `list` does not hold yet, drawn
    // uniformly among the free ones; it is appended to `list` and returned. When every number
    // is taken (or `maxNum` is below 1) the list is left alone, one log line says so and the
    // answer is -1.
    static int UniqueRandomNumber(int maxNum, std::vector<int>& list);
    // The same over the even numbers 0, 2, ... 2·(maxNum − 1); `offset` plays no part.
    static int UniqueRandomNumber(int maxNum, int offset, std::vector<int>& list);
    // Makes the draws of UniqueRandomNumber repeatable (tests, automation runs).
    static void SeedRandom(uint32_t seed);
    // Back to an unpredictable sequence, as at the start of the process.
    static void ResetRandom();

    // The turn about the world's up axis (y) that points the forward axis (z) from `current`
    // towards `target` in the horizontal plane.
    static glm::quat LookAt(const glm::vec3& current, const glm::vec3& target);

    // Whether the point (reference-screen pixels, y down, as Input gives it) lies on at least
    // one raycast target of `canvas`. A canvas that is not active and enabled covers nothing.
    static bool IsPointerOverUIObject(const platform::Canvas& canvas, const glm::vec2& screenPosition);

    // Depth first below `trans`, children in order, writing the name of every child it visits
    // to the log: the first object named `name`, or empty. A subtree without it does not end
    // the search; the siblings after it are searched too.
    static platform::Ref<platform::GameObject> GetChildTransform(const platform::GameObject& trans, std::string_view name);

private:
    static int DrawFree(int maxNum, int step, std::vector<int>& list);
};

}  // namespace game
