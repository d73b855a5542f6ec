#pragma once

#include <array>
#include <string>

// The settings file of the kill test: three sections, 44 keys, comments. The
// saving program writes every key with the value KeyBase * (index + 1) + generation,
// key by key in this order, generation after generation.
namespace SaveLoopLayout {

struct Key
{
    const char* section;
    const char* name;
    const char* comment; // kept behind the value, or ""
};

constexpr int KeyCount = 44;
constexpr long KeyBase = 100000;

constexpr std::array<Key, KeyCount> Keys = { {
  { "Const", "h", " ; Planck" },  { "Const", "k", "" },
  { "Const", "Qo", " ; charge" }, { "Const", "Mo", "" },
  { "Const", "Ev", "" },          { "Const", "Eo", "" },
  { "Const", "Pi", "" },          { "Const", "C", "" },
  { "Settings", "Scale", "" },    { "Settings", "Grid", " ; lines" },
  { "Settings", "Beep", "" },     { "Settings", "Frame", "" },
  { "Settings", "Print", "" },    { "Settings", "Table", "" },
  { "Settings", "MarkLmin", "" }, { "Settings", "MarkHmin", "" },
  { "Settings", "MarkLmax", "" }, { "Settings", "MarkHmax", "" },
  { "Settings", "Width", "" },    { "Settings", "Height", "" },
  { "Кремний", "Ego", " ; eV" },  { "Кремний", "a", "" },
  { "Кремний", "b", "" },         { "Кремний", "Mn", "" },
  { "Кремний", "Mp", "" },        { "Кремний", "M", " ; valleys" },
  { "Кремний", "Nx", "" },        { "Кремний", "Ex", "" },
  { "Кремний", "Gx", "" },        { "Кремний", "Ny", "" },
  { "Кремний", "Ey", "" },        { "Кремний", "Gy", "" },
  { "Кремний", "Nmov300", "" },   { "Кремний", "Pmov300", "" },
  { "Кремний", "Nexp", "" },      { "Кремний", "Pexp", "" },
  { "Кремний", "Tmin", " ; K" },  { "Кремний", "Tmax", "" },
  { "Кремний", "Eps", "" },       { "Кремний", "Ed", "" },
  { "Кремний", "Ea", "" },        { "Кремний", "Ni", "" },
  { "Кремний", "Mu", "" },        { "Кремний", "Sigma", "" },
} };

inline long Value(int index, long generation)
{
    return KeyBase * (index + 1) + generation;
}

} // namespace SaveLoopLayout
