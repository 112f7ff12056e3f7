#pragma once

#include <deque>
#include <map>

#include "Engine/Injection/Installer.h"

enum class PopUpType { PopUp1, PopUp2, PopUp3 };

namespace Kestrune::Modules::UI::PopUpService {

class PopUpService;

/// A full-screen panel that the service opens in its turn. It registers at its first frame.
class PopUp final : public Engine::Component {
public:
    void Construct(Engine::Ref<PopUpService> popUpService) { _popUpService = popUpService; }

    /// At once, whatever the queue holds.
    void Show() { content->SetActive(true); }
    /// Makes way for the next in the queue.
    void Hide();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    PopUpType popUpType = PopUpType::PopUp1;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<PopUpService> _popUpService;
};

/// Opens pop-ups one at a time, in the order in which they were asked for. A destroyed one counts as closed.
class PopUpService final : public Engine::Object {
public:
    void Register(Engine::Ref<PopUp> popUp, PopUpType type) { _popUps[type] = popUp; }
    void ShowPopUp(PopUpType type);
    /// The open pop-up has been closed.
    void PopupClosed();

private:
    void ShowNext();

    std::map<PopUpType, Engine::Ref<PopUp>> _popUps;
    Engine::Ref<PopUp> _currentPopUp;
    std::deque<Engine::Ref<PopUp>> _popUpQueue;
};

class PopUpServiceInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override { container.Bind<PopUpService>(); }
};

}
