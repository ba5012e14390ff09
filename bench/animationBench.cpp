// SPDX-License-Identifier: GPL-3.0-or-later
// What writing a run as an animated GIF costs: the default run (8 kinks, 100 paths, blue, the first
// slowdown) at 0.25x, its export time against its raster time (gif_export_over_raster) and its
// file's size (gif_bytes_default), at zoom 1 and 2; the same at 10 and 25 frames a second beside
// the 20 the program takes; and a run at the slowest slowdown (4000, some 41 s live) at 1x.
// Raster only: runs offscreen.

#include "lesson/runAnimation.h"
#include "medians.h"
#include "records/playRecord.h"
#include "steadyClock.h"
#include "window/Window.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Export {
    double seconds = 0;
    qint64 bytes = 0;
    std::size_t frames = 0;
    double length = 0;
    double estimate = 0;
};

// The whole export as the program does it: the run's timeline and frames planned, the lesson
// played again, the frames taken, encoded and written.
Export exportOf(const AnimationSource& source, const AnimationTiming& timing, const QString& path) {
    Export result;
    result.seconds = medianSeconds(5, [&] {
        const std::vector<PlannedFrame> plan = plannedFrames(source, timing);
        saveAnimation(source, plan, path);
        result.length = animationSeconds(plan);
        result.estimate = estimatedBytes(plan, QSizeF(777, 521), source.start.devicePixelRatio());
    });
    result.bytes = QFileInfo(path).size();
    result.frames = renderAnimation(source, plannedFrames(source, timing)).frames.size();
    return result;
}

QImage greyStart(QSize size, qreal ratio) {
    RasterCanvas canvas(size, backgroundGrey, ratio);
    return canvas.image().copy();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.show();
    window.wipeToPrompt();
    const QImage start = window.canvas().image().copy();
    window.runOn(window.canvas(), {});
    const LessonRecord record = window.lessonRecord();
    const QSize size = window.canvas().imageSize();

    const double raster = medianSeconds(5, [&] {
        RasterCanvas canvas(size);
        playRecord(record, canvas, Culling::Off);
    });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("beh.gif"));
    const AnimationSource source = animationSourceFor(record, 0, start, window.size());
    const Export zoom1 = exportOf(source, {0.25, 20}, path);
    std::printf("default run at 0.25x, 20 frames/s, zoom 1: raster %.3f s, export %.3f s, %lld "
                "bytes (estimated %.0f), %zu frames, %.2f s long\n",
                raster, zoom1.seconds, static_cast<long long>(zoom1.bytes), zoom1.estimate,
                zoom1.frames, zoom1.length);
    for (int rate : {10, 25}) {
        const Export other = exportOf(source, {0.25, rate}, path);
        std::printf("  at %d frames/s: export %.3f s, %lld bytes, %zu frames\n", rate,
                    other.seconds, static_cast<long long>(other.bytes), other.frames);
    }
    const AnimationSource zoomed = animationSourceFor(record, 0, greyStart(size, 2), window.size());
    const Export zoom2 = exportOf(zoomed, {0.25, 20}, path);
    std::printf("the same at zoom 2: export %.3f s, %lld bytes (estimated %.0f), %zu frames\n",
                zoom2.seconds, static_cast<long long>(zoom2.bytes), zoom2.estimate, zoom2.frames);

    LessonRecord slow = record;
    slow.events.back().run.settings.slowdown = 4000;
    const AnimationSource slowSource = animationSourceFor(slow, 0, start, window.size());
    const Export slowExport = exportOf(slowSource, {1, 20}, path);
    std::printf("slowdown 4000 at 1x: export %.3f s, %lld bytes (estimated %.0f), %zu frames, "
                "%.1f s long\n",
                slowExport.seconds, static_cast<long long>(slowExport.bytes), slowExport.estimate,
                slowExport.frames, slowExport.length);

    std::printf("summary: gif_export_over_raster=%.2f gif_bytes_default=%lld "
                "gif_bytes_default_zoom2=%lld gif_bytes_slowest=%lld\n",
                zoom1.seconds / raster, static_cast<long long>(zoom1.bytes),
                static_cast<long long>(zoom2.bytes), static_cast<long long>(slowExport.bytes));
    return 0;
}
