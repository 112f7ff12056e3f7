/*
 * Reads, writes and copies records through their own `Describe`, and reads the plain values that
 * fields are made of. Each operation is one or more passes in which `Describe` hands its fields to
 * an `EachField`, whose callable does the work through the field's type-erased operations. Nested
 * records come back to `Record` that way, and each level of reading puts its field's name before
 * an error, so the message shows the path to the bad value.
 */
#include "Engine/Data/Fields.h"

#include <charconv>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine {
namespace {

using Detail::ThrowExpected;

/// Hands each field of a `Describe` to a callable.
template <class Visitor>
class EachField final : public Fields {
public:
    EachField(bool isFilling, Visitor visitor) : _isFilling(isFilling), _visitor(visitor) {}
    bool IsFilling() const override { return _isFilling; }

private:
    void Visit(const Field& field) override { _visitor(field); }

    bool _isFilling;
    Visitor _visitor;
};

// One number fills all parts, so 2 read into a `Vector3` gives (2, 2, 2); a list needs exactly N
// items.
template <glm::length_t N>
void ReadVector(glm::vec<N, float>& vector, const Json& json) {
    if (!json.IsNumber() && json.Items().size() != N) ThrowExpected(fmt::format("{} numbers", N));
    for (int i = 0; i < N; ++i) ReadValue(vector[i], json.IsNumber() ? json : json.Items()[static_cast<unsigned>(i)]);
}

Color ParseHexColor(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is no hex digit, so comparing its end with
    // the text's end rejects "#12345G".
    const bool isHex = (text.size() == 7 || text.size() == 9) && text.front() == '#' &&
                       std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
    if (!isHex) ThrowExpected("#RRGGBB or #RRGGBBAA");
    // Six digits are moved up to make room for an opaque alpha: "#FF8000" becomes 0xFF8000FF,
    // which gives red 1, green 128/255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}

void Record::Read(const Json& json, const FieldSource& source) const {
    if (!json.IsObject()) ThrowExpected("an object");
    std::size_t knownCount = 0;
    EachField reader(true, [&](const Fields::Field& field) {
        const Json* value = json.Find(field.name);
        // An absent key leaves the field as it is. So does a null from outside data, whereas in an
        // asset the null goes to the field's codec, which for a reference clears it.
        if (!value || (value->IsNull() && !source.IsAsset())) return;
        ++knownCount;
        try {
            field.operations.read(field.value, *value, source);
        } catch (const std::exception& error) {
            throw DataError(fmt::format("field '{}': {}", field.name, error.what()));
        }
    });
    _describe(_record, reader);
    // Each field found accounts for one member, so a lower count means an unknown or repeated key:
    // `{"_delay": 1, "_delay": 2}` has two members but finds one. Only then are the names gathered
    // to tell which key it is.
    if (!source.IsAsset() || knownCount >= json.AllMembers().size()) return;

    std::vector<std::string_view> names;
    EachField lister(false, [&](const Fields::Field& field) { names.push_back(field.name); });
    _describe(_record, lister);
    for (const auto& [key, value] : json.AllMembers()) {
        if (std::ranges::find(names, key) == names.end())
            throw DataError(fmt::format("unknown field '{}' (known: {})", key, fmt::join(names, ", ")));
        // `Find` gives one member for a key, so a second member with that key has another address.
        if (json.Find(key) != &value) throw DataError(fmt::format("field '{}' is given twice", key));
    }
}

Json Record::Write() const {
    Json json = Json::Members();
    EachField writer(false, [&](const Fields::Field& field) {
        // A codec without a `Write` yields null, which keeps its field out of the JSON.
        if (Json value = field.operations.write(field.value); !value.IsNull()) json.Set(field.name, std::move(value));
    });
    _describe(_record, writer);
    return json;
}

// The first pass gathers the addresses of the original's values and the second pairs them up by
// position, so `Describe` must list the same fields in the same order for both records. Only the
// second pass counts as filling, which lets the copy refresh what it derives.
void Record::CopyFrom(const Record& original, const CopyMap& copies) const {
    std::vector<const void*> values;
    values.reserve(16);
    EachField collector(false, [&](const Fields::Field& field) { values.push_back(field.value); });
    original._describe(original._record, collector);

    std::size_t next = 0;
    EachField copier(
        true, [&](const Fields::Field& field) { field.operations.copy(field.value, values.at(next++), copies); });
    _describe(_record, copier);
}

std::string ToJson(Record record) { return record.Write().ToString(); }

void OverwriteFromJson(Record record, std::string_view text) {
    const Json json = Json::Parse(text);
    // Taken before reading because `Read` sets fields one by one: when the third does not fit, the
    // first two have already changed and are read back from here before the error goes on.
    const Json before = record.Write();
    try {
        record.Read(json, FieldSource());
    } catch (const DataError&) {
        record.Read(before, FieldSource());
        throw;
    }
}

void Detail::ThrowExpected(std::string_view what) { throw DataError(fmt::format("expected {}", what)); }

std::int64_t Detail::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    if (!json.IsNumber() || json.AsInteger() < min || json.AsInteger() > max)
        ThrowExpected(fmt::format("a whole number from {} to {}", min, max));
    return json.AsInteger();
}

// A name's position in the table is its value, so the third name gives 2. Empty entries match no
// text, and a number is taken as the value itself.
int Detail::ReadEnum(const Json& json, std::span<const std::string_view> names) {
    using Limits = std::numeric_limits<int>;
    if (json.IsNumber()) return static_cast<int>(ReadInteger(json, Limits::min(), Limits::max()));
    const auto found = std::ranges::find(names, json.AsText());
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    ThrowExpected(fmt::format("one of {}", fmt::join(known, ", ")));
}

void ReadValue(bool& value, const Json& json) {
    if (!json.IsBool()) ThrowExpected("true or false");
    value = json.AsBool();
}

void ReadValue(float& value, const Json& json) {
    // The bound lies halfway between the largest float and the next power of two; from there on
    // the conversion would round to infinity, while anything below still becomes a finite float.
    if (!json.IsNumber() || std::abs(json.AsNumber()) >= 0x1.ffffffp127) ThrowExpected("a number");
    value = static_cast<float>(json.AsNumber());
}

void ReadValue(double& value, const Json& json) {
    if (!json.IsNumber()) ThrowExpected("a number");
    value = json.AsNumber();
}

void ReadValue(std::string& value, const Json& json) {
    if (!json.IsText()) ThrowExpected("a text");
    value = json.AsText();
}

void ReadValue(Vector2& value, const Json& json) { ReadVector(value, json); }
void ReadValue(Vector3& value, const Json& json) { ReadVector(value, json); }
void ReadValue(Vector4& value, const Json& json) { ReadVector(value, json); }

void ReadValue(Quaternion& value, const Json& json) {
    const bool isQuaternion = json.Items().size() == 4;  // x, y, z, w, as importers give it
    if (isQuaternion) {
        Vector4 parts;
        ReadValue(parts, json);
        // The constructor takes w first, unlike the JSON. The result is scaled to unit length, so
        // `[0, 0, 0, 2]` gives the identity.
        value = glm::normalize(Quaternion(parts.w, parts.x, parts.y, parts.z));
    } else {
        Vector3 degrees;
        ReadValue(degrees, json);
        value = Euler(degrees);
    }
}

void ReadValue(Color& value, const Json& json) {
    if (json.IsText()) {
        value = ParseHexColor(json.AsText());
        return;
    }
    const Json::Array& items = json.Items();
    if (items.size() != 3 && items.size() != 4) ThrowExpected("a colour");
    // Reset first, so that with three numbers the alpha is the default of `Color` and not what the
    // field held before.
    value = {};
    float* const channels[] = {&value.r, &value.g, &value.b, &value.a};
    for (std::size_t i = 0; i < items.size(); ++i) ReadValue(*channels[i], items[i]);
}

void ReadValue(Curve& value, const Json& json) {
    if (json.IsText()) {
        value = Curve(static_cast<Ease>(Detail::ReadEnum(json, ENUM_NAMES<Ease>)));
        return;
    }
    if (!json.IsArray()) ThrowExpected("a list of keys or the name of an ease");
    // Gathered aside, so a bad key leaves the old curve in place. A key of two numbers keeps the
    // default slopes; `[1, 5, 0, 2]` means time 1, value 5, slope 0 in and 2 out.
    std::vector<Curve::Key> keys;
    for (const Json& item : json.Items()) {
        const Json::Array& numbers = item.Items();
        if (numbers.size() != 2 && numbers.size() != 4) ThrowExpected("keys of two or four numbers");
        Curve::Key& key = keys.emplace_back();
        float* const parts[] = {&key.time, &key.value, &key.inSlope, &key.outSlope};
        for (std::size_t i = 0; i < numbers.size(); ++i) ReadValue(*parts[i], numbers[i]);
    }
    value = Curve(std::move(keys));
}

}
