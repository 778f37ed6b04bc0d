#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// The script of the first scene: starts the services that the loading scene needs, then loads it.
class ZupFirstLoader : public Component {
protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Load()); }

private:
    static Routine Load();
};

}  // namespace vidovaro
