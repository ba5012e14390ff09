// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping a lesson as data costs: rebuilding a 30-run default lesson against drawing its
// runs again in full (lesson_rebuild_over_raster, with the split between computing and drawing),
// and saving a 1,000-run lesson (lesson_save_ms_1000). Raster only: runs offscreen.

#include "controlNames.h"
#include "medians.h"
#include "records/lessonFile.h"
#include "records/playRecord.h"
#include "records/savedFile.h"
#include "steadyClock.h"
#include "window/Window.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Draws nothing: what a rebuild costs without the painter.
class NoCanvas final : public Canvas {
  public:
    void setUnit(Unit) override {}
    float canvasWidth() const override { return 782; }
    void setPenWidth(std::int16_t) override {}
    void drawLine(float, float, float, float, std::optional<Colour>) override {}
    void drawCircle(float, float, float, std::optional<Colour>) override {}
    void setFillStyle(FillStyle) override {}
    void setFillColor(Colour) override {}
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Window window;
    window.show();
    // A lesson of 30 default runs, drawn live without delays.
    for (int i = 0; i < 30; ++i)
        window.runOn(window.canvas(), {});
    const LessonRecord record = window.lessonRecord();
    const QSize size = window.canvas().imageSize();

    const double full = medianSeconds(5, [&] {
        RasterCanvas canvas(size);
        playRecord(record, canvas, Culling::Off);
    });
    RebuiltLesson counted;
    const double rebuild = medianSeconds(5, [&] {
        RasterCanvas canvas(size);
        counted = playRecord(record, canvas, Culling::On);
    });
    const double computing = medianSeconds(5, [&] {
        NoCanvas canvas;
        playRecord(record, canvas, Culling::On);
    });
    std::printf("30 default runs: drawn in full %.3f s; rebuilt %.3f s (computing %.3f s, drawing "
                "%.3f s; %lld primitives drawn, %lld left out)\n",
                full, rebuild, computing, rebuild - computing,
                static_cast<long long>(counted.primitivesDrawn),
                static_cast<long long>(counted.primitivesLeftOut));

    // 1,000 runs: the lesson's 30 runs over and over, with what the window keeps of each.
    LessonFile thousand{windowSettingsOf(window.controls()), {record.startFill, {}}};
    while (thousand.record.events.size() < 1000)
        thousand.record.events.push_back(
            record.events[thousand.record.events.size() % record.events.size()]);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hodina.lumiweave"));
    // On the window's thread: only the copy of the lesson handed to the writer.
    const double copying = medianSeconds(9, [&] {
        const LessonFile copy = thousand;
        (void)copy;
    });
    QByteArray bytes;
    const double encoding = medianSeconds(9, [&] { bytes = encodeLesson(thousand); });
    const double writing = medianSeconds(9, [&] { saveFile(bytes, path); });
    std::printf("1,000 runs: %lld bytes; copied for the writer %.3f ms (the window's thread), "
                "encoded %.2f ms and written %.2f ms (the writer's thread)\n",
                static_cast<long long>(bytes.size()), copying * 1e3, encoding * 1e3, writing * 1e3);

    std::printf("summary: lesson_rebuild_over_raster=%.3f rebuild_compute_s=%.3f "
                "rebuild_draw_s=%.3f lesson_save_ms_1000=%.2f lesson_save_window_ms_1000=%.3f\n",
                rebuild / full, computing, rebuild - computing, (encoding + writing) * 1e3,
                copying * 1e3);
    return 0;
}
