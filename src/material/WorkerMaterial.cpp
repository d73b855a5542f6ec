#include "material/WorkerMaterial.h"

#include "material/Material.h"

TWorkerSource TakeWorkerSource(const TMaterial& source)
{
    return { .Stored = TakeStoredRecord(source),
             .PlotKind = source.PlotKind,
             .InverseT = source.InverseT,
             .ViewTmin = source.ViewTmin,
             .ViewTmax = source.ViewTmax,
             .Ti = source.Ti,
             .Ts = source.Ts };
}

std::unique_ptr<TMaterial> WorkerCopy(const TWorkerSource& source)
{
    auto copy = std::make_unique<TMaterial>(source.Stored);
    copy->PlotKind = source.PlotKind;
    copy->InverseT = source.InverseT;
    copy->ViewTmin = source.ViewTmin;
    copy->ViewTmax = source.ViewTmax;
    copy->Ti = source.Ti;
    copy->Ts = source.Ts;
    return copy;
}

std::unique_ptr<TMaterial> WorkerCopy(const TMaterial& source)
{
    return WorkerCopy(TakeWorkerSource(source));
}
