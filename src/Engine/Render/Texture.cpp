/*
 * Holds a texture's size, its sampling and the pixels that still wait for the device. Writers
 * queue patches, the device reads the pending ones, and `MarkPatchesTaken` ends their wait.
 * `_pendingCount` says how many patches at the front are pending; any beyond it are storage kept
 * for reuse.
 */
#include "Engine/Render/Texture.h"

#include <bit>
#include <cstring>

#include "Engine/Data/Assets.h"

namespace Engine {

Texture::Texture(int width, int height, Sampling sampling)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _sampling(sampling) {
    // A side of 256 allows 9 levels, from 256 down to 1. `Load` asks for the largest int and
    // relies on this clamp.
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(_width, _height))));
    _sampling.levels = Clamp(_sampling.levels, 1, possibleLevels);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    Bitmap bitmap = Bitmap::Decode(Assets::ReadFile(path));
    bitmap.Premultiply();
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height,
                                             Sampling{.repeats = true, .levels = std::numeric_limits<int>::max()});
    texture->SetRegion({0, 0}, std::move(bitmap));
    return texture;
}

void Texture::SetPixels(std::span<const std::uint8_t> rgba, int stride) {
    const std::size_t rowSize = _width * sizeof(Color32);
    const std::size_t step = std::max(rowSize, static_cast<std::size_t>(std::max(stride, 0)));
    // The last row needs no padding: 3 rows of 400 bytes at a stride of 512 take 2 * 512 + 400 =
    // 1424 bytes.
    if (rgba.size() < step * (_height - 1) + rowSize) throw std::invalid_argument("Too few pixels for the texture");
    _patches.resize(1);
    _pendingCount = 1;
    Patch& whole = _patches.front();
    if (whole.bitmap.width != _width || whole.bitmap.height != _height) whole = {.bitmap = Bitmap(_width, _height)};
    for (int row = 0; row < _height; ++row) std::memcpy(&whole.bitmap.At(0, row), &rgba[step * row], rowSize);
}

void Texture::SetRegion(glm::ivec2 topLeft, Bitmap bitmap) {
    if (topLeft.x < 0 || topLeft.y < 0 || bitmap.width > _width - topLeft.x || bitmap.height > _height - topLeft.y)
        throw std::invalid_argument("The region lies outside the texture");
    // A patch of full size covers all that was queued before it.
    if (bitmap.width == _width && bitmap.height == _height) _pendingCount = 0;
    // Drops patches that were taken but kept, so that the new one directly follows the pending
    // ones.
    _patches.resize(_pendingCount++);
    _patches.push_back({topLeft, std::move(bitmap)});
}

void Texture::MarkPatchesTaken() const {
    _pendingCount = 0;
    // Only textures without a mipmap are refilled frame after frame, and keep their storage for that.
    if (_sampling.levels > 1) _patches.clear();
}

}
