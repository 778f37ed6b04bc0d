#include "content/scenes.h"

#include "content/effects/sounds.h"
#include "content/kit/kit.h"
#include "content/pages.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"

namespace vidovaro::content {
namespace {

void BuildTitleScene(Node& scene) {
    AddSoundManagers(scene);
    Shape(scene, "Background", {0.16f, 0.09f, 0.34f, 1}, Fill(-100));
    Picture(scene, "icons/chips", At(0, 300, 420));
    Ribbon(scene, {}, At(0, 0, 800, 170)).SetText("Vidovaro");
    BuildPageManager(scene);
}

}  // namespace

void Install() {
    Scenes::Register("TitleScene", BuildTitleScene);
    Scenes::Load("TitleScene");
}

}  // namespace vidovaro::content
