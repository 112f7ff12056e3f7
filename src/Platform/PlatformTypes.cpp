/*
 * Enters the platform's own object types, the test ad view and the web view object, in the given
 * registry.
 */
#include "Platform/PlatformTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Platform/Desktop/TestAds/TestAdView.h"
#include "Platform/WebView/WebViewObject.h"

namespace Platform {

void RegisterPlatformTypes(Engine::TypeRegistry& types) {
    types.Add<Desktop::TestAdView>();
    types.Add<WebViewObject>();
}

}
