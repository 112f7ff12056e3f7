/*
 * Turns a pool's configuration into the factory that makes its copies. The configuration names a
 * factory class, `TypeSerializer` finds the function for that name, and `PoolFactories` calls it
 * with a child container in which the configuration is bound.
 */
#include "GameModules/Core/Pooling/PoolFactories.h"

#include "Engine/Engine.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

namespace Pooling {

using namespace Engine;

void PoolConfiguration::Describe(Fields& field) {
    field("Key", Key);
    field("Capacity", Capacity);
    field("Preload", Preload);
    field("Recycle", Recycle);
    field("FactoryTypeSerialized", FactoryTypeSerialized);
}

std::unique_ptr<PoolConfiguration> PoolConfiguration::Clone(Ref<Component> key) const {
    auto clone = std::make_unique<PoolConfiguration>();
    // Copies the fields listed in `Describe`, so a new setting must be added there to reach the
    // clones. The copied `Key` is then replaced.
    Record(*clone).CopyFrom(*this, {});
    clone->Key = key;
    return clone;
}

Ref<Component> PoolableItemFactory::Create(Ref<Transform> parent) {
    return Instantiate(_configuration->Key, {.parent = parent, .container = &*_instantiator});
}

TypeSerializer::FactoryType TypeSerializer::Deserialize(const std::string& name) const {
    const auto found = _types.find(name);
    if (found == _types.end()) throw DataError("There is no pool factory named '" + name + "'");
    return found->second;
}

std::vector<std::string> TypeSerializer::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : _types) names.push_back(name);
    return names;
}

Ref<IPoolableItemFactory> PoolFactories::GetFactory(Ref<PoolConfiguration> configuration) {
    auto child = std::make_unique<Container>(_container);
    // Bound in the child, so each factory gets its own pool's configuration while the shared
    // container stays as it was.
    child->BindInstance<PoolConfiguration>(configuration);
    auto factory = World::Get<TypeSerializer>().Deserialize(configuration->FactoryTypeSerialized)(*child);
    // `Made` destroys its factory before the container, and the vector can grow without moving
    // either object, so the returned reference stays valid.
    _made.push_back({std::move(child), std::move(factory)});
    return *_made.back().factory;
}

void Extensions::DelayedInvoke(Component& owner, float delay, Action action) {
    owner.StartRoutine(Kestrune::CoroutineTemplate::WaitAndDo(delay, std::move(action)));
}

std::vector<std::string> Extensions::GetTypesImplementingInterface() { return World::Get<TypeSerializer>().Names(); }

}
