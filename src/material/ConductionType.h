#pragma once

#include <cstdint>

// Values of TMaterial::SType. Any other value (only from a hand-edited
// settings file) has no carriers: the residual and every concentration are 0.
enum : uint8_t
{
    NType = 0,  // donor impurity, electrons are the majority carriers
    PType = 1,  // acceptor impurity, holes are the majority carriers
};
