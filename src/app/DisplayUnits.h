#pragma once

// The units the window shows and takes, against the material's SI units.
// Each pair is written as the two factors the window multiplies by, shown
// value = stored * ...PerStored, stored value = shown * ...PerShown.

// Dopant concentration: cm^-3 shown, m^-3 stored.
constexpr long double ConcentrationShownPerStored = 0.000001L;
constexpr long double ConcentrationStoredPerShown = 1000000.0L;
// Intrinsic criterion: percent shown, fraction stored.
constexpr long double PercentShownPerStored = 100.0L;
constexpr long double PercentStoredPerShown = 0.01L;
// Mobilities: cm^2/(V*s) shown, m^2/(V*s) stored.
constexpr long double MobilityShownPerStored = 10000.0L;
constexpr long double MobilityStoredPerShown = 0.0001L;
// Mark temperatures: degrees Celsius shown, kelvins stored, 0 degrees C
// taken as 273 K.
constexpr long double CelsiusZero = 273.0L; // K
