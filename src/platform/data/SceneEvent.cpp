/*
 * Fires an event: first the messages listed in scene data, then the listeners added by code.
 * Members ties the data's keys to the fields of one call. A message that cannot be delivered is
 * logged and the rest still go out.
 */
#include "platform/data/SceneEvent.h"

#include <any>

#include "platform/data/FieldList.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

void SceneCall::Members(RecordFields<SceneCall>& m) {
    m.Add("target", &SceneCall::target).Add("message", &SceneCall::message).Add("argument", &SceneCall::argument);
}

void SceneEvent::Invoke(const std::string& owner) const {
    // Copies: a message may change the event it came from (a listener removing its panel).
    const std::vector<SceneCall> sending = calls;
    const std::vector<std::function<void()>> listening = listeners_;
    for (const SceneCall& call : sending) {
        // An entry without a message is passed over before its target is looked at, so it logs
        // nothing.
        if (call.message.empty()) continue;
        GameObject* target = call.target.Get();
        if (target == nullptr) {
            Log::Line(owner + ": the target of the message \"" + call.message + "\" is gone; it is not sent");
            continue;
        }
        // Empty text means no argument, so data cannot send "" as a text.
        const bool handled = call.argument.empty() ? target->SendMessage(call.message)
                                                   : target->SendMessage(call.message, std::any(call.argument));
        if (!handled)
            Log::Line(owner + ": nothing on \"" + target->Name() + "\" handles the message \"" + call.message + "\"");
    }
    for (const auto& listener : listening)
        if (listener) listener();
}

}  // namespace platform
