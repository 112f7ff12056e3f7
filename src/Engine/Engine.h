#pragma once

// What nearly every component's source file needs. Headers include only what they use.

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Data/Fields.h"
#include "Engine/Math/Random.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"
