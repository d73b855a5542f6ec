#pragma once

#include <QImage>
#include <QWidget>

// The plot image control: shows its bitmap one pixel per pixel and reports
// mouse presses, moves and releases in bitmap coordinates.
class PlotImage : public QWidget
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget* parent = nullptr);

    QImage& bitmap() { return bitmap_; }
    const QImage& bitmap() const { return bitmap_; }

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
    QImage bitmap_;
};
