#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace OrbennaSpace {

/// Binds the `Button` on its object to an action of the consent window above it.
class GdprButton final : public Engine::Component {
private:
    enum class Command { Accept, Close, OpenURL };

    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnClicked();

    Command _command = Command::Close;
    std::string _key;  // of the link to open
};

}
