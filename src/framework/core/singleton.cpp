#include "framework/core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/log.h"

namespace vidovaro {
namespace {

std::string UnqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : type.name();
    const size_t scope = name.rfind(':');
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace

Node& SingletonBase::MakeNode(const std::type_info& type) {
    const std::string name = UnqualifiedName(type);
    Node& node = Scenes::Persistent().AddChild(name + "(Singleton)").SetActive(false);
    platform::Log("[Singleton] An instance of " + name + " is needed in the scene, so '" + node.Name() +
                  "' was created; it persists across scene changes.");
    return node;
}

void SingletonBase::LogAlreadyDestroyed(const std::type_info& type) {
    platform::Log("[Singleton] Instance '" + UnqualifiedName(type) +
                  "' already destroyed on application quit. Won't create again - returning null.");
}

void SingletonBase::LogFound(const Node& node) {
    platform::Log("[Singleton] Using instance already created: " + node.Name());
}

void SingletonBase::LogDuplicate() {
    platform::Log(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace vidovaro
