#pragma once

#include "engine/scene/component.h"
#include "prizes/dormant/skins/skin_pieces.h"

namespace vidovaro {

class CombineEffect;
class Image;
class Text;

/// A card that shows a skin and carries some of its pieces.
class SkinCardReward : public Component {
public:
    Handle<Image> m_skinIcon;
    Handle<Text> m_skinNameText;
    Handle<Text> m_puzzleText;

    /// Does nothing for a skin that does not exist.
    void SetCard(Collection game, int skin, int puzzle);
    /// The copy stands for the same promise.
    void CopyFromCard(const SkinCardReward& card);
    bool IsSame(const SkinCardReward& card) const {
        return GetGame() == card.GetGame() && GetSkinIndex() == card.GetSkinIndex();
    }
    Collection GetGame() const { return m_pieces.game; }
    int GetSkinIndex() const { return m_pieces.skin; }
    int GetPuzzleNumber() const { return m_pieces.count; }

    /// Enters the card's pieces in the ledger of pending rewards, unless they are there already.
    RewardId Promise();

private:
    SkinPieces m_pieces;
    std::optional<RewardId> m_promise;
};

/// Flies cards in an arc to its marker.
class UISkinCollectHandler : public Component {
public:
    using CallBack = std::function<void(SkinCardReward& card)>;

    /// A flying card is this much of its template's size.
    static constexpr float kCardScale = 0.7058824f;

    /// Builds a node that carries a SkinCardReward.
    Prefab m_skinCardPrefab;
    Handle<Node> m_marker;
    /// Optional; played whenever a card arrives.
    Handle<CombineEffect> m_addEffect;

    /// Called with each card that arrives.
    void AddCallBack(CallBack callBack) { m_callBack = std::move(callBack); }
    bool IsShowing() const { return !m_list.empty(); }
    bool IsDone() const { return m_list.empty(); }

    /// Starts a blank card from where `source` is, at its scale.
    SkinCardReward& AddObjScreen(const Node& source);
    SkinCardReward& AddObj(Vec3 worldPoint);
    /// Lands the cards in flight at once, and starts one that IsShowing does not count.
    SkinCardReward& AddObj(Vec2 screenPos);

private:
    void OnDisable() override { LandAll(); }

    SkinCardReward& Launch(Vec2 worldPosition, float scale);
    Routine Fly(Handle<SkinCardReward> card);
    void Land(SkinCardReward& card);
    void LandAll();

    CallBack m_callBack;
    std::vector<SkinCardReward*> m_list;
};

}  // namespace vidovaro
