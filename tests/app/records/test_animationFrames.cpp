// SPDX-License-Identifier: GPL-3.0-or-later

#include "busyWork.h"
#include "records/animationFrames.h"

#include <QTest>

namespace {

// A timeline of `count` primitives (each a 1 px square at x = its index), with waits of the given
// seconds after the given numbers of primitives.
RunTimeline timelineOf(int count, std::vector<RunTimeline::Wait> waits = {}) {
    RunTimeline timeline;
    for (int i = 0; i < count; ++i)
        timeline.primitives.emplace_back(i, 0, 1, 1);
    timeline.waits = std::move(waits);
    return timeline;
}

struct Shown {
    std::int64_t primitives;
    int centiseconds;
};
std::vector<Shown> shown(const std::vector<PlannedFrame>& frames) {
    std::vector<Shown> result;
    for (const PlannedFrame& frame : frames)
        result.push_back({frame.primitives, frame.centiseconds});
    return result;
}

} // namespace

Q_DECLARE_METATYPE(RunTimeline)
Q_DECLARE_METATYPE(AnimationTiming)
Q_DECLARE_METATYPE(std::vector<Shown>)

class AnimationFramesTest : public QObject {
    Q_OBJECT

  private slots:
    void framesAreTheLiveScreenAtEveryTick_data() {
        QTest::addColumn<RunTimeline>("timeline");
        QTest::addColumn<AnimationTiming>("timing");
        QTest::addColumn<std::vector<Shown>>("expected");
        // 0.01 s a primitive, 20 frames a second at 1×: five primitives a frame.
        const AnimationTiming live{1, 20, 0.01};
        QTest::newRow("drawing only")
            << timelineOf(12) << live << std::vector<Shown>{{0, 5}, {5, 5}, {10, 5}, {12, 300}};
        QTest::newRow("half speed")
            << timelineOf(12) << AnimationTiming{0.5, 20, 0.01}
            << std::vector<Shown>{{0, 5}, {2, 5}, {5, 5}, {7, 5}, {10, 5}, {12, 300}};
        // A wait of 0.3 s after the third primitive (at 0.03 s): the frame of 0.05 s lasts until
        // 0.35 s, when the fourth and fifth have been drawn.
        QTest::newRow("a delay is one long frame")
            << timelineOf(6, {{3, 0.3}}) << live
            << std::vector<Shown>{{0, 5}, {3, 30}, {5, 5}, {6, 300}};
        // 15 frames a second: 6.67 hundredths each, rounded so that they add up.
        QTest::newRow("fifteen frames a second")
            << timelineOf(4) << AnimationTiming{1, 15, 1.0 / 15}
            << std::vector<Shown>{{0, 7}, {1, 6}, {2, 7}, {3, 7}, {4, 300}};
        QTest::newRow("nothing drawn") << timelineOf(0) << live << std::vector<Shown>{{0, 300}};
        // Waits before anything is drawn still leave the first frame empty.
        QTest::newRow("a wait first")
            << timelineOf(2, {{0, 1.0}}) << live << std::vector<Shown>{{0, 105}, {2, 300}};
    }
    void framesAreTheLiveScreenAtEveryTick() {
        QFETCH(RunTimeline, timeline);
        QFETCH(AnimationTiming, timing);
        QFETCH(std::vector<Shown>, expected);
        const std::vector<Shown> frames = shown(planFrames(timeline, timing));
        QCOMPARE(frames.size(), expected.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i].primitives, expected[i].primitives);
            QCOMPARE(frames[i].centiseconds, expected[i].centiseconds);
        }
    }

    void aFrameKnowsWhatChangedSinceTheOneBefore() {
        const std::vector<PlannedFrame> frames = planFrames(timelineOf(12), {1, 20, 0.01});
        QVERIFY(frames[0].changed.isNull());
        QCOMPARE(frames[1].changed, QRectF(0, 0, 5, 1));
        QCOMPARE(frames[3].changed, QRectF(10, 0, 2, 1));
    }

    // The default run at the first slowdown: its delays are the first paths' kink delays (0.125 s
    // after each of the first path's eight kinks, five times shorter for each path after it) and
    // 80 corridor pauses of 125 µs.
    void theDefaultRunsTimelineHasItsDelays() {
        RecordedRun run;
        run.canvasWidth = 1280;
        const RunTimeline timeline = runTimeline(run);
        QVERIFY(timeline.primitives.size() > 90000);
        double kinkDelays = 0;
        for (double delay = 500000; delay >= 1; delay /= 5)
            kinkDelays += 8 * std::floor(delay) * 250e-9;
        QVERIFY(qAbs(timeline.waitSeconds() - (kinkDelays + 80 * 500 * 250e-9)) < 1e-9);
        // The first wait follows the scene and the first kink's segment.
        QVERIFY(timeline.waits.front().afterPrimitives > 1);
        QCOMPARE(timeline.waits.front().seconds, 0.125);

        const std::vector<PlannedFrame> frames = planFrames(timeline, {0.25, 20});
        // About 1.3 s live at a quarter of the speed: some 5.2 s, and the last frame's 3 s.
        QVERIFY2(animationSeconds(frames) > 7.8 && animationSeconds(frames) < 8.8,
                 qPrintable(QString::number(animationSeconds(frames))));
        QCOMPARE(frames.back().primitives, static_cast<std::int64_t>(timeline.primitives.size()));
        QCOMPARE(frames.front().primitives, 0);
        // A run at the slowest slowdown is mostly its 80 corridor pauses of 0.5 s.
        run.settings.slowdown = 4000;
        const RunTimeline slow = runTimeline(run);
        QVERIFY(qAbs(slow.waitSeconds() - (kinkDelays + 80 * 0.5)) < 1e-9);
    }
};

QTEST_APPLESS_MAIN(AnimationFramesTest)

#include "test_animationFrames.moc"
