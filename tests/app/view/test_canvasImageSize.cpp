// SPDX-License-Identifier: GPL-3.0-or-later
// How large the canvas image is: in the program's pixels the client area within the largest
// screen, in device pixels the window's ratio unless that would take more than the largest screen
// (or the largest zoom) shows.
#include "form/controlDesigns.h"
#include "view/canvasImageSize.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QTest>

class CanvasImageSizeTest : public QObject {
    Q_OBJECT

  private slots:
    void theRatioIsBoundedByTheLargestScreensDevicePixels_data() {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<qreal>("windowRatio");
        QTest::addColumn<QSize>("screen"); // in device pixels
        QTest::addColumn<qreal>("ratio");
        const QSize extent = drawnExtent;
        QTest::newRow("zoom 1 maximised") << QSize(1920, 1061) << 1.0 << QSize(1920, 1080) << 1.0;
        QTest::newRow("zoom 1.5 on 1280 x 800")
            << QSize(853, 521) << 1.5 << QSize(1280, 800) << 1.5;
        QTest::newRow("zoom 2 on a screen smaller than the window, within the largest zoom")
            << extent << 2.0 << QSize(800, 800) << 2.0;
        QTest::newRow("zoom 4 on 4K") << QSize(960, 521) << 4.0 << QSize(3840, 2160) << 4.0;
        QTest::newRow("scale 20 on 1920 x 1080: the largest zoom")
            << extent << 20.0 << QSize(1920, 1080) << 4.0;
        QTest::newRow("scale 20 on 8K: what the screen holds, whole")
            << extent << 20.0 << QSize(7680, 4320) << 8.0;
        QTest::newRow("scale 50 on 640 x 480") << extent << 50.0 << QSize(640, 480) << 4.0;
    }
    void theRatioIsBoundedByTheLargestScreensDevicePixels() {
        QFETCH(QSize, imageSize);
        QFETCH(qreal, windowRatio);
        QFETCH(QSize, screen);
        QFETCH(qreal, ratio);
        QCOMPARE(canvasImageRatio(imageSize, windowRatio, screen), ratio);
    }

    // Run with QT_SCALE_FACTOR=20 (a test of its own): the image the window keeps is no larger
    // than the largest zoom draws, and it holds the whole drawn extent.
    void windowUnderAHugeScaleFactor() {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != QStringLiteral("20"))
            QSKIP("for QT_SCALE_FACTOR=20 only");
        Window window;
        QVERIFY(showAndWait(window));
        QCOMPARE(window.devicePixelRatioF(), 20.0);
        const QImage& image = window.canvas().image();
        QVERIFY(window.canvas().imageSize().width() >= drawnExtent.width());
        QVERIFY(window.canvas().imageSize().height() >= drawnExtent.height());
        QCOMPARE(image.devicePixelRatio(), 4.0);
        QVERIFY2(image.sizeInBytes() < 30 * 1024 * 1024,
                 qPrintable(QString::number(image.sizeInBytes())));
    }
};

QTEST_MAIN(CanvasImageSizeTest)
#include "test_canvasImageSize.moc"
