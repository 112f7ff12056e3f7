#pragma once

#include "GameCore/Forward.h"
// The game scene's services by name only, for the installer and the composition root, which hold them all.
