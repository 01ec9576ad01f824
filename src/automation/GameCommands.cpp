/*
 * Adds the game's script commands, its dump fields and the reveal step for shop cards to the
 * engine's command table. Parsing and running are separate: a parser checks the arguments and
 * returns a closure, or an empty ScriptStart when they do not fit. The closure passes on locator
 * functions that look up the bridge when they are called, so a script can be parsed before a level
 * exists.
 */
#include "automation/GameCommands.h"

#include <nlohmann/json.hpp>

#include "automation/AutomationBridge.h"
#include "automation/AdsAutomation.h"
#include "automation/GamesAutomation.h"
#include "automation/LevelsAutomation.h"
#include "automation/ShareAutomation.h"
#include "automation/ShopAutomation.h"
#include "platform/Engine.h"
#include "platform/automation/ScriptCommands.h"

namespace game {

namespace {

using platform::ScriptArgs;
using platform::ScriptContext;
using platform::ScriptLocate;
using platform::ScriptStart;

// FRAME POINT at argument `first`, checked.
bool ReadDropPoint(ScriptArgs& args, size_t first, int& frame, std::string& point) {
    // The outputs are written after both checks pass, so a failed read leaves `frame` and `point`
    // as they were.
    if (!args.OneOf(first, {"1", "2"}, "the story frame must be 1 or 2") ||
        !args.OneOf(first + 1, {"1", "2", "3"}, "the drop point must be 1, 2 or 3"))
        return false;
    frame = args[first] == "1" ? 1 : 2;
    point = args[first + 1];
    return true;
}

// The scene's bridge, or null with the reason scripts cannot reach the board.
const AutomationBridge* Board(platform::Engine& engine, std::string& error) {
    const AutomationBridge* bridge = AutomationBridge::Find(engine);
    if (bridge == nullptr) error = "no level is running";
    return bridge;
}

// Where on screen a drop (`tapping` false) or a tap lands on that point.
ScriptLocate DropPoint(platform::Engine& engine, int frame, std::string point, bool tapping = false) {
    // Frame, point and mode are copied because the locator outlives this call; the engine is held
    // by reference and must outlive the locator.
    return [&engine, frame, point, tapping](std::string& error) -> std::optional<glm::vec2> {
        const AutomationBridge* bridge = Board(engine, error);
        if (bridge == nullptr) return std::nullopt;
        std::optional<glm::vec2> where = tapping ? bridge->TapOnScreen(frame, point) : bridge->DropPointOnScreen(frame, point);
        // Reached with a bridge present, so this does not overwrite the reason that Board gives.
        if (!where) error = "story frame " + std::to_string(frame) + " has no drop point \"" + point + "\"";
        return where;
    };
}

ScriptStart ParseDrag(ScriptArgs& args) {
    int frame = 0;
    std::string point;
    // The count is checked before arguments are read. The point starts at index 1, after the
    // piece: "drag PIECE 2 3" gives frame 2 and point "3".
    if (!args.Count(3) || !ReadDropPoint(args, 1, frame, point)) return {};
    const std::string piece = args[0];
    return [piece, frame, point](ScriptContext& context) {
        platform::Engine& engine = context.GetEngine();
        const ScriptLocate from = [&engine, piece](std::string& error) -> std::optional<glm::vec2> {
            const AutomationBridge* bridge = Board(engine, error);
            if (bridge == nullptr) return std::nullopt;
            std::optional<glm::vec2> where = bridge->PieceOnScreen(piece);
            if (!where) error = "the tray has no piece \"" + piece + "\"";
            return where;
        };
        return platform::DragBetween(context, from, DropPoint(engine, frame, point));
    };
}

ScriptStart ParseTap(ScriptArgs& args) {
    int frame = 0;
    std::string point;
    if (!args.Count(2) || !ReadDropPoint(args, 0, frame, point)) return {};
    return [frame, point](ScriptContext& context) {
        // The final `true` selects TapOnScreen, which prefers a placed piece to the bare drop
        // point.
        return platform::PressAndRelease(context, DropPoint(context.GetEngine(), frame, point, true));
    };
}

}  // namespace

void RegisterGameCommands(platform::ScriptCommands& commands) {
    commands.Add("drag", ParseDrag);
    commands.Add("tap", ParseTap);
    commands.AddDumpFields([](platform::Engine& engine, nlohmann::json& dump) {
        // Set before the bridge is asked, so the key exists without a bridge; Dump replaces it
        // when a page is open.
        dump["page"] = "";
        if (const AutomationBridge* bridge = AutomationBridge::Find(engine)) {
            bridge->Dump(dump);
            DumpShop(engine, dump);
            DumpOffers(engine, dump);
            DumpAds(engine, dump);
            DumpGamesService(engine, dump);
            DumpLevelSelection(engine, dump);
        }
        // Outside the bridge check, so the share fields do not depend on one.
        DumpShare(engine, dump);
    });
    commands.AddButtonReveal(RevealShopCard);
}

}  // namespace game
