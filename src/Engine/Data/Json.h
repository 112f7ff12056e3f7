#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON, or JSON that does not fit what it is read into.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep the order of their keys. Looking things up never fails: a missing key is null, and
/// a value of another kind gives the fallback.
class Json {
public:
    template <class Value>
    struct Keyed {
        std::string key;
        Value value;
    };
    using Member = Keyed<Json>;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    static constexpr int MAX_DEPTH = 64;

    // Out of line: a variant's special members are slow to compile in every file.
    Json();
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    template <std::same_as<bool> T>
    Json(T value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T value) : _value(static_cast<std::int64_t>(value)) {}
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(Array items);
    Json(Members members);

    /// Comments are allowed. Throws `DataError`, also beyond `MAX_DEPTH`.
    static Json Parse(std::string_view text);
    /// Without any white space.
    std::string ToString() const;
    /// `text` as it stands between the quotes of a JSON string.
    static std::string Escape(std::string_view text);

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
    bool IsText() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Members>(); }

    bool AsBool(bool fallback = false) const;
    /// Drops a fraction and saturates.
    std::int64_t AsInteger(std::int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    std::string_view AsText(std::string_view fallback = {}) const;
    const Array& Items() const;
    const Members& AllMembers() const;

    /// Of keys that occur twice, the later one.
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member; a value of another kind becomes an empty object first.
    Json& Set(std::string_view key, Json value);
    /// Appends an item; a value of another kind becomes an empty array first.
    Json& Add(Json item);
    void Erase(std::string_view key);
    /// Objects are merged key by key; anything else is replaced.
    void Merge(const Json& other);

private:
    friend class JsonBuilder;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }
    void AppendTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

}
