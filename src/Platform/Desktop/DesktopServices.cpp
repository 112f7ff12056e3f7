#include "Platform/Desktop/DesktopServices.h"

#include "Engine/Core/World.h"

namespace Platform::Desktop {

using namespace Engine;

void ProvideServices() {
}

}
