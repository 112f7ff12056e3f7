/*
 * Reads JSON text and CBOR into `Json` trees, writes them back, and implements the lookups and
 * edits on them. Both readers run the nlohmann parser with a `JsonBuilder`, which puts each token
 * straight into the innermost open container. Writing goes through the recursive `AppendTo`, and
 * encoding to CBOR starts from that text. Objects are plain vectors of members, so a lookup is a
 * linear search.
 */
#include "Engine/Data/Json.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "Engine/Data/BinaryJson.h"

namespace Engine {

/// Receives the library parser's tokens, under the names it calls.
class JsonBuilder {
public:
    Json root;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        // Above 2^63 - 1 the value no longer fits the integer kind and becomes a double, rounded
        // if need be.
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& text) { return Put(std::move(text)); }
    // JSON has no binary kind; false stops the parser, and `Decode` turns that into a `DataError`.
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& key) {
        _key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::Members()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library's message ends by quoting the input, which may be long or secret.
        std::string_view message = error.what();
        // Cuts the library's bracketed error code off the front. Without a "; last read", `find`
        // gives npos below and the rest is kept whole.
        message.remove_prefix(message.find("] ") + 2);
        throw DataError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    // Stores a value as the root, as a member under the last key, or as an array item, and returns
    // where it now lives. Members are appended without a search, so duplicate keys stay in the
    // tree.
    Json& Place(Json value) {
        if (_open.empty()) return root = std::move(value);
        if (auto* members = std::get_if<Json::Members>(&_open.back()->_value)) {
            members->push_back({std::move(_key), std::move(value)});
            return members->back().value;
        }
        return _open.back()->Add(std::move(value));
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // 64 nested containers pass and the 65th throws, which bounds the recursion of `AppendTo`
        // and `Merge` on parsed values.
        if (_open.size() >= Json::MAX_DEPTH) throw DataError("nested too deeply");
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. The pointers hold because a
    // container gets no new items while one inside it is open, so its vector cannot reallocate.
    std::vector<Json*> _open;
    std::string _key;
};

Json::Json() = default;
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;
Json::Json(double value) : _value(value) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}

// Taking `other` by value makes the copy before the old tree goes, so a value can be assigned a
// part of itself.
Json& Json::operator=(Json other) noexcept {
    _value.swap(other._value);
    return *this;
}

Json::Json(float value) {
    char digits[32];
    double widened = 0;
    // Goes through decimal text: 0.1f becomes the double 0.1, where a plain cast would give
    // 0.10000000149011612.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    _value = widened;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The flags refuse anything after the value and skip comments. The result needs no check,
    // since `parse_error` throws.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string BinaryJson::Encode(const Json& value) {
    std::string bytes;
    // The library's default object sorts its keys, so their order is lost here, and of duplicates
    // the last one remains.
    nlohmann::json::to_cbor(nlohmann::json::parse(value.ToString()), bytes);
    return bytes;
}

Json BinaryJson::Decode(std::string_view bytes) {
    JsonBuilder builder;
    if (!nlohmann::json::sax_parse(bytes, &builder, nlohmann::json::input_format_t::cbor))
        throw DataError("not JSON data");
    return std::move(builder.root);
}

std::string Json::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

std::string Json::Escape(std::string_view text) {
    // Non-ASCII characters stay as UTF-8, and invalid bytes become U+FFFD where the default
    // handler would throw.
    const std::string quoted = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

void Json::AppendTo(std::string& text) const {
    if (IsNull()) {
        text += "null";
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (Is<std::int64_t>()) {
        text += std::to_string(AsInteger());
    } else if (IsNumber()) {
        // JSON has no way to say infinity or NaN.
        const std::string digits = fmt::format("{}", std::isfinite(AsNumber()) ? AsNumber() : 0.0);
        // Keeps a double a double when read back: 2.0 formats as "2" and is written "2.0", while
        // "1e+20" already shows its kind.
        text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    } else if (IsText()) {
        text += '"' + Escape(AsText()) + '"';
    } else if (IsArray()) {
        text += '[';
        for (const Json& item : Items()) {
            // Items lie side by side, so only the first has the address of `data()` and goes
            // without a comma.
            if (&item != Items().data()) text += ',';
            item.AppendTo(text);
        }
        text += ']';
    } else {
        text += '{';
        for (const Member& member : AllMembers()) {
            if (&member != AllMembers().data()) text += ',';
            text += '"' + Escape(member.key) + "\":";
            member.value.AppendTo(text);
        }
        text += '}';
    }
}

bool Json::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(_value) : fallback; }

std::int64_t Json::AsInteger(std::int64_t fallback) const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (Is<std::int64_t>()) return std::get<std::int64_t>(_value);
    if (!IsNumber() || std::isnan(AsNumber())) return fallback;
    // Casting a double outside the range is undefined, hence the bound of 2^63: -2.9 gives -2, and
    // 1e30 falls through to the maximum. -2^63 itself also falls through, to the minimum it
    // equals.
    if (std::abs(AsNumber()) < 0x1p63) return static_cast<std::int64_t>(AsNumber());
    return AsNumber() < 0 ? Limits::min() : Limits::max();
}

double Json::AsNumber(double fallback) const {
    if (Is<std::int64_t>()) return static_cast<double>(std::get<std::int64_t>(_value));
    return Is<double>() ? std::get<double>(_value) : fallback;
}

// The view points into this value's own string, or is the fallback, so it must not outlive a
// change to either.
std::string_view Json::AsText(std::string_view fallback) const {
    return IsText() ? std::get<std::string>(_value) : fallback;
}

const Json::Array& Json::Items() const {
    // A shared empty array lets callers loop over a value of any kind.
    static const Array none;
    return IsArray() ? std::get<Array>(_value) : none;
}

const Json::Members& Json::AllMembers() const {
    static const Members none;
    return IsObject() ? std::get<Members>(_value) : none;
}

const Json* Json::Find(std::string_view key) const {
    const Members& members = AllMembers();
    // Searches from the back, so the later of two equal keys wins.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::key);
    return found == members.rend() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
    // Returning a shared null lets lookups be chained: `value["a"]["b"]` is null even when "a" is
    // missing.
    static const Json null;
    const Json* value = Find(key);
    return value ? *value : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsObject()) _value = Members();
    // Replaces in place, which keeps the key's position. The cast is sound because this method is
    // not const.
    if (const Json* existing = Find(key)) return const_cast<Json&>(*existing) = std::move(value);
    auto& members = std::get<Members>(_value);
    members.push_back({std::string(key), std::move(value)});
    // The reference holds until the next member is added, which may move the vector.
    return members.back().value;
}

Json& Json::Add(Json item) {
    if (!IsArray()) _value = Array();
    return std::get<Array>(_value).emplace_back(std::move(item));
}

void Json::Erase(std::string_view key) {
    // Removes every duplicate; otherwise `Find` would bring up an earlier one.
    if (IsObject()) std::erase_if(std::get<Members>(_value), [key](const Member& member) { return member.key == key; });
}

void Json::Merge(const Json& other) {
    if (!IsObject() || !other.IsObject()) {
        *this = other;
        return;
    }
    for (const auto& [key, value] : other.AllMembers()) {
        // A missing key gives null here, which is no object, so the nested call simply takes over
        // `value`. Merging {"a":{"y":2}} into {"a":{"x":1}} gives {"a":{"x":1,"y":2}}.
        Json merged = (*this)[key];
        merged.Merge(value);
        Set(key, std::move(merged));
    }
}

}
