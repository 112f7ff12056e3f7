/*
 * Keeps the live save records in memory and carries them to and from storage. `Load` takes default
 * records from the register, fills them from the stored texts and hands them to the provider;
 * later lookups and saves use those same objects. Format, storage and paths come in as interfaces,
 * chosen by the bindings at the end.
 */
#include "GameModules/Core/SaveSystem/SaveLoadSystem.h"

#include "Engine/Core/Log.h"
#include "GameModules/Core/SaveSystem/DataFormatters.h"
#include "GameModules/Core/SaveSystem/DataStreamers.h"

namespace Kestrune::Modules::SaveLoadSystem {

using namespace Engine;

// A replaced record is kept, not destroyed, because callers may hold a plain pointer to it from
// `GetData`. The pointer stays valid but no longer leads to the record that is saved.
void SaveDataProvider::SetData(std::unique_ptr<RootSaveData> data, std::string_view id) {
    const auto entry = std::ranges::find(_allData, id, &SaveEntry::id);
    if (entry == _allData.end())
        _allData.push_back({std::string(id), std::move(data)});
    else
        _replaced.push_back(std::exchange(entry->record, std::move(data)));
}

RootSaveData* SaveDataProvider::GetData(std::string_view id) const {
    const auto entry = std::ranges::find(_allData, id, &SaveEntry::id);
    return entry == _allData.end() ? nullptr : entry->record.get();
}

SaveLoadSystem::SaveLoadSystem(Ref<IDataRegister> dataRegister, Ref<IDataFormatter> formatter,
                               Ref<IDataFileStreamer> fileStreamer, Ref<IFilePathProvider> filePathProvider,
                               Ref<ISaveDataProvider> dataProvider)
    : _dataRegister(dataRegister),
      _formatter(formatter),
      _fileStreamer(fileStreamer),
      _filePathProvider(filePathProvider),
      _dataProvider(dataProvider) {}

void SaveLoadSystem::SaveAll() {
    for (const auto& [id, record] : _dataProvider->AllData()) Write(id, *record);
}

// The result of `Deserialize` can be ignored: on false the record still has its defaults and is
// stored like that. So every registered id has a record afterwards, whatever the files hold.
void SaveLoadSystem::Load() {
    for (auto& [id, record] : _dataRegister->RegisterData()) {
        if (const auto text = _fileStreamer->Read(PathOf(id))) _formatter->Deserialize(*text, *record);
        _dataProvider->SetData(std::move(record), id);
    }
}

void SaveLoadSystem::ClearAll() {
    for (auto& [id, record] : _dataRegister->RegisterData()) Replace(id, std::move(record));
}

// `isOfType` carries the caller's type into this virtual function, which cannot be a template. The
// `static_cast` in `GetData` relies on this test. An unknown id and a wrong type give the same
// warning.
RootSaveData* SaveLoadSystem::Find(std::string_view id, bool (*isOfType)(RootSaveData&)) {
    RootSaveData* record = _dataProvider->GetData(id);
    if (record && isOfType(*record)) return record;
    Log::Warning("Data of type '{}' not found in the provider.", id);
    return nullptr;
}

void SaveLoadSystem::Write(std::string_view id, const RootSaveData& record) {
    _fileStreamer->Write(PathOf(id), _formatter->Serialize(record));
}

// Writes first, since the move in the next step leaves `record` empty.
void SaveLoadSystem::Replace(std::string_view id, std::unique_ptr<RootSaveData> record) {
    Write(id, *record);
    _dataProvider->SetData(std::move(record), id);
}

// The extension follows the formatter, so binding another one also changes the file name, and
// files saved under the former extension are no longer read.
const std::string& SaveLoadSystem::PathOf(std::string_view id) const {
    return _filePathProvider->GetFilePath(id, _formatter->FileExtension());
}

void SaveSystemInstaller::InstallBindings(Container& container) {
    container.Bind<IDataRegister, DataRegister>();
    container.Bind<IFilePathProvider, FilePathProvider>();
    container.Bind<ISaveDataProvider, SaveDataProvider>();
    container.Bind<IDataFormatter, JsonDataFormatter>();
    container.Bind<IDataFileStreamer, FileDataStreamer>();
    container.Bind<ISaveLoadSystem, SaveLoadSystem>().NonLazy();
}

}
