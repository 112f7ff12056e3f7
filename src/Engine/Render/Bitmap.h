#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "Engine/Render/Color32.h"

namespace Engine {

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = CLEAR);

    /// The content of a PNG or JPEG file. Throws `DataError`.
    static Bitmap Decode(std::string_view bytes);
    /// Reads only the file's header.
    static glm::ivec2 SizeOf(std::string_view bytes);
    /// Makes the folder if need be.
    void SavePng(const std::filesystem::path& file) const;

    Color32& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Color32 At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
    /// Multiplies each pixel's colour by its alpha, so that filtering leaves no fringes.
    void Premultiply();
    /// Half as wide and high: the next level of a mipmap.
    Bitmap Halved() const;
};

}
