#pragma once

#include <string>
#include <typeinfo>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/InstanceSlot.h"
#include "platform/scene/Scene.h"

namespace game {

// The readable C++ name of a type ("game::SoundManager").
std::string TypeFullName(const std::type_info& type);

// Base of a component of which one instance is expected in the scene: the first use finds it.
//   class Jukebox : public Singleton<Jukebox> { ... };   Jukebox* j = Jukebox::Instance(engine);
// The engine is passed in because the scene to search belongs to it.
template <class T>
class Singleton : public platform::Component {
public:
    // The stored live instance; when there is none, the first component of type T on an active
    // object of the scene, stored for later; when the scene has none either, a log line and null.
    static T* Instance(platform::Engine& engine) {
        if (!instance) {
            for (const auto& object : engine.GetScene().AllObjects()) {
                if (!object || !object->ActiveInHierarchy()) continue;
                if (T* found = object->template GetComponent<T>()) {
                    instance.Register(*found);
                    break;
                }
            }
        }
        if (!instance) {
            platform::Log::Line("An instance of " + TypeFullName(typeid(T)) +
                                " is needed in the scene, but there is none.");
            return nullptr;
        }
        return instance.Get();
    }

protected:
    static inline platform::InstanceSlot<T> instance;
};

}  // namespace game
