#pragma once

#include <memory>
#include <string>

namespace Engine {

class Texture;

/// Plays one video without its sound into a texture, scaled to the texture's size. Decoding runs on other threads and
/// by the wall clock; nothing here waits for it.
class VideoDecoder {
public:
    /// `url` is "file://" and a path as it stands, unescaped.
    VideoDecoder(const std::string& url, std::shared_ptr<Texture> target, bool isLooping);
    ~VideoDecoder();

    /// Puts the newest frame into the texture; false when there is none since the last call.
    bool Update();
    /// It has ended without looping, or has failed, which is logged.
    bool IsOver() const { return _isOver; }

private:
    struct Pipeline;

    void HandleMessages();

    std::unique_ptr<Pipeline> _pipeline;
    std::shared_ptr<Texture> _target;
    bool _isLooping;
    bool _isOver = false;
};

}
