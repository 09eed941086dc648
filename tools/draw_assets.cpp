// Renders the pictures used by the repair unit selection guide.
//
//   QT_QPA_PLATFORM=offscreen draw_assets <outdir>
//
// Every picture is drawn with QPainter from fixed coordinates, so running the
// tool twice gives byte-identical files.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Shared colours. kTitleRed is used for titles, bead areas and dimension lines, kCasingBlue for
// the casing, and kBeltYellow for the belts.
const QColor kTitleRed(0xdf, 0x00, 0x29);
const QColor kCasingBlue(0x4f, 0x70, 0xa9);
const QColor kBeltYellow(0xf7, 0xe4, 0x00);

// RGB32 has no alpha channel. The canvas is filled white first so that every pixel left unpainted
// saves as white.
QImage opaqueCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Premultiplied ARGB filled with transparency, so that pixels left unpainted stay see-through.
// Only the warning icon uses this canvas.
QImage transparentCanvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Every drawing function calls this right after opening its painter, so shapes, text and scaled
// pixmaps are all antialiased.
void beginSmooth(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// setPixelSize takes an int, so the size is rounded; for example, 12.6 becomes 13.
QFont makeFont(const QString &family, qreal pixelSize, bool bold, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont titleFont(int px) { return makeFont(QStringLiteral("Liberation Serif"), px, true); }
QFont labelFont(int px, bool bold = false) { return makeFont(QStringLiteral("Liberation Sans"), px, bold); }

// Draws text with its baseline at y and its horizontal centre at cx.
void textCentered(QPainter &p, const QString &s, qreal cx, qreal y)
{
    // The start x is rounded so that centred text begins on a whole pixel. For example, a width of
    // 30.4 at cx 100 starts at round(84.8) = 85.
    const qreal w = QFontMetricsF(p.font()).horizontalAdvance(s);
    p.drawText(QPointF(std::round(cx - w / 2), y), s);
}

qreal textWidth(const QPainter &p, const QString &s)
{
    return QFontMetricsF(p.font()).horizontalAdvance(s);
}

// Underline drawn by hand so it sits one pixel under the baseline at any size.
void underline(QPainter &p, qreal x, qreal y, qreal w, const QColor &c)
{
    // Antialiasing is switched off so the one-pixel bar stays crisp at fractional positions. save
    // and restore keep the caller's pen, brush and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(x, y + 1, w, 1));
    p.restore();
}

QPainterPath mirrored(const QPainterPath &path, qreal width)
{
    // Maps x to width - x and leaves y unchanged, mirroring across the vertical line x = width /
    // 2. With width 200, x 60 maps to 140.
    QTransform t(-1, 0, 0, 1, width, 0);
    return t.map(path);
}

// Turns a centre line into a filled outline of the given width. simplified() merges overlapping
// pieces so that the result unites and clips as a single area.
QPainterPath stroked(const QPainterPath &centre, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(cap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(centre).simplified();
}

// Left and right extents of a shape on one pixel row.
QPair<qreal, qreal> rowExtent(const QPainterPath &shape, qreal y)
{
    // The strip runs from x = -1000 to x = 2000 and is one pixel tall. Intersecting the shape with
    // it and taking the bounding box gives the shape's leftmost and rightmost points on that row.
    QPainterPath row;
    row.addRect(QRectF(-1000, y, 3000, 1));
    const QRectF r = shape.intersected(row).boundingRect();
    return {r.left(), r.right()};
}

// A lens shaped patch lying against one side of a stroked centre line,
// used for repair units glued to the inside of the casing.
// side = +1 puts it on the right of the direction of travel.
QPainterPath patchAlong(const QPainterPath &centre, qreal halfCasing, qreal t0, qreal t1,
                        qreal thickness, int side)
{
    // The curve is sampled at 25 points, i from 0 to 24, at fractions of its length between t0 and
    // t1.
    const int steps = 24;
    std::vector<QPointF> inner, outer;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = t0 + (t1 - t0) * i / steps;
        // The tangent is estimated from points 0.002 before and after t. The limits are clamped to
        // 0 and 1 so that samples at the ends stay on the path.
        const qreal ta = qMax<qreal>(0.0, t - 0.002), tb = qMin<qreal>(1.0, t + 0.002);
        const QPointF d = centre.pointAtPercent(tb) - centre.pointAtPercent(ta);
        const qreal len = std::hypot(d.x(), d.y());
        // Rotating the tangent by 90 degrees gives the normal, and side picks which side of the
        // casing it points to.
        const QPointF n = QPointF(-d.y() / len, d.x() / len) * side;
        const qreal u = qreal(i) / steps;
        // The thickness follows a half circle along the patch: 0 at both ends and full thickness
        // in the middle. At u = 0.25 it is sqrt(0.75), about 0.87 of the full value.
        const qreal bulge = thickness * std::sqrt(qMax<qreal>(0.0, 1 - (2 * u - 1) * (2 * u - 1)));
        const QPointF base = centre.pointAtPercent(t);
        // The inner edge sits half a pixel inside the casing outline so that no gap shows between
        // patch and casing.
        inner.push_back(base + n * (halfCasing - 0.5));
        outer.push_back(base + n * (halfCasing + bulge));
    }
    // The path runs forward along the inner edge and back along the outer edge, then closes into a
    // lens.
    QPainterPath path(inner.front());
    for (size_t i = 1; i < inner.size(); ++i)
        path.lineTo(inner[i]);
    for (size_t i = outer.size(); i-- > 0;)
        path.lineTo(outer[i]);
    path.closeSubpath();
    return path;
}

// Point on the free face of a patch made by patchAlong, at its thickest.
QPointF patchPeak(const QPainterPath &centre, qreal halfCasing, qreal t0, qreal t1, qreal thickness,
                  int side)
{
    // Uses the same normal as patchAlong at the patch's midpoint. At 0.8 of the thickness the
    // point lands just inside the free face, where leader lines can end.
    const qreal t = (t0 + t1) / 2;
    const QPointF d = centre.pointAtPercent(t + 0.002) - centre.pointAtPercent(t - 0.002);
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF n = QPointF(-d.y() / len, d.x() / len) * side;
    return centre.pointAtPercent(t) + n * (halfCasing + thickness * 0.8);
}

// Draws a filled triangle with its point at tip, its base size back toward from, and a base width
// of size. tip and from must differ, because their distance is used as a divisor.
void arrowHead(QPainter &p, QPointF tip, QPointF from, qreal size, const QColor &c)
{
    const QPointF d = tip - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath head(tip);
    head.lineTo(tip - u * size + n * size * 0.5);
    head.lineTo(tip - u * size - n * size * 0.5);
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
    p.restore();
}

// ---------------------------------------------------------------------------
// company_icon.png, 32 x 32

QImage drawCompanyIcon()
{
    QImage img = opaqueCanvas(32, 32);
    QPainter p(&img);
    beginSmooth(p);

    // The oval spans almost the whole width and the middle half of the height.
    const QRectF oval(0.75, 8.25, 30.5, 15.5);
    QPainterPath body;
    body.addEllipse(oval);

    // Blue body with a paler rim.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x63, 0x8d, 0xc8));
    p.drawPath(body);

    // Left third is black.
    p.save();
    // Clipping to the body keeps the black fill inside the oval, so only the part of the oval left
    // of x = 11 turns black.
    p.setClipPath(body);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(0, 0, 11, 32));
    p.restore();

    p.setBrush(Qt::NoBrush);
    QPainterPath blueRim;
    // The rim is clipped to x of 11 and above, so the pale outline shows only around the blue
    // part.
    blueRim.addRect(QRectF(11, 0, 32, 32));
    p.save();
    p.setClipPath(blueRim);
    p.setPen(QPen(QColor(0xa8, 0xc4, 0xea), 1.5));
    p.drawEllipse(oval);
    p.restore();

    // White stripe from the black end into the blue.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Drawn after the fills so that the stripe lies across the boundary between black and blue.
    p.drawRect(QRectF(3, 14.8, 16.5, 2.4));

    // Little name plate with unreadable white marks.
    p.setBrush(Qt::black);
    // The plate is drawn over the right end of the stripe, and its marks are drawn on top of the
    // plate.
    p.drawRoundedRect(QRectF(19.5, 13, 8.5, 6), 0.8, 0.8);
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(20.8 + i * 2.2, 14.6, 1.3, 0.9));
    p.drawRect(QRectF(20.8, 16.6, 5.8, 0.7));

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// go.png, 32 x 32

QImage drawGoButton()
{
    QImage img = opaqueCanvas(32, 32);
    QPainter p(&img);
    beginSmooth(p);

    const QRectF box(1.5, 1.5, 29, 29);
    // The gradient runs vertically over the box only, from pale at the top to deeper at the
    // bottom.
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0.0, QColor(0x9c, 0xbd, 0xe8));
    g.setColorAt(0.5, QColor(0x5f, 0x90, 0xcf));
    g.setColorAt(1.0, QColor(0x44, 0x7a, 0xbe));
    p.setPen(QPen(QColor(0x2f, 0x5a, 0x93), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(box, 6, 6);

    // Gloss on the upper half.
    QLinearGradient gloss(0, 2, 0, 15);
    // The white fades from partly opaque to nearly clear, and it is drawn only over the top half.
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(3, 2.5, 26, 12.5), 5, 5);

    p.setFont(makeFont(QStringLiteral("Liberation Sans"), 12, true));
    // The label is drawn twice: first a dark copy shifted half a pixel right and down, then white
    // on top of it, which leaves a thin shadow.
    p.setPen(QColor(0x1d, 0x3c, 0x66));
    textCentered(p, QStringLiteral("GO!"), 16.5, 21);
    p.setPen(Qt::white);
    textCentered(p, QStringLiteral("GO!"), 16, 20.5);

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// vozoruz_logo.png, 75 x 30

QImage drawVozoruzLogo()
{
    QImage img = opaqueCanvas(75, 30);
    QPainter p(&img);
    beginSmooth(p);

    const QPointF centre(13, 15.5);
    const QColor ring(0x66, 0x8e, 0xc8);
    const qreal radii[] = {12.5, 10.0, 7.5, 5.0, 2.5};
    p.setPen(Qt::NoPen);
    // Five discs go from largest to smallest, alternating colours, each covering the middle of the
    // one before. This leaves rings, with a solid disc of ring colour at the centre.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 == 0 ? ring : QColor(Qt::white));
        p.drawEllipse(centre, radii[i], radii[i]);
    }

    // The word, slanted and rising a little, starting with an arrow point
    // whose tip sits on the centre of the target.
    QFont f = makeFont(QStringLiteral("DejaVu Sans"), 16, true);
    f.setWeight(QFont::Black);
    QPainterPath word;
    // The word becomes a path so that it can be stretched exactly, which text drawing would not
    // allow.
    word.addText(0, 0, f, QStringLiteral("VOZORUZ"));
    const QRectF wb = word.boundingRect();
    const qreal capH = 13.0;
    const qreal wantW = 49.0;
    QTransform fit;
    // QTransform applies the operation added last first. Points are moved so the bounding box's
    // bottom-left sits at the origin, then scaled, so the word ends up exactly 49 wide and 13 tall
    // above y = 0.
    fit.scale(wantW / wb.width(), capH / wb.height());
    fit.translate(-wb.left(), -wb.bottom());
    word = fit.map(word); // now baseline at y = 0, from x = 0 to wantW

    const qreal arrowLen = 10.0;
    QPainterPath arrow;
    // The arrow points left, with its tip half the cap height above the baseline, and its back
    // edge spans from 8% to 92% of the cap height.
    arrow.moveTo(-arrowLen, -capH * 0.5);
    arrow.lineTo(-0.5, -capH * 0.92);
    arrow.lineTo(-0.5, -capH * 0.08);
    arrow.closeSubpath();

    // Applied in reverse order: the last translate moves the arrow tip from (-10, -6.5) to (0, 0).
    // The shear and the rotation leave the origin where it is, and the first translate then
    // carries it to the target centre (13, 15.5).
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(-5);
    place.shear(-0.25, 0);
    place.translate(arrowLen, capH * 0.5);

    // A thin pen with round joins also thickens the word and arrow slightly beyond their filled
    // outlines.
    p.setPen(QPen(Qt::black, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(place.map(arrow));
    p.drawPath(place.map(word));

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// warning_icon.png (32 x 32) and warning_icon_16.png (16 x 16)

QImage drawWarningIcon(int size)
{
    QImage img = transparentCanvas(size, size);
    QPainter p(&img);
    beginSmooth(p);
    // Shapes are designed on a 32-unit grid and scaled by s, so s is 0.5 for the 16-pixel icon.
    // Sizes below 24 use the small-icon adjustments.
    const qreal s = size / 32.0;
    const bool small = size < 24;

    QPainterPath tri;
    tri.moveTo(15 * s, 2.5 * s);
    tri.lineTo(28.5 * s, 26.5 * s);
    tri.lineTo(1.5 * s, 26.5 * s);
    tri.closeSubpath();

    const qreal outline = small ? 1.0 : 1.5;
    const qreal shadowOff = small ? 1.5 : 2.5;

    // Shadow to the lower right.
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    // The shadow is the same triangle shifted down and right. It is painted before the yellow one
    // so that only its offset edge shows.
    p.drawPath(tri.translated(shadowOff, shadowOff));

    p.setPen(QPen(Qt::black, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xff, 0x00));
    p.drawPath(tri);

    // Exclamation mark.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath bar;
    const qreal cx = 15 * s;
    const qreal top = (small ? 9.0 : 9.5) * s, bottom = 19.0 * s;
    // The top width of the bar is 2.2 × 0.5 × 1.6 = 1.76 at 16 pixels and 2.0 × 1 + 1.6 = 3.6 at
    // 32. Its bottom width and the dot radius are given in pixels and are not scaled by s.
    const qreal wTop = (small ? 2.2 : 2.0) * s * (small ? 1.6 : 1.0) + (small ? 0 : 1.6);
    const qreal wBot = small ? 1.6 : 2.0;
    bar.moveTo(cx - wTop / 2, top);
    bar.lineTo(cx + wTop / 2, top);
    bar.lineTo(cx + wBot / 2, bottom);
    bar.lineTo(cx - wBot / 2, bottom);
    bar.closeSubpath();
    p.drawPath(bar);
    const qreal dotR = small ? 1.0 : 1.7;
    p.drawEllipse(QPointF(cx, 22.6 * s), dotR, dotR);

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// ab_nonrepairable.png, 200 x 240

QImage drawNonRepairable()
{
    QImage img = opaqueCanvas(200, 240);
    QPainter p(&img);
    beginSmooth(p);

    p.setPen(kTitleRed);
    p.setFont(titleFont(13));
    // Both title lines are centred on x = 100, half of the 200-pixel width.
    textCentered(p, QStringLiteral("A-B"), 100, 13);
    textCentered(p, QStringLiteral("NON-REPAIRABLE AREA"), 100, 29);

    // Casing centre line, bead to bead.
    QPainterPath centre(QPointF(62, 222));
    centre.cubicTo(QPointF(44, 194), QPointF(18, 160), QPointF(20, 118));
    centre.cubicTo(QPointF(21, 88), QPointF(27, 69.5), QPointF(48, 69.5));
    centre.lineTo(QPointF(152, 69.5));
    centre.cubicTo(QPointF(173, 69.5), QPointF(179, 88), QPointF(180, 118));
    centre.cubicTo(QPointF(182, 160), QPointF(156, 194), QPointF(138, 222));
    QPainterPath casing = stroked(centre, 13);

    QPainterPath beads;
    beads.addEllipse(QPointF(61.5, 226), 9, 11.5);
    beads.addEllipse(QPointF(138.5, 226), 9, 11.5);

    QPainterPath tread;
    const qreal left = 39, right = 161, gap = 4;
    // (161 - 39 - 5 × 4) / 6 = 17, so block i starts at x = 39 + 21i and the last block ends at x
    // = 161.
    const qreal blockW = (right - left - 5 * gap) / 6;
    for (int i = 0; i < 6; ++i)
        tread.addRoundedRect(QRectF(left + i * (blockW + gap), 49, blockW, 16), 2, 2);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Filling the union as one path avoids antialiased seams where the tread meets the casing.
    p.drawPath(casing.united(tread));

    // Bead area in red, divided from the sidewall by a thin white line.
    const qreal divide = 201;
    QPainterPath lower = casing.united(beads);
    p.save();
    p.setClipPath(lower);
    p.setBrush(kTitleRed);
    p.drawRect(QRectF(0, divide, 200, 60));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, divide - 1.2, 200, 1.4));
    p.restore();

    // Marks A and B on the left side.
    const auto atA = rowExtent(casing, divide - 4);
    const auto atB = rowExtent(beads, 232);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(atA.first - 11, divide - 3.5), QPointF(atA.first + 1.5, divide - 3.5));
    p.drawLine(QPointF(atB.first - 11, 233.5), QPointF(atB.first + 2.5, 233.5));
    p.setFont(labelFont(10, true));
    p.drawText(QPointF(atA.first - 20, divide - 0.5), QStringLiteral("A"));
    p.drawText(QPointF(atB.first - 20, 237), QStringLiteral("B"));

    // The area that cannot be repaired.
    QPen dash(kTitleRed, 1.0, Qt::CustomDashLine);
    // Dashes of 4 with gaps of 2.5, in units of the pen width; since the pen is 1 wide, these are
    // pixels.
    dash.setDashPattern({4, 2.5});
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(12.5, 181.5, 175, 57));

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// sidewall_injury.png, 200 x 193

QImage drawSidewallInjury()
{
    QImage img = opaqueCanvas(200, 193);
    QPainter p(&img);
    beginSmooth(p);

    p.setPen(kTitleRed);
    p.setFont(titleFont(13));
    textCentered(p, QStringLiteral("SIDEWALL INJURY"), 100, 13);

    // Corners of the sidewall face of the tire piece.
    const QPointF tl(94, 60), tr(194, 52), br(193, 150), bl(110, 156);
    const QPointF topCtl(144, 48), botCtl(152, 158);
    // Adding back to a point moves it up and left, which gives depth to the flat drawing. The
    // crown runs from each near-edge point along this vector.
    const QPointF back(-12, -28); // direction the crown runs away from us

    // Returns the upper edge curve of the face, moved by shift. It builds the near edge, the far
    // edge and the middle groove line.
    auto topEdge = [&](const QPointF &shift) {
        QPainterPath e(tl + shift);
        e.quadTo(topCtl + shift, tr + shift);
        return e;
    };

    // Cut face at the left end: tread and two belts over the casing at the
    // crown, then the thin casing running down the sidewall to the bead.
    {
        const qreal depth = 14;
        // The sidewall part of the cut is only 30% as deep as the crown part, so the casing looks
        // thinner down the sidewall.
        const QPointF wall = back * 0.3;
        QPainterPath cut(tl + back);
        cut.lineTo(tl);
        cut.lineTo(bl);
        cut.lineTo(bl + wall);
        cut.lineTo(tl + wall + QPointF(0, depth));
        cut.lineTo(tl + back + QPointF(0, depth));
        cut.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(kCasingBlue.darker(125));
        p.drawPath(cut);
        p.save();
        p.setClipPath(cut);
        // Each layer is a band from y0 to y1 below tl. Because the cut is the clip, the bands take
        // its slanted shape: tread on top, then two belts with thin gaps between them.
        auto layer = [&](qreal y0, qreal y1, const QColor &c) {
            QPainterPath l(tl + back + QPointF(0, y0));
            l.lineTo(tl + QPointF(0, y0));
            l.lineTo(tl + QPointF(0, y1));
            l.lineTo(tl + back + QPointF(0, y1));
            l.closeSubpath();
            p.setBrush(c);
            p.drawPath(l);
        };
        layer(0, 4.5, Qt::black);
        layer(5.5, 7.5, kBeltYellow);
        layer(8.5, 10.5, kBeltYellow);
        p.setBrush(kTitleRed.darker(115));
        // A red band from 16 pixels above the bottom corner covers the bead end of the cut.
        p.drawRect(QRectF(0, bl.y() - 16, 200, 40));
        p.restore();
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The outline is drawn after the fills so that no layer covers it.
        p.drawPath(cut);
    }

    // Crown surface: a strip of tread running back from the shoulder edge.
    QPainterPath crown = topEdge(QPointF());
    {
        QPainterPath backEdge = topEdge(back);
        // The near edge, a line to the far end, and the far edge traced backwards close into one
        // strip.
        crown.lineTo(tr + back);
        crown.connectPath(backEdge.toReversed());
        crown.closeSubpath();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(crown);

    p.save();
    p.setClipPath(crown);
    // The near end of the tread is cut away to show the belts.
    {
        const QPainterPath edge = topEdge(QPointF());
        // The cut-away covers the first 22% of the edge length and spans from 2% to 98% of the
        // depth, so a thin rim of tread shows on both sides.
        const qreal cutT = 0.22;
        QPainterPath open(tl + back * 0.02);
        for (int i = 0; i <= 12; ++i)
            open.lineTo(edge.pointAtPercent(cutT * i / 12) + back * 0.02);
        open.lineTo(edge.pointAtPercent(cutT) + back * 0.98);
        open.lineTo(tl + back * 0.98);
        open.closeSubpath();
        p.setBrush(kBeltYellow);
        p.drawPath(open);
        p.setPen(QPen(QColor(0x9a, 0x80, 0x00), 0.8));
        // Seven cord lines at eighths of the cut-away region, each slanted a little across it.
        for (int i = 1; i < 8; ++i) {
            const QPointF a = edge.pointAtPercent(cutT * i / 8.0);
            p.drawLine(a + back * 0.05 + QPointF(-2, 0), a + back * 0.95 + QPointF(3, 0));
        }
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(open);
    }
    // Tread grooves: one around the middle and a row across it.
    {
        const QPainterPath edge = topEdge(QPointF());
        QPen groove(Qt::white, 1.6);
        p.setPen(groove);
        p.setBrush(Qt::NoBrush);
        // The middle groove follows the edge shifted halfway back, from 25% to 100% of its length,
        // in 20 straight segments.
        QPainterPath mid = topEdge(back * 0.5);
        QPainterPath midGroove;
        midGroove.moveTo(mid.pointAtPercent(0.25));
        for (int i = 1; i <= 20; ++i)
            midGroove.lineTo(mid.pointAtPercent(0.25 + 0.75 * i / 20));
        p.drawPath(midGroove);
        for (int i = 0; i < 7; ++i) {
            // Seven cross grooves from t = 0.30 up to 0.96. Each is split around the middle
            // groove, from 0.46 to 0.54 of the depth, so the two do not cross.
            const qreal t = 0.30 + i * 0.11;
            const QPointF a = edge.pointAtPercent(t);
            p.drawLine(a + back * 0.08, a + back * 0.46 + QPointF(1.5, 0));
            p.drawLine(a + back * 0.54 + QPointF(-1.5, 0), a + back * 0.95 + QPointF(2.5, 0));
        }
    }
    // The crown clip is lifted before the outline so that the outline is not cut in half.
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(crown);

    // Sidewall face.
    QPainterPath face(tl);
    face.quadTo(topCtl, tr);
    face.lineTo(br);
    face.quadTo(botCtl, bl);
    face.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kCasingBlue);
    p.drawPath(face);

    // Bead strip along the bottom edge.
    {
        // The band reaches from 9 pixels above the bottom edge to 6 pixels below it. The face clip
        // trims it to the bottom of the face.
        QPainterPath band(bl + QPointF(-1.8, -9));
        band.quadTo(botCtl + QPointF(0, -9), br + QPointF(0, -9));
        band.lineTo(br + QPointF(0, 6));
        band.lineTo(bl + QPointF(-1, 6));
        band.closeSubpath();
        p.save();
        p.setClipPath(face);
        p.setBrush(kTitleRed);
        p.drawPath(band);
        p.restore();
    }
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    // The injury.
    const QPointF hole(148, 97);
    const qreal hw = 8, hl = 14;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    // The hole is 16 pixels wide and 28 tall. It is drawn again after the dimension lines, because
    // the dashed lines start inside its rim.
    p.drawEllipse(hole, hw, hl);

    // Dimension lines, dashed red from the hole to the measures.
    QPen dash(kTitleRed, 1.0, Qt::CustomDashLine);
    dash.setDashPattern({3, 2});
    p.setBrush(Qt::NoBrush);

    const qreal lx = 30;
    p.setPen(dash);
    // Extension lines run from the hole's top and bottom out to x = 24. The solid line at x = 30
    // between them is shortened by 3 at each end so that the arrowheads cover its ends.
    p.drawLine(QPointF(hole.x() - 2, hole.y() - hl), QPointF(lx - 6, hole.y() - hl));
    p.drawLine(QPointF(hole.x() - 2, hole.y() + hl), QPointF(lx - 6, hole.y() + hl));
    p.setPen(QPen(kTitleRed, 1));
    p.drawLine(QPointF(lx, hole.y() - hl + 3), QPointF(lx, hole.y() + hl - 3));
    // Each head points away from the hole centre, so its tip touches its extension line.
    arrowHead(p, QPointF(lx, hole.y() - hl + 0.5), QPointF(lx, hole.y()), 4, kTitleRed);
    arrowHead(p, QPointF(lx, hole.y() + hl - 0.5), QPointF(lx, hole.y()), 4, kTitleRed);

    const qreal wy = 171;
    p.setPen(dash);
    // The same arrangement turned sideways: dashed lines run down from the hole's sides to y =
    // 175, and the dimension line sits at y = 171.
    p.drawLine(QPointF(hole.x() - hw, hole.y() + 2), QPointF(hole.x() - hw, wy + 4));
    p.drawLine(QPointF(hole.x() + hw, hole.y() + 2), QPointF(hole.x() + hw, wy + 4));
    p.setPen(QPen(kTitleRed, 1));
    p.drawLine(QPointF(hole.x() - hw + 3, wy), QPointF(hole.x() + hw - 3, wy));
    arrowHead(p, QPointF(hole.x() - hw + 0.5, wy), QPointF(hole.x() + hw, wy), 4, kTitleRed);
    arrowHead(p, QPointF(hole.x() + hw - 0.5, wy), QPointF(hole.x() - hw, wy), 4, kTitleRed);
    // Redraw the hole rim over the dashes.
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(hole, hw, hl);

    p.setPen(Qt::black);
    p.setFont(labelFont(11, true));
    p.drawText(QPointF(lx - 16, hole.y() + 4), QStringLiteral("L"));
    textCentered(p, QStringLiteral("W"), hole.x(), 188);

    // Text block at the lower left.
    p.setFont(labelFont(9, true));
    qreal y = 120;
    for (const QString &s : {QStringLiteral("SIDEWALL"), QStringLiteral("INJURY")}) {
        p.drawText(QPointF(3, y), s);
        // The underline width is measured in the current bold font, so it matches each heading
        // exactly.
        underline(p, 3, y, textWidth(p, s), Qt::black);
        y += 10;
    }
    p.setFont(labelFont(8));
    // After the two headings y is 140; the extra 2 starts the body at 142, and body lines are 9
    // apart.
    y += 2;
    for (const QString &s :
         {QStringLiteral("Measure (W) the width of"), QStringLiteral("the injury across the"),
          QStringLiteral("Radial Ply and (L) the"), QStringLiteral("length of the injury to"),
          QStringLiteral("determine the correct"), QStringLiteral("size repair unit.")}) {
        p.drawText(QPointF(3, y), s);
        y += 9;
    }

    p.end();
    return img;
}

// ---------------------------------------------------------------------------
// units_usage.png, 200 x 313

QImage drawUnitsUsage()
{
    QImage img = opaqueCanvas(200, 313);
    QPainter p(&img);
    beginSmooth(p);

    p.setPen(kTitleRed);
    p.setFont(titleFont(13));
    textCentered(p, QStringLiteral("VOZORUZ RADIAL"), 100, 13);
    textCentered(p, QStringLiteral("REPAIR UNITS USAGE"), 100, 29);

    // Left half of the casing, bead up to the edge of the opening at the crown.
    const qreal crownY = 88, gapHalf = 12, casingW = 11;
    // Only the left half is drawn by hand. It stops at x = 88, and its mirror starts at x = 112,
    // leaving a 24-pixel opening at the crown.
    QPainterPath half(QPointF(60, 258));
    half.cubicTo(QPointF(40, 226), QPointF(14, 180), QPointF(18, 138));
    half.cubicTo(QPointF(20, 106), QPointF(24, crownY), QPointF(46, crownY));
    half.lineTo(QPointF(100 - gapHalf, crownY));
    const QPainterPath otherHalf = mirrored(half, 200);

    // Each half is stroked separately and the two are united, so the opening stays open.
    const QPainterPath casing = stroked(half, casingW).united(stroked(otherHalf, casingW));

    // Belts on top of the casing from the shoulder to the opening, then tread.
    QPainterPath belt;
    // The belt sits directly on the casing top: 88 - 5.5 = 82.5, so it spans y from 77.5 to 82.5
    // and x from 34 to the opening.
    belt.addRoundedRect(QRectF(34, crownY - casingW / 2 - 5, 100 - gapHalf - 34, 5), 2, 2);
    belt = belt.united(mirrored(belt, 200));

    QPainterPath tread;
    {
        // The tread spans y from 65.5 to 78.5, overlapping the belt by one pixel. The belt is
        // painted afterwards, so it covers that overlap.
        const qreal top = crownY - casingW / 2 - 5 - 12, bottom = crownY - casingW / 2 - 4;
        const qreal x0 = 33, x1 = 100 - gapHalf, gap = 3.5;
        const int n = 4;
        // Four blocks with three gaps of 3.5 between x = 33 and 88 give (55 - 10.5) / 4 = 11.125
        // pixels per block.
        const qreal bw = (x1 - x0 - (n - 1) * gap) / n;
        for (int i = 0; i < n; ++i)
            tread.addRoundedRect(QRectF(x0 + i * (bw + gap), top, bw, bottom - top), 1.5, 1.5);
        tread = tread.united(mirrored(tread, 200));
    }

    QPainterPath beads;
    beads.addEllipse(QPointF(60, 260), 8, 10);
    beads.addEllipse(QPointF(140, 260), 8, 10);

    p.setPen(Qt::NoPen);
    p.setBrush(kCasingBlue);
    p.drawPath(casing);
    p.setBrush(Qt::black);
    p.drawPath(tread);
    p.setBrush(kBeltYellow);
    p.drawPath(belt);
    p.save();
    // Everything at y = 246 and below that lies inside the casing or the beads turns red.
    p.setClipPath(casing.united(beads));
    p.setBrush(kTitleRed);
    p.drawRect(QRectF(0, 246, 200, 40));
    p.restore();

    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(casing.united(beads));
    p.drawPath(belt);

    // Repair units glued to the inside of the casing.
    const QTransform flip(-1, 0, 0, 1, 200, 0);
    const QPainterPath shoulderUnit = flip.map(patchAlong(half, casingW / 2, 0.61, 0.89, 4.5, +1));
    const QPointF shoulderPeak = flip.map(patchPeak(half, casingW / 2, 0.61, 0.89, 4.5, +1));
    const QPainterPath sidewallUnit = patchAlong(half, casingW / 2, 0.10, 0.36, 5.0, +1);
    const QPointF sidewallPeak = patchPeak(half, casingW / 2, 0.10, 0.36, 5.0, +1);
    p.setPen(QPen(Qt::black, 0.9));
    p.setBrush(Qt::white);
    p.drawPath(shoulderUnit);
    p.drawPath(sidewallUnit);

    // Labels.
    p.setPen(QPen(Qt::black, 1));
    // 88 - 5.5 - 17 = 65.5, the same top the tread blocks were given.
    const qreal treadTop = crownY - casingW / 2 - 17;

    // Crown injury between marks at the ends of the tread.
    p.drawLine(QPointF(33.5, treadTop - 12), QPointF(33.5, treadTop - 3));
    // 166.5 = 200 - 33.5, so the two marks sit at the outer ends of the tread on both sides.
    p.drawLine(QPointF(166.5, treadTop - 12), QPointF(166.5, treadTop - 3));
    p.setFont(labelFont(9));
    textCentered(p, QStringLiteral("Crown Injury *"), 100, treadTop - 4);

    // (C) inside the opening.
    p.drawLine(QPointF(100 - gapHalf + 0.5, treadTop + 2), QPointF(100 - gapHalf + 0.5, treadTop + 14));
    p.drawLine(QPointF(100 + gapHalf - 0.5, treadTop + 2), QPointF(100 + gapHalf - 0.5, treadTop + 14));
    p.setFont(labelFont(8));
    textCentered(p, QStringLiteral("(C)"), 100, treadTop + 11);

    // (S) at both shoulders.
    p.setFont(labelFont(8));
    p.drawText(QPointF(2, 72), QStringLiteral("(S)"));
    p.drawLine(QPointF(9, 74), QPointF(22, 92));
    p.drawText(QPointF(184, 72), QStringLiteral("(S)"));
    p.drawLine(QPointF(191, 74), QPointF(178, 92));

    p.setFont(labelFont(8));
    for (const auto &[s, y] : {std::pair{QStringLiteral("Shoulder"), 44.0}, std::pair{QStringLiteral("Injury"), 53.0}})
        p.drawText(QPointF(198 - textWidth(p, s), y), s);

    // Centre repair unit under the right shoulder.
    p.drawText(QPointF(92, 118), QStringLiteral("Center repair"));
    p.drawText(QPointF(92, 127), QStringLiteral("unit over injury"));
    // The leader line ends on the patch face given by patchPeak, so it moves with the patch if the
    // patch's range or thickness changes.
    p.drawLine(QPointF(140, 111), shoulderPeak);

    // Off-centre repair unit on the lower left sidewall.
    qreal y = 168;
    for (const QString &s :
         {QStringLiteral("When centering is"), QStringLiteral("not possible, at least"),
          QStringLiteral("25% of repair unit"), QStringLiteral("must extend"),
          QStringLiteral("beyond the injury.")}) {
        p.drawText(QPointF(58, y), s);
        y += 9;
    }
    // The leader runs from the text block to the sidewall patch's free face.
    p.drawLine(QPointF(56, 183), sidewallPeak);

    // Footnote.
    p.setFont(labelFont(8, true));
    const QString head = QStringLiteral("*CROWN INJURY (C)");
    const QString rest = QStringLiteral(" Measure max.");
    const qreal x0 = 8;
    p.drawText(QPointF(x0, 294), head);
    // The underline starts after "*" and ends after "INJURY", so neither the asterisk nor " (C)"
    // is underlined.
    underline(p, x0 + textWidth(p, QStringLiteral("*")), 294,
              textWidth(p, QStringLiteral("*CROWN INJURY")) - textWidth(p, QStringLiteral("*")), Qt::black);
    // The head is measured while the bold font is still set, so the regular text continues right
    // where the bold text ends.
    const qreal headW = textWidth(p, head);
    p.setFont(labelFont(8));
    p.drawText(QPointF(x0 + headW, 294), rest);
    p.drawText(QPointF(x0, 304), QStringLiteral("diameter of damaged wire belt."));

    p.end();
    return img;
}

// Writes the image as PNG. On failure it reports to stderr and returns false; on success it prints
// the path and size.
bool save(const QImage &img, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "draw_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // QGuiApplication must exist before fonts or text painting are used. It removes its own
    // command-line options from argv and argc, so the check below counts only the tool's
    // arguments.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_assets <outdir>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates any missing parent directories.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "draw_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    // &= tries every image even after one fails. The exit code is 1 if any save failed, and 2 is
    // reserved for wrong usage.
    ok &= save(drawCompanyIcon(), dir, QStringLiteral("company_icon.png"));
    ok &= save(drawGoButton(), dir, QStringLiteral("go.png"));
    ok &= save(drawVozoruzLogo(), dir, QStringLiteral("vozoruz_logo.png"));
    ok &= save(drawWarningIcon(32), dir, QStringLiteral("warning_icon.png"));
    ok &= save(drawWarningIcon(16), dir, QStringLiteral("warning_icon_16.png"));
    ok &= save(drawNonRepairable(), dir, QStringLiteral("ab_nonrepairable.png"));
    ok &= save(drawSidewallInjury(), dir, QStringLiteral("sidewall_injury.png"));
    ok &= save(drawUnitsUsage(), dir, QStringLiteral("units_usage.png"));
    return ok ? 0 : 1;
}
