// Text in glyphs larger than Qt keeps in its glyph cache. Qt's raster engine draws such glyphs as
// paths, and fills each line of them as one path every time it paints it: a paragraph at 65
// pixels costs it about 28 ms, where the same glyphs as FreeType's own coverage images cost under
// 3 ms. A presenting window on a large monitor shows its texts at that size.
#pragma once

#include <QColor>
#include <QString>

class QFont;
class QPainter;
class QPaintDevice;
class QRect;

namespace ui::qt {

// Whether Qt would fill the font's glyphs as paths on a device without a transformation.
bool drawnAsPaths(const QFont& font);

// Draws the text as QPainter::drawText(box, flags, text) lays it out, for the flags that the
// labels use (Qt::AlignLeft or Qt::AlignHCenter, Qt::AlignTop, Qt::TextWordWrap or none), each
// glyph from its coverage image.
void drawLargeText(QPainter& painter, QPaintDevice& device, const QRect& box, int flags,
                   const QString& text, const QFont& font, QColor colour);

} // namespace ui::qt
