/*
 * Hands out the slots and generations by which handles tell living objects from dead ones.
 * `Acquire` takes a freed slot or adds one, and `Release` moves the generation on before the slot
 * can be reused.
 */
#include "Engine/Core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {
namespace {

// A default handle has slot 0 and generation 0, so it never matches this 1.
constexpr std::uint32_t NULL_SLOT_GENERATION = 1;

struct SlotTable {
    std::vector<std::uint32_t> generations{NULL_SLOT_GENERATION};
    std::vector<std::uint32_t> free;
};

// Never destroyed: static events still test their owners' handles while the process exits.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

}

// Lets null handles be tested before the table exists.
constinit const std::uint32_t* Handle::_generations = &NULL_SLOT_GENERATION;

Handle Handle::Acquire() {
    SlotTable& table = Slots();
    Handle handle;
    if (table.free.empty()) {
        handle._slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(0);
        // Growing the vector may move its data, and `IsAlive` reads through this pointer.
        _generations = table.generations.data();
    } else {
        handle._slot = table.free.back();
        table.free.pop_back();
    }
    handle._generation = table.generations[handle._slot];
    return handle;
}

void Handle::Release() const {
    // Handles taken at generation 0 stop matching once it is 1, which the slot's next object then
    // gets.
    ++Slots().generations[_slot];
    Slots().free.push_back(_slot);
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // `Ref` passes the type of a pointer, since `typeid` of an incomplete class is not allowed.
    if (name.ends_with('*')) name.pop_back();
    // Searching back from the first '<' leaves template arguments whole: "A::B<C::D>" becomes
    // "B<C::D>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Detail::ThrowNullRef(const std::type_info& type) {
    throw std::logic_error("Used a null or destroyed reference to " + TypeName(type));
}

}
