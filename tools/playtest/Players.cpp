/*
 * Holds the players that stand in for a person, both acting through the Finger of their base
 * class. The steady one presses the button that ChooseButton picks and leaves steering to an
 * optional Driver; the monkey draws its next act and the wait before it from its own generator.
 * MakePlayer picks between them, and the idle kind is a steady player without a driver.
 */
#include "playtest/Players.h"

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "playtest/ButtonChoice.h"
#include "playtest/Driver.h"

namespace Tolvane2::Playtest {

using namespace Engine;

namespace {

Vector2 MiddleOf(const Button& button) { return button.GetRectTransform().ScreenRect().Center(); }

/// Closes what is in the way, buys what it can afford and launches; with a driver it also steers.
class SteadyPlayer final : public Player {
public:
    // The clocks start at `now`, so that a player who takes over late is neither stuck at once nor
    // behind with its presses.
    SteadyPlayer(std::optional<Driver> driver, double now)
        : _driver(std::move(driver)), _now(now), _nextPressAt(now), _lastActiveAt(now) {}

    void Play(const GameView& game, double now) override {
        _now = now;
        if (game.IsRolling()) {
            _lastActiveAt = now;
            if (_driver) _driver->Steer(game, _finger, now);
        } else if (_driver) {
            // Moves planned before the run stopped must not reach the next one, and a finger left
            // down would go on holding the screen.
            _driver->Reset();
            _finger.Lift();
        }
        if (now < _nextPressAt) return;
        _nextPressAt += PRESS_INTERVAL;
        PressSomething();
    }

    // Time counts from the last frame that rolled or the last button pressed, whichever is later.
    bool IsStuck() const override { return _now - _lastActiveAt > PATIENCE; }

private:
    static constexpr double PRESS_INTERVAL = 0.75;  // seconds
    static constexpr double PUZZLED_AFTER = 20;
    static constexpr double PATIENCE = 60;

    void PressSomething() {
        const bool isPuzzled = _now - _lastActiveAt > PUZZLED_AFTER;
        if (const Ref<Button> button = ChooseButton(GameView::ReachableButtons(), isPuzzled)) {
            _finger.Tap(MiddleOf(*button));
            // Only a real button counts as progress. The blind tap below does not, so a page that
            // ignores it still ends in IsStuck.
            _lastActiveAt = _now;
        } else if (isPuzzled) {
            _finger.Tap(Finger::OnScreen({0.5f, 0.7f}));  // a page without buttons may take a tap anywhere
        }
    }

    std::optional<Driver> _driver;
    double _now;
    double _nextPressAt;
    double _lastActiveAt;
};

/// Taps, drags, and sends the application to the background and back, all at random.
class MonkeyPlayer final : public Player {
public:
    explicit MonkeyPlayer(std::uint64_t seed) : _random(seed) {}

    void Play(const GameView&, double now) override {
        if (now < _nextActAt) return;
        _nextActAt = now + _random.Range(0.02f, 0.5f);

        Application& application = World::Get<Application>();
        const float roll = _random.Value();
        // A paused application is resumed at the next act whatever the roll, so it stays in the
        // background for about half a second at most.
        if (application.IsPaused()) {
            application.SetPaused(false);
        } else if (roll < 0.02f) {
            // The touch ends before the pause, so none is held across it.
            _finger.Lift();
            application.SetPaused(true);
        } else if (roll < 0.05f) {
            // The bounds add up: 2% pause, 3% any button, 25% the sensible button, 20% a tap, 40%
            // a press or drag, and the last 10% a lift.
            TapAnyButton();
        } else if (roll < 0.3f) {
            // Chance alone would keep it in the settings for most of the time.
            if (const Ref<Button> button = ChooseButton(GameView::ReachableButtons(), false))
                _finger.Tap(MiddleOf(*button));
        } else if (roll < 0.5f) {
            _finger.Tap(Anywhere());
        } else if (roll < 0.9f) {
            _finger.HoldAt(Anywhere());
        } else {
            _finger.Lift();
        }
    }

private:
    // Braces fix the order of evaluation, x before y, so a seed gives the same points with any
    // compiler.
    Vector2 Anywhere() { return Finger::OnScreen({_random.Value(), _random.Value()}); }

    void TapAnyButton() {
        const std::vector<Ref<Button>> buttons = GameView::ReachableButtons();
        if (!buttons.empty()) _finger.Tap(MiddleOf(*buttons[_random.Range(0, static_cast<int>(buttons.size()))]));
    }

    RandomGenerator _random;
    double _nextActAt = 0;
};

}

std::unique_ptr<Player> MakePlayer(PlayerKind kind, std::uint64_t seed, double now) {
    if (kind == PlayerKind::Monkey) return std::make_unique<MonkeyPlayer>(seed);
    // The monkey has no use for `now`: its first act is due at 0, so it acts in its first frame.
    return std::make_unique<SteadyPlayer>(kind == PlayerKind::Steady ? std::optional(Driver(seed)) : std::nullopt, now);
}

}
