#pragma once

#include <array>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {
class Tire;
enum class TireInputType;
}

namespace Tolvane2::UI {

/// Three buttons that choose the steering scheme and remember it. Whoever places it constructs and initialises it; the
/// game as shipped has one scheme and does not.
class InputButtonSelection final : public Engine::Component {
public:
    static constexpr std::string_view INPUT_TYPE_KEY = "input_type";

    void Construct(Engine::Ref<Tires::Tire> mainTire) { _mainTire = mainTire; }
    void Initialize();
    /// Applies the remembered scheme, unless it is none that exists.
    void LoadInput();
    void SetTireInput(Tires::TireInputType type);

private:
    void Describe(Engine::Fields& field) override;
    /// By scheme.
    std::array<Engine::Ref<Engine::Button>, 3> AllInputButtons() const {
        return {_oldInputButton, _horizontalInput, _tapZonesInput};
    }

    Engine::Ref<Engine::Button> _oldInputButton;
    Engine::Ref<Engine::Button> _horizontalInput;
    Engine::Ref<Engine::Button> _tapZonesInput;
    Engine::Ref<Tires::Tire> _mainTire;
};

}
