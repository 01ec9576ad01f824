#pragma once

#include "platform/data/ComponentRegistry.h"

namespace game {

// Makes the toolkit's components known to scene files and copies.
void RegisterToolkitComponents(platform::ComponentRegistry& registry);

}  // namespace game
