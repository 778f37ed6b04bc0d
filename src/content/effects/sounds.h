#pragma once

namespace vidovaro {
class Node;
}

namespace vidovaro::content {

/// Adds the nodes of both sound managers, with the tables of assets/tuning/sounds.json. Call it in the first
/// scene: the managers then keep themselves for the run.
void AddSoundManagers(Node& scene);

}  // namespace vidovaro::content
