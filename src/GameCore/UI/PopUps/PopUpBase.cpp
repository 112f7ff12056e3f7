/*
 * Animates a pooled pop-up from a start point to an offset end point. Show stores the run's
 * parameters and wakes the object, each frame then advances the time and applies the three curves,
 * and the end of the run switches the object off and announces its release. The derived kinds add
 * only their content.
 */
#include "GameCore/UI/PopUps/PopUpBase.h"

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Tolvane2::UI::PopUp {

using namespace Engine;

void PopUpBase::Describe(Fields& field) {
    field("_rectTransform", _rectTransform);
    field("_canvasGroup", _canvasGroup);
    field("_targetOffset", _targetOffset);
    field("_animationTime", _animationTime);
    field("_positionCurve", _positionCurve);
    field("_alphaCurve", _alphaCurve);
    field("_scaleCurve", _scaleCurve);
}

void PopUpBase::Show(Vector2 position, float scale, float timeScale) {
    _startPosition = position;
    _endPosition = position + _targetOffset;
    _targetScale = scale;
    _timeScale = timeScale;
    _passedTime = 0;
    GetSceneObject().SetActive(true);
    // Applies the first pose at once, so a reused pop-up doesn't appear where its last run ended.
    UpdateAnimation(0);
}

void PopUpBase::OnUpdate() { UpdateAnimation(Time::DeltaTime()); }

void PopUpBase::UpdateAnimation(float deltaTime) {
    _passedTime += _timeScale * deltaTime;
    // With a time scale of 2 and a life of 1 second, a 0.25 second frame advances t by 0.5. The
    // clamp keeps a long last frame from running past the curves' end.
    const float t = Clamp01(_passedTime / _animationTime);
    _rectTransform->SetAnchoredPosition(Lerp(_startPosition, _endPosition, _positionCurve.Evaluate(t)));
    _canvasGroup->SetAlpha(_alphaCurve.Evaluate(t));
    _rectTransform->SetLocalScale(Vector3(_scaleCurve.Evaluate(t) * _targetScale));
    if (_passedTime >= _animationTime) Release();
}

void PopUpBase::Release() {
    GetSceneObject().SetActive(false);
    // Raised after the object is switched off, so a listener that shows it again isn't undone.
    Released.Invoke(*this);
}

void SimpleTextPopUp::Describe(Fields& field) {
    PopUpBase::Describe(field);
    field("_text", _text);
}

void SimpleTextPopUp::SetText(std::string_view text) { _text->SetText(text); }

void IconTextPopUp::Describe(Fields& field) {
    PopUpBase::Describe(field);
    field("_icon", _icon);
    field("_text", _text);
}

void IconTextPopUp::SetIconAndText(const std::shared_ptr<Sprite>& icon, std::string_view text) {
    _icon->SetSprite(icon);
    _text->SetText(text);
}

}
