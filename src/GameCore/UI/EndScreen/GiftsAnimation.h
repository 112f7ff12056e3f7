#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

namespace Tolvane2::UI::End {

/// The gift for completing one chunk group: a closed box, or what was in it.
class GiftDisplay final : public Engine::Component {
public:
    using ResourceType = Kestrune::Modules::GameResources::ResourceType;

    Engine::Event<GiftDisplay&> OpenAnimationCompleted;

    ResourceType GetResourceType() const { return _resourceType; }
    int ResourcesAmount() const { return _resourcesAmount; }
    void SetResultGiftData(ResourceType resultResource, int resourcesAmount);

    /// Closes the box, shakes it after the delay in seconds, and opens it.
    void PlayOpenAnimation(float animationDelay);
    void OpenImmediate() { SetOpen(true); }

private:
    void Describe(Engine::Fields& field) override;
    void SetOpen(bool isOpen);
    void BurstOpen();

    Engine::Ref<Engine::Image> _giftIcon;
    Engine::Ref<Engine::RectTransform> _giftResultParent;
    Engine::Ref<Engine::Image> _resultResourceIcon;
    Engine::Ref<Engine::Text> _resultGiftAmountLabel;
    std::shared_ptr<Engine::Sprite> _shieldIcon;
    std::shared_ptr<Engine::Sprite> _starIcon;

    ResourceType _resourceType = ResourceType::Coins;
    int _resourcesAmount = 0;
};

/// The level's gifts, one on each checkpoint of the end screen's progress bar.
class GiftsAnimation final : public Engine::Component {
public:
    Engine::Event<GiftDisplay&> OpenAnimationPlayed;

    void Construct(Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider);
    /// After the bar's own `Initialize`. Only the first call counts.
    void Initialize();

    void OpenDisplaysImmediate(int displaysCount);
    /// An index without a gift is ignored.
    void OpenDisplayAnimated(int displayIndex, float animationDelay);

private:
    void Describe(Engine::Fields& field) override;
    void CreateDisplays();
    void OnGiftOpened(GiftDisplay& gift);

    Engine::Ref<LevelProgress::FullRoadProgress> _roadProgressDisplay;
    Engine::Ref<Engine::Transform> _displaysParent;
    Engine::Ref<GiftDisplay> _giftPrefab;
    Engine::Ref<Audio::SoundData> _openSound;

    bool _initialized = false;
    Engine::Ref<Level::Chunks::ILevelDataProvider> _levelDataProvider;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    std::vector<Engine::Ref<GiftDisplay>> _allGiftDisplays;
};

}
