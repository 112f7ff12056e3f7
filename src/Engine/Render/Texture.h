#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DeviceCopy.h"

namespace Engine {

/// A picture that triangles can be covered with; (0, 0) is its bottom left. Its pixels have premultiplied alpha, and
/// wait here until it is next drawn. One loaded from a file repeats and is mipmapped.
class Texture {
public:
    struct Sampling {
        bool repeats = false;
        int levels = 1;  // of the mipmap
    };
    /// Pixels that the device has not taken yet.
    struct Patch {
        glm::ivec2 topLeft{};
        Bitmap bitmap;
    };

    /// Clear at first.
    Texture(int width, int height) : Texture(width, height, Sampling()) {}
    Texture(int width, int height, Sampling sampling);
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Sampling GetSampling() const { return _sampling; }

    /// Replaces the whole picture with RGBA bytes, top row first; allocates only the first time. `stride` is the bytes
    /// from row to row, 0 for tight rows. Throws `std::invalid_argument` when there are too few.
    void SetPixels(std::span<const std::uint8_t> rgba, int stride = 0);
    /// Replaces a part. Its place and size are multiples of 2 to the power of (levels - 1).
    void SetRegion(glm::ivec2 topLeft, Bitmap bitmap);

    // For the device.
    std::span<const Patch> PendingPatches() const { return std::span(_patches).first(_pendingCount); }
    void MarkPatchesTaken() const;
    std::shared_ptr<DeviceCopy>& OnDevice() const { return _onDevice; }

private:
    int _width;
    int _height;
    Sampling _sampling;
    mutable std::vector<Patch> _patches;
    mutable std::size_t _pendingCount = 0;
    mutable std::shared_ptr<DeviceCopy> _onDevice;
};

}
