// The planner's icon: a small decorated green fir tree.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace unenowa {

// The tree drawn at `size` x `size` pixels on a transparent ground.
QImage drawFirTree(int size);

// The same tree as a scalable SVG document, drawn as at the large sizes.
QByteArray firTreeSvg();

// The tree at 16, 32 and 256 pixels, each drawn when first asked for.
QIcon appIcon();

}  // namespace unenowa
