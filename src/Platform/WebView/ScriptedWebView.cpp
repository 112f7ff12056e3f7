/*
 * Imitates a browser without running one. Calls made between frames only record what is wanted,
 * and Update plays it back as events: a crash first and alone, otherwise readiness, then the page
 * load, then the messages.
 */
#include "Platform/WebView/ScriptedWebView.h"

#include <cctype>
#include <filesystem>
#include <utility>

namespace Platform {

using namespace Engine;

namespace {

/// A file address's path as a browser reads it, with %XX turned back into bytes.
std::string UnescapedPath(std::string_view address) {
    const auto digit = [](char character) {
        const auto value = static_cast<unsigned char>(character);
        return std::isxdigit(value) ? (std::isdigit(value) ? value - '0' : std::tolower(value) - 'a' + 10) : -1;
    };
    std::string path;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // In "a%20b" the digits 2 and 0 give 2 * 16 + 0 = 32, a blank. An escape that is cut short
        // or not hexadecimal stays as it is.
        if (address[i] == '%' && i + 2 < address.size() && digit(address[i + 1]) >= 0 && digit(address[i + 2]) >= 0) {
            path += static_cast<char>(digit(address[i + 1]) * 16 + digit(address[i + 2]));
            i += 2;
        } else {
            path += address[i];
        }
    }
    return path;
}

}

void ScriptedWebView::Update() {
    if (std::exchange(_hasCrashed, false)) return Failed.Raise("the browser has crashed");
    _isInitialized = true;
    if (std::exchange(_isLoading, false)) FinishLoading();
    // The list is emptied before the first event, so a message sent by a listener waits for the
    // next Update.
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
    // The query is no part of the file's name, so it is cut off before the file is looked up.
    const std::string address = _url.substr(0, _url.find('?'));
    PageStarted.Raise();
    if (address.starts_with(SCHEME) &&
        std::filesystem::is_regular_file(UnescapedPath(std::string_view(address).substr(SCHEME.size()))))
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
