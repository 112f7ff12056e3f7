/*
 * Declares the store of live records and the save system built on it. The provider owns the
 * records; `SaveLoadSystem` holds references to its five services and no records of its own. The
 * public templates of `ISaveLoadSystem` do their typed part and then call the private overrides
 * here.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameModules/Core/SaveSystem/DataRegister.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Kestrune::Modules::SaveLoadSystem {

// Declared only, as references are all this header needs; the source file includes the
// definitions.
class IDataFileStreamer;
class IDataFormatter;
class IFilePathProvider;

/// Holds the live records.
class ISaveDataProvider {
public:
    // Takes ownership, adding the record under a new id or putting it in place of the one there.
    virtual void SetData(std::unique_ptr<RootSaveData> data, std::string_view id) = 0;
    // Null for an unknown id. The provider keeps ownership.
    virtual RootSaveData* GetData(std::string_view id) const = 0;
    // The provider's own list, in the order in which ids were first set. Do not call `SetData`
    // while walking it: a new id may reallocate the vector.
    virtual const std::vector<SaveEntry>& AllData() const = 0;

protected:
    ~ISaveDataProvider() = default;
};

class SaveDataProvider final : public Engine::Object, public ISaveDataProvider {
public:
    void SetData(std::unique_ptr<RootSaveData> data, std::string_view id) override;
    RootSaveData* GetData(std::string_view id) const override;
    const std::vector<SaveEntry>& AllData() const override { return _allData; }

private:
    // Searched from the front by id. Records live on the heap, so growth of the vector moves the
    // entries but not the records that callers point to.
    std::vector<SaveEntry> _allData;
    std::vector<std::unique_ptr<RootSaveData>> _replaced;  // a few bytes a level, which callers may still hold
};

class SaveLoadSystem final : public Engine::Object, public ISaveLoadSystem {
public:
    SaveLoadSystem(Engine::Ref<IDataRegister> dataRegister, Engine::Ref<IDataFormatter> formatter,
                   Engine::Ref<IDataFileStreamer> fileStreamer, Engine::Ref<IFilePathProvider> filePathProvider,
                   Engine::Ref<ISaveDataProvider> dataProvider);

    void SaveAll() override;
    void Load() override;
    void ClearAll() override;

private:
    RootSaveData* Find(std::string_view id, bool (*isOfType)(RootSaveData&)) override;
    void Write(std::string_view id, const RootSaveData& record) override;
    void Replace(std::string_view id, std::unique_ptr<RootSaveData> record) override;
    const std::string& PathOf(std::string_view id) const;

    Engine::Ref<IDataRegister> _dataRegister;
    Engine::Ref<IDataFormatter> _formatter;
    Engine::Ref<IDataFileStreamer> _fileStreamer;
    Engine::Ref<IFilePathProvider> _filePathProvider;
    Engine::Ref<ISaveDataProvider> _dataProvider;
};

class SaveSystemInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override;
};

}
