// SPDX-License-Identifier: GPL-3.0-or-later
// The program zoomed for a projector, in a real X window: the controls and the picture scaled
// by the factor asked for, or by the largest that fits the screen, and the picture drawn at the
// screen's own pixels.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "support/zoomedPicture.h"
#include "userActions.h"
#include "waits.h"

#include <QFile>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

const QColor grey(192, 192, 192);
constexpr QSize projectorScreen(2560, 1600);
constexpr QSize classroomScreen(3840, 2160);
// Everything the program shows, in its own pixels (its settings panel ends with "Konec" at
// x = 777); the golden picture of the first run covers the run's area.
constexpr QSize drawnExtent(777, 521);
const QRect runArea(0, 0, 800, 640);

// The smallest rectangle holding every pixel within rect that is not the background grey.
QRect inkBounds(const QImage& image, const QRect& rect) {
    QRect bounds;
    const QRect within = rect & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixelColor(x, y) != grey)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The zoom the window shows: the right edge of "Konec", the right-most control, is at x = 777 of
// the program's pixels. Rows 32 to 40 cross the button at every zoom from 1 to 4.
double shownZoom(const QImage& shot) {
    int right = -1;
    for (int y = 32; y <= 40; ++y)
        for (int x = shot.width() - 1; x > right; --x)
            if (shot.pixelColor(x, y) != grey) {
                right = x;
                break;
            }
    return (right + 1) / double(drawnExtent.width());
}

// The largest factor in steps of 0.25 from 1 up to 4 at which everything shown ends within a
// client area's last device pixel.
double fittingZoomFor(QSize clientArea) {
    double factor = 4;
    while (factor > 1 && (std::floor(drawnExtent.width() * factor) > clientArea.width() ||
                          std::floor(drawnExtent.height() * factor) > clientArea.height()))
        factor -= 0.25;
    return factor;
}

// The program at zoom 1 on the projector's screen in plain, and zoomed by factor on screen, where
// that zoom fits, in zoomed.
bool startPlainAndZoomed(XSession& plain, XSession& zoomed, int factor, QSize screen) {
    return plain.startMaximised({}, projectorScreen) &&
           zoomed.startMaximised({QStringLiteral("--zoom"), QString::number(factor)}, screen) &&
           !zoomed.programErrors().contains(QStringLiteral("does not fit"));
}

// The first run in a window zoomed by factor against the golden picture of the first run and
// against the same run in a window at zoom 1; the zoomed screen at the run's end is kept as shot.
void checkZoomedRun(XSession& plain, XSession& zoomed, int factor, const QString& shot) {
    const QImage plainRun = runToTheEnd(plain, 1);
    QVERIFY2(!plainRun.isNull(), "the run at zoom 1 did not end");
    const QImage zoomedRun = runToTheEnd(zoomed, factor);
    QVERIFY2(!zoomedRun.isNull(),
             qPrintable(QStringLiteral("the run at zoom %1 did not end").arg(factor)));
    zoomed.keep(zoomedRun, shot);

    const QImage golden = QImage(QStringLiteral(LUMIWEAVE_GOLDEN_DIR "/default-run.png"))
                              .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!golden.isNull());

    // Where the zoom-1 window shows the golden picture, the canvas lies uncovered; the
    // captions and controls lie over the rest, and when zoomed their glyphs, drawn anew, may
    // reach a pixel further.
    const QImage plainPicture = plainRun.copy(runArea);
    QVector<bool> covered(runArea.width() * runArea.height());
    for (int y = 0; y < runArea.height(); ++y)
        for (int x = 0; x < runArea.width(); ++x)
            if (plainPicture.pixel(x, y) != golden.pixel(x, y))
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (runArea.contains(x + dx, y + dy))
                            covered[(y + dy) * runArea.width() + x + dx] = true;
    const auto isCovered = [&](QPoint p) { return covered[p.y() * runArea.width() + p.x()]; };
    // At zoom 4 on a 3840 x 2160 screen the client area ends below the drawing but above the
    // run's area.
    const QRect area = runArea & QRect(QPoint(0, 0), zoomedRun.size() / factor);

    // The canvas, reduced by the factor (each block to its majority colour), is the golden
    // picture but for the staircases of slanted lines and small circles: at 2 % of the
    // pixels next to an edge in the drawing alone, and one pixel off would be 22 %.
    const PictureDifference canvas = zoomedDifference(golden, zoomedRun, factor, area, isCovered);
    qInfo("canvas: %d pixels differ away from edges (%d missing their colour), %d of %d near "
          "edges",
          canvas.awayFromEdges, canvas.missingAwayFromEdges, canvas.nearEdges, canvas.edgePixels);
    QCOMPARE(canvas.missingAwayFromEdges, 0);
    // At zoom 4 lines a quarter as wide, in the program's pixels, leave holes in the densest
    // crossing of paths, where zoom 1 covers every pixel: their blocks keep the colour, though
    // not always as the majority.
    if (factor <= 2)
        QCOMPARE(canvas.awayFromEdges, 0);
    QVERIFY(canvas.nearEdges * 20 <= canvas.edgePixels);

    // Drawn at the screen's pixels: every canvas pixel is one of the picture's own colours.
    const QSet<QRgb> colours = coloursOf(golden);
    int blended = 0;
    for (int y = 0; y < area.height() * factor; ++y)
        for (int x = 0; x < area.width() * factor; ++x)
            blended += !isCovered(QPoint(x / factor, y / factor)) &&
                       !colours.contains(zoomedRun.pixel(x, y));
    QCOMPARE(blended, 0);

    // The controls and captions, against the zoom-1 window: fonts are drawn anew at the
    // zoomed size, so glyphs may differ within a pixel of their edges.
    const PictureDifference controls = zoomedDifference(plainPicture, zoomedRun, factor, area,
                                                        [&](QPoint p) { return !isCovered(p); });
    qInfo("controls: %d pixels differ away from edges, %d of %d near edges", controls.awayFromEdges,
          controls.nearEdges, controls.edgePixels);
    QVERIFY(controls.awayFromEdges * 100 <= controls.edgePixels);
}

