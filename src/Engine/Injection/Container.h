#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// A service bound `As<IInitializable>()` is made with its context and initialised before the context's first frame.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// Hands out services by type, one instance each, and asks its parent for what it does not know. A service is an
/// `Object` whose constructor takes `Ref`s to other services; it is made on first use and lives as long as the
/// container. The container itself is bound too.
class Container final : public Object {
    struct Provider;

public:
    /// Goes on describing a binding: `Bind<Machine>().As<IMachine>().NonLazy()`.
    template <class Implementation>
    class Binding {
    public:
        template <class Interface>
        Binding& As() {
            static_assert(std::derived_from<Implementation, Interface>);
            _container.Register(typeid(Interface*), _provider,
                                [](Object& object) -> void* { return dynamic_cast<Interface*>(&object); });
            return *this;
        }
        /// Made with the context instead of on first use.
        void NonLazy() { _provider.isEager = true; }

    private:
        friend class Container;
        Binding(Container& container, Provider& provider) : _container(container), _provider(provider) {}

        Container& _container;
        Provider& _provider;
    };

    explicit Container(Ref<Container> parent = {});
    ~Container() override;

    template <class Interface, class Implementation = Interface>
    Binding<Implementation> Bind() {
        Binding<Implementation> binding(*this, AddProvider());
        binding._provider.create = [](Container& container) -> std::unique_ptr<Object> {
            return container.Create<Implementation>();
        };
        return binding.template As<Interface>();
    }

    /// Binds an object that lives elsewhere, as a rule a component of the scene.
    template <class Interface>
    Binding<Interface> BindInstance(std::type_identity_t<Ref<Interface>> instance) {
        Binding<Interface> binding(*this, AddProvider());
        binding._provider.instance = instance.template As<Object>();
        return binding.template As<Interface>();
    }

    /// Throws when nothing is bound to `T`, which may be an incomplete type.
    template <class T>
    Ref<T> Resolve() {
        const Resolved resolved = ResolveBinding(typeid(T*));
        return Ref<T>(static_cast<T*>(resolved.service), resolved.handle);
    }

    template <class T>
    Ref<T> TryResolve() {
        return HasBinding(typeid(T*)) ? Resolve<T>() : nullptr;
    }

    /// A new, unbound `T`, its constructor's `Ref` parameters resolved from this container.
    template <class T, class... Arguments>
    std::unique_ptr<T> Create(Arguments... arguments) {
        static_assert(sizeof...(Arguments) <= 12, "no constructor that takes only Refs");
        if constexpr (requires { T{arguments...}; })
            return std::unique_ptr<T>(new T{arguments...});
        else
            return Create<T>(arguments..., AnyService{*this});
    }

    /// Calls `method` with its `Ref` parameters resolved from this container.
    template <class T, class Owner, class... Services>
    void Inject(T& target, void (Owner::*method)(Services...)) {
        (target.*method)(AnyService{*this}.operator std::remove_cvref_t<Services>()...);
    }

    /// For the context: makes the eager services. Then, once the scene's objects exist, initialises those that ask for
    /// it.
    void CreateEagerServices();
    void InitializeServices();

private:
    struct Provider {
        std::unique_ptr<Object> (*create)(Container&) = nullptr;
        Ref<Object> instance;
        bool isEager = false;
        bool isInitializable = false;
        bool isBeingMade = false;
    };

    using Cast = void* (*)(Object&);
    struct Bound {
        Provider* provider;
        Cast cast;
    };
    struct Resolved {
        void* service;
        Handle handle;
    };

    /// Turns into whichever `Ref` a parameter asks for.
    struct AnyService {
        Container& container;
        template <class T>
        operator Ref<T>() const {
            return container.Resolve<T>();
        }
    };

    Provider& AddProvider();
    void Register(const std::type_info& type, Provider& provider, Cast cast);
    bool HasBinding(const std::type_info& type) const;
    Resolved ResolveBinding(const std::type_info& type);
    Object& InstanceOf(Provider& provider, const std::type_info& type);

    Ref<Container> _parent;
    std::vector<std::unique_ptr<Provider>> _providers;
    std::map<std::string_view, Bound>
        _bindings;  // by name: pointers to incomplete types have type objects of their own
    std::vector<std::unique_ptr<Object>> _owned;
};

}
