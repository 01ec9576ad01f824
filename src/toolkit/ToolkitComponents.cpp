/*
 * Hands the toolkit's component types to the registry, each under a text name that matches its
 * class name.
 */
#include "toolkit/ToolkitComponents.h"

#include "toolkit/Billboard.h"
#include "toolkit/CelebrationParticleSystem.h"
#include "toolkit/DontDestroy.h"
#include "toolkit/FPSHandler.h"
#include "toolkit/Fading.h"
#include "toolkit/KinematicVelocity.h"
#include "toolkit/ObjectPool.h"
#include "toolkit/ParticleEffect.h"
#include "toolkit/ParticleEffects.h"
#include "toolkit/SimpleRotation.h"
#include "toolkit/SwipeGesture.h"
#include "toolkit/Tag.h"
#include "toolkit/XRotation.h"
#include "toolkit/YRotation.h"
#include "toolkit/ZRotation.h"

namespace game {

void RegisterToolkitComponents(platform::ComponentRegistry& registry) {
    // The string is the name the registry is given, separate from the C++ class name: renaming a
    // class leaves data that uses the string working, while changing the string breaks it. A new
    // toolkit component needs its header included above and its own line here.
    registry.Register<ObjectPool>("ObjectPool");
    registry.Register<DontDestroy>("DontDestroy");
    registry.Register<ZRotation>("ZRotation");
    registry.Register<Fading>("Fading");
    registry.Register<SwipeGesture>("SwipeGesture");
    registry.Register<Tag>("Tag");
    registry.Register<SimpleRotation>("SimpleRotation");
    registry.Register<XRotation>("XRotation");
    registry.Register<YRotation>("YRotation");
    registry.Register<Billboard>("Billboard");
    registry.Register<KinematicVelocity>("KinematicVelocity");
    registry.Register<FPSHandler>("FPSHandler");
    registry.Register<ParticleEffect>("ParticleEffect");
    registry.Register<ParticleEffects>("ParticleEffects");
    registry.Register<CelebrationParticleSystem>("CelebrationParticleSystem");
}

}  // namespace game
