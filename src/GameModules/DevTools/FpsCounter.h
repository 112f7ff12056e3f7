#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Kestrune::DeveloperUtilities {

/// Frame-rate statistics over the last frames. Frames not yet seen count as 0.
class FpsCounter final : public Engine::Component {
public:
    int AverageFPS() const { return _average; }
    int HighestPFS() const { return _highest; }
    int LowersFPS() const { return _lowest; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    int _frameRange = 60;
    std::vector<int> _fpsBuffer;
    std::size_t _fpsBufferIndex = 0;
    int _average = 0;
    int _highest = 0;
    int _lowest = 0;
};

/// Shows the counter of its object in three labels, coloured by how good each number is.
class FpsDisplay final : public Engine::Component {
    struct FPSColor {
        Engine::Color Color;
        int MinFPS = 0;

        void Describe(Engine::Fields& field);
    };

    void Describe(Engine::Fields& field) override;
    void OnCreate() override { _fpsCounter = GetComponent<FpsCounter>(); }
    void OnUpdate() override;
    void Display(Engine::Text& label, int fps) const;

    Engine::Ref<Engine::Text> _averageLabel;
    Engine::Ref<Engine::Text> _highestLabel;
    Engine::Ref<Engine::Text> _lowestLabel;
    std::vector<FPSColor> _fpsColors;  // the first that a number reaches is taken
    Engine::Ref<FpsCounter> _fpsCounter;
};

/// Turns the counter on and off after enough taps on an invisible square in the screen's top right corner.
class FpsCounterActivator final : public Engine::Component {
public:
    /// A start-up hook.
    static void Initialize();

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Ref<Engine::SceneObject> fpsCounter;
    int clicksNeeded = 10;
    float buttonSize = 64;  // on a screen 1920 high
    int _clicks = 0;
};

class VersionDisplay final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::Text> _versionLabel;
};

}
