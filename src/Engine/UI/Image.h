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
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetPreserveAspect(bool preservesAspect) { _preservesAspect = preservesAspect; }

    void Paint(Painter& painter) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<Sprite> _sprite;
    FillMethod _fillMethod = FillMethod::FromLeft;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _preservesAspect = false;
};

/// A whole texture, such as a video's or a repeating pattern.
/// Fields: "texture", "uvOffset", "uvSize", "tileSize" (units per repeat, in place of "uvSize"), and those of
/// `Graphic`.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void Paint(Painter& painter) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<const Texture> _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
    float _tileSize = 0;
};

}
