#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tutorial {

/// One timeline, and the clearing of its set afterwards.
class IntroCutscene final : public Engine::Component {
public:
    Engine::Event<IntroCutscene&> Started;
    Engine::Event<IntroCutscene&> Ended;

    bool IsPlaying() const { return _isPlaying; }
    /// The tire's double, whom the timeline moves.
    Engine::Ref<Engine::Transform> Tire() const { return _tire; }

    /// Ignored while it plays. `onEnded` is called before `Ended` is raised.
    void Play(Engine::Action onEnded);
    /// Also a timeline signal of this name, with the argument "true" or "false".
    void SetAllCamerasActive(bool isActive);

    bool OnMessage(std::string_view message, std::string_view argument) override;

private:
    void Describe(Engine::Fields& field) override;
    Engine::Routine EndAfterTimeline(Engine::Action onEnded);

    Engine::Ref<Engine::TimelinePlayer> _cutscene;
    Engine::Ref<Engine::Transform> _tire;
    std::vector<Engine::Ref<Engine::SceneObject>> _objectsToDisableOnEnd;
    std::vector<Engine::Ref<Engine::VirtualCamera>> _allCameras;
    bool _isPlaying = false;
};

}
