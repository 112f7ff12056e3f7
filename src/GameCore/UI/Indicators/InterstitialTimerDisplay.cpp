/*
 * Prepares and hides its displayer, then hands itself to the ads service, and shows the time left
 * as a number and a filled share.
 */
#include "GameCore/UI/Indicators/InterstitialTimerDisplay.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"

namespace Tolvane2::UI {

using namespace Engine;

void InterstitialTimerDisplay::Describe(Fields& field) {
    field("_textLabel", _textLabel);
    field("_format", _format);
    field("_imageToFill", _imageToFill);
    field("_displayer", _displayer);
}

void InterstitialTimerDisplay::OnStart() {
    Initialize();
    HideImmediate();
    _gameAds->SetInterstitialTimerDisplay(this);
}

void InterstitialTimerDisplay::SetTimeLeft(float timeLeft, float totalTime) {
    _imageToFill->SetFillAmount(timeLeft / totalTime);
    // Rounded up, so 0.2 seconds still reads 1, and a time below zero reads 0.
    _textLabel->Format(fmt::runtime(_format), std::max(CeilToInt(timeLeft), 0));
}

}
