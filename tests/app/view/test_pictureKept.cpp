// SPDX-License-Identifier: GPL-3.0-or-later

#include "colours.h"
#include "controlNames.h"
#include "form/controlDesigns.h"
#include "pixels.h"
#include "runPathSum.h"
#include "scene.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QTest>

namespace {

const QRgb grey = qRgb(192, 192, 192);

QRect geometryOf(Window& window, const char* name) {
    return window.findChild<QWidget*>(name)->geometry();
}

} // namespace

class PictureKeptTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void windowOpensWithAnEmptyCanvasThoughLoadingDrewAWave() {
        Window window;
        // The band where the loading's blue preview wave was drawn holds the background only.
        const QRect band(60, 95, 350, 65);
        QCOMPARE(countPixels(window.canvas().image(), band, grey), band.width() * band.height());
        QVERIFY(showAndWait(window));
        QCOMPARE(countPixels(onScreen(window), band, grey), band.width() * band.height());
    }

    void pictureSurvivesHidingMinimisingAndRepainting() {
        Window window;
        QVERIFY(showAndWait(window));
        Canvas& canvas = window.canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(3);
        canvas.drawLine(100, 300, 700, 320, red);
        canvas.drawCircle(400, 450, 40, blue);
        window.canvasView().present();
        const QImage before = onScreen(window);
        QCOMPARE(before.pixel(400, 310), qRgb(255, 0, 0));
        QCOMPARE(before.pixel(440, 450), qRgb(0, 0, 255));

        window.hide();
        QVERIFY(showAndWait(window));
        QCOMPARE(onScreen(window), before);

        window.showMinimized();
        QTest::qWait(10);
        window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(onScreen(window), before);

        // As when another window has covered it: the system asks for the whole area again.
        window.repaint();
        QCOMPARE(onScreen(window), before);
    }

    void drawingBeyondASmallWindowShowsWhenItGrowsAndTheImageNeverOutgrowsTheScreen() {
        Window window;
        QVERIFY(showAndWait(window));
        const QSize screen = window.screen()->size();
        Canvas& canvas = window.canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(150, 500, 700, 500, red);

        window.resize(300, 250);
        QTRY_COMPARE(window.size(), QSize(300, 250));
        QCOMPARE(canvas.canvasWidth(), 300.0f);
        // The image keeps everything the program can show, however small the window.
        QCOMPARE(window.canvas().imageSize(), drawnExtent);
        canvas.drawLine(600, 450, 760, 450, blue); // beyond the small window
        window.canvasView().present();

        // Larger than the screen: the image stops at the screen's size, and what is drawn beyond
        // it is not kept.
        window.resize(screen.width() + 2200, screen.height() + 1700);
        QTRY_COMPARE(window.size(), QSize(screen.width() + 2200, screen.height() + 1700));
        QCOMPARE(canvas.canvasWidth(), float(screen.width() + 2200));
        QCOMPARE(window.canvas().imageSize(), screen);
        QCOMPARE(window.canvas().image().size(), screen);
        canvas.drawLine(screen.width() - 100, 300, screen.width() + 190, 300, red);
        window.canvasView().present();
        const QImage large = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(large.pixel(screen.width() - 5, 300), qRgb(255, 0, 0));
        QCOMPARE(large.pixel(screen.width() + 5, 300), grey);

        window.resize(300, 250);
        QTRY_COMPARE(window.size(), QSize(300, 250));
        QCOMPARE(window.canvas().image().size(), drawnExtent);
        window.resize(1000, 900);
        QTRY_COMPARE(window.size(), QSize(1000, 900));
        window.repaint();

        // Larger than the offscreen screen, whose copy would be cut off: render the window.
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(650, 500), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(700, 450), qRgb(0, 0, 255));
        // The image shrank with the window: what lay beyond everything the program shows is
        // gone, and the window shows the background beyond the image.
        QCOMPARE(shown.pixel(drawnExtent.width() - 5, 300), qRgb(255, 0, 0));
        QCOMPARE(shown.pixel(screen.width() - 5, 300), grey);
        QCOMPARE(shown.pixel(950, 850), grey);
    }

    void clearingReachesTheRightEdgeOfTheWindowAsItIsNow() {
        Window window;
        window.resize(700, 660);
        QVERIFY(showAndWait(window));
        Canvas& canvas = window.canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.drawLine(600, 400, 699, 400, red);
        canvas.drawLine(600, 100, 699, 100, red); // above the path area: kept
        clearDrawingRegions(canvas);
        window.canvasView().present();
        const QImage shown = onScreen(window);
        QCOMPARE(countPixels(shown, QRect(5, 290, 695, 340), grey), 695 * 340);
        QCOMPARE(shown.pixel(699, 100), qRgb(255, 0, 0));
    }

    void controlsCoverTheDrawingButThePromptShowsThroughUntilARunClearsIt() {
        Window window;
        QVERIFY(showAndWait(window));
        const QRect prompt = geometryOf(window, ctl::labKlepnete);
        const QRect start = geometryOf(window, ctl::cmdStart);
        const QImage opened = onScreen(window);
        QVERIFY(countPixels(opened, prompt, qRgb(0, 0, 0)) > 100); // its letters

        Canvas& canvas = window.canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(4);
        canvas.drawLine(start.left() - 10, start.center().y(), start.right() + 10,
                        start.center().y(), red);
        window.canvasView().present();
        QCOMPARE(countPixels(onScreen(window), start, qRgb(255, 0, 0)), 0);
        QCOMPARE(onScreen(window).pixel(start.left() - 5, start.center().y()), qRgb(255, 0, 0));

        // One path a corridor without kinks keeps the run short; the wait only counts.
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        SeededRandom random;
        int waits = 0;
        RunContext ctx{canvas, window.controls(), random, [&](std::int64_t) { ++waits; }};
        runPathSum(ctx);
        window.canvasView().present();
        QCOMPARE(waits, 80);

        // Over the prompt the screen now shows exactly the canvas's pixels.
        const QImage shown = onScreen(window).copy(prompt);
        const QImage drawn =
            window.canvas().image().copy(prompt).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, drawn);
    }
};

QTEST_MAIN(PictureKeptTest)
#include "test_pictureKept.moc"
