#pragma once

#include <QColor>

// The colours of the plot: the curve between the characteristic and mark
// temperatures, the mark lines, the frame and grid.
namespace PlotColour {
inline const QColor White{ 255, 255, 255 };
inline const QColor Silver{ 192, 192, 192 };
inline const QColor Gray{ 128, 128, 128 };
inline const QColor Green{ 0, 128, 0 };
inline const QColor Blue{ 0, 0, 255 };
inline const QColor Navy{ 0, 0, 128 };
inline const QColor Red{ 255, 0, 0 };
inline const QColor Maroon{ 128, 0, 0 };
inline const QColor Black{ 0, 0, 0 };
}
