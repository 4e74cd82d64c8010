#include "ui/qt/large_glyphs.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::qt {

namespace {
// Qt's own limit (QT_MAX_CACHED_GLYPH_SIZE): above it a glyph is no longer cached as an image.
constexpr int largestCachedGlyph = 64;

// The glyph's coverage in the colour, premultiplied, ready to be drawn over the background.
QImage colouredGlyph(const QImage& coverage, QColor colour) {
    const QImage alpha = coverage.format() == QImage::Format_Alpha8
                             ? coverage
                             : coverage.convertToFormat(QImage::Format_Alpha8);
    QImage glyph(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgb();
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* in = alpha.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const int a = in[x] * colour.alpha() / 255;
            out[x] = qRgba(qRed(rgb) * a / 255, qGreen(rgb) * a / 255, qBlue(rgb) * a / 255, a);
        }
    }
    return glyph;
}

// A glyph ready to draw: its coverage in the colour, and its image's corner from its origin.
struct ColouredGlyph {
    QImage image;
    QPointF corner;
};

// The glyphs of one face drawn so far in this text: a paragraph has a few dozen letters in two
// hundred places, and each is made once.
struct FaceGlyphs {
    QRawFont font;
    QHash<quint32, ColouredGlyph> glyphs;
};

const ColouredGlyph& glyphOf(FaceGlyphs& face, quint32 index, QColor colour) {
    const auto known = face.glyphs.constFind(index);
    if (known != face.glyphs.constEnd())
        return *known;
    const QImage coverage = face.font.alphaMapForGlyph(index, QRawFont::PixelAntialiasing);
    // The image's corner from the glyph's origin, in whole pixels as the glyph cache has it.
    const QPointF corner = face.font.boundingRect(index).topLeft();
    return *face.glyphs.insert(
        index, {coverage.isNull() ? QImage() : colouredGlyph(coverage, colour), corner});
}

// A face that draws its glyphs in colours of its own (an emoji font's bitmaps or layers): its
// glyphs are pictures, not coverages to colour in the text's colour, and Qt draws them.
bool inColour(const QRawFont& font) {
    return !font.fontTable("CBDT").isEmpty() || !font.fontTable("COLR").isEmpty() ||
           !font.fontTable("sbix").isEmpty();
}

void drawGlyphs(QPainter& painter, const QGlyphRun& run, QPointF origin, QColor colour,
                std::vector<FaceGlyphs>& made) {
    const QRawFont font = run.rawFont();
    auto face = std::find_if(made.begin(), made.end(),
                             [&font](const FaceGlyphs& f) { return f.font == font; });
    if (face == made.end())
        face = made.insert(made.end(), FaceGlyphs{font, {}});
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const ColouredGlyph& glyph = glyphOf(*face, glyphs[i], colour);
        if (glyph.image.isNull())
            continue; // a space
        const QPointF at = origin + positions[i] + glyph.corner;
        painter.drawImage(QPointF(std::round(at.x()), std::round(at.y())), glyph.image);
    }
}
} // namespace

bool drawnAsPaths(const QFont& font) {
    return QFontInfo(font).pixelSize() > largestCachedGlyph;
}

void drawLargeText(QPainter& painter, QPaintDevice& device, const QRect& box, int flags,
                   const QString& text, const QFont& font, QColor colour) {
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) != 0 ? QTextOption::WordWrap
                                                       : QTextOption::ManualWrap);
    layout.setTextOption(option);
    // As drawText lays out lines: each after the font's leading, on a whole pixel.
    const qreal leading = QFontMetricsF(font, &device).leading();
    const qreal width = (flags & Qt::TextWordWrap) != 0 ? std::max(0, box.width()) : 0x01000000;
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    // A text longer than its box is cut at the box's edges, as drawText cuts it.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    std::vector<FaceGlyphs> made;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal left =
            (flags & Qt::AlignHCenter) != 0 ? (box.width() - line.horizontalAdvance()) / 2 : 0;
        const QPointF origin(box.x() + left, box.y());
        for (const QGlyphRun& run : line.glyphRuns()) {
            if (inColour(run.rawFont()))
                painter.drawGlyphRun(origin, run); // its own colours, which a coverage lacks
            else
                drawGlyphs(painter, run, origin, colour, made);
        }
    }
    painter.restore();
}

} // namespace ui::qt
