// SPDX-License-Identifier: GPL-3.0-or-later
// What a zoom change costs (zoom_change_over_startup_and_rebuild): from Ctrl+Plus to the window
// shown whole at the new zoom with a 30-run lesson, over the program's own start-up to its first
// frame plus the rebuild of that lesson in the window. Needs a display (bench/run-zoom.sh gives
// it one); the screen's top-left corner must show nothing else.

#include "lesson/lessonFiles.h"
#include "medians.h"
#include "startUp.h"
#include "startup/handOver.h"
#include "steadyClock.h"
#include "window/Window.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool waitForFile(const QString& path, double seconds) {
    const Clock::time_point start = Clock::now();
    while (!QFile::exists(path))
        if (secondsSince(start) > seconds)
            return false;
        else
            QThread::usleep(500);
    return true;
}

bool xdotool(const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

// Ends the programs a zoom change left on the display.
void endProgramsShown() {
    QString ids;
    if (!xdotool(
            {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Lumiweave  - ")},
            &ids))
        return;
    for (const QString& id : ids.split('\n', Qt::SkipEmptyParts)) {
        QString pid;
        if (xdotool({QStringLiteral("getwindowpid"), id}, &pid) && pid.toLongLong() > 0)
            QProcess::execute(QStringLiteral("kill"), {pid});
    }
    QThread::msleep(500);
}

// Seconds from Ctrl+Plus to the end of the program that showed the lesson: it ends once the
// program at the new zoom has shown its window whole. Nothing if that did not come within 60 s.
std::optional<double> secondsToChange(const QString& folder, const HandOver& lesson) {
    HandOver handOver = lesson;
    handOver.readyFile = folder + QStringLiteral("/shown");
    const QString path = folder + QStringLiteral("/hand-over.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeHandOver(handOver)) < 0)
        return std::nullopt;
    file.close();
    QProcess program;
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(LUMIWEAVE_BINARY), {QStringLiteral("--zoom"), QStringLiteral("1"),
                                                     QStringLiteral("--hand-over"), path});
    std::optional<double> seconds;
    if (waitForFile(handOver.readyFile, 60)) {
        QFile::remove(handOver.readyFile);
        QThread::msleep(300);
        // Without a window manager the keys go to the window under the pointer.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("300")});
        const Clock::time_point start = Clock::now();
        if (xdotool({QStringLiteral("key"), QStringLiteral("ctrl+plus")}) &&
            program.waitForFinished(60000))
            seconds = secondsSince(start);
    }
    program.kill();
    program.waitForFinished(5000);
    endProgramsShown();
    return seconds;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    // The program's lessons and remembered zoom stay in the bench's own folders.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);

    std::vector<double> startUps;
    for (int i = 0; i < 5; ++i)
        if (const auto seconds = secondsToFirstFrame(QStringLiteral(LUMIWEAVE_BINARY)))
            startUps.push_back(*seconds);

    // A lesson of 30 default runs, drawn live without delays, and its rebuild in the window.
    HandOver lesson;
    std::vector<double> rebuilds;
    {
        Window window;
        for (int i = 0; i < 30; ++i)
            window.runOn(window.canvas(), {});
        lesson.lesson = currentLesson(window);
        for (int i = 0; i < 5; ++i) {
            const Clock::time_point start = Clock::now();
            window.replaceLesson(lesson.lesson.record, lesson.lesson.settings);
            rebuilds.push_back(secondsSince(start));
        }
    }
    lesson.shown = HandOver::Shown::Normal;
    lesson.clientAreaAtOne = QSizeF(app.primaryScreen()->availableSize());

    std::vector<double> changes;
    for (int i = 0; i < 5; ++i)
        if (const auto seconds = secondsToChange(home.path(), lesson))
            changes.push_back(*seconds);
    if (startUps.empty() || changes.empty()) {
        std::fprintf(stderr, "no start-up or no zoom change was seen\n");
        return 1;
    }
    const double startUp = median(startUps);
    const double rebuild = median(rebuilds);
    const double change = median(changes);
    std::printf("start-up to the first frame %.3f s, rebuild of 30 runs %.3f s, Ctrl+Plus to the "
                "window whole at zoom 1.25 %.3f s (medians of %zu, %zu, %zu)\n",
                startUp, rebuild, change, startUps.size(), rebuilds.size(), changes.size());
    std::printf("summary: zoom_change_over_startup_and_rebuild=%.3f\n",
                change / (startUp + rebuild));
    return 0;
}
