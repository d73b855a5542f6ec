#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Band edges and levels, in pixels from the top of the 32-pixel square.
constexpr int ConductionBandBottom = 9;
constexpr int ValenceBandTop = 23;
constexpr int ImpurityLevelY = 19;
constexpr int FermiLevelY = 16;

} // namespace

QPixmap AppIconPixmap()
{
    QPixmap pixmap(AppIconSize, AppIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);

    painter.fillRect(0, 0, AppIconSize, AppIconSize, Qt::white);
    painter.fillRect(1, 1, AppIconSize - 2, ConductionBandBottom - 1, Qt::darkBlue);
    painter.fillRect(1, ValenceBandTop, AppIconSize - 2, AppIconSize - 1 - ValenceBandTop,
                     Qt::darkRed);

    painter.setPen(QPen(Qt::darkGreen, 1, Qt::DashLine));
    for (int x = 3; x < AppIconSize - 3; x += 4)
        painter.drawLine(x, ImpurityLevelY, x + 1, ImpurityLevelY);
    painter.setPen(QPen(Qt::darkMagenta, 1, Qt::DotLine));
    painter.drawLine(2, FermiLevelY, AppIconSize - 3, FermiLevelY);

    // A ln C over 1/T curve: flat in depletion, steep in the intrinsic range.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::yellow, 2));
    QPainterPath curve;
    curve.moveTo(3, 5);
    curve.cubicTo(9, 16, 12, 12, 18, 13);
    curve.cubicTo(23, 14, 25, 24, 29, 28);
    painter.drawPath(curve);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, AppIconSize - 1, AppIconSize - 1);
    return pixmap;
}

QIcon AppIcon()
{
    return QIcon(AppIconPixmap());
}
