#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"

namespace Kestrune {

/// A base for a component `T` of which there is one: the one created last.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    /// Null, with an error in the log, when no active object has one.
    static Engine::Ref<T> Instance() {
        if (!instance) instance = Engine::FindComponent<T>();
        if (!instance) Engine::Log::Error("{} MonoSingleton is null", Engine::TypeName(typeid(T)));
        return instance;
    }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

private:
    static inline Engine::Ref<T> instance;
};

}
