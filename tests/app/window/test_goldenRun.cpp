// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "support/zoomedPicture.h"
#include "window/Window.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>

namespace {

// Everything a run draws lies within this part of the canvas, whatever the screen's size.
const QRect runArea(0, 0, 800, 640);

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// The canvas as the window shows it: the image, and the background beyond it.
QImage runPicture(Window& window) {
    QImage picture(runArea.size(), QImage::Format_ARGB32);
    picture.fill(window.canvas().backgroundColour());
    QPainter(&picture).drawImage(0, 0, window.canvas().image());
    return picture;
}

QImage goldenPicture() {
    return QImage(QStringLiteral(LUMIWEAVE_GOLDEN_DIR "/default-run.png"))
        .convertToFormat(QImage::Format_ARGB32);
}

// Fails with the number of differing pixels, and keeps the picture beside the test as name.
void compareWithGolden(const QImage& actual, const QString& name) {
    const QImage golden = goldenPicture();
    QVERIFY2(!golden.isNull(), "no golden image: run once with LUMIWEAVE_UPDATE_GOLDEN=1");
    QCOMPARE(golden.size(), actual.size());
    const int differing = differingPixels(golden, actual);
    if (differing != 0) {
        const QString actualPath = QDir(QStringLiteral(LUMIWEAVE_ACTUAL_DIR)).filePath(name);
        actual.save(actualPath);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the golden image; this run's "
                                        "picture is in %2")
                             .arg(differing)
                             .arg(actualPath)));
    }
}

} // namespace

// The random source starts from a fixed state, so the first run after start-up always draws the
// same picture. Set LUMIWEAVE_UPDATE_GOLDEN=1 to write that picture as the new golden image.
class GoldenRunTest : public QObject {
    Q_OBJECT

  private slots:
    void firstDefaultRunDrawsTheGoldenPicture() {
        Window window;
        window.startRun(); // the default settings: 8 kinks, 100 paths, blue, slowdown 1
        const QImage actual = runPicture(window);
        QVERIFY(window.findChild<QWidget*>(ctl::nCornu)->isVisibleTo(&window));

        const QString goldenPath = QStringLiteral(LUMIWEAVE_GOLDEN_DIR "/default-run.png");
        if (qEnvironmentVariableIntValue("LUMIWEAVE_UPDATE_GOLDEN") == 1) {
            QVERIFY(actual.save(goldenPath));
            qInfo("wrote %s", qPrintable(goldenPath));
        }
        compareWithGolden(actual, QStringLiteral("default-run.actual.png"));

        // The next run continues the random sequence and draws other paths.
        window.startRun();
        QVERIFY(differingPixels(goldenPicture(), runPicture(window)) > 1000);
    }

    // "Nová hodina" after runs that left their marks on the canvas's drawing state (a red run's
    // solid red fill), the captions, the chart and the random source, and a run stopped midway:
    // with the default settings chosen again, the next run draws the picture of the first run
    // after start-up.
    void aNewLessonDrawsTheFirstRunsPictureAgain() {
        Window window;
        window.controls().select(ctl::op3z);
        window.controls().select(ctl::op5);
        window.controls().select(ctl::opCerveny);
        window.startRun();
        window.controls().select(ctl::op8z);
        window.controls().select(ctl::op100);
        window.controls().select(ctl::opModry);
        window.startRun();
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 30)
                window.stopRun();
            serve();
        });
        QCOMPARE(window.lesson().runsFinished, 2);
        QCOMPARE(window.lesson().markers.size(), size_t(2));

        window.findChild<QMenu*>(QStringLiteral("lessonMenu"))
            ->findChild<QAction*>(QStringLiteral("newLesson"))
            ->trigger();
        window.startRun();
        compareWithGolden(runPicture(window), QStringLiteral("after-new-lesson.actual.png"));
    }
    void zoomedRunDrawsTheGoldenPictureAtTheDevicesPixels() {
        // The same first run on a canvas of two device pixels to each of the program's pixels.
        Window window;
        RasterCanvas zoomed(runArea.size(), Canvas::rgb(192, 192, 192), 2);
        zoomed.setClientSize(window.size());
        window.runOn(zoomed, {});
        const QImage picture = zoomed.image();
        QCOMPARE(picture.size(), runArea.size() * 2);
        const QImage golden = QImage(QStringLiteral(LUMIWEAVE_GOLDEN_DIR "/default-run.png"))
                                  .convertToFormat(QImage::Format_ARGB32);

        // Drawn, not enlarged: no blended colour, and not every 2 x 2 block is of one colour.
        const QSet<QRgb> goldenColours = coloursOf(golden);
        QCOMPARE(coloursOf(picture) - goldenColours, QSet<QRgb>());
        int mixedBlocks = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                mixedBlocks += picture.pixel(x, y) != picture.pixel(x + 1, y + 1);
        QVERIFY2(mixedBlocks > 1000, qPrintable(QString::number(mixedBlocks)));

        const PictureDifference difference = zoomedDifference(golden, picture, 2, runArea);
        qInfo("reduced zoom 2 against zoom 1: %d pixels differ away from edges, %d of %d near "
              "edges",
              difference.awayFromEdges, difference.nearEdges, difference.edgePixels);
        // Only the staircases of slanted lines and small circles differ, at 2 % of the pixels
        // next to an edge; the same picture one pixel off would differ at 22 % of them.
        QCOMPARE(difference.awayFromEdges, 0);
        QVERIFY(difference.nearEdges * 20 <= difference.edgePixels);
    }
};

QTEST_MAIN(GoldenRunTest)
#include "test_goldenRun.moc"
