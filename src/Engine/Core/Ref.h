#pragma once

#include <concepts>
#include <cstddef>

#include "Engine/Core/Object.h"

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowNullRef(const std::type_info& type);
}

/// A non-owning pointer to an `Object`, or to an interface that an `Object` implements. It turns null when its target
/// is destroyed, and using a null one throws. `T` may be an incomplete type wherever the `Ref` is only held or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _handle(target ? HandleOf(*target) : Handle()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : _target(&target), _handle(HandleOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    Handle GetHandle() const { return _handle; }
    explicit operator bool() const { return _handle.IsAlive(); }

    T* operator->() const {
        if (!_handle.IsAlive()) Detail::ThrowNullRef(typeid(T*));
        return _target;
    }
    T& operator*() const { return *operator->(); }

    /// The same object seen as a `U`, or null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    friend class Container;
    Ref(T* target, Handle handle) : _target(target), _handle(handle) {}

    template <class U>
    static Handle HandleOf(U& target) {
        if constexpr (std::derived_from<U, Object>)
            return target.GetHandle();
        else
            return dynamic_cast<const Object&>(target).GetHandle();
    }

    T* _target = nullptr;
    Handle _handle;
};

}
