/*
 * Helpers for services that are imitated on the desktop: reading their settings, answering a frame
 * late and making stable identifiers from text.
 */
#include "Platform/Desktop/StandIn.h"

#include <fmt/format.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Random.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

// `action` is taken by value so that the routine keeps it across the wait.
Routine CallNextFrame(Action action) {
    co_await NextFrame();
    action();
}

}

const Json& Setting(std::string_view path) { return World::Get<Application>().Setting("desktop." + std::string(path)); }

bool SettingLists(std::string_view path, std::string_view text) {
    return std::ranges::any_of(Setting(path).Items(), [text](const Json& item) { return item.AsText() == text; });
}

void AnswerLater(const Object& service, Action answer) { StartRoutine(service, CallNextFrame(std::move(answer))); }

std::string Fingerprint(std::string_view text) {
    RandomGenerator mixer;
    // Each byte reseeds the generator from its previous output, so order matters too.
    for (const unsigned char byte : text) mixer = RandomGenerator(mixer.Next() ^ byte);
    // Drawn in its own statement because the order in which arguments are evaluated is
    // unspecified.
    const std::uint64_t high = mixer.Next();
    return fmt::format("{:016x}{:016x}", high, mixer.Next());
}

}
