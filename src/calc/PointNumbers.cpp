#include "calc/PointNumbers.h"

#include "settings/DecimalSeparator.h"
#include "settings/NumberParse.h"

TPointSeparatorScope::TPointSeparatorScope()
  : Previous(DecimalSeparator())
{
    SetDecimalSeparator('.');
}

TPointSeparatorScope::~TPointSeparatorScope()
{
    SetDecimalSeparator(Previous);
}

long double PointStrToFloat(const std::string& text)
{
    TPointSeparatorScope point;
    return StrToFloat(text);
}
