#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

#include "Engine/Core/Ref.h"
#include "Platform/Desktop/WebView/WebViewProtocol.h"
#include "Platform/WebView/WebView.h"

namespace Platform::Desktop {

/// The game's side of one web-view helper process, which lives exactly as long as this object. A helper that cannot be
/// started, dies, or takes too long over its start or a page makes the view fail.
class WebViewHost final : public Engine::Object, public IWebView {
public:
    explicit WebViewHost(const std::filesystem::path& helperProgram);
    ~WebViewHost() override;

    /// 0 when it could not be started.
    pid_t HelperProcess() const { return _helper; }

    void Update() override;
    bool IsInitialized() const override { return _isInitialized; }
    std::shared_ptr<Engine::Texture> Picture() const override { return _picture; }
    void Resize(glm::ivec2 pixels) override;
    void SetTextZoom(int percent) override;
    void LoadUrl(std::string_view url) override;
    void EvaluateScript(std::string_view script) override;
    void SendTouch(Engine::TouchPhase phase, glm::ivec2 position) override;

private:
    /// Throws `std::system_error`.
    void StartHelper(const std::filesystem::path& program);
    void React(const WebViewProtocol::Packet& packet);
    void TakeFrame(WebViewProtocol::Pair size);
    void Send(WebViewProtocol::Kind kind, std::string_view text = {});

    pid_t _helper = 0;
    int _socket = -1;
    const std::uint8_t* _pixels = nullptr;
    std::shared_ptr<Engine::Texture> _picture;
    std::optional<float> _patience;  // real seconds left while the helper starts or loads
    std::string _fault;              // why the helper is of no more use
    bool _isInitialized = false;
    bool _hasFailed = false;
};

class WebViewHostFactory final : public Engine::Object, public IWebViewFactory {
public:
    /// By default the helper is beside the running program.
    explicit WebViewHostFactory(std::filesystem::path helperProgram = {});

    std::unique_ptr<IWebView> Create() override;
    /// The view made last; null once it has been closed.
    Engine::Ref<WebViewHost> Newest() const { return _newest; }

private:
    std::filesystem::path _helperProgram;
    Engine::Ref<WebViewHost> _newest;
};

}
