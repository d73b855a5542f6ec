#include "printing/StretchedImage.h"

#include <QPainter>

StretchedImage::StretchedImage(QWidget* parent)
  : QWidget(parent)
{
}

void StretchedImage::setBitmap(const QImage& bitmap)
{
    bitmap_ = bitmap;
    update();
}

void StretchedImage::paintEvent(QPaintEvent*)
{
    if (bitmap_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0),
                      bitmap_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