// The projector action of the launcher: its command, with the built program in place of the
// installed one.
QStringList projectorActionArguments() {
    QFile launcher(QStringLiteral(LAUNCHER_FILE));
    if (!launcher.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inAction = false;
    for (const QString& line : QString::fromUtf8(launcher.readAll()).split('\n')) {
        if (line.startsWith('['))
            inAction = line == QStringLiteral("[Desktop Action projector]");
        else if (inAction && line.startsWith(QStringLiteral("Exec=lumiweave ")))
            return line.mid(15).split(' ', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

class ZoomEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void zoomTwoScalesTheControlsAndDrawsTheGoldenRunAtTheScreensPixels() {
        XSession plain;
        XSession zoomed;
        QVERIFY2(startPlainAndZoomed(plain, zoomed, 2, projectorScreen),
                 qPrintable(plain.error() + zoomed.error() + zoomed.programErrors()));

        // At start-up every control stands where it stands at zoom 1, twice as far from the
        // corner and twice as large, and nothing else is drawn.
        const QImage plainStart = plain.shot();
        const QImage zoomedStart = zoomed.shot();
        zoomed.keep(zoomedStart, QStringLiteral("zoom2-startup"));
        QCOMPARE(shownZoom(plainStart), 1.0);
        QCOMPARE(shownZoom(zoomedStart), 2.0);
        int strays = 0;
        for (int y = 0; y < zoomedStart.height(); ++y)
            for (int x = 0; x < zoomedStart.width(); ++x) {
                const bool onControl =
                    std::any_of(std::begin(shownAtStart), std::end(shownAtStart),
                                [&](const Place& c) { return scaled(c.rect, 2).contains(x, y); });
                strays += !onControl && zoomedStart.pixelColor(x, y) != grey;
            }
        QCOMPARE(strays, 0);
        for (const Place& control : shownAtStart) {
            const QRect plainInk = inkBounds(plainStart, control.rect.adjusted(-2, -2, 2, 2));
            const QRect zoomedInk =
                inkBounds(zoomedStart, scaled(control.rect, 2).adjusted(-4, -4, 4, 4));
            const QRect expected = scaled(plainInk, 2);
            // Within a pixel of the program's: a frame's top line follows its caption's font,
            // which is drawn anew at each size.
            const auto near = [](int a, int b) { return std::abs(a - b) <= 2 * 2; };
            QVERIFY2(near(zoomedInk.left(), expected.left()) &&
                         near(zoomedInk.top(), expected.top()) &&
                         near(zoomedInk.right(), expected.right()) &&
                         near(zoomedInk.bottom(), expected.bottom()),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 at zoom 2, %6,%7 %8x%9 expected")
                                    .arg(control.name)
                                    .arg(zoomedInk.x())
                                    .arg(zoomedInk.y())
                                    .arg(zoomedInk.width())
                                    .arg(zoomedInk.height())
                                    .arg(expected.x())
                                    .arg(expected.y())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        }
        // The bordered controls reach the edges of their rectangles, and nothing lies beyond.
        for (const char* name : {"cmdStart", "cmdKonec", "HScroll1"}) {
            const Place& control =
                *std::find_if(std::begin(shownAtStart), std::end(shownAtStart),
                              [&](const Place& c) { return QByteArray(c.name) == name; });
            QCOMPARE(inkBounds(zoomedStart, scaled(control.rect, 2)), scaled(control.rect, 2));
        }

        // The first run, the same at both zooms.
        checkZoomedRun(plain, zoomed, 2, QStringLiteral("zoom2-after-run"));
    }

    void zoomFourOnAClassroomScreenEndsWithTheGoldenRun() {
        // However seldom presents come during a run, the screen shows the whole picture at its
        // end. The zoom-1 window shows which pixels its captions and controls cover.
        XSession plain;
        XSession zoomed;
        QVERIFY2(startPlainAndZoomed(plain, zoomed, 4, classroomScreen),
                 qPrintable(plain.error() + zoomed.error() + zoomed.programErrors()));
        QCOMPARE(shownZoom(zoomed.shot()), 4.0);

        checkZoomedRun(plain, zoomed, 4, QStringLiteral("zoom4-classroom-after-run"));
    }

    void theLaunchersProjectorActionTakesTheLargestZoomThatFits_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("factor"); // under openbox's title bar of 19 px
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1.5;
        // 521 × 1.5 = 781.5 rows in a client area of 781: the frame is measured, not guessed.
        QTest::newRow("1280 x 800") << QSize(1280, 800) << 1.5;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2.0;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 4.0;
    }
    void theLaunchersProjectorActionTakesTheLargestZoomThatFits() {
        QFETCH(QSize, screen);
        QFETCH(double, factor);
        const QStringList arguments = projectorActionArguments();
        QCOMPARE(arguments, (QStringList{QStringLiteral("--zoom"), QStringLiteral("fit")}));
        XSession x;
        QVERIFY2(x.startMaximised(arguments, screen), qPrintable(x.error()));
        const QImage shot = x.shot();
        x.keep(shot, QStringLiteral("fit-%1x%2").arg(screen.width()).arg(screen.height()));
        // The rule, applied to the maximised window's real client area.
        QCOMPARE(fittingZoomFor(x.clientArea().size()), factor);
        QVERIFY2(std::abs(shownZoom(shot) - factor) < 0.01,
                 qPrintable(QString::number(shownZoom(shot))));
        QCOMPARE(x.programErrors().contains(QStringLiteral("lumiweave:")), false);
    }

    // On a screen smaller than the window fit stays at 1 (Qt draws nothing smaller) and says
    // so, on standard error and in a message box over the window, naming the key that starts a
    // run while Start lies off the screen; the key does.
    void fitOnAScreenSmallerThanTheWindowSaysSo() {
        XSession x;
        QVERIFY2(
            x.startMaximised({QStringLiteral("--zoom"), QStringLiteral("fit")}, QSize(640, 480)),
            qPrintable(x.error()));
        QVERIFY(x.clientArea().width() < drawnExtent.width());
        QCOMPARE(
            x.programErrors().split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("lumiweave:")),
            QStringList{QStringLiteral(
                "lumiweave: the window does not fit the screen even at zoom 1 (Qt draws nothing "
                "smaller); Start and Konec may lie off the screen: PageDown starts a run")});
        // The same is said in the window, for a teacher who started from the launcher; closed
        // with Return, it leaves the window to PageDown.
        const std::optional<QString> notice =
            whenShown(x, QStringLiteral("^Okno je větší než obrazovka$"));
        QVERIFY2(notice, "no notice in the window");
        const QImage told = whenStill(x, QRect());
        x.keep(told, QStringLiteral("fit-640x480-notice"));
        QVERIFY2(x.key(QStringLiteral("Return")), qPrintable(x.error()));
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            return !shownWindow(x, QStringLiteral("^Okno je větší než obrazovka$"));
        }));
        const QImage before = whenStill(x, QRect());
        x.keep(before, QStringLiteral("fit-640x480"));
        // At zoom 1: the frames of the settings stand where they do at zoom 1.
        QCOMPARE(inkBounds(before, QRect(0, 0, 200, 80)).left(), 16);
        QVERIFY2(x.key(QStringLiteral("Next")), qPrintable(x.error()));
        // The run has started once a path is drawn between the source and the detector; the
        // first paths stray up to 50 px above or below their line, over the prompt.
        const QRect strayPaths(75, 145, 320, 110);
        QImage running;
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               running = x.shot();
                               // Ink where there was none: the prompt there is not a path.
                               int drawn = 0;
                               for (int y = strayPaths.top(); y <= strayPaths.bottom(); ++y)
                                   for (int x0 = strayPaths.left(); x0 <= strayPaths.right(); ++x0)
                                       drawn += isInk(running.pixelColor(x0, y)) &&
                                                !isInk(before.pixelColor(x0, y));
                               return drawn > 0;
                           }),
                 "PageDown started no run");
        x.keep(running, QStringLiteral("fit-640x480-run"));
    }

    void aZoomLargerThanTheScreenTakesIsReducedToFitWithANotice() {
        XSession x;
        QVERIFY2(
            x.startMaximised({QStringLiteral("--zoom"), QStringLiteral("4")}, QSize(1280, 1024)),
            qPrintable(x.error()));
        const QImage shot = x.shot();
        x.keep(shot, QStringLiteral("zoom4-on-1280x1024"));
        QVERIFY2(std::abs(shownZoom(shot) - 1.5) < 0.01,
                 qPrintable(QString::number(shownZoom(shot))));
        QCOMPARE(
            x.programErrors().split('\n', Qt::SkipEmptyParts).filter(QStringLiteral("lumiweave:")),
            QStringList{QStringLiteral(
                "lumiweave: zoom 4 does not fit the screen; using 1.5, the largest that "
                "does")});
    }

    void aDenseScreensOwnRatioComposesWithTheZoom() {
        // A screen of two device pixels to a desktop pixel, zoomed by 1.5: three to each of the
        // program's pixels.
        XSession x;
        x.setProgramVariable(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("2"));
        QVERIFY2(
            x.startMaximised({QStringLiteral("--zoom"), QStringLiteral("1.5")}, QSize(3840, 2160)),
            qPrintable(x.error()));
        const QImage before = x.shot();
        QVERIFY2(std::abs(shownZoom(before) - 3) < 0.01,
                 qPrintable(QString::number(shownZoom(before))));

        // "Red" draws its preview wave: red dots drawn at the screen's pixels, not 3 x 3 blocks.
        QVERIFY2(x.click(scaled(redOption.center(), 3)), qPrintable(x.error()));
        const QRect waveArea = scaled(QRect(60, 95, 352, 62), 3);
        const QImage after = afterChange(x, before, waveArea);
        QVERIFY2(!after.isNull(), "Red drew no wave");
        x.keep(after.copy(waveArea), QStringLiteral("dense-zoom1.5-red-wave"));
        const QColor red(255, 0, 0);
        QVERIFY(countIn(after, waveArea, [&](QColor c) { return c == red; }) > 3000);
        QCOMPARE(countIn(after, waveArea, [&](QColor c) { return c != red && c != grey; }), 0);
        int mixedBlocks = 0;
        for (int y = waveArea.top(); y + 2 <= waveArea.bottom(); y += 3)
            for (int x0 = waveArea.left(); x0 + 2 <= waveArea.right(); x0 += 3) {
                const int reds =
                    countIn(after, QRect(x0, y, 3, 3), [&](QColor c) { return c == red; });
                mixedBlocks += reds > 0 && reds < 9;
            }
        QVERIFY2(mixedBlocks > 100, qPrintable(QString::number(mixedBlocks)));
    }
};

QTEST_GUILESS_MAIN(ZoomEndToEnd)
#include "test_zoom.moc"
