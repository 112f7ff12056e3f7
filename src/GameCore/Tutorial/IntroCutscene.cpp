/*
 * Plays one timeline and, once its duration has passed, switches off the authored objects, calls
 * the caller's callback and raises `Ended`. The end is timed by the routine, not signalled by the
 * timeline.
 */
#include "GameCore/Tutorial/IntroCutscene.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

void IntroCutscene::Describe(Fields& field) {
    field("_cutscene", _cutscene);
    field("_tire", _tire);
    field("_objectsToDisableOnEnd", _objectsToDisableOnEnd);
    field("_allCameras", _allCameras);
}

void IntroCutscene::Play(Action onEnded) {
    if (std::exchange(_isPlaying, true)) return;
    _cutscene->Play();
    StartRoutine(EndAfterTimeline(std::move(onEnded)));
    Started.Raise(*this);
}

Routine IntroCutscene::EndAfterTimeline(Action onEnded) {
    co_await Seconds(_cutscene->Duration());
    for (const Ref<SceneObject>& object : _objectsToDisableOnEnd) object->SetActive(false);
    // Cleared before the callback and `Ended`, so that either may start the cutscene again.
    _isPlaying = false;
    if (onEnded) onEnded();
    Ended.Raise(*this);
}

void IntroCutscene::SetAllCamerasActive(bool isActive) {
    for (const Ref<VirtualCamera>& camera : _allCameras) camera->SetEnabled(isActive);
}

bool IntroCutscene::OnMessage(std::string_view message, std::string_view argument) {
    if (message != "SetAllCamerasActive") return false;
    // Only the exact text "true" enables the cameras; "True" or an empty argument disables them.
    SetAllCamerasActive(argument == "true");
    return true;
}

}
