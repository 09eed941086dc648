// Turning the design's units, colours, fonts and pictures into Qt's.
#pragma once

#include "design.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>

namespace shell {

// 15 twips to a pixel.
int px(int twips);

// 0x00BBGGRR, or a system colour taken from the palette.
QColor qtColour(Colour c, const QPalette &palette);

// The design's faces on this machine: Arial and MS Sans Serif as Liberation
// Sans, Times New Roman as Liberation Serif (metric-compatible faces), at
// the pixel size the point size has at 96 dpi, whatever the screen's dpi.
QFont qtFont(const Font &f);

QPixmap pixmap(Picture p);
QIcon companyIcon();

QString fromDesign(const std::string &s);
// A label's caption: "&&" shows one "&", a single "&" marks nothing.
QString labelText(const std::string &caption);

} // namespace shell
