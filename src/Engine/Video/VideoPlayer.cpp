/*
 * Builds a decoder on the first drawing update that has an address, and drops it on a new address
 * or on disabling, so the next such update starts the video over. The target texture is made once
 * and shared by successive decoders.
 */
#include "Engine/Video/VideoPlayer.h"

#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Image.h"
#include "Engine/Video/VideoDecoder.h"

namespace Engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& field) {
    field("url", _url);
    field("loop", _isLooping);
    field("size", _size);
}

void VideoPlayer::SetUrl(std::string url) {
    _url = std::move(url);
    _decoder.reset();
}

const std::shared_ptr<Texture>& VideoPlayer::TargetTexture() {
    // The size counts only here: once the texture exists, a changed "size" has no effect on it.
    if (!_target) _target = std::make_shared<Texture>(RoundToInt(_size.x), RoundToInt(_size.y));
    return _target;
}

void VideoPlayer::ClearTarget(Color color) {
    Texture& target = *TargetTexture();
    target.SetRegion({0, 0}, Bitmap(target.Width(), target.Height(), color));
}

void VideoPlayer::OnCreate() {
    if (const Ref<RawImage> surface = GetComponent<RawImage>()) surface->SetTexture(TargetTexture());
}

void VideoPlayer::OnDisable() { _decoder.reset(); }

void VideoPlayer::OnUpdate() {
    if (_url.empty() || !World::Get<Graphics>().IsDrawing()) return;
    if (!_decoder) _decoder = std::make_unique<VideoDecoder>(_url, TargetTexture(), _isLooping);
    _decoder->Update();
}

}
