#include "material/Material.h"

#include <algorithm>

namespace {

// A drawing reports its progress in percent.
constexpr uint16_t FullProgress = 100;

} // namespace

bool TMaterial::CanChange()
{
    bool allow = true;
    if (OnChanging)
        OnChanging(*this, allow);
    return allow;
}

// An arithmetic fault in CalcTiTs ends here, before the save: the file and the
// window keep the last state that computed.
void TMaterial::Changed()
{
    CalcTiTs();
    SaveParams();
    if (OnChange)
        OnChange(*this);
}

void TMaterial::DoProgress(uint16_t percent)
{
    if (OnProgress)
        OnProgress(*this, std::min(percent, FullProgress));
}

// The generic setters do not compare with the old value: setting a field to
// what it holds still recomputes, saves and raises OnChange.
void TMaterial::SetFloatParam(double& field, double value)
{
    if (!CanChange())
        return;
    field = value;
    Changed();
}

void TMaterial::SetWordParam(uint16_t& field, uint16_t value)
{
    if (!CanChange())
        return;
    field = value;
    Changed();
}

void TMaterial::SetByteParam(uint8_t& field, uint8_t value)
{
    if (!CanChange())
        return;
    field = value;
    Changed();
}

void TMaterial::SetBoolParam(bool& field, bool value)
{
    if (!CanChange())
        return;
    field = value;
    Changed();
}
