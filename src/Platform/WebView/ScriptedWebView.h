#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Platform/WebView/WebView.h"

namespace Platform {

/// A web view without a browser, for headless runs. It is ready after one frame, loads a page in the next if the page's
/// file exists, and says what it is told to say.
class ScriptedWebView final : public Engine::Object, public IWebView {
public:
    /// What every page answers to a tap; empty for nothing.
    explicit ScriptedWebView(std::string tapMessage) : _tapMessage(std::move(tapMessage)) {}

    // Each takes effect in the next frame.
    void SendMessage(std::string message) { _messages.push_back(std::move(message)); }
    void Crash() { _hasCrashed = true; }

    const std::string& Url() const { return _url; }
    const std::vector<std::string>& Scripts() const { return _scripts; }
    glm::ivec2 Size() const { return _size; }

    void Update() override;
    bool IsInitialized() const override { return _isInitialized; }
    std::shared_ptr<Engine::Texture> Picture() const override { return nullptr; }
    void Resize(glm::ivec2 pixels) override { _size = pixels; }
    void SetTextZoom(int) override {}
    void LoadUrl(std::string_view url) override;
    void EvaluateScript(std::string_view script) override { _scripts.emplace_back(script); }
    void SendTouch(Engine::TouchPhase phase, glm::ivec2 position) override;

private:
    void FinishLoading();

    std::string _tapMessage;
    std::string _url;
    std::vector<std::string> _scripts;
    std::vector<std::string> _messages;
    glm::ivec2 _size{};
    bool _isInitialized = false;
    bool _isLoading = false;
    bool _hasCrashed = false;
};

class ScriptedWebViewFactory final : public Engine::Object, public IWebViewFactory {
public:
    /// By default a tap anywhere on a page is a tap on its close button.
    explicit ScriptedWebViewFactory(std::string tapMessage = "form?msg=exit") : _tapMessage(std::move(tapMessage)) {}

    std::unique_ptr<IWebView> Create() override;
    /// The view made last; null once it has been closed.
    Engine::Ref<ScriptedWebView> Newest() const { return _newest; }

private:
    std::string _tapMessage;
    Engine::Ref<ScriptedWebView> _newest;
};

}
