#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Json.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// Which objects a reference field can hold.
struct ReferenceType {
    const std::type_info& type;
    bool (*accepts)(Object&);
};

/// Where the JSON that is being read comes from. This base is outside data (save files, remote texts): unknown keys
/// and nulls are passed over, and nothing can name an object or a file. Assets are read by a strict source.
class FieldSource {
public:
    virtual ~FieldSource() = default;
    virtual bool IsAsset() const { return false; }
    virtual Object* Resolve(const Json&, const ReferenceType&) const { return nullptr; }
};

/// The copies made of an object tree, by the slot of their originals.
using CopyMap = std::unordered_map<std::uint32_t, Object*>;

/// How a type of field is read, written and copied. Specialise it to add a type; `Read` throws `DataError`. Without
/// `Copy` the value is assigned, and without `Write` it is left out of written JSON.
template <class T>
struct FieldCodec;

template <class T>
void CopyField(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { &FieldCodec<T>::Copy; })
        FieldCodec<T>::Copy(to, from, copies);
    else
        to = from;
}

template <class T>
Json WriteField([[maybe_unused]] const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); })
        return FieldCodec<T>::Write(value);
    else
        return {};
}

/// What a `Describe` function is given. One list of fields serves scene files, prefab copies, data assets, save files
/// and remote overwrites:
///
///     void Describe(Fields& field) override { field("_delay", _delay); field("_trigger", _trigger); }
///
/// A field is a bool, number, string, scoped enumeration (by name or number), vector (`[x, y, z]`, or one number for
/// all), rotation (Euler degrees), `Color`, `Curve`, `Ref`, `std::shared_ptr` to a resource (its path), any struct with
/// a `Describe` of its own, or a `std::vector` or `std::optional` of these.
class Fields {
public:
    /// One field with its type erased.
    struct Field {
        struct Operations {
            void (*read)(void* value, const Json& json, const FieldSource& source);
            Json (*write)(const void* value);
            void (*copy)(void* to, const void* from, const CopyMap& copies);
        };
        std::string_view name;
        void* value;
        const Operations& operations;
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        static constexpr Field::Operations operations{
            [](void* to, const Json& json, const FieldSource& source) {
                FieldCodec<T>::Read(*static_cast<T*>(to), json, source);
            },
            [](const void* from) { return WriteField(*static_cast<const T*>(from)); },
            [](void* to, const void* from, const CopyMap& copies) {
                CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
            }};
        Visit({name, &value, operations});
    }

    /// True while the fields receive values, false while they are only looked at. After its fields, a `Describe` may
    /// use it to refresh what it derives from them.
    virtual bool IsFilling() const = 0;

protected:
    ~Fields() = default;
    virtual void Visit(const Field& field) = 0;
};

template <class T>
concept Described = requires(T& record, Fields& fields) { record.Describe(fields); };

/// Any `Object` or struct with a `Describe`, with its type erased.
class Record {
public:
    template <class T>
        requires std::derived_from<T, Object>
    Record(const T& object) : Record(static_cast<const Object&>(object), 0) {}
    template <Described T>
        requires(!std::derived_from<T, Object>)
    Record(const T& record) : Record(record, 0) {}

    void Read(const Json& json, const FieldSource& source) const;
    Json Write() const;
    /// `original` is of the same type.
    void CopyFrom(const Record& original, const CopyMap& copies) const;

private:
    template <class T>
    Record(const T& record, int)
        : _record(const_cast<T*>(&record)),
          _describe([](void* self, Fields& fields) { static_cast<T*>(self)->Describe(fields); }) {}

    void* _record;
    void (*_describe)(void*, Fields&);
};

/// The record as compact JSON, its keys in the order of its `Describe`.
std::string ToJson(Record record);

/// Sets the fields that `text` names and leaves the others. Throws `DataError`, having changed nothing, when the text
/// is not a JSON object or a value does not fit its field.
void OverwriteFromJson(Record record, std::string_view text);

