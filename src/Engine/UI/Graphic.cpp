/*
 * Names the settings that graphics share, and looks up the rectangle on creation so that its
 * absence is reported then.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Material.h"

namespace Engine {

void Graphic::Describe(Fields& field) {
    field("color", _color);
    field("material", _material);
    field("additive", _isAdditive);
    field("blocksPointer", _blocksPointer);
    field("drawsOnTop", _drawsOnTop);
}

void Graphic::OnCreate() { RectTransform::Of(*this); }

}
