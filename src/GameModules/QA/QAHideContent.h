#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
class Graphic;
}

/// Something that the QA console hides and shows again, for clean screenshots.
class IQAHideableContent {
public:
    virtual void ToggleContent() = 0;

protected:
    ~IQAHideableContent() = default;
};

/// Known to the console from its start until it is destroyed. Each variant works on its own object unless told another.
class QAHideContentBase : public Engine::Component, public IQAHideableContent {
    void OnStart() final;
    void OnDestroy() final;
};

class QAHideCanvasContent final : public QAHideContentBase {
    void Describe(Engine::Fields& field) override;
    void ToggleContent() override;

    Engine::Ref<Engine::Canvas> canvas;
};

class QAHideObjectContent final : public QAHideContentBase {
    void Describe(Engine::Fields& field) override;
    void ToggleContent() override;

    Engine::Ref<Engine::Transform> content;
};

class QAHideGraphicElementContent final : public QAHideContentBase {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void ToggleContent() override;

    Engine::Ref<Engine::Graphic> maskableGraphic;
    float defaultAlpha = 1;
};
