// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a scale factor (QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, set by the test's
// environment): the canvas draws at the window's device pixels and the view paints them as they
// are, also for a part of the window alone. (The offscreen platform's copy of the screen is at
// the window's own size, so the view is rendered instead.)
#include "colours.h"
#include "controlNames.h"
#include "window/Window.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QtMath>

class ZoomedWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theCanvasHasTheWindowsDevicePixelsAndTheScreenShowsThemAsTheyAre() {
        const qreal expected = qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO").toDouble();
        QVERIFY(expected > 1);
        Window window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.devicePixelRatioF(), expected);
        const QImage& image = window.canvas().image();
        QCOMPARE(image.devicePixelRatio(), expected);
        QCOMPARE(image.size(), QSize(qCeil(window.canvas().imageSize().width() * expected),
                                     qCeil(window.canvas().imageSize().height() * expected)));

        // Primitives presented one by one; the view paints the canvas's own device pixels, not a
        // scaled copy of them, for the whole view and for a part of it alone.
        Canvas& canvas = window.canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(1);
        canvas.drawLine(101, 301, 377, 333, red);
        window.canvasView().present();
        canvas.setPenWidth(3);
        canvas.drawCircle(253, 431, 21, blue);
        canvas.drawLine(33, 317, 35, 471);
        window.canvasView().present();
        const QImage drawn = image.convertToFormat(QImage::Format_RGB32);
        const QImage whole =
            window.canvasView().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // At a fractional ratio the image may reach a device pixel beyond the view's last one.
        const QRect both = whole.rect() & drawn.rect();
        QVERIFY(both.width() >= drawn.width() - 1 && both.height() >= drawn.height() - 1);
        QCOMPARE(whole.copy(both), drawn.copy(both));
        const QRect part(20, 280, 400, 200);
        const QImage shownPart =
            window.canvasView().grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shownPart, drawn.copy(QRect(part.topLeft() * expected, part.size() * expected)));

        // The axis caption is drawn at the device's pixels too, once it is shown.
        auto* caption = window.findChild<QLabel*>(ctl::Picture3);
        caption->show();
        caption->repaint();
        QCOMPARE(caption->pixmap().devicePixelRatio(), expected);
        QCOMPARE(caption->pixmap().size(), QSize(qCeil(39 * expected), qCeil(14 * expected)));
    }
};

QTEST_MAIN(ZoomedWindowTest)
#include "test_zoomedWindow.moc"
