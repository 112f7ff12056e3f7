/*
 * Spreads the making of pictures over frames. `OnStart` collects the sprites that are not yet
 * packed, and each `OnLateUpdate` while drawing makes one picture: the white sprite, then the
 * collected ones, then the letters. Two cursors remember how far the lists are done, and once
 * nothing is left the component disables itself.
 */
#include "Engine/UI/UiWarmUp.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"

namespace Engine {
namespace {

std::string PrintableAscii() {
    std::string letters;
    for (char letter = ' '; letter <= '~'; ++letter) letters += letter;
    return letters;
}

}

void UiWarmUp::Describe(Fields& field) {
    field("roots", _roots);
    field("sprites", _otherSprites);
    field("letters", _letters);
}

void UiWarmUp::OnStart() {
    if (_letters.empty()) _letters = PrintableAscii();
    for (const Ref<SceneObject>& root : _roots) {
        if (!root) continue;
        // The same sprite may be collected more than once; `MakeNext` skips it when it is already
        // packed.
        for (const Ref<Image>& image : root->GetComponentsInChildren<Image>(true))
            if (image->GetSprite() && !image->GetSprite()->IsPacked()) _sprites.push_back(image->GetSprite());
    }
    for (const std::shared_ptr<Sprite>& sprite : _otherSprites)
        if (sprite && !sprite->IsPacked()) _sprites.push_back(sprite);
    // The largest take several milliseconds each: first, they are made in the frames right after the load.
    std::ranges::stable_sort(_sprites, std::greater(), [](const std::shared_ptr<const Sprite>& sprite) {
        // By area: 256 by 256 comes before 512 by 64.
        return sprite->Size().x * sprite->Size().y;
    });
}

void UiWarmUp::OnLateUpdate() {
    if (!World::Get<Graphics>().IsDrawing()) return;
    MakeNext();
    if (!IsWarmingUp()) {
        _sprites.clear();
        SetEnabled(false);
    }
}

// Starts at the cursors, which is required for the sprites: `MakeNext` leaves null pointers behind
// `_nextSprite`.
bool UiWarmUp::IsWarmingUp() const {
    if (!Sprite::White().IsPacked()) return true;
    for (std::size_t i = _nextSprite; i < _sprites.size(); ++i)
        if (!_sprites[i]->IsPacked()) return true;
    for (std::size_t i = _nextLetter; i < _letters.size(); ++i)
        if (const Glyph* glyph = World::Get<Font>().Find(static_cast<unsigned char>(_letters[i]));
            glyph && !glyph->HasPicture())
            return true;
    return false;
}

void UiWarmUp::MakeNext() {
    if (!Sprite::White().IsPacked()) {
        // Called for its effect; the region itself is not needed.
        Sprite::White().Region();
        return;
    }
    while (_nextSprite < _sprites.size()) {
        // Gives up the list's share of the sprite, while the local one keeps it alive until it is
        // made.
        const std::shared_ptr<const Sprite> sprite = std::exchange(_sprites[_nextSprite++], nullptr);
        // Something else may have drawn it since the start. Skipping it doesn't use up the frame.
        if (sprite->IsPacked()) continue;
        sprite->Region();
        return;
    }
    while (_nextLetter < _letters.size()) {
        // `char` may be signed, so the cast keeps codes from turning negative.
        const Glyph* glyph = World::Get<Font>().Find(static_cast<unsigned char>(_letters[_nextLetter++]));
        if (!glyph || glyph->HasPicture()) continue;
        if (const std::shared_ptr<Sprite>& sprite = glyph->GetPicture().sprite) sprite->Region();
        return;
    }
}

}
