#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The temperatures of the table's rows, in kelvins, in row order.
class TTemperatureRows
{
  public:
    // The given temperatures as they stand.
    static TTemperatureRows List(std::vector<double> temps);
    // `points` (at least 2) temperatures from `from` to `to`, both included,
    // evenly spaced in T (inverseT = 0) or in 1/T (inverseT = 1).
    static TTemperatureRows Range(double from, double to, int32_t points, uint8_t inverseT);
    // The ten points of the print preview's table over [viewTmin, viewTmax].
    static TTemperatureRows Table(uint8_t inverseT, double viewTmin, double viewTmax);

    size_t Count() const { return Listed ? Temps.size() : Points; }
    double At(size_t row) const;

  private:
    bool Listed = true;
    std::vector<double> Temps;
    // A range: axis values from AxisFrom to AxisTo.
    double From = 0;
    double To = 0;
    double AxisFrom = 0;
    double AxisTo = 0;
    size_t Points = 0;
    uint8_t InverseT = 0;
};
