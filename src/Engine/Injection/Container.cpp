/*
 * Finds or makes the service behind a requested type. `ResolveBinding` looks up the binding,
 * `InstanceOf` makes the object if needed, and its constructor's `Ref` parameters resolve the same
 * way, recursively. What a container does not know goes to its parent, which builds its services
 * from its own bindings.
 */
#include "Engine/Injection/Container.h"

#include <stdexcept>

#include "Engine/Core/Guarded.h"

namespace Engine {

Container::Container(Ref<Container> parent) : _parent(parent) { BindInstance<Container>(this); }

Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();  // a service goes before those it was given
}

void Container::CreateEagerServices() {
    // Counts by index because making a service may add providers and move the vector; the
    // providers themselves stay put.
    for (std::size_t i = 0; i < _providers.size(); ++i)
        if (Provider& provider = *_providers[i]; provider.isEager || provider.isInitializable)
            Guarded([&] { InstanceOf(provider, typeid(Object)); });
}

void Container::InitializeServices() {
    // Clears the flag first, so a second call does not initialise a service again.
    for (std::size_t i = 0; i < _providers.size(); ++i)
        if (Provider& provider = *_providers[i]; std::exchange(provider.isInitializable, false))
            Guarded([&] { provider.instance.As<IInitializable>()->Initialize(); });
}

Container::Provider& Container::AddProvider() { return *_providers.emplace_back(std::make_unique<Provider>()); }

void Container::Register(const std::type_info& type, Provider& provider, Cast cast) {
    // Only sets a flag and binds nothing, so many services can ask for it.
    if (type == typeid(IInitializable*))
        provider.isInitializable = true;
    else if (!_bindings.emplace(type.name(), Bound{&provider, cast}).second)
        throw std::logic_error(TypeName(type) + " is bound twice");
}

bool Container::HasBinding(const std::type_info& type) const {
    return _bindings.contains(type.name()) || (_parent && _parent->HasBinding(type));
}

Container::Resolved Container::ResolveBinding(const std::type_info& type) {
    if (const auto found = _bindings.find(type.name()); found != _bindings.end()) {
        Object& instance = InstanceOf(*found->second.provider, type);
        // The cast yields the address of the requested interface, which `Resolve` relies on when
        // it casts back from `void*`.
        return {found->second.cast(instance), instance.GetHandle()};
    }
    if (!_parent) throw std::logic_error("Nothing is bound to " + TypeName(type));
    return _parent->ResolveBinding(type);
}

Object& Container::InstanceOf(Provider& provider, const std::type_info& type) {
    if (provider.instance) return *provider.instance;
    if (!provider.create) throw std::logic_error("The instance bound to " + TypeName(type) + " is null or destroyed");
    // If A needs B and B needs A, the second request for A finds the flag set and throws instead
    // of recursing forever.
    if (std::exchange(provider.isBeingMade, true)) throw std::logic_error(TypeName(type) + " depends on itself");
    try {
        std::unique_ptr<Object> made = provider.create(*this);
        // Whatever `create` resolved is already in `_owned`, so dependencies stand before their
        // users.
        provider.instance = *_owned.emplace_back(std::move(made));
    } catch (...) {
        // Lets a later request try again.
        provider.isBeingMade = false;
        throw;
    }
    return *provider.instance;
}

}
