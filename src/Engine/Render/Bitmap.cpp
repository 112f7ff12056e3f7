#include "Engine/Render/Bitmap.h"

#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>

#include "Engine/Core/Files.h"
#include "Engine/Data/Json.h"

namespace Engine {
namespace {

constexpr int CHANNELS = 4;

const stbi_uc* DataOf(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

[[noreturn]] void ThrowBroken() { throw DataError("not a readable image"); }

}

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    glm::ivec2 size{};
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) ThrowBroken();
    Bitmap bitmap(size.x, size.y);
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * CHANNELS);
    return bitmap;
}

glm::ivec2 Bitmap::SizeOf(std::string_view bytes) {
    glm::ivec2 size{};
    if (!stbi_info_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) ThrowBroken();
    return size;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (pixels.empty() || !stbi_write_png_to_func(append, &png, width, height, CHANNELS, pixels.data(), 0))
        throw std::runtime_error(file.string() + ": cannot encode the image");
    Files::Replace(std::filesystem::absolute(file), png);
}

void Bitmap::Premultiply() {
    for (Color32& pixel : pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int row = 0; row < half.height; ++row) {
        const int below = std::min(2 * row + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, width - 1);
            const Color32 four[] = {At(2 * x, 2 * row), At(right, 2 * row), At(2 * x, below), At(right, below)};
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                const int sum = four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel;
                half.At(x, row).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}
