/*
 * Lists a graphic with the renderer on enable and takes it off on disable.
 */
#include "platform/render/WorldGraphic.h"

#include "platform/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

void WorldGraphic::OnEnable() { GetEngine().GetRenderer().Add(*this); }

void WorldGraphic::OnDisable() { GetEngine().GetRenderer().Remove(*this); }

}  // namespace platform
