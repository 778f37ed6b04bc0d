/*
 * Turns random draws into text commands for the scripted game, which is how the monkey touches the
 * game at all. Play repeats Act, a short wait and a note of the open pages; Act picks one habit by
 * weight. The same seed gives the same run only while the number and order of the draws stay as
 * they are.
 */
#include "monkey/monkey.h"

#include <array>

#include "engine/core/screen.h"
#include "framework/records/saver.h"
#include "monkey/scripted_game.h"
#include "playtest/inspector.h"

namespace vidovaro::monkey {
namespace {

constexpr std::array kTexts{
    "a",         "Village",        " ",        "<b><size=900%>",
    "{0}{1:n0}", "Žluťoučký 村 🎰", "\xff\xc3", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
// The usual size is listed twice, which makes it twice as likely as each of the others.
constexpr std::array kSizes{"540x960", "540x960", "540x1260", "768x1024", "1920x1080", "200x2560", "1x1"};
/// From a second to more than a year.
constexpr std::array kClockJumps{1, 45, 45, 200, 200, 700, 700, 4'000, 90'000, 700'000, 40'000'000};
constexpr int kActionsPerPicture = 16;

}  // namespace

void Monkey::Endow() {
    // The village has to be enciphered as a saved record is, while the other values are set as
    // they stand.
    const std::string village = *ZupSaver::Encrypt(R"({"Coins":90000000})", Setting("savePassword"));
    m_game.Do(R"(set zup_savedataUSER_me "{0}")", village);
    m_game.Do("set CHIPS_NUMBER 500");
    m_game.Do(R"(set DATAUPLOADMore_cash_amount_Pearl "300")");
    m_game.Do(R"(set DATAUPLOADMore_cash_amount_Amber "300")");
}

void Monkey::Play(double seconds) {
    // The clock is read between actions, so the last one may overrun. The wait is the cube of a
    // draw: 0.5 gives about 0.13 seconds, 0.9 about 0.73.
    for (const double end = m_game.Seconds() + seconds; m_game.Seconds() < end;) {
        Act();
        // Mostly quicker than the game's animations, and now and then slower.
        m_game.Do("wait {0:0.00}", std::pow(m_random.Value(), 3.0f));
        for (std::string& page : playtest::EnabledPages()) m_pagesSeen.insert(std::move(page));
        if (++m_actions % kActionsPerPicture == 0) m_game.Paint();
    }
}

void Monkey::Act() {
    struct Habit {
        int percent;
        void (Monkey::*action)();
    };
    static constexpr std::array<Habit, 11> kHabits{{
        {60, &Monkey::TapButton},
        {3, &Monkey::HoldButton},
        {8, &Monkey::TapAnywhere},
        {8, &Monkey::Drag},
        {1, &Monkey::Scroll},
        {5, &Monkey::PressBack},
        {3, &Monkey::Type},
        {2, &Monkey::Resize},
        {2, &Monkey::Pause},
        {3, &Monkey::MoveClock},
        {5, &Monkey::Linger},
    }};
    // The percentages add up to 100, so a draw from 0 to 99 finds a habit. A draw of 65 goes to 5,
    // then 2, then -6, which is TapAnywhere.
    int draw = m_random.Int(0, 100);
    for (const auto& [percent, action] : kHabits) {
        draw -= percent;
        if (draw < 0) return (this->*action)();
    }
}

void Monkey::TapButton() {
    const std::vector<Node*> buttons = playtest::ReachableButtons();
    if (!buttons.empty()) m_game.Do("tap {0}", playtest::PathOf(*m_random.Pick(buttons)));
}

/// The pointer stays down through whatever comes next.
void Monkey::HoldButton() {
    const std::vector<Node*> buttons = playtest::ReachableButtons();
    if (buttons.empty()) return;
    m_game.Do("down {0}", playtest::PathOf(*m_random.Pick(buttons)));
    m_game.Do("wait {0:0.00}", m_random.Value());
    // Any habit may come up here, even another hold, whose "up" then precedes this one. The nested
    // action is not counted in m_actions.
    Act();
    m_game.Do("up");
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    m_game.Do("down {0:0.00} {1:0.00}", point.x, point.y);
    m_game.Do("up");
}

void Monkey::Drag() {
    const Vec2 start = AnyPoint();
    m_game.Do("down {0:0.00} {1:0.00}", start.x, start.y);
    for (int moves = m_random.Int(1, 30); moves > 0; --moves) {
        // Moves may leave the window by a tenth: at a width of 540, x runs from -54 to 594.
        const Vec2 point = AnyPoint(0.1f);
        m_game.Do("move {0:0.00} {1:0.00}", point.x, point.y);
    }
    m_game.Do("up");
}

void Monkey::Scroll() {
    m_game.Do("wheel {0}", m_random.Int(-20, 21));
}

void Monkey::PressBack() {
    m_game.Do("back");
}

void Monkey::Type() {
    // The text goes in as an argument, so the braces in one of the samples are not taken for
    // places to fill.
    m_game.Do("type {0}", m_random.Pick(kTexts));
    for (int keys = m_random.Int(0, 4); keys > 0; --keys)
        m_game.Do(m_random.Int(0, 4) ? "backspace" : "enter");
}

void Monkey::Resize() {
    m_game.Do("size {0}", m_random.Pick(kSizes));
}

void Monkey::Pause() {
    m_game.Do("pause");
    // The clock jumps while the game is paused, so it finds out on resuming.
    MoveClock();
    m_game.Do("resume");
}

void Monkey::MoveClock() {
    const int seconds = m_random.Pick(kClockJumps);
    m_game.Do("skip {0}", m_random.Int(0, 2) ? seconds : -seconds);
}

void Monkey::Linger() {
    m_game.Do("wait {0}", m_random.Int(1, 5));
}

Vec2 Monkey::AnyPoint(float margin) {
    // Drawn in two statements because the order in which arguments are evaluated is unspecified,
    // and x and y could trade places between compilers.
    const float x = m_random.Float(-margin, 1 + margin);
    const float y = m_random.Float(-margin, 1 + margin);
    return Vec2(x, y) * Screen::WindowSize();
}

}  // namespace vidovaro::monkey
