#pragma once

#include "Engine/UI/Graphic.h"

namespace Engine {

class Sprite;
class Texture;

/// Where a partly filled image begins. The radial ones begin at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle. A sprite with a border is drawn as a nine-slice, and keeps its rounded
/// end when it is partly filled.
/// Fields: "sprite", "preserveAspect", "borderScale", "fill" (a `FillMethod`), "fillAmount", and those of `Graphic`.
class Image final : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    void Paint(Painter& painter) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<Sprite> _sprite;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preservesAspect = false;
};

/// A whole texture, such as a video's or a web page's. Fields: "texture", and those of `Graphic`.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

    void Paint(Painter& painter) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<const Texture> _texture;
};

}
