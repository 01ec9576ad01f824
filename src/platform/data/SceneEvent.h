#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;

// One message a scene-bound event sends: to `target`, named `message`, with `argument` as text
// (none when empty).
struct SceneCall {
    Ref<GameObject> target;
    std::string message;
    std::string argument;

    static void Members(RecordFields<SceneCall>& m);
};

// An event whose listeners are scene data: a list of messages to send, written in the data as
//   "onDone": [{"target": "Panel", "message": "Close"}]
// A component declares it with FieldList::Event, so loading checks every message reaches a handler.
// Code may also add listeners of its own, called after the scene's messages.
class SceneEvent {
public:
    std::vector<SceneCall> calls;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // Sends every message in order (a target gone by then is skipped with a log line naming
    // `owner`), then calls the code's listeners.
    void Invoke(const std::string& owner) const;

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
