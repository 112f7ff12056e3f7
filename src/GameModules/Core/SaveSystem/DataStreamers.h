#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace Kestrune::Modules::SaveLoadSystem {

class IFilePathProvider {
public:
    virtual const std::string& GetFilePath(std::string_view id, std::string_view fileFormat) = 0;

protected:
    ~IFilePathProvider() = default;
};

/// Paths in the data folder. An id keeps the path, and so the extension, that it was first asked for with.
class FilePathProvider final : public Engine::Object, public IFilePathProvider {
public:
    const std::string& GetFilePath(std::string_view id, std::string_view fileFormat) override;

private:
    std::map<std::string, std::string, std::less<>> _filePathCache;
};

/// Keeps whole texts under paths. Failures are logged.
class IDataFileStreamer {
public:
    virtual void Write(const std::string& filePath, std::string_view data) = 0;
    virtual std::optional<std::string> Read(const std::string& filePath) = 0;
    virtual void Delete(const std::string& filePath) = 0;

protected:
    ~IDataFileStreamer() = default;
};

class FileDataStreamer final : public Engine::Object, public IDataFileStreamer {
public:
    void Write(const std::string& filePath, std::string_view data) override;
    std::optional<std::string> Read(const std::string& filePath) override;
    void Delete(const std::string& filePath) override;
};

/// Uses the preferences store, with the path as the key. Not bound in this game.
class PreferencesDataStreamer final : public Engine::Object, public IDataFileStreamer {
public:
    void Write(const std::string& filePath, std::string_view data) override;
    std::optional<std::string> Read(const std::string& filePath) override;
    void Delete(const std::string& filePath) override;
};

}
