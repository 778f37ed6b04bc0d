#include "framework/pages/pre_set.h"

#include "engine/scene/scenes.h"

namespace vidovaro {

void PreSet::SetUpS(Node* root) {
    for (PreSet* preSet : (root ? *root : Scenes::Root()).GetAllInChildren<PreSet>()) {
        if (!preSet->Owner().IsDestroyed()) preSet->SetUp(true);
    }
}

}  // namespace vidovaro
