#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/World.h"
#include "Engine/Data/Json.h"

namespace Engine {

/// Small values by key, kept in "Preferences.json" in the data folder. Changes reach the file with `Save`, and at the
/// latest when the frame ends. A key read as another type than it was set gives the fallback.
class Preferences final : public System {
public:
    Preferences();
    ~Preferences() override { Save(); }

    bool HasKey(std::string_view key) const { return _values.Find(key) != nullptr; }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Save();

private:
    void OnDraw() override;
    void Set(std::string_view key, Json value);
    void MarkChanged();

    std::filesystem::path _path;
    Json _values = Json::Members();
    bool _isChanged = false;
    bool _hasFailed = false;  // to save these very values; the end of a frame does not try them again
};

}
