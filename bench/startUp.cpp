// SPDX-License-Identifier: GPL-3.0-or-later

#include "startUp.h"

#include "steadyClock.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace {

// A small grab costs a fraction of a millisecond, so polling it hardly delays the program.
QImage corner() {
    return QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 32, 32).toImage();
}

} // namespace

std::optional<double> secondsToFirstFrame(const QString& program) {
    // The corner as it looks before the start is the reference for both loops below, so it must be
    // grabbed first.
    const QImage empty = corner();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const Clock::time_point start = Clock::now();
    process.start(program, QStringList());
    std::optional<double> seconds;
    while (secondsSince(start) < 10) {
        if (corner() != empty) {
            seconds = secondsSince(start);
            break;
        }
        QThread::usleep(500);
    }
    // Killed at once, as the measurement is already taken. The wait reaps the process before the
    // corner is watched again.
    process.kill();
    process.waitForFinished(5000);
    const Clock::time_point ended = Clock::now();
    // The window can outlive its process on the screen for a moment. Returning earlier would let
    // the next call take it as its empty corner.
    while (corner() != empty && secondsSince(ended) < 5)
        QThread::msleep(5);
    return seconds;
}
