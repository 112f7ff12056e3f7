#pragma once

#include "Engine/Scene/Component.h"
#include "OrbennaExternals/CrossPromo/CrossPromoManager.h"

namespace Engine {
class Button;
class Text;
class VideoPlayer;
}

namespace Kestrune::OrbennaExternals::CrossPromo {

/// A small video tile of the promoted game, for one of the game's own screens. A tap opens the window past its gates.
class CrossPromoWindowed final : public Engine::Component {
public:
    static int OrbennaLevel() { return CrossPromoManager::OrbennaLevel(); }

    /// Activates its object, if a game is being promoted.
    void Show();
    void Hide() { GetSceneObject().SetActive(false); }
    /// Shows the current game, or nothing when there is none.
    void Refresh();
    void SetTitle();
    void SetVideo();
    void ShowContent() { content->SetActive(true); }
    void HideContent() { content->SetActive(false); }

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override { HideContent(); }
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine UpdateCrossPromo();
    void OnPlayNowButtonClicked();

    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::Text> videoTitle;
    Engine::Ref<Engine::Button> videoButton;
    Engine::Ref<Engine::Button> playButton;
    CrossPromoItem crossPromoItem;
};

}
