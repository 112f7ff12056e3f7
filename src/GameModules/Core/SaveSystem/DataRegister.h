/*
 * Pairs ids with freshly made records. A concrete register overrides the virtual `RegisterData`
 * and fills the list through `Add`, which makes its record with the template of the same name.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Kestrune::Modules::SaveLoadSystem {

struct SaveEntry {
    std::string id;
    std::unique_ptr<RootSaveData> record;
};

/// Knows which records there are and makes their defaults.
class IDataRegister {
public:
    template <class T>
    std::unique_ptr<T> RegisterData() const {
        return std::make_unique<T>();
    }
    virtual std::vector<SaveEntry> RegisterData() const = 0;

protected:
    ~IDataRegister() = default;
};

class BaseDataRegister : public Engine::Object, public IDataRegister {
protected:
    // Sits in this class because the override in `DataRegister` hides the template `RegisterData`
    // there. `T` must derive from `RootSaveData`, or the pointer does not convert to the entry's
    // type.
    template <class T>
    void Add(std::vector<SaveEntry>& entries, std::string_view id) const {
        entries.push_back({std::string(id), RegisterData<T>()});
    }
};

/// The framework's four records and the game's three.
class DataRegister final : public BaseDataRegister {
public:
    std::vector<SaveEntry> RegisterData() const override;
};

}
