#pragma once

#include <string>

// Numbers of the command line. They are read by the same rules as the settings
// file, but always with '.' as the decimal separator, whatever the locale, so
// that scripts are portable. Failures throw ConvertError with the message of
// the settings file ("'abc' is not a valid floating point value").
long double PointStrToFloat(const std::string& text);

// The decimal separator set to '.' for the lifetime of the object, and the one
// before it restored afterwards.
class TPointSeparatorScope
{
  public:
    TPointSeparatorScope();
    ~TPointSeparatorScope();

    TPointSeparatorScope(const TPointSeparatorScope&) = delete;
    TPointSeparatorScope& operator=(const TPointSeparatorScope&) = delete;

  private:
    char Previous;
};
