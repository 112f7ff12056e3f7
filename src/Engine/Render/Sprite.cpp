#include "Engine/Render/Sprite.h"

#include "Engine/Core/World.h"
#include "Engine/Data/Assets.h"

namespace Engine {
namespace {

// A page takes all its memory at once. The first holds what a run and its end show, so that this stays one batch.
constexpr glm::ivec2 FIRST_PAGE_SIZE{2048, 1792};
constexpr glm::ivec2 LATER_PAGE_SIZE{1024, 1024};
constexpr int MIP_LEVELS = 3;
/// One texel of the smallest level: cells are aligned to it and padded by it, so that no level mixes two sprites.
constexpr int GRID = 1 << (MIP_LEVELS - 1);

int PaddedSize(int size) { return (size + 3 * GRID - 1) / GRID * GRID; }

Bitmap WithEdgesExtruded(const Bitmap& bitmap) {
    Bitmap cell(PaddedSize(bitmap.width), PaddedSize(bitmap.height));
    for (int row = 0; row < cell.height; ++row)
        for (int x = 0; x < cell.width; ++x)
            cell.At(x, row) = bitmap.At(Clamp(x - GRID, 0, bitmap.width - 1), Clamp(row - GRID, 0, bitmap.height - 1));
    return cell;
}

/// A texture that is filled from the top, each picture as high up as it fits.
class AtlasPage {
public:
    AtlasPage(int width, int height)
        : texture(std::make_shared<Texture>(width, height, Texture::Sampling{.levels = MIP_LEVELS})),
          _filledTo(static_cast<std::size_t>(width / GRID)) {}

    /// The top left corner of a free cell, if there is one.
    std::optional<glm::ivec2> Reserve(int width, int height) {
        const int columns = width / GRID;
        std::optional<glm::ivec2> best;
        for (int column = 0; column + columns <= std::ssize(_filledTo); ++column) {
            if (column > 0 && _filledTo[column] == _filledTo[column - 1]) continue;
            const int top = std::ranges::max(std::span(_filledTo).subspan(column, columns));
            if (top + height <= texture->Height() && (!best || top < best->y)) best = {column * GRID, top};
        }
        if (best) std::fill_n(_filledTo.begin() + best->x / GRID, columns, best->y + height);
        return best;
    }

    std::shared_ptr<Texture> texture;

private:
    std::vector<int> _filledTo;  // rows, for each column of the grid
};

class SpriteAtlas final : public Object {
public:
    TextureRegion Pack(const Bitmap& bitmap) {
        Bitmap cell = WithEdgesExtruded(bitmap);
        cell.Premultiply();
        for (std::size_t i = 0;; ++i) {
            const glm::ivec2 size = i == 0 ? FIRST_PAGE_SIZE : LATER_PAGE_SIZE;
            if (i == _pages.size()) {
                _pages.emplace_back(std::max(size.x, cell.width), std::max(size.y, cell.height));
                _textures.push_back(_pages.back().texture);
            }
            const std::optional<glm::ivec2> corner = _pages[i].Reserve(cell.width, cell.height);
            if (!corner) continue;
            Texture& texture = *_pages[i].texture;
            texture.SetRegion(*corner, std::move(cell));
            const Vector2 pageSize(texture.Width(), texture.Height());
            const Vector2 bottomLeft(corner->x + GRID, texture.Height() - (corner->y + GRID + bitmap.height));
            return {_pages[i].texture, {bottomLeft / pageSize, Vector2(bitmap.width, bitmap.height) / pageSize}};
        }
    }

    std::span<const std::shared_ptr<Texture>> Pages() const { return _textures; }

    const std::shared_ptr<Sprite> white = Sprite::Create(Bitmap(GRID, GRID, WHITE));

private:
    std::vector<AtlasPage> _pages;
    std::vector<std::shared_ptr<Texture>> _textures;  // of the pages
};

struct Sidecar {
    Vector4 border{};

    void Describe(Fields& field) { field("border", border); }
};

}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_path = path;
    sprite->_size = Bitmap::SizeOf(Assets::ReadFile(path));
    const std::string sidecarPath = std::filesystem::path(path).replace_extension(".json").string();
    if (std::filesystem::exists(Assets::FullPath(sidecarPath))) {
        Sidecar sidecar;
        Assets::ReadInto(sidecar, sidecarPath);
        sprite->_border = sidecar.border;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(Bitmap bitmap) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_size = {bitmap.width, bitmap.height};
    sprite->_unpacked = std::move(bitmap);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->_size = {texture->Width(), texture->Height()};
    sprite->_region.texture = std::move(texture);
    return sprite;
}

const Sprite& Sprite::White() { return *World::Get<SpriteAtlas>().white; }

std::span<const std::shared_ptr<Texture>> Sprite::AtlasPages() { return World::Get<SpriteAtlas>().Pages(); }

const TextureRegion& Sprite::Region() const {
    if (_region.texture) return _region;
    Bitmap bitmap = std::exchange(_unpacked, {});
    if (!_path.empty()) {
        // A picture that turns out to be broken is reported once and stays clear, so that the frame is still drawn.
        Guarded([&] {
            try {
                bitmap = Bitmap::Decode(Assets::ReadFile(_path));
            } catch (const DataError& error) {
                throw DataError(_path + ": " + error.what());
            }
        });
    }
    _region = World::Get<SpriteAtlas>().Pack(bitmap.pixels.empty() ? Bitmap(1, 1) : bitmap);
    return _region;
}

}
