#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

class Image;

/// The keys of a raid.
class RaidKeyHandler : public Component {
public:
    static constexpr int kKeys = 3;

    std::vector<Handle<Image>> m_keys;

    void ShowAll();
    /// The key counts as used at once, while its icon still fades.
    void HideNextKey();
    bool IsEmpty() const { return m_keyNumber <= 0 || !GetLastKey(); }
    /// The last icon that is shown, or null.
    Image* GetLastKey() const;

private:
    int m_keyNumber = kKeys;
};

}  // namespace vidovaro
