#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/hud/counter_motion.h"

namespace vidovaro {

class Text;

/// The player's score. A rise counts up in shrinking steps, each with a hop; a fall shows at once.
class ScoreText : public Component {
public:
    Handle<Text> m_text;
    Handle<Node> m_holder;

private:
    void OnFrame() override;
    void StepToward(int score);

    std::optional<int> m_score;
    double m_nextStepTime = 0;
    CounterHop m_hop;
};

/// The player's stars. The label replays its entrance at every change.
class TotalStarText : public Component {
public:
    Handle<Text> m_text;

    static std::string GetStarPriceText(int stars);

private:
    void OnFrame() override;

    std::optional<int> m_stars;
};

/// The number that a level asks for.
class UITargetNumber : public Component {
public:
    Handle<Text> m_text;
    Handle<Node> m_holder;

    void SetNumberNumber(int number);
    int GetTargetNumber() const { return m_number; }
    /// Replays the holder's entrance.
    void StartAnim() { m_holder->Reactivate(); }

private:
    int m_number = 0;
};

/// The result of the current level.
class StarHandler : public Component {
public:
    Handle<Text> m_levelText;
    std::vector<Handle<Node>> m_stars;

    void ShowStars(int earned);
};

/// Every three seconds, a wobble that dies out over two.
class FireModeBehaviour : public Component {
    void OnEnable() override;
    void OnFrame() override;

    float m_timer = 0;
};

}  // namespace vidovaro
