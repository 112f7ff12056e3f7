/*
 * Shows the gifts along the road bar, each either closed or open with its contents visible.
 * GiftsAnimation creates one GiftDisplay per bar segment and opens them by index, at once or
 * animated. An animated gift shakes, bursts open and raises its event; GiftsAnimation answers with
 * the sound and passes the gift on to its own listeners. Gifts opened at once raise nothing.
 */
#include "GameCore/UI/EndScreen/GiftsAnimation.h"

#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/UI/LevelProgressUI/FullRoadProgress.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

using namespace Engine;

namespace Tolvane2::UI::End {

void GiftDisplay::SetResultGiftData(ResourceType resultResource, int resourcesAmount) {
    _resourceType = resultResource;
    _resourcesAmount = resourcesAmount;
    // Every resource other than shields gets the star icon.
    _resultResourceIcon->SetSprite(resultResource == ResourceType::Shields ? _shieldIcon : _starIcon);
    Helpers::TMP_TextExtentions::SetText(*_resultGiftAmountLabel, resourcesAmount);
}

void GiftDisplay::PlayOpenAnimation(float animationDelay) {
    // The gift may already stand open from OpenDisplaysImmediate, so it is closed before the
    // shake, which acts on the closed icon.
    SetOpen(false);
    Tweens::Shake(_giftIcon->GetTransform(), Tweens::Channel::Scale, Vector3(0.2f), 1, 15, 90, false)
        .SetDelay(animationDelay)
        .SetEase(Ease::InCubic)
        .OnComplete([this] { BurstOpen(); });
}

void GiftDisplay::Describe(Fields& field) {
    field("_giftIcon", _giftIcon);
    field("_giftResultParent", _giftResultParent);
    field("_resultResourceIcon", _resultResourceIcon);
    field("_resultGiftAmountLabel", _resultGiftAmountLabel);
    field("_shieldIcon", _shieldIcon);
    field("_starIcon", _starIcon);
}

void GiftDisplay::SetOpen(bool isOpen) {
    _giftResultParent->GetSceneObject().SetActive(isOpen);
    _giftIcon->GetSceneObject().SetActive(!isOpen);
}

void GiftDisplay::BurstOpen() {
    // The contents have to be active before the punch on them can be seen. The event follows
    // directly, while the punch is still running.
    OpenImmediate();
    Tweens::Punch(*_giftResultParent, Tweens::Channel::Scale, Vector3(0.3f), 0.8f).SetEase(Ease::OutQuad);
    OpenAnimationCompleted.Raise(*this);
}

void GiftsAnimation::Construct(Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                               Ref<Level::Chunks::ILevelDataProvider> levelDataProvider) {
    _audioPlayer = audioPlayer;
    _levelDataProvider = levelDataProvider;
}

void GiftsAnimation::Initialize() {
    // The end screen calls this on each Show; without the flag, every call would lay another set
    // of gifts over the first.
    if (!std::exchange(_initialized, true)) CreateDisplays();
}

void GiftsAnimation::OpenDisplaysImmediate(int displaysCount) {
    // A count beyond the number of gifts opens them all, and 0 or less opens none.
    for (int i = 0; i < displaysCount && i < std::ssize(_allGiftDisplays); ++i) _allGiftDisplays[i]->OpenImmediate();
}

void GiftsAnimation::OpenDisplayAnimated(int displayIndex, float animationDelay) {
    // std::ssize is signed, so -1 compares as expected and is turned away.
    if (displayIndex >= 0 && displayIndex < std::ssize(_allGiftDisplays))
        _allGiftDisplays[displayIndex]->PlayOpenAnimation(animationDelay);
}

void GiftsAnimation::Describe(Fields& field) {
    field("_roadProgressDisplay", _roadProgressDisplay);
    field("_displaysParent", _displaysParent);
    field("_giftPrefab", _giftPrefab);
    field("_openSound", _openSound);
}

void GiftsAnimation::CreateDisplays() {
    std::size_t groupIndex = 0;
    for (const auto& segment : _roadProgressDisplay->AllProgressDisplaysAsSpan()) {
        // Segments and chunk groups are matched by order alone: segment 0 gets the gift of group
        // 0. There must be at least as many groups as segments. The same index later selects the
        // gift to open.
        const auto& group = _levelDataProvider->CurrentLevelData()->AllChunkGroups().at(groupIndex++);
        const Ref<GiftDisplay> gift =
            Instantiate(_giftPrefab, segment->CheckPointParent()->Position(), Quaternion(), _displaysParent);
        gift->SetResultGiftData(group.GiftResource(), group.GiftResourcesAmount());
        gift->OpenAnimationCompleted.Add(this, &GiftsAnimation::OnGiftOpened);
        _allGiftDisplays.push_back(gift);
    }
}

void GiftsAnimation::OnGiftOpened(GiftDisplay& gift) {
    _audioPlayer->Play2dSound(_openSound);
    OpenAnimationPlayed.Raise(gift);
}

}
