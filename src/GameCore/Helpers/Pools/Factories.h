#pragma once

#include <functional>

#include "Engine/Scene/Instantiate.h"

namespace Tolvane2::Pool {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual Engine::Ref<T> CreateNewItem() = 0;
};

/// Copies a template under a parent, or to the top of the scene.
template <class T>
class EngineObjectFactory : public IFactory<T> {
public:
    explicit EngineObjectFactory(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> parent = {})
        : _prefab(prefab), _parent(parent) {}

    Engine::Ref<T> CreateNewItem() override { return Engine::Instantiate(_prefab, _parent); }

private:
    Engine::Ref<T> _prefab;
    Engine::Ref<Engine::Transform> _parent;
};

/// Also hands each copy its collaborators through the construct action, and then calls its `Initialize`.
template <class T>
class MonoIInitializableFactory final : public EngineObjectFactory<T> {
public:
    Engine::Event<T&> CreatedNewItem;

    MonoIInitializableFactory(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> parent,
                              std::function<void(T&)> constructAction = {})
        : EngineObjectFactory<T>(prefab, parent), _constructAction(std::move(constructAction)) {}

    Engine::Ref<T> CreateNewItem() override {
        const Engine::Ref<T> item = EngineObjectFactory<T>::CreateNewItem();
        if (_constructAction) _constructAction(*item);
        item->Initialize();
        CreatedNewItem.Raise(*item);
        return item;
    }

private:
    std::function<void(T&)> _constructAction;
};

}
