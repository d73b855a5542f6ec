#pragma once

#include "plot/RasterCanvas.h"

#include <QImage>
#include <QWidget>

// The plot image control: shows its bitmap at its own size, one bitmap pixel
// per pixel of the control, and reports mouse presses, moves (also with no
// button held) and releases with x in bitmap pixels. On a high-density
// screen the toolkit may scale the picture; the coordinates stay the
// bitmap's.
class PlotImage : public QWidget
{
    Q_OBJECT

  public:
    explicit PlotImage(QWidget* parent = nullptr);

    RasterCanvas& canvas() { return canvas_; }
    const QImage& bitmap() const { return canvas_.image(); }

  signals:
    void mousePressed(Qt::MouseButton button, int x);
    void mouseMoved(int x);
    void mouseReleased(Qt::MouseButton button, int x);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    RasterCanvas canvas_;
};
