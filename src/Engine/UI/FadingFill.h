#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

/// Its colour at the top of its rectangle, easing out to nothing at the bottom. It reads no texture, so it is the cheap
/// way to tint a large part of the screen.
class FadingFill final : public Graphic {
public:
    void Paint(Painter& painter) override;
};

}
