/*
 * Plays at random by drawing one weighted habit after another until the time is up. All choices
 * come from the caller's random stream, and the habits act through the driver's pointer or on the
 * focus, network and clock of the device. A habit that needs a button or a fight waits instead
 * when there is none. Those that press the pointer or take the focus away undo it before they
 * return, so any habit can follow any other.
 */
#include "tools/drive/bot/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "platform/device/Reachability.h"
#include "tools/drive/UiSurvey.h"
#include "tools/drive/bot/Hands.h"
#include "tools/drive/bot/Targets.h"

namespace drive {
namespace {

class Monkey {
public:
    Monkey(Driver& driver, engine::RandomStream& random) : m_driver(driver), m_random(random) {}

    void Act() {
        struct Habit {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 100, the range of the draw. With a smaller sum some draws would do
        // nothing; with a larger one the last habits would lose their share.
        static constexpr Habit kHabits[] = {
            {30, &Monkey::TapButton},    {5, &Monkey::TapTwoButtons}, {10, &Monkey::TapAnywhere}, {15, &Monkey::Drag},
            {15, &Monkey::Shoot},        {16, &Monkey::Wait},         {4, &Monkey::PressBack},    {2, &Monkey::Leave},
            {2, &Monkey::SwitchNetwork}, {1, &Monkey::JumpClock}};
        int draw = m_random.Range(0, 100);
        for (const Habit& habit : kHabits) {
            // A draw of 47 falls to 17, 12 and 2, then to -13 at the fourth habit, so it drags.
            draw -= habit.weight;
            if (draw < 0) return (this->*habit.act)();
        }
    }

private:
    Vec2 AnyPoint() {
        // Drawn in a statement of its own, as the order in which arguments are evaluated is not
        // fixed and a seed should give the same points everywhere.
        const float x = m_random.Value();
        return engine::Screen::Size() * Vec2(x, m_random.Value());
    }

    template <class T>
    const T& AnyOf(const std::vector<T>& list) {
        // The upper bound is exclusive. The list must not be empty, which callers make sure of.
        return list[m_random.Range(0, static_cast<int>(list.size()))];
    }

    void Tap(Vec2 point) {
        // One tap or two, as 3 is excluded.
        for (int taps = m_random.Range(1, 3); taps > 0; --taps) {
            m_driver.PointerDown(point);
            m_driver.PointerUp();
        }
    }

    void TapAnywhere() { Tap(AnyPoint()); }

    void TapButton() {
        const std::vector<ReachableButton> buttons = ReachableButtons();
        buttons.empty() ? Wait() : Tap(AnyOf(buttons).area.Center());
    }

    /// One after the other, as fast as the pointer goes: the second often beats what the first opens to the screen.
    void TapTwoButtons() {
        const std::vector<ReachableButton> buttons = ReachableButtons();
        if (buttons.empty()) return Wait();
        // Both places are taken before the first press, and may be the same button twice.
        const Vec2 first = AnyOf(buttons).area.Center();
        const Vec2 second = AnyOf(buttons).area.Center();
        for (const Vec2& point : {first, second}) {
            m_driver.PointerDown(point);
            m_driver.PointerUp();
        }
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        const int frames = m_random.Range(2, 80);
        m_driver.PointerDown(from);
        // The last step lands exactly on the end: 4 frames give 0.25, 0.5, 0.75 and 1 of the way.
        for (int frame = 1; frame <= frames; ++frame)
            m_driver.PointerMove(engine::Lerp(from, to, 1.0f * frame / frames));
        m_driver.PointerUp();
    }

    void Shoot() {
        if (!Hands::CanFight()) return Wait();
        // Any live target will do, allies and civilians included. The temporary list lasts until
        // the call returns, so the reference into it holds.
        Hands(m_driver).AimAt(AnyOf(LiveTargets()).object);
        // AimAt keeps the finger down even when it fails, so it is lifted in either case.
        m_driver.PointerUp();
    }

    void Wait() { m_driver.RunFor(m_random.Range(0.02f, 2.0f)); }
    void PressBack() { m_driver.PressBack(); }

    void Leave() {
        engine::Application::SetFocused(false);
        Wait();
        engine::Application::SetFocused(true);
    }

    /// As a player who sets the device's clock, either way, by up to two days.
    void JumpClock() {
        constexpr float kLongestJump = 2 * 24 * 3600;
        engine::Clock::Instance().ShiftWallTime(
            engine::TimeSpan::FromSeconds(m_random.Range(-kLongestJump, kLongestJump)));
    }

    void SwitchNetwork() {
        using enum platform::NetworkReachability;
        // One draw in four takes the network away.
        platform::Reachability::Set(m_random.Range(0, 4) == 0 ? NotReachable : ReachableViaLocalAreaNetwork);
    }

    Driver& m_driver;
    engine::RandomStream& m_random;
};

}  // namespace

// Time is checked between habits, so the last one may run past the end, but it finishes and leaves
// no finger down.
void RunMonkey(Driver& driver, engine::RandomStream& random, float seconds) {
    Monkey monkey(driver, random);
    const double end = Time::Precise(engine::TimeBase::Real) + seconds;
    while (!Time::HasReached(end, engine::TimeBase::Real) && !engine::Application::IsQuitRequested()) monkey.Act();
}

}  // namespace drive
