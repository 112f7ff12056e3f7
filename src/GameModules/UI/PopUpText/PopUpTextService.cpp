/*
 * Shows short floating messages from a pool that grows on demand up to `maxPoolSize`. Whether a
 * message's object is active is the only record of its being in use: `Show` activates it, and the
 * end of its sequence, or `OnDisable`, gives it back. Nothing has to be returned to the service by
 * hand.
 */
#include "GameModules/UI/PopUpText/PopUpTextService.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"

namespace Kestrune::Modules::PopUpText {

using namespace Engine;

void PopUpText::Describe(Fields& field) {
    field("_canvasGroup", _canvasGroup);
    field("_messageLabel", _messageLabel);
    field("_rect", _rect);
    field("lifetime", lifetime);
    field("fadeInTime", fadeInTime);
    field("fadeOutTime", fadeOutTime);
    field("endPointOffset", endPointOffset);
    field("easing", easing);
}

void PopUpText::SetSize(Vector2 size) { _rect->SetSizeDelta(size); }

void PopUpText::Show(std::string_view text, Vector3 position) {
    _messageLabel->SetText(text);
    GetTransform().SetPosition(position);
    GetSceneObject().SetActive(true);
    _canvasGroup->SetAlpha(0);
    // With the defaults it fades in until 0.25 seconds, holds until 1.25 and is gone at 1.75. The
    // move is inserted at 0, so it runs beside the other steps for the whole 1.75 seconds.
    Sequence(*this)
        .Append(Tweens::Fade(*_canvasGroup, 1, fadeInTime).SetEase(easing))
        .AppendInterval(lifetime)
        .Append(Tweens::Fade(*_canvasGroup, 0, fadeOutTime))
        .Insert(0, Tweens::Move(GetTransform(), position + endPointOffset, fadeInTime + lifetime + fadeOutTime))
        .OnComplete([this] { GetSceneObject().SetActive(false); });
}

void PopUpText::OnDisable() {
    // A sequence left over would go on fading and moving the message after its next `Show`.
    Tweens::KillAll(*this);
    GetSceneObject().SetActive(false);  // also when only its canvas went away, or it would never be free again
}

void PopUpTextService::Describe(Fields& field) {
    field("messagesParent", messagesParent);
    field("messagePrefab", messagePrefab);
    field("startingPoolSize", startingPoolSize);
    field("maxPoolSize", maxPoolSize);
}

void PopUpTextService::OnStart() {
    while (std::ssize(_pool) < startingPoolSize) CreateMessage();
}

void PopUpTextService::ShowPopUp(std::string_view text, Vector3 position, std::optional<Vector2> size) {
    const Ref<PopUpText> message = GetPopUpText();
    if (!message) return;
    if (size) message->SetSize(*size);
    message->Show(text, position);
}

Ref<PopUpText> PopUpTextService::GetPopUpText() {
    for (const Ref<PopUpText>& message : _pool)
        if (!message->GetSceneObject().IsActiveSelf()) return message;
    // With the defaults, 5 messages are made at the start and 15 more as needed; the next request
    // gets null, which `ShowPopUp` drops.
    return std::ssize(_pool) < maxPoolSize ? CreateMessage() : nullptr;
}

Ref<PopUpText> PopUpTextService::CreateMessage() {
    const Ref<PopUpText> message = _pool.emplace_back(Instantiate(messagePrefab, messagesParent));
    // Were it left active, the pool would take it for one in use, and with no sequence to end it,
    // it would never become free.
    message->GetSceneObject().SetActive(false);
    return message;
}

void PopUpTextInstaller::Describe(Fields& field) { field("popUpTextService", popUpTextService); }

}
