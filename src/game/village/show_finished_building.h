#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

class CombineEffect;
class Image;

/// The overlay's bobbing picture of a building that has just been completed.
class ShowFinishedBuilding : public Component {
public:
    Handle<Node> m_holder;
    Handle<Image> m_image;
    Handle<CombineEffect> m_confetti;

    void Show(const Sprite& sprite);
    void Hide() { m_holder->SetActive(false); }
    bool IsShowing() const { return m_holder->IsActive(); }

protected:
    void OnFrame() override;
};

}  // namespace vidovaro
