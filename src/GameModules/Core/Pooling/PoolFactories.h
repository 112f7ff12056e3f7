#pragma once

#include <map>

#include "Engine/Data/Assets.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Transform.h"

namespace Pooling {

/// How the copies of one template are pooled.
class PoolConfiguration final : public Engine::DataAsset {
public:
    /// The template's component that copies are handed out as: "Prefabs/Spark.json:Spark".
    Engine::Ref<Engine::Component> Key;
    int Capacity = 0;      // the most copies there may be; 0 is no limit
    int Preload = 0;       // copies made with the pool
    bool Recycle = false;  // without a free copy, the oldest in use is taken
    std::string FactoryTypeSerialized = "PoolableItemFactory";

    Engine::SceneObject& Prefab() const { return Key->GetSceneObject(); }
    std::unique_ptr<PoolConfiguration> Clone() const { return Clone(Key); }
    /// The same settings for another template.
    std::unique_ptr<PoolConfiguration> Clone(Engine::Ref<Engine::Component> key) const;

private:
    void Describe(Engine::Fields& field) override;
};

class IPoolableItemFactory : public Engine::Object {
public:
    virtual Engine::Ref<Engine::Component> Create(Engine::Ref<Engine::Transform> parent) = 0;
};

/// Copies the template and has the container inject the copy.
class PoolableItemFactory final : public IPoolableItemFactory {
public:
    PoolableItemFactory(Engine::Ref<PoolConfiguration> configuration, Engine::Ref<Engine::Container> instantiator)
        : _configuration(configuration), _instantiator(instantiator) {}

    Engine::Ref<Engine::Component> Create(Engine::Ref<Engine::Transform> parent) override;

private:
    Engine::Ref<PoolConfiguration> _configuration;
    Engine::Ref<Engine::Container> _instantiator;
};

/// The factory classes that a configuration can name. A game adds its own to the world's one.
class TypeSerializer final : public Engine::Object {
public:
    using FactoryType = std::unique_ptr<IPoolableItemFactory> (*)(Engine::Container&);

    TypeSerializer() { Add<PoolableItemFactory>(); }

    template <class Factory>
    void Add() {
        _types[Serialize<Factory>()] = [](Engine::Container& container) -> std::unique_ptr<IPoolableItemFactory> {
            return container.Create<Factory>();
        };
    }

    template <class Factory>
    static std::string Serialize() {
        return Engine::TypeName(typeid(Factory));
    }
    /// Throws `Engine::DataError` for an unknown name.
    FactoryType Deserialize(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, FactoryType> _types;
};

/// Makes each pool's factory, in a child container that also knows the pool's configuration.
class PoolFactories final : public Engine::Object {
public:
    explicit PoolFactories(Engine::Ref<Engine::Container> container) : _container(container) {}

    /// The factory lives as long as this service.
    Engine::Ref<IPoolableItemFactory> GetFactory(Engine::Ref<PoolConfiguration> configuration);

private:
    struct Made {
        std::unique_ptr<Engine::Container> container;
        std::unique_ptr<IPoolableItemFactory> factory;
    };

    Engine::Ref<Engine::Container> _container;
    std::vector<Made> _made;
};

namespace Extensions {

/// After `delay` scaled seconds.
void DelayedInvoke(Engine::Component& owner, float delay, Engine::Action action);
/// The names of the classes that implement `IPoolableItemFactory`, for authors to choose from.
std::vector<std::string> GetTypesImplementingInterface();

}

}
