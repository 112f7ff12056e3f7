#pragma once

#include "Engine/Data/Fields.h"

namespace Tolvane2::VFX {

/// The short effects that are played from rings of ready copies.
enum class ParticlesType {
    None = -1,
    SimpleSmokePoof,
    StarCollected,
    SnowExplosion,
    ShieldCollected,
    PineLeaf,
    BushLeaf,
    WoodImpact,
    StoneImpact,
    WaterImpact,
    EnemyExplosion,
    WoodWinterImpact,
    SmokeAndFireTrail,
};

}

/// `None` lies below the values whose names the engine knows.
template <>
struct Engine::FieldCodec<Tolvane2::VFX::ParticlesType> {
    using Type = Tolvane2::VFX::ParticlesType;

    static void Read(Type& value, const Json& json, const FieldSource&) {
        const bool isNone = json.AsText() == "None" || json.AsInteger() == static_cast<int>(Type::None);
        value = isNone ? Type::None : static_cast<Type>(Detail::ReadEnum(json, ENUM_NAMES<Type>));
    }
    static Json Write(Type value) { return static_cast<int>(value); }
};