namespace Detail {
[[noreturn]] void ThrowExpected(std::string_view what);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
int ReadEnum(const Json& json, std::span<const std::string_view> names);
std::shared_ptr<void> LoadResource(const std::type_info& type, std::string_view path,
                                   std::shared_ptr<void> (*load)(const std::string& path));
}

/// The shared `T` of a file under the assets folder, made once by `static std::shared_ptr<T> T::Load(const std::string&
/// path)` and kept for the whole run.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path) {
    using Plain = std::remove_const_t<T>;
    const auto load = [](const std::string& file) -> std::shared_ptr<void> {
        return std::const_pointer_cast<Plain>(Plain::Load(file));
    };
    return std::static_pointer_cast<T>(Detail::LoadResource(typeid(Plain), path, load));
}

void ReadValue(bool& value, const Json& json);
void ReadValue(float& value, const Json& json);
void ReadValue(double& value, const Json& json);
void ReadValue(std::string& value, const Json& json);
void ReadValue(Vector2& value, const Json& json);
void ReadValue(Vector3& value, const Json& json);
void ReadValue(Vector4& value, const Json& json);
void ReadValue(Quaternion& value, const Json& json);
void ReadValue(Color& value, const Json& json);
void ReadValue(Curve& value, const Json& json);

/// Plain values: whatever has a `ReadValue`, here or in the namespace of its type.
template <class T>
    requires requires(T& value, const Json& json) { ReadValue(value, json); }
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, const FieldSource&) { ReadValue(value, json); }
    static Json Write(const T& value)
        requires std::constructible_from<Json, T>
    {
        return value;
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool> && std::in_range<std::int64_t>(std::numeric_limits<T>::max()))
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, const FieldSource&) {
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, const FieldSource&) {
        value = static_cast<T>(Detail::ReadEnum(json, ENUM_NAMES<T>));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Described T>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, const FieldSource& source) { Record(value).Read(json, source); }
    static Json Write(const T& value) { return Record(value).Write(); }
    static void Copy(T& to, const T& from, const CopyMap& copies) { Record(to).CopyFrom(from, copies); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, const FieldSource& source) {
        if (!json.IsArray()) Detail::ThrowExpected("a list");
        std::vector<T> items(json.Items().size());
        for (std::size_t i = 0; i < items.size(); ++i) FieldCodec<T>::Read(items[i], json.Items()[i], source);
        list = std::move(items);
    }
    static Json Write(const std::vector<T>& list) {
        Json items = Json::Array();
        for (const T& item : list)
            if (items.Add(WriteField(item)).IsNull()) return {};
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyField(to[i], from[i], copies);
    }
};

/// Absent until it is read. An absent one is written as a default `T`.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const FieldSource& source) {
        if (json.IsNull()) return value.reset();
        FieldCodec<T>::Read(value ? *value : value.emplace(), json, source);
    }
    static Json Write(const std::optional<T>& value) { return value ? WriteField(*value) : WriteField(T()); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, copies);
    }
};

/// A copy points to the copy of its target if that was copied along, else to the same target.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const FieldSource& source) {
        if (!source.IsAsset()) return;
        const ReferenceType type{typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
        value = dynamic_cast<T*>(json.IsNull() ? nullptr : source.Resolve(json, type));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
        const auto copy = from ? copies.find(from.GetHandle().Slot()) : copies.end();
        to = copy == copies.end() ? from : Ref<T>(dynamic_cast<T*>(copy->second));
    }
};

/// A resource: its path, or, if it has a `Describe`, its fields in place. Copies share it.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, const FieldSource& source) {
        if (!source.IsAsset()) return;
        if (json.IsNull()) return value.reset();
        if constexpr (Described<std::remove_const_t<T>>) {
            if (json.IsObject()) {
                value = std::make_shared<std::remove_const_t<T>>();
                return Record(*value).Read(json, source);
            }
        }
        if (!json.IsText()) Detail::ThrowExpected("a path");
        value = LoadResource<T>(json.AsText());
    }
};

}
