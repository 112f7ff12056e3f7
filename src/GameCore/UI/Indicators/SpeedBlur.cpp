/*
 * Drives the strength of a full-screen blur from the tire's speed. OnStart finds the tire and
 * prepares the material, which OnUpdate then writes to.
 */
#include "GameCore/UI/Indicators/SpeedBlur.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/Utility/MathUtility.h"

namespace Tolvane2::UI {

using namespace Engine;
using Utilities::MathUtility::RemapClamped;

void SpeedBlur::Describe(Fields& field) {
    field("_speedToStartBlur", _speedToStartBlur);
    field("_maxSpeedToMaxBlur", _maxSpeedToMaxBlur);
    field("_maxBlurStrenght", _maxBlurStrenght);
    field("_blurImage", _blurImage);
}

void SpeedBlur::OnStart() {
    _tire = FindComponent<Tires::TireMovement>(true);
    if (!_blurImage->GetMaterial()) throw std::logic_error("The speed blur's image has no material");
    // The strength changes all the time, so it is written to a copy that belongs to this image and
    // not to the material it was given.
    _blurMaterial = _blurImage->GetMaterial()->Copy();
    _blurImage->SetMaterial(_blurMaterial);
    _blurImage->SetEnabled(true);
}

void SpeedBlur::OnUpdate() {
    if (!_blurMaterial) return;
    const float speed = glm::length(_tire->Velocity());
    // With the defaults, 19 m/s or less gives 0, 24.5 gives 5, and 30 or more gives 10.
    _blurMaterial->SetFloat("_Strength",
                            RemapClamped(speed, _speedToStartBlur, _maxSpeedToMaxBlur, 0, _maxBlurStrenght));
}

}
