// SPDX-License-Identifier: GPL-3.0-or-later
// The busy work of a run's delays: the window is served between slices of about a frame, and a
// pause does not count towards the delay.
#include "busyWork.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

class BusyWorkTest : public QObject {
    Q_OBJECT

  private slots:
    void longDelaysServeTheWindowAboutOnceAFrame() {
        // 100000 steps of 250 ns are 25 ms: served between slices of about 8 ms.
        int served = 0;
        busyWork(100000, [&] {
            ++served;
            return std::chrono::nanoseconds{0};
        });
        QCOMPARE(served, 3);
        served = 0;
        busyWork(10, [&] {
            ++served;
            return std::chrono::nanoseconds{0};
        });
        QCOMPARE(served, 0);
    }

    void aPausedDelayResumesWithTheTimeItHadLeft() {
        // 100000 steps are 25 ms; the run stands paused for 60 ms after the first slice. The
        // delay does not count the pause, so the whole takes at least 85 ms.
        bool paused = false;
        QElapsedTimer timer;
        timer.start();
        busyWork(100000, [&] {
            if (paused)
                return std::chrono::nanoseconds{0};
            paused = true;
            QThread::msleep(60);
            return std::chrono::nanoseconds{std::chrono::milliseconds(60)};
        });
        QVERIFY2(timer.elapsed() >= 85, qPrintable(QString::number(timer.elapsed())));
    }
};

QTEST_GUILESS_MAIN(BusyWorkTest)
#include "test_busyWork.moc"
