#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/Fields.h"

namespace Kestrune {

/// A small map that keeps its entries in the order in which their keys were first set, which is how they are stored.
template <class TKey, class TValue>
class Dictionary {
public:
    using Entry = std::pair<TKey, TValue>;

    const TValue* Find(const TKey& key) const {
        const auto found = std::ranges::find(_entries, key, &Entry::first);
        return found == _entries.end() ? nullptr : &found->second;
    }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    /// Adds a default value for a new key.
    TValue& operator[](const TKey& key) {
        const TValue* value = Find(key);
        return value ? const_cast<TValue&>(*value) : _entries.emplace_back(key, TValue()).second;
    }
    bool Remove(const TKey& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }
    void Clear() { _entries.clear(); }

    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

/// A snapshot of a dictionary as two parallel lists, for save records.
template <class TKey, class TValue>
struct SerializableDictionary {
    std::vector<TKey> Keys;
    std::vector<TValue> Values;

    SerializableDictionary() = default;
    explicit SerializableDictionary(const Dictionary<TKey, TValue>& dictionary) {
        for (const auto& [key, value] : dictionary) {
            Keys.push_back(key);
            Values.push_back(value);
        }
    }

    /// Of a key that occurs twice the later value wins; keys without a value are skipped.
    Dictionary<TKey, TValue> GetDictionary() const {
        Dictionary<TKey, TValue> dictionary;
        for (std::size_t i = 0; i < std::min(Keys.size(), Values.size()); ++i) dictionary[Keys[i]] = Values[i];
        return dictionary;
    }

    void Describe(Engine::Fields& field) {
        field("Keys", Keys);
        field("Values", Values);
    }
};

/// A dictionary that can be authored: `{"keyValues": [{"Key": ..., "Value": ...}]}`.
template <class TKey, class TValue>
class DictionarySerializable : public Dictionary<TKey, TValue> {
public:
    struct KeyValueData {
        TKey Key{};
        TValue Value{};

        void Describe(Engine::Fields& field) {
            field("Key", Key);
            field("Value", Value);
        }
    };

    /// The pairs as they were last read or written.
    const std::vector<KeyValueData>& InternalInitialList() const { return keyValues; }

    void OnBeforeSerialize() {
        keyValues.clear();
        for (const auto& [key, value] : *this) keyValues.push_back({key, value});
    }

    void OnAfterDeserialize() {
        this->Clear();
        for (const KeyValueData& pair : keyValues) {
            if (this->ContainsKey(pair.Key))
                return Engine::Log::Error("DictionarySerializable: Entry {} repeats a key; the rest is dropped.",
                                          this->Count());
            (*this)[pair.Key] = pair.Value;
        }
    }

    void Describe(Engine::Fields& field) {
        if (!field.IsFilling()) OnBeforeSerialize();
        field("keyValues", keyValues);
        if (field.IsFilling()) OnAfterDeserialize();
    }

private:
    std::vector<KeyValueData> keyValues;
};

}
