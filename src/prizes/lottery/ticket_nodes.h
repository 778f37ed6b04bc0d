#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace vidovaro {

class EraserImage;
class Image;
class ItemGlow;
class Text;
struct BonusProbability;

/// A number under a scratch-off surface.
class TavrosiEraseLottNode : public Component {
public:
    /// A field counts as scratched once this share of it is gone.
    static constexpr float ERASE_FINISH_LIMIT = 0.75f;

    Handle<EraserImage> m_eraseHandler;
    Handle<Text> m_numberText;
    Handle<ItemGlow> m_glow;

    void SetNumber(int number);
    /// Clears the rest of the cover, with a flash.
    void OnScratchDone();
    void ResetMe();
    bool IsRubbedOff() const;

protected:
    void OnEnable() override;
};

/// The ball with the target number. Its number and whether it is scratched live in the store.
class TavrosiLottNumberTargetNode : public Component {
public:
    Handle<TavrosiEraseLottNode> m_eraseNode;
    /// Shown once the ball is scratched.
    Handle<Node> m_selectFrame;

    static bool IsScratched();
    static void SetScratched();
    static void ResetScratched();
    static int GetNumber();
    static void SetNumber(int number);
    static bool IsSameNumber(int number) { return number == GetNumber(); }

    /// Enough is rubbed off, and the ball does not count as scratched yet.
    bool OnUpdate() const { return !IsScratched() && m_eraseNode->IsRubbedOff(); }
    void SetScratchFinished();
    /// Stores the number and shows it.
    void SetTargeNumber(int number);
    void ResetMe();
    void UnSelected();
    void UpdateStatus();
    EraserImage& Surface() const { return *m_eraseNode->m_eraseHandler; }

protected:
    void OnCreate() override;
};

/// One prize field. Its number, its prize and whether it is scratched live in the store.
class TavrosiLottPrizeNode : public Component {
public:
    Handle<TavrosiEraseLottNode> m_eraseNode;
    Handle<Text> m_prizeText;
    Handle<Node> m_noMatchTick;
    /// Takes `m_matchCol` on a match.
    Handle<Image> m_bar;
    Color m_matchCol;
    /// Shown on a match.
    Handle<Node> m_matchFrame;

    static std::string GetSaveText(int groupIndex);
    static std::string GetNumberSaveText(int groupIndex);
    static std::string GetBonusProbabilitySaveText(int groupIndex);

    /// Its position on the ticket, which names its stored values.
    void SetGroupIndex(int groupIndex);
    bool IsFinished() const;
    int GetNumber() const;
    void SetNumber(int number);
    /// Null when the table no longer holds the stored prize.
    const BonusProbability* GetBonusProbability() const;
    void SetBonusProbability(const BonusProbability& entry);

    /// Enough is rubbed off, and the field does not count as scratched yet.
    bool OnUpdate() const { return !IsFinished() && m_eraseNode->IsRubbedOff(); }
    /// True on a match.
    bool SetScratchFinished();
    void OnScratchDone();
    void ResetMe();
    /// Shows the stored state; with `cover`, a covered field that takes no strokes.
    void UpdateStatus(bool cover);
    /// Writes the stored number and prize into the texts, and does nothing else.
    void FillTexts();
    /// Writes that number and prize into the texts, and stores nothing.
    void ShowStandIn(int number, const BonusProbability& prize);

private:
    bool IsMatch() const { return TavrosiLottNumberTargetNode::IsSameNumber(GetNumber()); }
    int StoredPrizeIndex() const;
    void ShowPrize();
    void ShowPrize(const BonusProbability* prize);
    void ShowOutcome(bool revealed);

    int m_groupIndex = 0;
    /// Read every frame, so it is made once.
    std::string m_saveText = GetSaveText(0);
    std::optional<Color> m_orgCol;
};

}  // namespace vidovaro
