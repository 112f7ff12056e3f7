/*
 * Registers the desktop implementation of each platform interface with the current world, which
 * owns the objects from then on. Callers reach them through the interface type, so they need not
 * know which class answers.
 */
#include "Platform/Desktop/DesktopServices.h"

#include "Engine/Core/World.h"
#include "Platform/Desktop/DesktopAttribution.h"
#include "Platform/Desktop/DesktopBridge.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopUrlOpener.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"
#include "Platform/Desktop/TestAds/TestAdPlugins.h"
#include "Platform/WebView/ScriptedWebView.h"

namespace Platform::Desktop {

using namespace Engine;

void ProvideServices() {
    // The interface is named explicitly because `make_unique` alone would give the concrete type,
    // and lookups ask for the interface.
    World::Provide<IAndroidBridge>(std::make_unique<DesktopBridge>());
    World::Provide<IDevice>(std::make_unique<DesktopDevice>());
    World::Provide<IUrlOpener>(std::make_unique<DesktopUrlOpener>());  // a window brings one that starts a browser
    World::Provide<IAttribution>(std::make_unique<DesktopAttribution>());
    World::Provide<IAdMediation>(std::make_unique<TestAdNetwork>());
    World::Provide<IAdBidding>(std::make_unique<TestAdBidding>());
    World::Provide<IAdQuality>(std::make_unique<TestAdQuality>());
    World::Provide<IWebViewFactory>(std::make_unique<ScriptedWebViewFactory>());  // a window brings the real one
}

}
