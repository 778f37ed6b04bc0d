#pragma once

#include "prizes/mall/item_entity.h"

namespace vidovaro {

class StageTrack;
class TavrosiOLMallInfo;
class TavrosiOLMallStateEntity;
class Text;
enum class RedeemStage;

/// A row of the item list: a bundle for sale.
class TavrosiOLMallItem final : public TavrosiOLMallItemEntity {
public:
    Handle<TavrosiOLMallInfo> m_infoHandler;

    void SetUp(int index, const TavrosiOLMallItemResources& resources) override;
    void UpdateAmount() override;
    /// Reads the price, and writes the name and the price as UpdateAmount would.
    void FillTexts();
};

/// A row of the order list. It shows the widget of its order's state, and moves on when that has finished.
class TavrosiOLMallProcessItem final : public TavrosiOLMallItemEntity {
public:
    std::vector<Handle<TavrosiOLMallStateEntity>> m_processStates;
    Handle<Text> m_goodsText;
    Handle<StageTrack> m_track;

    /// The step that stands for a state on the row's track.
    static RedeemStage StepOf(State state);

    void SetUp(int index, const TavrosiOLMallItemResources& resources) override;
    void UpdateAmount() override;

protected:
    void OnFrame() override;
    void OnStateChanged(State newState) override;

private:
    Handle<TavrosiOLMallStateEntity> m_stateHandler;
};

}  // namespace vidovaro
