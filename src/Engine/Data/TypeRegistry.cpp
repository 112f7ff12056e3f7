/*
 * Keeps the types by name and by C++ type. The header's templates call `Insert` and then fill in
 * the entry it returns.
 */
#include "Engine/Data/TypeRegistry.h"

#include <fmt/format.h>

namespace Engine {

const TypeRegistry::Type& TypeRegistry::Named(std::string_view name) const {
    const auto found = _byName.find(name);
    if (found == _byName.end()) throw DataError(fmt::format("unknown type '{}'", name));
    return found->second;
}

const TypeRegistry::Type* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

TypeRegistry::Importer TypeRegistry::FindImporter(std::string_view path) const {
    // Goes through the extensions in sorted order and takes the first that ends the path, case
    // included.
    for (const auto& [extension, importer] : _importers)
        if (path.ends_with(extension)) return importer;
    return nullptr;
}

TypeRegistry::Type& TypeRegistry::Insert(const std::type_info& type, std::string_view givenName) {
    const std::string name = givenName.empty() ? TypeName(type) : std::string(givenName);
    if (_byName.contains(name) && !Find(type)) throw std::logic_error("Two types are named " + name);
    Type& entry = _byName[name];
    entry.name = name;
    // Pointing into `_byName` is fine, since a map's entries never move.
    _byType[type] = &entry;
    return entry;
}

}
