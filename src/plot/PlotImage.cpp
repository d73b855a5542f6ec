#include "plot/PlotImage.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace {

int BitmapX(const QMouseEvent* event)
{
    return static_cast<int>(std::floor(event->position().x()));
}

} // namespace

PlotImage::PlotImage(QWidget* parent)
  : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PlotImage::paintEvent(QPaintEvent*)
{
    if (canvas_.image().isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), canvas_.image());
}

void PlotImage::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button(), BitmapX(event));
}

void PlotImage::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(BitmapX(event));
}

void PlotImage::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), BitmapX(event));
}
