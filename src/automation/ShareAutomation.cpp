/*
 * Reports the latest screenshot share in the dump, as null until one is done.
 */
#include "automation/ShareAutomation.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/services/DesktopShare.h"
#include "services/ShareAPI.h"

namespace game {

void DumpShare(platform::Engine& engine, nlohmann::json& dump) {
    const ShareAPI::Outcome& last = ShareAPI::Last();
    if (!last.done) {
        dump["share"] = nullptr;
        return;
    }
    // The cast gives null when the share service is of another kind, and the file name is then
    // left empty.
    const auto* desktop = dynamic_cast<const platform::DesktopShare*>(engine.Outside().share.get());
    dump["share"] = {{"ok", last.ok},
                     {"file", last.ok && desktop != nullptr ? desktop->LastFile() : ""},
                     {"message", last.ok ? last.shown : last.error}};
}

}  // namespace game
