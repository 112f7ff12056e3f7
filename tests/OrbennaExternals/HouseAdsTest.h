/*
 * Starts the house ads in a test world whose SDK is marked as initialized and keeps three logs for
 * tests to assert on: rewarded results, opened links and journal events. StartAds has to run
 * first, since it hooks up the link and journal listeners before the ads initialize. The other
 * helpers then ask for ads and touch the screen.
 */
#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Data/Assets.h"
#include "Engine/Input/Input.h"
#include "Orbenna/OrbennaManager.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "Platform/Desktop/Journal.h"
#include "Platform/UrlOpener.h"
#include "Support/WorldTest.h"

namespace Testing {

namespace HouseAds = Kestrune::OrbennaExternals::CrossPromoAds;

/// The shipped house ads behind an SDK that counts as started, with a note of what they send and open.
class HouseAdsTest : public WorldTest {
protected:
    using Ads = HouseAds::CrossPromoAds;

    void StartAds(std::string remoteText = "") {
        OrbennaSpace::OrbennaManager::State().initialized = true;
        // Has to be in place before Initialize, as do both listeners, so that nothing sent during
        // the start is missed.
        OrbennaSpace::OrbennaManager::remoteConfig().CrossPromoAdsData = std::move(remoteText);
        Engine::World::Get<Platform::IUrlOpener>().Opened.Add(
            this, [this](std::string_view url) { _links.emplace_back(url); });
        Engine::World::Get<Platform::Desktop::Journal>().Written.Add(this, [this](const Engine::Json& line) {
            if (const std::string_view event = line["event"].AsText(); event.starts_with("crosspromo"))
                _events.push_back(fmt::format("{} {}", event, line["record"]["context"].AsText()));
        });
        Ads::Initialize();
        Step(2);
    }

    // A reference to the loaded list itself, so a test can change it before StartAds.
    static std::vector<HouseAds::CrossPromoAdsItem>& Items() {
        return Engine::Assets::Load<HouseAds::CrossPromoAdsItemsDatabase>("Data/HouseAds/Items.json")->items;
    }
    static float Volume() { return Engine::World::Get<Engine::Audio>().MasterVolume(); }

    void ShowRewarded() {
        Ads::ShowRewardedAd("test", [this](bool isRewarded) { _results.push_back(isRewarded); });
    }
    void Tap(Engine::Vector2 point) {
        for (const auto phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Ended}) {
            // Each phase gets a step of its own, so press and release fall into different frames.
            Engine::World::Get<Engine::Input>().ReportTouch(0, phase, point);
            Step();
        }
    }

    std::vector<bool> _results;
    std::vector<std::string> _links;
    std::vector<std::string> _events;  // "name context"
};

}
