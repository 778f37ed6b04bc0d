/*
 * Ties the widgets of one row to the index of the attacker it shows; SetUser sets both, and
 * GetUserIndex gives the index back for the revenge.
 */
#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class Button;
class Image;
class Text;

/// One attacker in the attack record.
class AttackRecordingNode : public Component {
public:
    Handle<Button> m_button;
    Handle<Text> m_nameText;
    Handle<Text> m_priceText;
    Handle<Image> m_flagIcon;

    void SetUser(int userIndex);
    int GetUserIndex() const { return m_userIndex; }

private:
    int m_userIndex = 0;
};

}  // namespace vidovaro
