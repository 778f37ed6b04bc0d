#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// Starts the services of the game scene and makes sure there is a page manager.
class ZupGameLoader : public Component {
public:
    /// Instantiated when there is no page manager yet; optional.
    Prefab m_pageManager;
    Sprite m_gameIcon;

    /// Null outside the game scene.
    static Sprite GameIcon() { return _i ? _i->m_gameIcon : Sprite{}; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Handle<ZupGameLoader> _i;
};

/// This game's loader, which also asks for the server's time and brings up the SDK bridge.
class GameLoader : public ZupGameLoader {
protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace vidovaro
