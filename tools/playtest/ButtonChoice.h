#pragma once

#include <span>

#include "Engine/Core/Ref.h"

namespace Engine {
class Button;
}

namespace Tolvane2::Playtest {

/// Which of these buttons a player who wants to get on, and takes no rewarded ad, would press: one that closes
/// something, else the cheapest upgrade that coins can buy, else the launch. It goes by the words in a button's name
/// and label, so it needs no list of the game's windows. A puzzled player also tries one that says nothing it knows.
/// Null when there is none.
Engine::Ref<Engine::Button> ChooseButton(std::span<const Engine::Ref<Engine::Button>> buttons, bool isPuzzled);

}
