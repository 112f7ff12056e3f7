/*
 * Queues pop-ups by type and opens the next when the current one reports that it has closed.
 * Asking twice for the same type queues it twice, so it opens again after it is closed.
 */
#include "GameModules/UI/PopUpService/PopUpService.h"

#include "Engine/Engine.h"

namespace Kestrune::Modules::UI::PopUpService {

using namespace Engine;

void PopUp::Describe(Fields& field) {
    field("popUpType", popUpType);
    field("content", content);
}

void PopUp::OnStart() { _popUpService->Register(this, popUpType); }

void PopUp::Hide() {
    content->SetActive(false);
    _popUpService->PopupClosed();
}

void PopUpService::ShowPopUp(PopUpType type) {
    if (!_popUps[type]) return Log::Error("No {} registered", EnumName(type));
    _popUpQueue.push_back(_popUps[type]);
    ShowNext();
}

void PopUpService::PopupClosed() {
    _currentPopUp = nullptr;
    ShowNext();
}

void PopUpService::ShowNext() {
    // Goes on past entries that were destroyed while they waited, since those test false and would
    // never report a close.
    while (!_currentPopUp && !_popUpQueue.empty()) {
        _currentPopUp = _popUpQueue.front();
        _popUpQueue.pop_front();
        if (_currentPopUp) _currentPopUp->Show();
    }
}

}
