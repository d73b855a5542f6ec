#pragma once

#include <QIcon>
#include <QPixmap>

// The window's icon, 32 x 32 in the colours of the 16-colour palette: the
// band picture of a semiconductor (conduction band above, valence band below,
// an impurity level and the Fermi level in the gap) with a rising curve.
constexpr int AppIconSize = 32; // px
QPixmap AppIconPixmap();
QIcon AppIcon();
