#pragma once

#include "platform/scene/Component.h"

namespace loadertest {

// A component with no data: the target of component references in the loader fixtures.
class Marker final : public platform::Component {};

}  // namespace loadertest
