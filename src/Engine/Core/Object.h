#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

class Fields;

/// The identity of an `Object`: a slot of the global table, and that slot's generation when the object took it.
/// The slot's generation moves on when the object dies, so a handle can always tell whether its object still lives.
class Handle {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    std::uint32_t Slot() const { return _slot; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static Handle Acquire();
    void Release() const;

    static const std::uint32_t* _generations;
    std::uint32_t _slot = 0;  // slot 0 is never alive
    std::uint32_t _generation = 0;
};

/// Anything that a `Ref` can point to and that can own subscriptions, routines and tweens: scene objects, components,
/// data assets and services. Main thread only.
class Object {
public:
    Object() : _handle(Handle::Acquire()) {}
    virtual ~Object() { _handle.Release(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return _handle; }

    /// Names the fields that are authored, copied and saved. See `Fields`.
    virtual void Describe(Fields&) {}

private:
    Handle _handle;
};

/// The class name without its namespaces, for messages.
std::string TypeName(const std::type_info& type);

}
