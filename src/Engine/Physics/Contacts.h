#pragma once

namespace Engine {

/// Has every new contact of a dynamic body corrected: the greater bounciness counts, and the edges between triangles
/// are not felt. Left alone, those edges keep a fast ball in the air half of the time.
void InstallContactRefinement();

}
