#include "Platform/WebView/ScriptedWebView.h"

#include <filesystem>
#include <utility>

namespace Platform {

using namespace Engine;

void ScriptedWebView::Update() {
    if (std::exchange(_hasCrashed, false)) return Failed.Raise("the browser has crashed");
    _isInitialized = true;
    if (std::exchange(_isLoading, false)) FinishLoading();
    for (const std::string& message : std::exchange(_messages, {})) MessageReceived.Raise(message);
}

void ScriptedWebView::LoadUrl(std::string_view url) {
    _url = url;
    _isLoading = true;
}

void ScriptedWebView::SendTouch(TouchPhase phase, glm::ivec2) {
    if (phase == TouchPhase::Ended && !_tapMessage.empty()) SendMessage(_tapMessage);
}

void ScriptedWebView::FinishLoading() {
    constexpr std::string_view SCHEME = "file://";
    const std::string address = _url.substr(0, _url.find('?'));
    PageStarted.Raise();
    if (address.starts_with(SCHEME) && std::filesystem::is_regular_file(address.substr(SCHEME.size())))
        PageLoaded.Raise();
    else
        Failed.Raise("there is no such page");
}

std::unique_ptr<IWebView> ScriptedWebViewFactory::Create() {
    auto view = std::make_unique<ScriptedWebView>(_tapMessage);
    _newest = *view;
    return view;
}

}
