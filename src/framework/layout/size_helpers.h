#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

class Canvas;
class Image;

/// When enabled with a new sprite, scales the image so that the sprite keeps its shape in a square box.
class UIFixedSize : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<Image> m_image;
    Vec2 m_vOrgScale{1};
    Sprite m_overrideSprite;
};

/// Keeps its node as wide as a list less one item.
class UIListAutoResize : public Component {
public:
    Handle<Node> m_holderList;
    float m_fXMinSize = 450;
    float m_fItemSize = 0;
    float m_fExtra = 0;

protected:
    void OnFrame() override;
};

/// Gives the image on its node a nine-slice border.
class UIScalable : public Component {
public:
    Margins m_border;

protected:
    void OnStart() override;
};

/// Keeps its node as wide, or as high, as the distance between two markers.
class UIResize : public Component {
public:
    Handle<Canvas> m_canvas;
    Handle<Node> m_beginMarker;
    Handle<Node> m_endMarker;
    bool m_bYAxis = false;

protected:
    void OnCreate() override { m_vSize = Owner().Size(); }
    void OnFrame() override;

private:
    Vec2 m_vSize{0};
};

}  // namespace vidovaro
