#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Engine/Data/Json.h"
#include "Engine/Injection/Container.h"

namespace Engine {

class Transform;

/// The components and data assets that files can name, each under its class name. Every module adds its own in one
/// function, which the application calls.
class TypeRegistry final : public Object {
public:
    struct Type {
        std::string name;
        std::unique_ptr<Object> (*create)() = nullptr;
        std::function<void(Object&, Container&)> inject;  // empty when the type takes no injection
        bool isTransform = false;
    };

    /// Turns a file of another format into the JSON of a prefab.
    using Importer = Json (*)(const std::string& path);

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    /// Components whose `Construct` receives its `Ref` parameters from the scene's container, before `OnCreate`.
    template <class... Types>
    void AddInjected() {
        (AddInjectedThrough<Types>(&Types::Construct), ...);
    }

    /// The long form: for a method of another name, or for a class that shares its name with another.
    template <class T, class Owner, class... Services>
    void AddInjectedThrough(void (Owner::*method)(Services...), std::string_view name = {}) {
        AddOne<T>(name).inject = [method](Object& object, Container& container) {
            container.Inject(static_cast<T&>(object), method);
        };
    }

    void AddImporter(std::string extension, Importer importer) { _importers[std::move(extension)] = importer; }

    /// Throws `DataError` for a type that was not added.
    const Type& Named(std::string_view name) const;
    const Type* Find(const std::type_info& type) const;
    Importer FindImporter(std::string_view path) const;

private:
    template <class T>
    Type& AddOne(std::string_view name = {}) {
        Type& type = Insert(typeid(T), name);
        type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        type.isTransform = std::derived_from<T, Transform>;
        return type;
    }
    Type& Insert(const std::type_info& type, std::string_view givenName);

    std::map<std::string, Type, std::less<>> _byName;
    std::unordered_map<std::type_index, const Type*> _byType;
    std::map<std::string, Importer> _importers;
};

}
