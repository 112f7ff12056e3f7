#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Platform/WebView/WebViewObject.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;

namespace {

constexpr std::string_view EXIT_MESSAGE = "form?msg=exit";

/// A desktop window can be resized, so the height cannot be taken once and for all.
struct Display final : Object {
    Event<> Resized;
    float screenHeight = 0;  // pixels

    Display() {
        Measure();
        World::Get<Screen>().Changed.Add(this, &Display::Measure);
    }
    void Measure() {
        screenHeight = World::Get<Screen>().Size().y;
        Resized.Raise();
    }
};

/// The cache folder is the player's own and may hold any character, so each of its names is escaped; the page path is
/// an address already, with its query.
std::string UrlOf(std::string_view pagePath) {
    const std::string folder = World::Settings().cacheFolder.string();
    std::string url = "file://";
    for (std::size_t start = 0;;) {
        const std::size_t end = folder.find('/', start);
        url += Http::PercentEncode(std::string_view(folder).substr(start, end - start));
        if (end == std::string::npos) break;
        url += '/';
        start = end + 1;
    }
    for (const char character : pagePath) url += character == ' ' ? "%20" : std::string(1, character);
    return url;
}

}

void WebViewPlayer::Initialize() { World::Get<Display>(); }

void WebViewPlayer::Describe(Fields& field) {
    field("size", size);
    field("_webViewPrefab", _webViewPrefab);
}

void WebViewPlayer::OnCreate() { World::Get<Display>().Resized.Add(this, &WebViewPlayer::SetMargins); }

Routine WebViewPlayer::OpenRoutine(std::string pagePath) {
    _pagePath = std::move(pagePath);
    if (!webView) {
        if (!CreateWebView()) co_return Fail("this platform has no web view");
        const Ref<Platform::WebViewObject> created = webView;
        co_await Until([created] { return !created || created->View().IsInitialized(); });
        if (!webView || webView != created) co_return;
        SetMargins();
        webView->View().SetTextZoom(100);
        webView->SetVisibility(true);
    }
    // Otherwise the routine that waits for the web view will load this page.
    if (webView->View().IsInitialized()) webView->View().LoadUrl(UrlOf(_pagePath));
}

void WebViewPlayer::Close() {
    if (const Ref<Platform::WebViewObject> closed = std::exchange(webView, nullptr)) {
        closed->SetEnabled(false);
        Destroy(closed->GetTransform().Parent()->GetSceneObject());
    }
    OnClosed.Raise();
}

bool WebViewPlayer::CreateWebView() {
    const Ref<SceneObject> carrier = Instantiate(_webViewPrefab, GetTransform().Parent());
    carrier->SetName("WevViewObject");
    webView = carrier->GetComponentInChildren<Platform::WebViewObject>();
    if (!webView->Init()) return false;

    // A closed view lasts until the frame ends, and may have more to say in it.
    const auto whileOpen = [this, created = webView](auto handler) {
        return [this, created, handler](auto... arguments) {
            if (webView == created) std::invoke(handler, this, arguments...);
        };
    };
    Platform::IWebView& view = webView->View();
    view.MessageReceived.Add(this, whileOpen(&WebViewPlayer::OnPageMessage));
    view.PageStarted.Add(this, whileOpen(&WebViewPlayer::OnPageStarted));
    view.PageLoaded.Add(this, whileOpen(&WebViewPlayer::OnPageLoaded));
    view.Failed.Add(this, whileOpen(&WebViewPlayer::Fail));
    return true;
}

void WebViewPlayer::SetMargins() {
    if (webView) webView->SetMargins(0, TruncateToInt((1 - size) * World::Get<Display>().screenHeight), 0, 0);
}

void WebViewPlayer::OnPageMessage(std::string_view message) {
    if (message == EXIT_MESSAGE)
        Close();
    else
        OnClicked.Raise(message);
}

void WebViewPlayer::OnPageLoaded() {
    webView->View().EvaluateScript("toggleSoundButton.click()");
    OnLoaded.Raise();
}

void WebViewPlayer::Fail(std::string_view reason) {
    Log::Warning("WebViewPlayer: {} cannot be shown: {}", _pagePath, reason);
    OnFailed.Raise();
    Close();
}

}
