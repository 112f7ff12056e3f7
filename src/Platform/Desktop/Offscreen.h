#pragma once

namespace Platform::Desktop {

/// Has the current world drawn into a buffer, which `Graphics::Capture` reads; needs no display. Throws when the
/// machine has no OpenGL ES 3.
void DrawOffscreen();

}
