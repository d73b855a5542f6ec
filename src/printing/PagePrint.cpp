#include "printing/PagePrint.h"

#include <cstdint>
#include <stdexcept>

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

int PixelsToPrinterDots(int pixels, int printerDpi)
{
    const int64_t product = static_cast<int64_t>(pixels) * printerDpi;
    const int64_t magnitude = (product < 0 ? -product : product) * 2 + ScreenPixelsPerInch;
    const int64_t rounded = magnitude / (2 * ScreenPixelsPerInch);
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

void PrintWindowImage(QPrinter& printer, const QImage& image, bool proportional)
{
    // The painter's origin is the corner of the page's margins; the narrowest
    // margins the printer allows put it at the corner of its printable area.
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString target =
          printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw std::runtime_error("Printing failed: the print job could not be started on \"" +
                                 target.toStdString() + "\"");
    }
    QSize size = image.size();
    if (proportional)
        size = QSize(PixelsToPrinterDots(image.width(), printer.logicalDpiX()),
                     PixelsToPrinterDots(image.height(), printer.logicalDpiY()));
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    if (!painter.end())
        throw std::runtime_error("Printing failed: the print job did not finish");
}
