#pragma once

#include <string>

#include "engine/scene/scenes.h"

namespace vidovaro {

/// Makes `component` the instance and keeps its object across scene loads. When there is an instance
/// already, destroys the newcomer's object instead and answers false.
template <class T>
bool BecomeOnlyInstance(T& component, Handle<T>& instance) {
    if (instance) {
        component.Owner().Destroy();
        return false;
    }
    instance = &component;
    if (component.Owner().Parent() != &Scenes::Persistent()) Scenes::KeepAcrossLoads(component.Owner());
    return true;
}

inline Node& FindOrAddChild(Node& parent, const std::string& name) {
    Node* child = parent.FindChild(name);
    return child ? *child : parent.AddChild(name);
}

}  // namespace vidovaro
