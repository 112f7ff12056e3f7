/*
 * Looks up the component's key and writes the result, optionally in lower or upper case, into the
 * Text component beside it.
 */
#include "Orbenna/OrbennaLocalizationText.h"

#include "Engine/Engine.h"
#include "Engine/UI/Text.h"
#include "Orbenna/OrbennaLocalization.h"
#include "Orbenna/SdkText.h"

namespace OrbennaSpace {

using namespace Engine;

void OrbennaLocalizationText::Describe(Fields& field) {
    field("key", key);
    field("textTransformation", textTransformation);
}

void OrbennaLocalizationText::UpdateText() {
    const Ref<Text> textComponent = GetComponent<Text>();
    if (!textComponent) return Log::Error("No Text component attached!!");

    auto& localization = OrbennaLocalization::Get();
    std::string text = localization.GetLocalizedText(key);
    // A missing key returns a "NOT FOUND" marker, which must not reach the screen. The authored
    // text replaces it and still goes through the case change below.
    if (localization.keyNotFound()) text = textComponent->GetText();
    if (textTransformation == TextTransformation::ToLower) text = SdkText::ToLower(text);
    if (textTransformation == TextTransformation::ToUpper) text = SdkText::ToUpper(text);
    textComponent->SetText(text);
}

}
