/*
 * Builds the node and writes the log lines for the singleton template, for the steps that need
 * only the type's name.
 */
#include "framework/core/singleton.h"

#include "framework/core/type_name.h"
#include "platform/log.h"

namespace vidovaro {

Node& SingletonBase::MakeNode(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Stays inactive until FindOrCreate has stored the new component in _instance, so code run by
    // the activation can already call Instance.
    Node& node = Scenes::Persistent().AddChild(name + "(Singleton)").SetActive(false);
    platform::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + node.Name() +
                  "' was created; it persists across scene changes.");
    return node;
}

void SingletonBase::LogAlreadyDestroyed(const std::type_info& type) {
    platform::Log("[Singleton] Instance '" + TypeName(type) +
                  "' already destroyed on application quit. Won't create again - returning null.");
}

void SingletonBase::LogFound(const Node& node) {
    platform::Log("[Singleton] Using instance already created: " + node.Name());
}

// Instance still returns the first T found, but sets bInstalled only from the next call on.
void SingletonBase::LogDuplicate() {
    platform::Log(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace vidovaro
