#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// The trigger on the last road piece that finishes the tire which enters it.
class FinishPoint final : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> FinishCamera() const { return _finishCamera; }

private:
    void Describe(Engine::Fields& field) override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Audio::SoundData> _soundToPlay;
    Engine::Ref<Engine::VirtualCamera> _finishCamera;
};

}
