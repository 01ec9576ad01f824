/*
 * Writes one log line for each trigger contact that begins or ends, naming its own object first
 * and the other second.
 */
#include "smoke/TriggerLogger.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace examples {

void TriggerLogger::OnTriggerBegin(platform::GameObject& other) { platform::Log::Line(Object().Name() + " trigger begin " + other.Name()); }

void TriggerLogger::OnTriggerEnd(platform::GameObject& other) { platform::Log::Line(Object().Name() + " trigger end " + other.Name()); }

}  // namespace examples
