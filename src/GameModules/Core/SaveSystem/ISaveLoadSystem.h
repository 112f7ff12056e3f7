#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Kestrune::Modules::SaveLoadSystem {

/// The save records, one file each. Records are shared: change the one that `GetData` gives, then `Save` its id.
/// Failures are logged and never reach the caller.
class ISaveLoadSystem {
public:
    /// Writes the record now. Nothing is written when the id does not hold a `T`.
    template <class T>
    void Save(std::string_view id) {
        if (const Engine::Ref<T> record = GetData<T>(id)) Write(id, *record);
    }
    virtual void SaveAll() = 0;

    /// The live record, or null, with a warning, when the id does not hold a `T`.
    template <class T>
    Engine::Ref<T> GetData(std::string_view id) {
        return static_cast<T*>(Find(id, [](RootSaveData& record) { return dynamic_cast<T*>(&record) != nullptr; }));
    }

    /// Reads every record; a missing or bad file gives the default. Once, at boot.
    virtual void Load() = 0;

    /// Replaces the record by a fresh one and writes it. Whoever holds the old record goes on seeing the old values.
    template <class T>
    void ClearData(std::string_view id) {
        Replace(id, std::make_unique<T>());
    }
    virtual void ClearAll() = 0;

protected:
    ~ISaveLoadSystem() = default;

private:
    virtual RootSaveData* Find(std::string_view id, bool (*isOfType)(RootSaveData&)) = 0;
    virtual void Write(std::string_view id, const RootSaveData& record) = 0;
    virtual void Replace(std::string_view id, std::unique_ptr<RootSaveData> record) = 0;
};

}
