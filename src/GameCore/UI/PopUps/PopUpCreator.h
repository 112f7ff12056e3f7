/*
 * Separates the interface that game code asks for pop-ups from the component that owns them. The
 * interface takes world or pixel positions, so its callers need no knowledge of the canvas, while
 * the component also accepts canvas positions directly. Construct has to supply the canvas before
 * the first world or pixel request, since both conversions go through it.
 */
#pragma once

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/ChainPool.h"
#include "GameCore/UI/PopUps/PopUpBase.h"

namespace Tolvane2::UI::PopUp {

/// Floats a text, or an icon with a text, up from a point. A request never fails: it takes over the oldest pop-up.
class IPopUpCreator {
public:
    using Icon = std::shared_ptr<Engine::Sprite>;

    virtual void ShowTextPopUpFromWorld(Engine::Vector3 worldPosition, std::string_view text, float scale,
                                        float timeScale) = 0;
    // The position is a Vector3, but its z plays no part in the conversion.
    virtual void ShowTextPopUpFromPixelSpace(Engine::Vector3 pixelPosition, std::string_view text, float scale,
                                             float timeScale) = 0;
    virtual void ShowIconTextPopUpFromWorld(Engine::Vector3 worldPosition, const Icon& icon, std::string_view text,
                                            float scale, float timeScale) = 0;
    virtual void ShowIconTextPopUpFromPixelSpace(Engine::Vector3 pixelPosition, const Icon& icon, std::string_view text,
                                                 float scale, float timeScale) = 0;

protected:
    // Protected and not virtual: a pop-up creator can't be deleted through this interface, whose
    // users don't own it.
    ~IPopUpCreator() = default;
};

/// Keeps a ring of each kind of pop-up as its children, which it makes when it starts.
class PopUpCreator final : public Engine::Component, public IPopUpCreator {
public:
    // Only stores the canvas. The rings don't depend on it, as they are made from the prefabs in
    // OnStart.
    void Construct(Engine::Ref<MainCanvas> mainCanvas) { _mainCanvas = mainCanvas; }

    // At a position on the main canvas.
    void ShowTextPopUp(Engine::Vector2 position, std::string_view text, float scale, float timeScale);
    // Both kinds share the count but not the items, so a burst of texts never takes over an icon
    // pop-up.
    void ShowIconTextPopUp(Engine::Vector2 position, const Icon& icon, std::string_view text, float scale,
                           float timeScale);

    void ShowTextPopUpFromWorld(Engine::Vector3 worldPosition, std::string_view text, float scale,
                                float timeScale) override;
    void ShowTextPopUpFromPixelSpace(Engine::Vector3 pixelPosition, std::string_view text, float scale,
                                     float timeScale) override;
    void ShowIconTextPopUpFromWorld(Engine::Vector3 worldPosition, const Icon& icon, std::string_view text, float scale,
                                    float timeScale) override;
    void ShowIconTextPopUpFromPixelSpace(Engine::Vector3 pixelPosition, const Icon& icon, std::string_view text,
                                         float scale, float timeScale) override;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    // Defined in the source file, which holds its only uses, one for each kind.
    template <class T>
    Pool::ChainPool<T> MakeRing(Engine::Ref<T> prefab);

    // Read when the rings are made, so a later change has no effect on them.
    int _popUpsCount = 16;  // of each kind
    Engine::Ref<SimpleTextPopUp> _textPopUpPrefab;
    Engine::Ref<IconTextPopUp> _iconTextPopUpPrefab;

    Pool::ChainPool<SimpleTextPopUp> _textPopUpsPool;
    Pool::ChainPool<IconTextPopUp> _iconTextPopUpsPool;
    Engine::Ref<MainCanvas> _mainCanvas;
};

}
