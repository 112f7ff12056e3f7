/*
 * Keeps a currency label in step with the resources service. OnStart shows the present amount and
 * subscribes to two signals, one for a single resource and one for a set of them. Both lead to
 * ChangeAmount, which either writes the number at once or sets up a count that OnUpdate advances.
 * ShowAmount does the writing in both cases.
 */
#include "GameModules/UI/CoinsUI.h"

#include "Engine/Engine.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Text.h"
#include "GameCore/Utility/StringUtility.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Kestrune::UI {

using namespace Engine;
using namespace Modules::GameResources;

void CoinsUI::Construct(Ref<IGameResourcesService> gameResourcesService, Ref<SignalBus> signalBus) {
    _gameResourcesService = gameResourcesService;
    _signalBus = signalBus;
}

void CoinsUI::Describe(Fields& field) {
    field("_coinsText", _coinsText);
    field("_resourceType", _resourceType);
    field("_useKiloFormat", _useKiloFormat);
    field("_animatedCounter", _animatedCounter);
    field("_delayBeforeAnimate", _delayBeforeAnimate);
    field("_secondsToAnimate", _secondsToAnimate);
    field("_changeAnimation", _changeAnimation);
}

void CoinsUI::OnStart() {
    ShowAmount(_gameResourcesService->GetCount(_resourceType));
    if (_changeAnimation) _changeAnimation->CreateTween();
    _signalBus->Subscribe<ResourceChangeSignal>(this, &CoinsUI::OnResourceChanged);
    _signalBus->Subscribe<AllResourcesChangeSignal>(this, &CoinsUI::OnAllResourcesChanged);
}

void CoinsUI::OnUpdate() {
    if (!_count) return;
    _count->passedTime += Time::DeltaTime();
    if (_count->passedTime < 0) return;

    const bool isOver = _count->passedTime >= _secondsToAnimate;
    // At the end t is exactly 1, so the label lands on the target, and a duration of 0 is never
    // divided by. Counting from 100 to 200 over 2 seconds shows 125 after 0.5.
    const float t = isOver ? 1 : _count->passedTime / _secondsToAnimate;
    ShowAmount(RoundToInt(LerpUnclamped<double>(_count->from, _count->to, t)));
    if (isOver) _count.reset();
}

void CoinsUI::OnResourceChanged(const ResourceChangeSignal& signal) {
    if (signal.ResourceType == _resourceType) ChangeAmount(_gameResourcesService->GetCount(_resourceType));
}

void CoinsUI::OnAllResourcesChanged(const AllResourcesChangeSignal& signal) {
    for (const auto& [type, amount] : signal.ResourcesValues)
        if (type == _resourceType) ChangeAmount(amount);
}

void CoinsUI::ChangeAmount(int amount) {
    if (_changeAnimation) _changeAnimation->PlayFromStart();
    // A running count is dropped first, so it cannot overwrite the new amount.
    _count.reset();
    // The new count starts from the number on show: a change to 300 while 125 is displayed counts
    // up from 125. An inactive label would not be updated, so it is written at once.
    if (_animatedCounter && IsActiveAndEnabled())
        _count = Count{.from = _currentAmount, .to = amount, .passedTime = -_delayBeforeAnimate};
    else
        ShowAmount(amount);
}

void CoinsUI::ShowAmount(int amount) {
    _currentAmount = amount;
    if (_useKiloFormat)
        _coinsText->SetText(Tolvane2::Utilities::StringUtility::ConvertToKiloFormat(amount));
    else
        Tolvane2::Helpers::TMP_TextExtentions::SetText(*_coinsText, amount);
}

}
