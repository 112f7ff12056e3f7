#pragma once

#include <memory>
#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a video without sound, in real time, for as long as it is enabled and has an address; from the start each
/// time. The picture goes to its target texture, which a `RawImage` on the same object shows. Nothing is decoded in a
/// run that does not draw. Fields: "url", "loop", "size" (the texture's pixels).
class VideoPlayer final : public EngineComponent {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& Url() const { return _url; }
    /// "file://" and a path as it stands.
    void SetUrl(std::string url);

    const std::shared_ptr<Texture>& TargetTexture();
    /// Fills the target texture until the next frame of video.
    void ClearTarget(Color color);

private:
    void Describe(Fields& field) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::string _url;
    bool _isLooping = true;
    Vector2 _size{480, 480};
    std::shared_ptr<Texture> _target;
    std::unique_ptr<VideoDecoder> _decoder;
};

}
