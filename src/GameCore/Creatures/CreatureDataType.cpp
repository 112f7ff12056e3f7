/*
 * Names the fields of a rider kind and of the table that pairs kinds with templates, so that the
 * engine's field visitor can reach the private members.
 */
#include "GameCore/Creatures/CreatureDataType.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Sprite.h"
#include "GameCore/Creatures/Creature.h"

namespace Tolvane2::Creatures {

using namespace Engine;

void CreatureDataType::Describe(Fields& field) {
    field("_fancyName", _fancyName);
    field("_icon", _icon);
    field("_deadIcon", _deadIcon);
}

void CreaturePrefabsContainer::Entry::Describe(Fields& field) {
    field("Key", Key);
    field("Value", Value);
}

void CreaturePrefabsContainer::Describe(Fields& field) { field("_prefabsMap", _prefabsMap); }

}
