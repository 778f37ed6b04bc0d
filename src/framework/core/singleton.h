#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace vidovaro {

/// The part of Singleton that does not depend on the type.
class SingletonBase : public Component {
protected:
    /// An inactive, persistent node named after the type.
    static Node& MakeNode(const std::type_info& type);
    static void LogAlreadyDestroyed(const std::type_info& type);
    static void LogFound(const Node& node);
    static void LogDuplicate();
};

/// Base of a component T of which one instance serves the whole run. A T that overrides OnDestroy must
/// call this class's.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Instance has handed out the one instance.
    static inline bool bInstalled = false;
    /// For T's own once-only initialisation.
    static inline bool bInitializedData = false;

    /// The T in the scene, or a new one that survives scene loads. Null for good once a T was destroyed.
    static T* Instance() {
        if (applicationIsQuitting) {
            LogAlreadyDestroyed(typeid(T));
            return nullptr;
        }
        const std::scoped_lock lock(_lock);
        if (_instance || FindOrCreate()) bInstalled = true;
        return _instance;
    }

    static void Initialize() { Instance(); }

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    /// False when the scene holds more than one T.
    static bool FindOrCreate() {
        const std::vector<T*> found = Scenes::FindAll<T>();
        if (found.empty()) {
            Node& node = MakeNode(typeid(T));
            _instance = &node.Add<T>();
            node.SetActive(true);
            return true;
        }
        _instance = found.front();
        found.size() == 1 ? LogFound(_instance->Owner()) : LogDuplicate();
        return found.size() == 1;
    }

    static inline Handle<T> _instance;
    static inline bool applicationIsQuitting = false;
    /// Recursive, because a new instance may ask for itself while it is created.
    static inline std::recursive_mutex _lock;
};

}  // namespace vidovaro
