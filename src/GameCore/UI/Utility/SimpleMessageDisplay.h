#pragma once

#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI::Utility {

/// A message that flashes up and hides itself; its displayer's timing says how long it stays. Its owner initialises it.
class SimpleMessageDisplay final : public Engine::Component {
public:
    void Initialize();
    void Show() { _displayer->Show(); }
    void Hide() { _displayer->Hide(); }
    void HideImmediate() { _displayer->HideImmediate(); }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Displayer::BaseDisplayer> _displayer;
};

}
