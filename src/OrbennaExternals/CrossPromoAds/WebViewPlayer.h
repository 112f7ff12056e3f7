#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Platform {
class WebViewObject;
}

namespace Kestrune::OrbennaExternals::CrossPromoAds {

/// Shows pages from the cache in a web view at the bottom of the screen, and turns their life into events. The web
/// view exists from the first open until `Close`, the page's exit message or a failure.
///
/// A page that fails to load closes the web view: a page that is not there never sends its exit message, so it would
/// stay on screen for good, and a full-screen ad would keep the game frozen. So the banner sends its close event, and
/// a full-screen ad ends and calls back. The margins follow the window's height as it is resized, not only the height
/// that it had at start.
///
/// A page's address is "file://", the cache folder with each of its names percent-encoded (the folder is the player's
/// and may hold blanks, #, ? or %), then the page path as it is given, with its blanks as %20.
class WebViewPlayer final : public Engine::Component {
public:
    Engine::Event<> OnClosed;
    Engine::Event<> OnStarted;
    Engine::Event<> OnLoaded;
    /// Any message of the page but its exit.
    Engine::Event<std::string_view> OnClicked;
    /// The page cannot be loaded, or the web view is missing or has died. `OnClosed` follows.
    Engine::Event<> OnFailed;

    /// A start-up hook: takes the screen's height, and follows it from then on.
    static void Initialize();

    /// `pagePath` begins with a slash and may carry a query.
    Engine::Routine OpenRoutine(std::string pagePath);
    void Open(std::string pagePath) { StartRoutine(OpenRoutine(std::move(pagePath))); }
    /// Raises `OnClosed` even when nothing is open.
    void Close();

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    bool CreateWebView();
    void SetMargins();
    void OnPageMessage(std::string_view message);
    void OnPageStarted() { OnStarted.Raise(); }
    void OnPageLoaded();
    void Fail(std::string_view reason);

    float size = 1;  // share of the screen's height
    Engine::Ref<Engine::SceneObject> _webViewPrefab;
    Engine::Ref<Platform::WebViewObject> webView;
    std::string _pagePath;  // the last one asked for
};

}
