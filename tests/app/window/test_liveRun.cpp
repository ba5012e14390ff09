// SPDX-License-Identifier: GPL-3.0-or-later

#include "ForwardingCanvas.h"
#include "RecordingCanvas.h"
#include "controlNames.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <vector>

namespace {

using Call = RecordingCanvas::Call;

} // namespace

class LiveRunTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void everyKinkSegmentIsOnTheScreenWhenItsDelayBegins() {
        Window window;
        QVERIFY(showAndWait(window));
        window.controls().select(ctl::op3z);
        window.controls().select(ctl::op1);
        RecordingCanvas recording;
        ForwardingCanvas canvas{&window.canvas(), &recording};
        int delays = 0;
        int missing = 0;
        window.runOn(canvas, [&](std::int64_t, const BetweenSlices&) {
            // The kink segment just drawn, in black, must already be on the screen: its middle
            // pixel (the line is one pixel wide) shows black.
            const QImage screen = onScreen(window);
            const Call last = recording.lines().back();
            const QPoint middle = QLineF(last.x1, last.y1, last.x2, last.y2).center().toPoint();
            bool black = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    black = black || screen.pixel(middle + QPoint(dx, dy)) == qRgb(0, 0, 0);
            missing += black ? 0 : 1;
            ++delays;
        });
        // 9 corridors of one 3-kink path with kink delays, and a pause after each of 80 corridors.
        QCOMPARE(delays, 9 * 3 + 80);
        QCOMPARE(missing, 0);
    }

    void whenARunEndsTheScreenShowsEverythingItDrew() {
        // The run presents only the tiles it drew into: a tile left out would keep older pixels
        // on the screen. Compared with a fresh rendering of the window, away from the visible
        // controls (a caption written last may still wait for its own repaint).
        Window window;
        QVERIFY(showAndWait(window));
        window.controls().select(ctl::op8z);
        window.controls().select(ctl::op100);
        for (int run = 0; run < 2; ++run) {
            window.runOn(window.canvas(), {});
            const QImage screen = onScreen(window);
            const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(screen.size(), fresh.size());
            QRegion controls;
            for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (control != &window.canvasView() && control->isVisible())
                    controls += control->geometry();
            int compared = 0;
            for (int y = 0; y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x) {
                    if (controls.contains(QPoint(x, y)))
                        continue;
                    ++compared;
                    if (screen.pixel(x, y) != fresh.pixel(x, y))
                        QFAIL(qPrintable(QStringLiteral("run %1: (%2, %3) is not on the screen")
                                             .arg(run + 1)
                                             .arg(x)
                                             .arg(y)));
                }
            QVERIFY(compared > screen.width() * screen.height() / 2);
        }
    }

    void clicksDuringARunWaitUntilItHasEnded() {
        Window window;
        QVERIFY(showAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        auto* option = window.findChild<QRadioButton*>(ctl::op20);
        const QPoint where = option->mapTo(&window, option->rect().center());
        bool clicked = false;
        QString pathsDuringRun;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (!clicked) {
                clicked = true;
                // Through the window system, as a real click comes.
                QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, where);
            }
            serve();
            pathsDuringRun = window.controls().getText(ctl::nTrajektorie);
        });
        QCOMPARE(pathsDuringRun, QStringLiteral("1"));
        QCOMPARE(window.controls().getText(ctl::nTrajektorie), QStringLiteral("20"));
        QVERIFY(option->isChecked());
    }

    void closingTheWindowDuringARunEndsTheRunAtOnce() {
        Window window;
        QVERIFY(showAndWait(window));
        window.controls().select(ctl::op8z);
        window.controls().select(ctl::op1);
        RecordingCanvas recording;
        ForwardingCanvas canvas{&window.canvas(), &recording};
        int primitivesAtClose = -1;
        int delays = 0;
        window.runOn(canvas, [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 3) {
                primitivesAtClose = recording.primitives();
                window.close(); // as the close button asks
            }
            serve();
        });
        QVERIFY(!window.isVisible());
        QVERIFY(!window.runInProgress());
        QCOMPARE(delays, 3);
        QCOMPARE(recording.primitives(), primitivesAtClose);
    }
};

QTEST_MAIN(LiveRunTest)
#include "test_liveRun.moc"
