// SPDX-License-Identifier: GPL-3.0-or-later
// The window's run phase: every change it allows, and that every other event leaves the phase as
// it is.
#include "records/runPhase.h"

#include <QTest>
#include <set>
#include <tuple>

// Checks runPhaseAfter as a pure function from a phase and an event to the next phase, with one
// table serving two tests. The first feeds each row through it and compares the result; the second
// walks the full grid of phases and events, skips the pairs in the table and expects the phase
// back unchanged. A third test reads the three yes-or-no questions asked of a phase. The metatype
// declarations let both enums be used as QTest data columns.
Q_DECLARE_METATYPE(RunPhase)
Q_DECLARE_METATYPE(RunEvent)

namespace {

using P = RunPhase;
using E = RunEvent;

// One row of the table. The name becomes the QTest row's tag, which is what a failure prints, so
// it should differ from row to row.
struct Change {
    P from;
    E event;
    P to;
    const char* name;
};

// The changes a run's phase may make; nothing else changes it.
const Change allowed[] = {
    {P::Idle, E::Start, P::Running, "idle, Start: running"},
    {P::Idle, E::StartStepped, P::Stepping, "idle, a stepped run: stepping"},
    {P::Running, E::TogglePause, P::Paused, "running, P: paused"},
    {P::Running, E::Stop, P::Stopping, "running, Esc: stopping"},
    {P::Running, E::Close, P::Closing, "running, closed: closing"},
    {P::Running, E::Finished, P::Idle, "running, finished: idle"},
    {P::Paused, E::TogglePause, P::Running, "paused, P: running"},
    {P::Paused, E::Step, P::Stepping, "paused, a step: stepping"},
    {P::Paused, E::Stop, P::Stopping, "paused, Esc: stopping"},
    {P::Paused, E::Close, P::Closing, "paused, closed: closing"},
    {P::Paused, E::Finished, P::Idle, "paused, finished: idle"},
    {P::Stepping, E::StepReached, P::PausedAtStep, "stepping, its path drawn: paused at it"},
    {P::Stepping, E::TogglePause, P::Running, "stepping, P: running unstepped"},
    {P::Stepping, E::Stop, P::Stopping, "stepping, Esc: stopping"},
    {P::Stepping, E::Close, P::Closing, "stepping, closed: closing"},
    {P::Stepping, E::Finished, P::Idle, "stepping, finished: idle"},
    {P::PausedAtStep, E::Step, P::Stepping, "paused at a step, a step: stepping"},
    {P::PausedAtStep, E::TogglePause, P::Running, "paused at a step, P: running unstepped"},
    {P::PausedAtStep, E::Stop, P::Stopping, "paused at a step, Esc: stopping"},
    {P::PausedAtStep, E::Close, P::Closing, "paused at a step, closed: closing"},
    {P::PausedAtStep, E::Finished, P::Idle, "paused at a step, finished: idle"},
    {P::Stopping, E::Unwound, P::DroppingCommands, "stopping, unwound: dropping its commands"},
    {P::Stopping, E::Close, P::Closing, "stopping, closed: closing"},
    {P::Stopping, E::Finished, P::Idle, "stopping, finished: idle"},
    {P::Closing, E::Unwound, P::Idle, "closing, unwound: idle"},
    {P::Closing, E::Finished, P::Idle, "closing, finished: idle"},
    {P::DroppingCommands, E::HeldInputApplied, P::Idle, "dropping, input applied: idle"},
};

// Written out by hand, as C++ cannot list an enum's values. A new phase has to be added here, or
// the grid test never tries it.
const P phases[] = {P::Idle,         P::Running,  P::Paused,  P::Stepping,
                    P::PausedAtStep, P::Stopping, P::Closing, P::DroppingCommands};
// Ten events and eight phases make the 80 pairs of the grid; a new event has to be added here as
// well.
const E events[] = {E::Start, E::StartStepped, E::TogglePause, E::Step,    E::StepReached,
                    E::Stop,  E::Close,        E::Finished,    E::Unwound, E::HeldInputApplied};

} // namespace

class RunPhaseTest : public QObject {
    Q_OBJECT

  private slots:
    void theAllowedChanges_data() {
        QTest::addColumn<RunPhase>("from");
        QTest::addColumn<RunEvent>("event");
        QTest::addColumn<RunPhase>("to");
        for (const Change& change : allowed)
            QTest::newRow(change.name) << change.from << change.event << change.to;
    }
    void theAllowedChanges() {
        QFETCH(RunPhase, from);
        QFETCH(RunEvent, event);
        QFETCH(RunPhase, to);
        QCOMPARE(runPhaseAfter(from, event), to);
    }

    // A Start during a run or while a stopped run's commands are dropped, a step or P between
    // runs, Esc twice: every pair of phase and event not in the table leaves the phase alone.
    void everyOtherEventLeavesThePhase() {
        // Holds only the pair of phase and event, without the target phase: a listed pair is left
        // to theAllowedChanges, which checks where it leads.
        std::set<std::pair<P, E>> listed;
        for (const Change& change : allowed)
            listed.insert({change.from, change.event});
        // Counts the pairs really tested, so that the loop cannot pass by skipping too much.
        int unchanged = 0;
        for (P phase : phases)
            for (E event : events) {
                if (listed.count({phase, event}))
                    continue;
                // A failure names the pair by the enums' numeric values, counted in their declared
                // order unless set otherwise, and ends the test at the first wrong pair.
                QVERIFY2(runPhaseAfter(phase, event) == phase,
                         qPrintable(
                             QStringLiteral("phase %1, event %2").arg(int(phase)).arg(int(event))));
                ++unchanged;
            }
        // 8 * 10 - 27 = 53. A pair listed twice in the table breaks this: the set holds it once
        // while std::size counts both rows, so one more pair is tested than expected.
        QCOMPARE(unchanged, int(std::size(phases) * std::size(events) - std::size(allowed)));
    }

    // What the window and its tools read off a phase.
    void whatAPhaseTells_data() {
        QTest::addColumn<RunPhase>("phase");
        QTest::addColumn<bool>("inProgress");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("stepped");
        QTest::newRow("idle") << P::Idle << false << false << false;
        QTest::newRow("running") << P::Running << true << false << false;
        // Paused and PausedAtStep both count as paused, but only the latter as stepped. P resumes
        // either one to Running, which is not stepped.
        QTest::newRow("paused") << P::Paused << true << true << false;
        QTest::newRow("stepping") << P::Stepping << true << false << true;
        QTest::newRow("paused at a step") << P::PausedAtStep << true << true << true;
        // A run that is stopping or closing is still in progress until it has unwound or finished.
        QTest::newRow("stopping") << P::Stopping << true << false << false;
        QTest::newRow("closing") << P::Closing << true << false << false;
        // No longer in progress, yet not the same as idle: a Start is ignored here, and only
        // HeldInputApplied leads back to Idle.
        QTest::newRow("dropping commands") << P::DroppingCommands << false << false << false;
    }
    void whatAPhaseTells() {
        QFETCH(RunPhase, phase);
        QFETCH(bool, inProgress);
        QFETCH(bool, paused);
        QFETCH(bool, stepped);
        QCOMPARE(runInProgress(phase), inProgress);
        QCOMPARE(runPaused(phase), paused);
        QCOMPARE(runStepped(phase), stepped);
    }
};

// Creates no application object; the tests call plain functions on enum values and need neither an
// event loop nor a display.
QTEST_APPLESS_MAIN(RunPhaseTest)
#include "test_runPhase.moc"
