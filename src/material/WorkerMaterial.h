#pragma once

#include "material/MaterialKeys.h"

#include <cstdint>
#include <memory>

class TMaterial;

// What a worker's copy of a material is made of: the source's stored record
// and the state it does not store (the plot kind and axis, the displayed
// interval, Ti and Ts). Taken on the source's thread while nothing changes it.
struct TWorkerSource
{
    TStoredRecord Stored;
    uint8_t PlotKind = 0;
    uint8_t InverseT = 1;
    double ViewTmin = 0;
    double ViewTmax = 0;
    double Ti = 0;
    double Ts = 0;
};

TWorkerSource TakeWorkerSource(const TMaterial& source);

// A copy of a material for a worker thread. The model's per-temperature
// caches make one TMaterial usable by one thread at a time, so a computation
// spread over threads gives each its own record, equal to the source in every
// field of TWorkerSource. The copy is read-only (it never writes the settings
// file) and has no events; its caches start empty, so it computes every value
// as the source does, to the bit.
//
// Touches no global state: each worker can make its own copy beside the
// others, and beside computations on the source.
std::unique_ptr<TMaterial> WorkerCopy(const TWorkerSource& source);

// WorkerCopy(TakeWorkerSource(source)).
std::unique_ptr<TMaterial> WorkerCopy(const TMaterial& source);
