/*
 * Turns requests for pop-ups into items taken from two rings, one for each kind. World and pixel
 * positions are first converted by the main canvas, and then all requests meet in the two methods
 * that take canvas positions. The rings are filled in OnStart, so requests have to come after it.
 */
#include "GameCore/UI/PopUps/PopUpCreator.h"

#include "Engine/Engine.h"
#include "GameCore/UI/MainCanvas.h"

namespace Tolvane2::UI::PopUp {

using namespace Engine;

void PopUpCreator::Describe(Fields& field) {
    field("_popUpsCount", _popUpsCount);
    field("_textPopUpPrefab", _textPopUpPrefab);
    field("_iconTextPopUpPrefab", _iconTextPopUpPrefab);
}

template <class T>
Pool::ChainPool<T> PopUpCreator::MakeRing(Ref<T> prefab) {
    // New items are made from the prefab with this object's transform as their parent.
    Pool::MonoIInitializableFactory<T> factory(prefab, GetTransform());
    Pool::ChainPool<T> ring(_popUpsCount);
    ring.Initialize(factory);
    return ring;
}

void PopUpCreator::OnStart() {
    _textPopUpsPool = MakeRing(_textPopUpPrefab);
    _iconTextPopUpsPool = MakeRing(_iconTextPopUpPrefab);
}

void PopUpCreator::ShowTextPopUp(Vector2 position, std::string_view text, float scale, float timeScale) {
    // With 16 items in the ring, the seventeenth request takes over the first pop-up, even if that
    // one is still moving. Show restarts it fully.
    SimpleTextPopUp& popUp = _textPopUpsPool.GetItem();
    popUp.Show(position, scale, timeScale);
    // The content is set in the same call as the start, so no frame falls between them with the
    // previous text.
    popUp.SetText(text);
}

void PopUpCreator::ShowIconTextPopUp(Vector2 position, const Icon& icon, std::string_view text, float scale,
                                     float timeScale) {
    IconTextPopUp& popUp = _iconTextPopUpsPool.GetItem();
    popUp.Show(position, scale, timeScale);
    popUp.SetIconAndText(icon, text);
}

void PopUpCreator::ShowTextPopUpFromWorld(Vector3 worldPosition, std::string_view text, float scale, float timeScale) {
    ShowTextPopUp(_mainCanvas->ConvertWorldPositionToCanvas(worldPosition), text, scale, timeScale);
}

void PopUpCreator::ShowTextPopUpFromPixelSpace(Vector3 pixelPosition, std::string_view text, float scale,
                                               float timeScale) {
    // Only x and y of the pixel position are used; z is dropped.
    ShowTextPopUp(_mainCanvas->ConvertScreenPositionToCanvas(Vector2(pixelPosition)), text, scale, timeScale);
}

void PopUpCreator::ShowIconTextPopUpFromWorld(Vector3 worldPosition, const Icon& icon, std::string_view text,
                                              float scale, float timeScale) {
    ShowIconTextPopUp(_mainCanvas->ConvertWorldPositionToCanvas(worldPosition), icon, text, scale, timeScale);
}

void PopUpCreator::ShowIconTextPopUpFromPixelSpace(Vector3 pixelPosition, const Icon& icon, std::string_view text,
                                                   float scale, float timeScale) {
    ShowIconTextPopUp(_mainCanvas->ConvertScreenPositionToCanvas(Vector2(pixelPosition)), icon, text, scale, timeScale);
}

}
