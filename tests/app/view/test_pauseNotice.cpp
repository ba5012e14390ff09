// SPDX-License-Identifier: GPL-3.0-or-later
// The notice over the drawing while a run is paused: shown on the screen, never in the canvas
// image or in the picture that is saved or copied, and gone as soon as the run goes on or stops.
#include "RasterCanvas.h"
#include "controlNames.h"
#include "form/controlDesigns.h"
#include "lesson/windowPicture.h"
#include "view/CanvasView.h"
#include "view/pauseNotice.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Pixels of the notice's dark plate (or of black drawing) within the notice's area.
int darkIn(const QImage& image, qreal ratio) {
    const QRect area = pauseNoticeArea();
    const QRect device(QPoint(int(area.left() * ratio), int(area.top() * ratio)),
                       QSize(int(area.width() * ratio), int(area.height() * ratio)));
    int dark = 0;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            dark += c.red() < 64 && c.green() < 64 && c.blue() < 64;
        }
    return dark;
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PauseNoticeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void theNoticeShowsWhilePausedOnlyOnTheScreen_data() {
        QTest::addColumn<Qt::Key>("endOfPause");
        QTest::newRow("continued with P") << Qt::Key_P;
        QTest::newRow("stopped with Esc") << Qt::Key_Escape;
    }
    void theNoticeShowsWhilePausedOnlyOnTheScreen() {
        QFETCH(Qt::Key, endOfPause);
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        const qreal ratio = window.devicePixelRatioF();
        const int area = pauseNoticeArea().width() * pauseNoticeArea().height() * ratio * ratio;

        int darkBefore = -1;
        int darkWhilePaused = -1;
        int darkInImageWhilePaused = -1;
        bool pictureIsTheDrawing = false;
        int darkAfter = -1;
        int delays = 0;
        bool pauseEnded = false;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            ++delays;
            if (delays == 2) {
                darkBefore = darkIn(onScreen(window), ratio);
                QTest::keyClick(window.windowHandle(), Qt::Key_P);
                QTimer::singleShot(150, &window, [&] {
                    darkWhilePaused = darkIn(onScreen(window), ratio);
                    darkInImageWhilePaused = darkIn(rgb(window.canvas().image()), ratio);
                    // The picture saved or copied now is the drawing and the controls as they
                    // are, without the notice.
                    const QImage picture = rgb(windowPicture(window));
                    const QImage drawing = rgb(window.canvas().image());
                    const QRect notice(pauseNoticeArea().topLeft() * ratio,
                                       pauseNoticeArea().size() * ratio);
                    pictureIsTheDrawing = picture.copy(notice) == drawing.copy(notice);
                    pauseEnded = true;
                    QTest::keyClick(window.windowHandle(), endOfPause);
                });
            }
            serve();
            if (pauseEnded && darkAfter < 0)
                darkAfter = darkIn(onScreen(window), ratio);
        });
        if (darkAfter < 0) // stopped: the run drew nothing more
            darkAfter = darkIn(onScreen(window), ratio);
        QVERIFY(pauseEnded);
        QVERIFY2(darkBefore < area / 20, qPrintable(QString::number(darkBefore)));
        QVERIFY2(darkWhilePaused > area / 2, qPrintable(QString::number(darkWhilePaused)));
        QCOMPARE(darkInImageWhilePaused, darkBefore);
        QVERIFY(pictureIsTheDrawing);
        QVERIFY2(darkAfter < area / 20, qPrintable(QString::number(darkAfter)));
        QCOMPARE(delays, endOfPause == Qt::Key_P ? 80 : 2);
    }

    // The view shows the notice as it is told, with no window of the program around it: on the
    // screen only, never in a picture grabbed under PictureOnly.
    void theViewShowsTheNoticeAsItIsTold() {
        QWidget parent;
        parent.resize(782, 541);
        RasterCanvas canvas(parent.size());
        auto* view = new CanvasView(canvas, &parent);
        view->setGeometry(parent.rect());
        QVERIFY(showActiveAndWait(parent));
        const qreal ratio = parent.devicePixelRatioF();
        const int area = pauseNoticeArea().width() * pauseNoticeArea().height() * ratio * ratio;
        const auto dark = [&] { return darkIn(rgb(view->grab().toImage()), ratio); };
        QCOMPARE(dark(), 0);
        view->showPauseNotice(true);
        QVERIFY2(dark() > area / 2, qPrintable(QString::number(dark())));
        {
            const CanvasView::PictureOnly pictureOnly(*view);
            QCOMPARE(dark(), 0);
        }
        view->showPauseNotice(false);
        QCOMPARE(dark(), 0);
    }
};

QTEST_MAIN(PauseNoticeTest)
#include "test_pauseNotice.moc"
