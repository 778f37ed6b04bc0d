/*
 * Shows the block puzzle's score, stars and target numbers, and wobbles a node. The score and the
 * star total are polled each frame and rewritten only on a change, while the target number and the
 * earned stars wait for a call. The score alone is animated toward its new value, one timed step
 * after another.
 */
#include "game/dormant/block_puzzle/score_widgets.h"

#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/dormant/level_user_data.h"
#include "game/player/game_user_data.h"

namespace vidovaro {
namespace {

constexpr double kScoreStepSeconds = 0.035;
/// A step covers one such share of the way that is left.
constexpr int kScoreStepShares = 5;

constexpr float kWobblePeriod = 3;
constexpr float kWobbleSeconds = 2;
constexpr float kWobbleDegrees = 15;
constexpr float kWobbleHalfTurns = 7.5f;

}  // namespace

void ScoreText::OnFrame() {
    const int score = TavrosiGameUserData::CurrScore.Get();
    if (m_score != score && Time::HasReached(m_nextStepTime)) StepToward(score);
    m_hop.Move(m_holder);
}

void ScoreText::StepToward(int score) {
    const bool countsUp = m_score && *m_score < score;
    // From 0 to 100 it shows 20, 36, 48 and so on. The minimum of 1 carries it over the last few
    // points, where the division gives 0. A lower score, or the first one shown, is taken at once.
    m_score = countsUp ? *m_score + std::max((score - *m_score) / kScoreStepShares, 1) : score;
    m_text->SetText(std::to_string(*m_score));
    m_nextStepTime = Time::Elapsed() + kScoreStepSeconds;
    m_hop.Restart();
}

std::string TotalStarText::GetStarPriceText(int stars) {
    return Format("{0}<sprite=3>", stars);
}

void TotalStarText::OnFrame() {
    const int stars = TavrosiGameUserData::GetTotalStar();
    // The empty start differs from any total, so the first frame writes the text.
    if (std::exchange(m_stars, stars) == stars) return;
    m_text->SetText(Format("{0} <sprite=3>", stars));
    m_text->Owner().Reactivate();
}

void UITargetNumber::SetNumberNumber(int number) {
    m_number = number;
    Owner().SetActive(true);
    StartAnim();
    m_text->SetText(std::to_string(number));
}

void StarHandler::ShowStars(int earned) {
    m_levelText->SetText(Localised("MENU_BLOCK_LEVEL_FORMAT", TavrosiGameUserData::GetCurrLevel() + 1));
    // Lights the stars from the front: with 2 earned, indices 0 and 1 are on and the rest are
    // turned off.
    for (int index = 0; Node * star : m_stars) star->SetActive(index++ < earned);
}

void FireModeBehaviour::OnEnable() {
    m_timer = 0;
    Owner().SetRotation(0);
}

void FireModeBehaviour::OnFrame() {
    m_timer += Time::Delta();
    // Progress stays at 1 after two seconds, which holds the swing at zero for the third second
    // before the cycle restarts.
    const float progress = Clamp01(m_timer / kWobbleSeconds);
    // The swing starts upright, passes through 3.75 full waves and shrinks evenly to nothing, so
    // the restart causes no jump.
    Owner().SetRotation((1 - progress) * kWobbleDegrees * std::sin(progress * kPi * kWobbleHalfTurns));
    if (m_timer >= kWobblePeriod) m_timer = 0;
}

}  // namespace vidovaro
