/*
 * Picks the button that an automatic player should press. Each button gets a rank, from the state
 * of its upgrade card if it belongs to one, or else from the words of its name and labels. The
 * lowest rank wins.
 */
#include "playtest/ButtonChoice.h"

#include <cctype>

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"

namespace Tolvane2::Playtest {

using namespace Engine;

namespace {

/// From the most wanted to the least.
enum class Purpose { Dismiss, Upgrade, Launch, Unknown, Avoid };

struct Rank {
    Purpose purpose;
    int price = 0;

    // Compares in the order of declaration, purpose before price, so that the cheapest of several
    // upgrades wins.
    auto operator<=>(const Rank&) const = default;
};

/// "ContinueRv" and "No, thanks" become " continue rv " and " no thanks ".
std::string Words(std::string_view text) {
    std::string words = " ";
    unsigned char previous = ' ';
    for (const unsigned char letter : text) {
        // A capital starts a new word only after a small letter, so "RV" stays one word while
        // "ContinueRv" splits.
        const bool endsWord = !std::isalpha(letter) || (std::isupper(letter) && std::islower(previous));
        if (endsWord && words.back() != ' ') words += ' ';
        if (std::isalpha(letter)) words += static_cast<char>(std::tolower(letter));
        previous = letter;
    }
    return words + ' ';
}

Rank RankOf(const Button& button) {
    if (const auto card = button.GetComponentInParent<UI::UpgradeButtons::UpgradeButton>())
        return {card->IsAbleToBuy() && !card->IsRv() ? Purpose::Upgrade : Purpose::Avoid, card->TirePropertyPrice()};

    // Each piece has spaces at both ends, so words of neighbouring texts do not run together and "
    // ok " is not found in "look".
    std::string words = Words(button.Name());
    for (const Ref<Text>& label : button.GetComponentsInChildren<Text>()) words += Words(label->GetText());
    const auto says = [&words](std::initializer_list<std::string_view> any) {
        return std::ranges::any_of(any, [&](auto word) { return words.find(fmt::format(" {} ", word)) != words.npos; });
    };
    // Asked first, so a button that says both "claim" and "continue" is avoided.
    if (says({"rv", "rewarded", "claim", "offer", "settings", "link", "install", "play", "join"}))
        return {Purpose::Avoid};
    if (says({"accept", "close", "continue", "skip", "later", "thanks", "ok"})) return {Purpose::Dismiss};
    return {says({"launch"}) ? Purpose::Launch : Purpose::Unknown};
}

}

Ref<Button> ChooseButton(std::span<const Ref<Button>> buttons, bool isPuzzled) {
    Ref<Button> chosen;
    // A button must beat this bar. Normally an unknown one only equals it and is passed over; a
    // puzzled player tries it, since Unknown comes before Avoid.
    Rank best{isPuzzled ? Purpose::Avoid : Purpose::Unknown};
    for (const Ref<Button>& button : buttons) {
        const Rank rank = RankOf(*button);
        // Equal ranks keep the earlier button. If none beats the bar, the result is empty.
        if (rank >= best) continue;
        best = rank;
        chosen = button;
    }
    return chosen;
}

}
