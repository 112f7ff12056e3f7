#include "Platform/Desktop/DesktopServices.h"

#include "Engine/Core/World.h"
#include "Platform/WebView/ScriptedWebView.h"

namespace Platform::Desktop {

using namespace Engine;

void ProvideServices() {
    World::Provide<IWebViewFactory>(std::make_unique<ScriptedWebViewFactory>());  // a window brings the real one
}

}
