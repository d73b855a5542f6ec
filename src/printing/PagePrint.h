#pragma once

#include <QImage>

class QPrinter;

// The pixel density the preview is laid out for.
constexpr int ScreenPixelsPerInch = 96;

// A length of `pixels` screen pixels in dots of a printer with `printerDpi`
// dots per inch, keeping its size on paper: pixels * printerDpi / 96,
// rounded to the nearest integer, halves away from zero.
int PixelsToPrinterDots(int pixels, int printerDpi);

// Prints `image` as one job of one page, at the top left corner of the
// printable area without a margin: dot for dot, or (proportional) at the
// size it has on the screen. The job is ended on every path. Throws
// std::runtime_error when the job cannot be started or does not finish.
void PrintWindowImage(QPrinter& printer, const QImage& image, bool proportional);
