/*
 * Keeps the preferences in memory as one JSON object, read once at construction and written back
 * whole. Setters and deletions only mark a change; `Save` writes when something is marked. After a
 * failed write `OnDraw` waits for the next change, while a direct `Save` tries again.
 */
#include "Engine/Data/Preferences.h"

#include <limits>
#include <utility>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Math/Math.h"

namespace Engine {

Preferences::Preferences() : _path(World::Settings().dataFolder / "Preferences.json") {
    try {
        // `AllMembers` turns a root that is no object into an empty one.
        if (const auto text = Files::Read(_path)) _values = Json::Parse(*text).AllMembers();
    } catch (const std::exception& error) {
        Log::Error("Preferences: Starting empty, since {} cannot be read: {}", _path.string(), error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return TruncateToInt(_values[key].AsNumber(fallback));
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    using Limits = std::numeric_limits<float>;
    // Casting a double beyond float's range is undefined, so 1e300 becomes the largest float.
    return static_cast<float>(Clamp<double>(_values[key].AsNumber(fallback), Limits::lowest(), Limits::max()));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return std::string(_values[key].AsText(fallback));
}

void Preferences::Set(std::string_view key, Json value) {
    // Compares the written forms, so 1 and 1.0 differ, and a missing key counts as "null".
    if (_values[key].ToString() == value.ToString()) return;
    _values.Set(key, std::move(value));
    MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
    // Must come before the erase, after which the key is gone.
    if (HasKey(key)) MarkChanged();
    _values.Erase(key);
}

void Preferences::DeleteAll() {
    _values = Json::Members();
    MarkChanged();
}

void Preferences::MarkChanged() {
    _isChanged = true;
    _hasFailed = false;
}

void Preferences::OnDraw() {
    if (!_hasFailed) Save();
}

void Preferences::Save() {
    if (!_isChanged) return;
    try {
        Files::Replace(_path, _values.ToString());
        // Reached only when the write did not throw, so failed changes stay pending.
        _isChanged = false;
    } catch (const std::exception& error) {
        _hasFailed = true;
        Log::Error("Preferences: Not saved: {}", error.what());
    }
}

}
