#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace OrbennaSpace {

enum class TextTransformation { AsIs, ToLower, ToUpper };

/// Fills the `Text` on its object with a localized text, once, when it starts. Without such a key the authored text
/// stays.
class OrbennaLocalizationText final : public Engine::Component {
public:
    void UpdateText();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { UpdateText(); }

    std::string key;
    TextTransformation textTransformation = TextTransformation::AsIs;
};

}
