#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace vidovaro {

/// Base of components that pick up their parts from their own node, once.
class ZupOnValidate : public Component {
public:
    bool m_validate = true;

    /// True the first time only. An override does its own set-up when this answers true.
    virtual bool OnValidate() { return std::exchange(m_validate, false); }
};

using PelloryOnValidate = ZupOnValidate;

}  // namespace vidovaro
