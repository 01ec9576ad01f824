#include "smoke/TriggerLogger.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

namespace platform {

void TriggerLogger::OnTriggerBegin(GameObject& other) { Log::Line(Object().Name() + " trigger begin " + other.Name()); }

void TriggerLogger::OnTriggerEnd(GameObject& other) { Log::Line(Object().Name() + " trigger end " + other.Name()); }

}  // namespace platform
