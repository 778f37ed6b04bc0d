#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace vidovaro {

/// Fills an empty scene node. It runs outside the scene; hooks run once the whole scene is built.
using SceneBuilder = std::function<void(Node& scene)>;

enum class LoadMode {
    /// Replaces the loaded scenes.
    Single,
    Additive
};

/// A load under way. It builds the scene in the frame after it was asked for, then rests at a progress of
/// 0.9 until activation is allowed.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;

    bool IsDone() const { return progress >= 1; }
};

namespace Scenes {

void Register(std::string name, SceneBuilder builder);

/// Throws std::invalid_argument for a name that was not registered.
std::shared_ptr<SceneLoad> Load(const std::string& name, LoadMode mode = LoadMode::Single);
bool IsLoaded(std::string_view name);

/// The parent of the loaded scenes and of Persistent(). Like them, it is as large as the canvas.
Node& Root();
/// The parent of the objects that survive scene loads.
Node& Persistent();
/// Moves `node` under Persistent(), unless it is somewhere beneath it already.
void KeepAcrossLoads(Node& node);

/// Every T on an active node.
template <class T>
std::vector<T*> FindAll() {
    return Root().GetAllInChildren<T>(Search::ActiveOnly);
}

}  // namespace Scenes
}  // namespace vidovaro
