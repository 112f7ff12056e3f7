/*
 * A level change of the life, mass or income property starts one shared celebration, which differs
 * only in its particles and colour. The sound, animation, particles and camera shake are started
 * at once, while the flash runs on as a routine that tints the material's emission over several
 * frames and then restores it.
 */
#include "GameCore/Tire/Visual/TireUpgradeVisual.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Material.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/Utility/MaterialUtility.h"

using namespace Engine;
using Tolvane2::Helpers::MaterialUtility::EMISSION;

namespace Tolvane2::Tires {

void TireUpgradeVisual::Construct(Ref<Audio::IGlobalAudioPlayer> audioPlayer, Ref<Tire> tire,
                                  Ref<CameraStuff::ICameraController> cameraController) {
    _audioPlayer = audioPlayer;
    _tire = tire;
    _cameraController = cameraController;
}

void TireUpgradeVisual::Describe(Fields& field) {
    field("_upgradeSound", _upgradeSound);
    field("_lifeUpgradeParticles", _lifeUpgradeParticles);
    field("_massUpgradeParticles", _massUpgradeParticles);
    field("_incomeUpgradeParticles", _incomeUpgradeParticles);
    field("_animationTime", _animationTime);
    field("_fromTimeSizeMultiplier", _fromTimeSizeMultiplier);
    field("_upgradeShake", _upgradeShake);
    field("_colorAnimationTime", _colorAnimationTime);
    field("_colorAnimationCurve", _colorAnimationCurve);
    field("_lifeUpgradeColor", _lifeUpgradeColor);
    field("_massUpgradeColor", _massUpgradeColor);
    field("_incomeUpgradeColor", _incomeUpgradeColor);
}

void TireUpgradeVisual::OnStart() {
    // Kept once, before any flash has tinted the material, so that the colour to return to is
    // never a half-faded one.
    _defaultEmission = _tire->Visual()->MainMaterial().GetColor(EMISSION);
    _tire->LifeProperty()->LevelChanged.Add(this, [this] { Celebrate(*_lifeUpgradeParticles, _lifeUpgradeColor); });
    _tire->MassProperty()->LevelChanged.Add(this, [this] { Celebrate(*_massUpgradeParticles, _massUpgradeColor); });
    _tire->IncomeProperty()->LevelChanged.Add(this,
                                              [this] { Celebrate(*_incomeUpgradeParticles, _incomeUpgradeColor); });
}

void TireUpgradeVisual::Celebrate(ParticleSystem& particles, Color color) {
    // The unrotated rotation leaves out the tire's roll, so the effect does not start at a random
    // tilt.
    GetTransform().SetPositionAndRotation(_tire->Position(), _tire->UnrotatedRotation());
    _audioPlayer->Play2dSound(_upgradeSound);
    _tire->Visual()->PlayUpgradeAnimation();
    particles.Play();
    _cameraController->Shake().StartShake(_upgradeShake);
    // Two flashes at once would both write the emission, and the older one would reset it in the
    // middle of the newer one.
    StopAllRoutines();
    StartRoutine(Flash(color));
}

Routine TireUpgradeVisual::Flash(Color color) {
    for (float elapsed = 0; elapsed < _colorAnimationTime; elapsed += Time::DeltaTime()) {
        // With the default curve and a time of 1 second, the strength is 0 at the start and
        // reaches 1 at 0.5 seconds, when the upgrade colour shows in full. A time of 0 skips the
        // loop, so there is no division by zero.
        const float strength = _colorAnimationCurve.Evaluate(elapsed / _colorAnimationTime);
        _tire->Visual()->MainMaterial().SetColor(EMISSION, Lerp(_defaultEmission, color, strength));
        co_await NextFrame();
    }
    // The last pass of the loop usually falls short of the curve's end, so this removes the tint
    // that is left.
    _tire->Visual()->MainMaterial().SetColor(EMISSION, _defaultEmission);
}

}
