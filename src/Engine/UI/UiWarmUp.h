#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class SceneObject;
class Sprite;

/// Makes ahead the pictures that would otherwise be made in the frame that first draws them: the sprites of the images
/// at and below its "roots", shown or not, its other "sprites" (those of particles, or of copies that code makes), the
/// plain white one, and the distance fields of the font's "letters" (ASCII; by default all the printable ones). A
/// sprite takes up to a few milliseconds to decode and a letter one or two, so a screen with twenty new ones stalled
/// the frame that opened it. It makes one picture in each frame while frames are drawn, before they are drawn, and then
/// switches itself off.
///
/// All the sprites of its roots go into the atlas: name only what a run shows, or they fill its first page.
class UiWarmUp final : public EngineComponent {
public:
    /// Whether pictures are still to be made.
    bool IsWarmingUp() const;

private:
    void Describe(Fields& field) override;
    void OnStart() override;
    void OnLateUpdate() override;
    /// Makes the next picture that is still to be made, if there is one.
    void MakeNext();

    std::vector<Ref<SceneObject>> _roots;
    std::vector<std::shared_ptr<Sprite>> _otherSprites;
    std::string _letters;
    std::vector<std::shared_ptr<const Sprite>> _sprites;
    std::size_t _nextSprite = 0;
    std::size_t _nextLetter = 0;
};

}
