// SPDX-License-Identifier: GPL-3.0-or-later

#include "RasterCanvas.h"
#include "colours.h"
#include "systemColours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <QtMath>

namespace {

// The canvases here start in a colour that no test draws with, so untouched pixels stand out.
constexpr Colour unpainted = Canvas::rgb(1, 2, 3);

QRgb pixelAt(const RasterCanvas& canvas, int x, int y) {
    return canvas.image().pixel(x, y);
}

QRgb opaque(Colour colour) {
    return resolveColour(colour).rgba();
}

bool untouched(const RasterCanvas& canvas, int x, int y) {
    return pixelAt(canvas, x, y) == opaque(unpainted);
}

QList<QPoint> paintedPixels(const RasterCanvas& canvas) {
    QList<QPoint> points;
    const QImage& image = canvas.image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != opaque(unpainted))
                points << QPoint(x, y);
    return points;
}

} // namespace

class RasterCanvasTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QGuiApplication::setPalette(QPalette()); }

    void rgbColoursAreRedPlusGreenTimes256PlusBlueTimes65536() {
        QCOMPARE(Canvas::rgb(255, 0, 0), Colour(0x0000FF));
        QCOMPARE(Canvas::rgb(0, 0, 255), Colour(0xFF0000));
        QCOMPARE(Canvas::rgb(192, 192, 192), Colour(0xC0C0C0));
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(10, 10, 20, 10, Canvas::rgb(10, 20, 30));
        QCOMPARE(pixelAt(canvas, 15, 10), qRgb(10, 20, 30));
    }

    void linesAndCirclesWithoutColourUseTheButtonShadowOfThePalette() {
        const QColor shadow = QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(5, 5, 50, 5);
        canvas.drawCircle(30, 30, 10);
        QCOMPARE(pixelAt(canvas, 20, 5), shadow.rgba());
        QCOMPARE(pixelAt(canvas, 40, 30), shadow.rgba());
    }

    void systemColoursAreResolvedWhenDrawnAndDrawnPixelsKeepTheirColour() {
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setUnit(Unit::Pixel);
        QPalette scheme;
        scheme.setColor(QPalette::Dark, QColor(10, 110, 210));
        scheme.setColor(QPalette::Button, QColor(1, 2, 3));
        QGuiApplication::setPalette(scheme);
        canvas.drawLine(5, 5, 50, 5);
        canvas.drawLine(5, 7, 50, 7, buttonFace);

        scheme.setColor(QPalette::Dark, QColor(200, 20, 20));
        QGuiApplication::setPalette(scheme);
        canvas.drawLine(5, 9, 50, 9, buttonShadow);
        // No palette role carries the title bar's text: the classic white.
        canvas.drawLine(5, 11, 50, 11, titleBarText);

        QCOMPARE(pixelAt(canvas, 20, 5), qRgb(10, 110, 210));
        QCOMPARE(pixelAt(canvas, 20, 7), qRgb(1, 2, 3));
        QCOMPARE(pixelAt(canvas, 20, 9), qRgb(200, 20, 20));
        QCOMPARE(pixelAt(canvas, 20, 11), qRgb(255, 255, 255));
    }

    void transparentCircleKeepsItsInsideAndSolidOnePaintsIt() {
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(3);
        canvas.drawLine(10, 15, 20, 15, red);
        canvas.drawLine(40, 15, 50, 15, red);
        canvas.setPenWidth(1);

        canvas.setFillColor(blue); // no effect while the fill is transparent
        canvas.drawCircle(15, 15, 8, green);
        QCOMPARE(pixelAt(canvas, 15, 15), opaque(red));
        QVERIFY(untouched(canvas, 15, 10));
        QCOMPARE(pixelAt(canvas, 23, 15), opaque(green));

        canvas.setFillStyle(FillStyle::Solid);
        canvas.setFillColor(titleBarText);
        canvas.drawCircle(45, 15, 8);
        QCOMPARE(pixelAt(canvas, 45, 15), qRgb(255, 255, 255));
        QCOMPARE(pixelAt(canvas, 45, 10), qRgb(255, 255, 255));
        QCOMPARE(pixelAt(canvas, 53, 15), opaque(buttonShadow));
        QCOMPARE(pixelAt(canvas, 45, 7), opaque(buttonShadow));
    }

    void twipsAreDividedByFifteenAndPenWidthStaysInPixels() {
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setClientSize(QSize(40, 50));
        QCOMPARE(canvas.canvasWidth(), 600.0f); // twip is the unit at first
        canvas.setPenWidth(3);
        canvas.drawLine(150, 300, 450, 300, red);
        canvas.drawCircle(600, 600, 150, blue);

        canvas.setUnit(Unit::Pixel);
        QCOMPARE(canvas.canvasWidth(), 40.0f);
        for (int x = 10; x <= 30; ++x) {
            QCOMPARE(pixelAt(canvas, x, 19), opaque(red));
            QCOMPARE(pixelAt(canvas, x, 20), opaque(red));
            QCOMPARE(pixelAt(canvas, x, 21), opaque(red));
        }
        QVERIFY(untouched(canvas, 20, 18));
        QVERIFY(untouched(canvas, 20, 22));
        // A circle of radius 10 px about (40, 40).
        QCOMPARE(pixelAt(canvas, 50, 40), opaque(blue));
        QCOMPARE(pixelAt(canvas, 40, 30), opaque(blue));
        QVERIFY(untouched(canvas, 40, 40));
        QVERIFY(untouched(canvas, 54, 40));
    }

    void aLineFarShorterThanAPixelStillPaintsOne() {
        RasterCanvas canvas(QSize(60, 60), unpainted);
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(20, 30, 20.04f, 30, red);
        QCOMPARE(paintedPixels(canvas), QList<QPoint>{QPoint(20, 30)});
        QCOMPARE(pixelAt(canvas, 20, 30), opaque(red));
    }

    void onlyTheExactColoursDrawnAppearNeverABlend() {
        RasterCanvas canvas(QSize(120, 120), unpainted);
        canvas.setUnit(Unit::Pixel);
        const Colour colours[] = {red, green, blue, darkGrey};
        QSet<QRgb> allowed;
        for (const Colour colour : colours)
            allowed << opaque(colour);
        allowed << opaque(buttonShadow);
        for (int i = 0; i < 40; ++i) {
            canvas.setPenWidth(static_cast<std::int16_t>(1 + i % 4));
            const float f = 0.37f * static_cast<float>(i);
            canvas.drawLine(3.3f + f, 7.1f + 2 * f, 110.6f - 2 * f, 90.2f - f, colours[i % 4]);
            if (i % 3 == 0)
                canvas.setFillStyle(i % 2 ? FillStyle::Solid : FillStyle::Transparent);
            canvas.setFillColor(colours[(i + 1) % 4]);
            canvas.drawCircle(20.5f + 2 * f, 60.25f + f, 1.5f + f, colours[(i + 2) % 4]);
        }
        canvas.drawLine(-50, 200, 300, -40); // partly outside: clipped
        int painted = 0;
        const QImage& image = canvas.image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == opaque(unpainted))
                    continue;
                ++painted;
                if (!allowed.contains(pixel))
                    QFAIL(qPrintable(QStringLiteral("blended pixel %1 at (%2, %3)")
                                         .arg(pixel, 8, 16, QLatin1Char('0'))
                                         .arg(x)
                                         .arg(y)));
            }
        }
        QVERIFY(painted > 1000);
    }

    void resizingTheImageKeepsThePixelsBothSizesCoverAndWipingClearsThem() {
        RasterCanvas canvas(QSize(40, 40), unpainted);
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(5, 5, 30, 5, red);
        canvas.drawLine(5, 35, 30, 35, blue);
        canvas.resizeImage(QSize(100, 30), 1);
        QCOMPARE(canvas.image().size(), QSize(100, 30));
        QCOMPARE(canvas.imageSize(), QSize(100, 30));
        QCOMPARE(pixelAt(canvas, 20, 5), opaque(red));
        canvas.drawLine(90, 25, 95, 25, green); // the painter draws on the new image
        QCOMPARE(pixelAt(canvas, 92, 25), opaque(green));
        // What lay beyond the smaller image is gone when it grows again.
        canvas.resizeImage(QSize(100, 40), 1);
        QVERIFY(untouched(canvas, 20, 35));
        QCOMPARE(pixelAt(canvas, 20, 5), opaque(red));
        canvas.wipe();
        QVERIFY(paintedPixels(canvas).isEmpty());
        canvas.drawLine(5, 5, 30, 5, blue);
        QCOMPARE(pixelAt(canvas, 20, 5), opaque(blue));
    }

    void heldDrawingLeavesNoPixelNorTileButTheSettingsChange() {
        RasterCanvas canvas(QSize(40, 40), unpainted);
        int told = 0;
        canvas.setPaintedListener([&told] { ++told; });
        canvas.takePainted();
        canvas.holdDrawing(true);
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(3);
        canvas.setFillStyle(FillStyle::Solid);
        canvas.setFillColor(green);
        canvas.drawLine(5, 5, 30, 5, red);
        canvas.drawCircle(20, 20, 5, blue);
        QVERIFY(paintedPixels(canvas).isEmpty());
        QVERIFY(canvas.takePainted().isEmpty());
        QCOMPARE(told, 0);
        // Released, the canvas draws with what was set while held: pixels, a width-3 pen, a
        // green fill.
        canvas.holdDrawing(false);
        canvas.drawCircle(20, 20, 5, blue);
        QCOMPARE(pixelAt(canvas, 20, 20), opaque(green));
        canvas.drawLine(5, 5, 30, 5, red);
        QCOMPARE(pixelAt(canvas, 15, 6), opaque(red));
        QCOMPARE(told, 1);
        QVERIFY(!canvas.takePainted().isEmpty());
    }

    void thePaintedRegionHoldsEveryPixelAPrimitiveChanges_data() {
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<float>("radius"); // a circle at line's first point when not 0
        QTest::addColumn<bool>("filled");
        QTest::addColumn<qreal>("ratio"); // device pixels to a pixel of the program
        const auto row = [](const char* name, int penWidth, QLineF line, float radius, bool filled,
                            qreal ratio = 1) {
            QTest::newRow(name) << penWidth << line << radius << filled << ratio;
        };
        row("short line", 1, QLineF(40, 40, 47, 43), 0, false);
        row("long diagonal", 1, QLineF(3, 5, 290, 190), 0, false);
        row("far shorter than a pixel, on a tile edge", 1, QLineF(16, 16, 16.04, 16), 0, false);
        // The pen reaches past the line's ends and the circle's radius, here into the next tile.
        row("thick pen over a tile edge", 4, QLineF(17.5, 40, 30, 40), 0, false);
        row("widest pen", 32767, QLineF(150, 100, 151, 100), 0, false);
        row("partly outside", 2, QLineF(-40, -10, 20, 30), 0, false);
        row("far outside, crossing", 1, QLineF(-1e30, 50, 1e30, 50), 0, false);
        row("small circle", 1, QLineF(64, 64, 0, 0), 1, false);
        row("thick circle over a tile edge", 3, QLineF(34, 50, 0, 0), 2, false);
        row("filled circle at the edge", 1, QLineF(295, 195, 0, 0), 30, true);
        row("negative radius", 1, QLineF(150, 100, 0, 0), -20, false);
        // Zoomed: the primitive covers more device pixels, never more of the program's.
        row("zoom 2, diagonal", 1, QLineF(3, 5, 290, 190), 0, false, 2);
        row("zoom 2, thick pen over a tile edge", 4, QLineF(17.5, 40, 30, 40), 0, false, 2);
        row("zoom 1.5, short line on a tile edge", 1, QLineF(16, 31.5, 16.04, 31.5), 0, false, 1.5);
        row("zoom 1.5, thick circle over a tile edge", 3, QLineF(34, 50, 0, 0), 2, false, 1.5);
        row("zoom 3, filled circle at the edge", 1, QLineF(295, 195, 0, 0), 30, true, 3);
    }

    void thePaintedRegionHoldsEveryPixelAPrimitiveChanges() {
        // The window presents only the painted region: a changed pixel outside it would stay off
        // the screen. The region must also stay near the primitive, or presenting gains nothing.
        QFETCH(int, penWidth);
        QFETCH(QLineF, line);
        QFETCH(float, radius);
        QFETCH(bool, filled);
        QFETCH(qreal, ratio);
        RasterCanvas canvas(QSize(300, 200), unpainted, ratio);
        canvas.setUnit(Unit::Pixel);
        canvas.setPaintedListener([] {});
        canvas.takePainted();
        canvas.setPenWidth(static_cast<std::int16_t>(penWidth));
        canvas.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
        canvas.setFillColor(green);
        if (radius != 0)
            canvas.drawCircle(line.x1(), line.y1(), radius, red);
        else
            canvas.drawLine(line.x1(), line.y1(), line.x2(), line.y2(), red);
        const QRegion painted = canvas.takePainted();
        QList<QPoint> changed; // in the program's pixels
        for (const QPoint& device : paintedPixels(canvas))
            changed << QPoint(int(device.x() / ratio), int(device.y() / ratio));
        QVERIFY(!changed.isEmpty());
        for (const QPoint& pixel : changed)
            QVERIFY2(
                painted.contains(pixel),
                qPrintable(
                    QStringLiteral("(%1, %2) not in the region").arg(pixel.x()).arg(pixel.y())));
        // Never more than the changed pixels' tiles grown by the pen and one tile each way.
        QRect bounds;
        for (const QPoint& pixel : changed)
            bounds |= QRect(pixel, QSize(1, 1));
        const int slack = std::min(penWidth, 300) + 2 * DirtyTiles::tileSize;
        QVERIFY(bounds.adjusted(-slack, -slack, slack, slack).contains(painted.boundingRect()));
        QVERIFY(canvas.takePainted().isEmpty());
    }

    void aZoomedCanvasDrawsAtTheDevicesPixelsWithThePenScaled_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("2") << qreal(2);
        QTest::newRow("1.5") << qreal(1.5);
        QTest::newRow("3") << qreal(3);
    }

    void aZoomedCanvasDrawsAtTheDevicesPixelsWithThePenScaled() {
        QFETCH(qreal, ratio);
        RasterCanvas canvas(QSize(100, 80), unpainted, ratio);
        QCOMPARE(canvas.imageSize(), QSize(100, 80));
        QCOMPARE(canvas.image().size(), QSize(qCeil(100 * ratio), qCeil(80 * ratio)));
        canvas.setUnit(Unit::Pixel);
        // A level line of width 1 and of width 3 at y = 20 and 50: ratio and 3 * ratio device
        // rows (rounded to whole rows), no more.
        canvas.drawLine(10, 20, 90, 20, red);
        canvas.setPenWidth(3);
        canvas.drawLine(10, 50, 90, 50, blue);
        const auto rowsOf = [&](Colour colour) {
            int rows = 0;
            for (int y = 0; y < canvas.image().height(); ++y)
                rows += pixelAt(canvas, int(50 * ratio), y) == opaque(colour);
            return rows;
        };
        QVERIFY2(qAbs(rowsOf(red) - ratio) < 1, qPrintable(QString::number(rowsOf(red))));
        QVERIFY2(qAbs(rowsOf(blue) - 3 * ratio) < 1, qPrintable(QString::number(rowsOf(blue))));
        // Twips still come to 15 a pixel of the program, whatever the device.
        canvas.setUnit(Unit::Twip);
        QCOMPARE(canvas.canvasWidth(), 1500.0f);

        // A slanted line's staircase has steps of one device pixel, not of ratio pixels, and
        // aliased drawing leaves no colour but its own.
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(1);
        canvas.drawLine(5, 60, 95, 77, green);
        int stepsWithinAPixel = 0;
        int previousTop = -1;
        for (int x = int(10 * ratio); x < int(90 * ratio); ++x) {
            int top = 0;
            while (pixelAt(canvas, x, top) != opaque(green))
                ++top;
            if (previousTop >= 0 && top != previousTop && int(x / ratio) == int((x - 1) / ratio))
                ++stepsWithinAPixel;
            previousTop = top;
        }
        QVERIFY(stepsWithinAPixel > 0);
        QSet<QRgb> colours;
        for (const QPoint& p : paintedPixels(canvas))
            colours << canvas.image().pixel(p);
        QCOMPARE(colours, (QSet<QRgb>{opaque(red), opaque(blue), opaque(green)}));
    }

    // At a fractional ratio every level or upright line of a width has the same weight wherever
    // it falls (Qt's pen gives 1.5 one row here and two there), its middle where Qt puts it.
    void straightLinesWeighTheSameWhereverTheyFall_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("rows"); // device rows across each line
        QTest::newRow("1.5, width 1") << qreal(1.5) << 1 << 2;
        QTest::newRow("1.25, width 1") << qreal(1.25) << 1 << 1;
        QTest::newRow("1.75, width 1") << qreal(1.75) << 1 << 2;
        QTest::newRow("2.5, width 1") << qreal(2.5) << 1 << 3;
        QTest::newRow("1.5, width 3") << qreal(1.5) << 3 << 5;
    }

    void straightLinesWeighTheSameWhereverTheyFall() {
        QFETCH(qreal, ratio);
        QFETCH(int, penWidth);
        QFETCH(int, rows);
        RasterCanvas canvas(QSize(120, 120), unpainted, ratio);
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(static_cast<std::int16_t>(penWidth));
        // The chart's grid rows among them (70, 112, 155, 197 less 60).
        const QList<int> at{10, 17, 23, 33, 52, 95, 103};
        for (const int y : at)
            canvas.drawLine(20, float(y), 60, float(y), red);
        for (const int x : at)
            canvas.drawLine(float(x), 70, float(x), 110, blue);
        const auto runs = [&](auto colourAt, int length, Colour colour) {
            QList<QPair<int, int>> found; // first device pixel, count
            for (int i = 0; i < length; ++i) {
                if (colourAt(i) != opaque(colour))
                    continue;
                if (!found.isEmpty() && found.last().first + found.last().second == i)
                    ++found.last().second;
                else
                    found.append({i, 1});
            }
            return found;
        };
        const QImage& image = canvas.image();
        const auto across =
            runs([&](int y) { return image.pixel(int(40 * ratio), y); }, image.height(), red);
        const auto upright =
            runs([&](int x) { return image.pixel(x, int(90 * ratio)); }, image.width(), blue);
        QCOMPARE(across.size(), at.size());
        QCOMPARE(upright.size(), at.size());
        for (int i = 0; i < at.size(); ++i)
            for (const auto& [first, count] : {across[i], upright[i]}) {
                const QString seen =
                    QStringLiteral("line at %1: %2 rows from %3").arg(at[i]).arg(count).arg(first);
                QVERIFY2(count == rows, qPrintable(seen));
                QVERIFY2(qAbs(first + count / 2.0 - at[i] * ratio) <= 0.5, qPrintable(seen));
            }
        // Along the line, the square caps reach half the pen's width beyond both ends.
        const auto along =
            runs([&](int x) { return image.pixel(x, across[0].first); }, image.width(), red);
        QCOMPARE(along.size(), 1);
        QVERIFY(qAbs(along[0].first - (20 - penWidth / 2.0) * ratio) <= 0.5);
        QVERIFY(qAbs(along[0].second - (40 + penWidth) * ratio) <= 1);
    }

    // A region is cleared with a background line on every program row (and the program erases a
    // line by drawing it again in the background). At a fractional ratio every device row of the
    // region is cleared, and a clearing line covers the same line drawn in a colour.
    void clearingLinesLeaveNoDeviceRowAsItWas_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("penWidth");
        for (const qreal ratio : {1.25, 1.5, 1.75, 2.25, 2.5, 3.25})
            for (const int width : {1, 3})
                QTest::addRow("%g, width %d", ratio, width) << ratio << width;
    }

    void clearingLinesLeaveNoDeviceRowAsItWas() {
        QFETCH(qreal, ratio);
        QFETCH(int, penWidth);
        RasterCanvas canvas(QSize(120, 120), unpainted, ratio);
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(static_cast<std::int16_t>(penWidth));
        const QImage& image = canvas.image();
        const auto leftOver = [&](QRect programRect) {
            const QRect device(int(std::ceil(programRect.left() * ratio)),
                               int(std::ceil(programRect.top() * ratio)),
                               int(programRect.width() * ratio) - 1,
                               int(programRect.height() * ratio) - 1);
            for (int y = device.top(); y <= device.bottom(); ++y)
                for (int x = device.left(); x <= device.right(); ++x)
                    if (image.pixel(x, y) != opaque(backgroundGrey))
                        return QStringLiteral("device pixel %1,%2 left").arg(x).arg(y);
            return QString();
        };
        // Painted red, then cleared row by row and column by column, as a run clears its regions.
        for (int y = 5; y <= 50; ++y)
            canvas.drawLine(5, float(y), 110, float(y), red);
        for (int y = 10; y <= 45; ++y)
            canvas.drawLine(10, float(y), 100, float(y), backgroundGrey);
        QString left = leftOver(QRect(12, 12, 86, 32));
        QVERIFY2(left.isEmpty(), qPrintable(left));
        for (int x = 5; x <= 110; ++x)
            canvas.drawLine(float(x), 60, float(x), 110, blue);
        for (int x = 10; x <= 100; ++x)
            canvas.drawLine(float(x), 65, float(x), 105, backgroundGrey);
        left = leftOver(QRect(12, 67, 86, 36));
        QVERIFY2(left.isEmpty(), qPrintable(left));
        // One line drawn and erased by the same line in the background leaves nothing.
        canvas.wipe();
        for (const int at : {17, 23, 33}) {
            canvas.drawLine(20, float(at), 60, float(at), red);
            canvas.drawLine(20, float(at), 60, float(at), backgroundGrey);
            canvas.drawLine(float(at + 50), 20, float(at + 50), 60, blue);
            canvas.drawLine(float(at + 50), 20, float(at + 50), 60, backgroundGrey);
        }
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixel(x, y) != opaque(red) && image.pixel(x, y) != opaque(blue),
                         qPrintable(QStringLiteral("device pixel %1,%2 left").arg(x).arg(y)));
    }

    void theListenerHearsOfTheFirstPrimitiveThenOfEvery32nd() {
        RasterCanvas canvas(QSize(100, 100), unpainted);
        canvas.setUnit(Unit::Pixel);
        int told = 0;
        canvas.setPaintedListener([&told] { ++told; });
        canvas.takePainted();
        const auto draw = [&canvas](int count) {
            for (int i = 0; i < count; ++i)
                canvas.drawLine(10, 10, 20, 20);
        };
        draw(1);
        QCOMPARE(told, 1);
        draw(31);
        QCOMPARE(told, 1);
        draw(1);
        QCOMPARE(told, 2);
        draw(32);
        QCOMPARE(told, 3);
        // Once the painted area is taken, the next primitive is told of at once.
        canvas.takePainted();
        draw(1);
        QCOMPARE(told, 4);
        // Drawing wholly outside the image leaves the painted region empty.
        canvas.takePainted();
        canvas.drawLine(-50, -50, -40, -40);
        QVERIFY(canvas.takePainted().isEmpty());
        // Wiping or resizing the image marks tiles without a primitive; the next primitive is
        // still told of at once, or a handler drawing a few lines would not be presented.
        canvas.takePainted();
        canvas.wipe();
        told = 0;
        draw(1);
        QCOMPARE(told, 1);
        canvas.takePainted();
        canvas.resizeImage(QSize(300, 300), 1);
        draw(1);
        QCOMPARE(told, 2);
    }
};

QTEST_MAIN(RasterCanvasTest)
#include "test_rasterCanvas.moc"
