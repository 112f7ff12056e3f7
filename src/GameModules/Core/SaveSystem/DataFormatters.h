#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Data/Fields.h"

namespace Kestrune::Modules::SaveLoadSystem {

/// Turns a record into text and back.
class IDataFormatter {
public:
    virtual std::string_view FileExtension() const = 0;
    virtual std::string Serialize(Engine::Record data) const = 0;
    /// Fills `fresh`, a default record of the wanted type. False, with `fresh` as it was, for an empty or bad text.
    virtual bool Deserialize(std::string_view serializedData, Engine::Record fresh) const = 0;

protected:
    ~IDataFormatter() = default;
};

/// One compact JSON object with a key for each field.
class JsonDataFormatter final : public Engine::Object, public IDataFormatter {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";

    std::string_view FileExtension() const override { return FILE_EXTENSION; }
    std::string Serialize(Engine::Record data) const override { return Engine::ToJson(data); }
    bool Deserialize(std::string_view serializedData, Engine::Record fresh) const override;
};

/// The engine's binary form of the record, as Base64 text. Not bound in this game.
class BinaryDataFormatter final : public Engine::Object, public IDataFormatter {
public:
    static constexpr std::string_view FILE_EXTENSION = ".dat";

    std::string_view FileExtension() const override { return FILE_EXTENSION; }
    std::string Serialize(Engine::Record data) const override;
    bool Deserialize(std::string_view serializedData, Engine::Record fresh) const override;
};

}
