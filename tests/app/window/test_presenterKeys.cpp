// SPDX-License-Identifier: GPL-3.0-or-later
// A presenter's remote: PageDown and F5 start a run as Start does, wherever the focus is and from
// every window of the program; during a run PageDown pauses and steps, PageUp continues, B and
// "." pause and continue, and nothing is held to start another run after it.
#include "controlNames.h"
#include "lesson/aboutBox.h"
#include "lesson/helpWindow.h"
#include "lesson/runTable.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <list>
#include <map>

namespace {

// A window with 1 path per corridor and no kinks, so that a run is short.
[[nodiscard]] bool showShortRun(Window& window) {
    if (!showActiveAndWait(window))
        return false;
    window.controls().select(ctl::op0z);
    window.controls().select(ctl::op1);
    return true;
}

bool finishedARun(Window& window) {
    return window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible();
}

// The program's window of that name in front, active: the window itself, or one of its tools.
QWidget* inFront(Window& window, const QString& name) {
    if (name == QLatin1String("helpWindow"))
        showHelp(window);
    else if (name == QLatin1String("runTable"))
        showRunTable(window);
    else if (name == QLatin1String("aboutBox"))
        showAbout(window);
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->isVisible() &&
            (shown->objectName() == name || (shown == &window && name.isEmpty())))
            // Active for the shortcuts too, which ask the application.
            return QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }) ? shown
                                                                                          : nullptr;
    return nullptr;
}

// Keys pressed in whatever window has the focus, one after another from the event loop, while a
// run blocks it; each step may check what the one before did. A step still waiting when the
// script goes is dropped with it.
class KeyScript {
  public:
    void then(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void start() { next(); }

  private:
    void next() {
        if (steps_.empty())
            return;
        auto step = std::move(steps_.front());
        steps_.erase(steps_.begin());
        QTimer::singleShot(50, &timers_, [this, step] {
            step();
            next();
        });
    }
    std::vector<std::function<void()>> steps_;
    QObject timers_;
};

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

} // namespace

class PresenterKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // The controls that take keys of their own: the frequency box edits text, the scroll bar
    // pages with PageDown, the buttons and options are pressed and moved by keys.
    void pageDownStartsARunWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focused");
        QTest::newRow("frequency box") << QString::fromUtf8(ctl::nKmitocet);
        QTest::newRow("scroll bar") << QString::fromUtf8(ctl::HScroll1);
        QTest::newRow("Konec") << QString::fromUtf8(ctl::cmdKonec);
        QTest::newRow("an option") << QString::fromUtf8(ctl::op5);
    }
    void pageDownStartsARunWhereverTheFocusIs() {
        QFETCH(QString, focused);
        Window window;
        QVERIFY(showShortRun(window));
        auto* control = window.findChild<QWidget*>(focused);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        auto* slowdown = window.findChild<QScrollBar*>(ctl::HScroll1);
        const int slowdownBefore = slowdown->value();
        const QString frequencyBefore = window.controls().getText(ctl::nKmitocet);

        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
        QCOMPARE(window.lesson().runsFinished, 1);
        QVERIFY(!window.runInProgress());
        QVERIFY(finishedARun(window));
        // The key went to the run alone: no control took it as well.
        QCOMPARE(slowdown->value(), slowdownBefore);
        QCOMPARE(window.controls().getText(ctl::nKmitocet), frequencyBefore);
        QCOMPARE(window.controls().getText(ctl::nTrajektorie), QStringLiteral("1"));
    }

    // Between runs a remote's "next" (PageDown) and "start" (F5) start a run from every window of
    // the program, and the window stays in front.
    void aRemoteStartsARunFromEveryWindow_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<int>("key");
        const std::pair<const char*, QString> windows[] = {{"main window", QString()},
                                                           {"help", "helpWindow"},
                                                           {"table of runs", "runTable"},
                                                           {"about", "aboutBox"}};
        for (const auto& [title, name] : windows) {
            QTest::addRow("%s, PageDown", title) << name << int(Qt::Key_PageDown);
            QTest::addRow("%s, F5", title) << name << int(Qt::Key_F5);
        }
    }
    void aRemoteStartsARunFromEveryWindow() {
        QFETCH(QString, front);
        QFETCH(int, key);
        Window window;
        QVERIFY(showShortRun(window));
        QWidget* shown = inFront(window, front);
        QVERIFY(shown);
        QTest::keyClick(shown->windowHandle(), Qt::Key(key));
        QCOMPARE(window.lesson().runsFinished, 1);
        QVERIFY(finishedARun(window));
        QVERIFY(shown->isVisible());
        QCOMPARE(QGuiApplication::focusWindow(), shown->windowHandle());
    }

    // Shift+F5 starts a run that waits before its first path, to be stepped.
    void shiftF5StartsASteppedRun() {
        Window window;
        QVERIFY(showShortRun(window));
        QWidget* help = inFront(window, QStringLiteral("helpWindow"));
        QVERIFY(help);
        bool stepping = false;
        KeyScript script;
        script.then([&] {
            stepping = window.runStepping() && window.runPaused();
            press(Qt::Key_P);
        });
        script.start();
        QTest::keyClick(help->windowHandle(), Qt::Key_F5, Qt::ShiftModifier);
        QVERIFY(stepping);
        QCOMPARE(window.lesson().runsFinished, 1);
    }

    // During a run, from the help in front: PageDown pauses, PageDown again steps one path, PageUp
    // lets the run go on; B pauses and "." continues; F5 does nothing. With the focus in the
    // frequency box "." and B are typed there; PageDown still pauses, and PageUp continues. The
    // run ends whole, and no run follows it.
    void aRemotesKeysDuringARun() {
        Window window;
        QVERIFY(showShortRun(window));
        window.findChild<QWidget*>(ctl::nKmitocet)->setFocus();
        QWidget* help = inFront(window, QStringLiteral("helpWindow"));
        QVERIFY(help);
        QStringList seen;
        const auto note = [&](const char* what) {
            seen << QString::fromLatin1(what) + (window.runPaused() ? " paused" : " drawing") +
                        (window.runStepping() ? " stepped" : "");
        };
        // At some of the run's delays, keys; while it is paused, the next keys from the event loop.
        std::list<KeyScript> scripts;
        const auto whilePaused = [&scripts](std::vector<std::function<void()>> steps) {
            KeyScript& script = scripts.emplace_back();
            for (auto& step : steps)
                script.then(std::move(step));
            script.start();
        };
        std::map<int, std::function<void()>> atDelay{
            {2,
             [&] {
                 press(Qt::Key_PageDown);
                 whilePaused({[&] { note("PageDown:"), press(Qt::Key_PageDown); },
                              [&] { note("PageDown again:"), press(Qt::Key_PageUp); }});
             }},
            {10,
             [&] {
                 note("PageUp:");
                 press(Qt::Key_B);
                 whilePaused({[&] { note("B:"), press(Qt::Key_Period); }});
             }},
            {20,
             [&] {
                 note(".:");
                 press(Qt::Key_F5);
                 note("F5:");
                 window.activateWindow();
                 QVERIFY(QTest::qWaitForWindowActive(&window));
             }},
            // In the frequency box.
            {30,
             [&] {
                 press(Qt::Key_End);
                 press(Qt::Key_B);
                 press(Qt::Key_Period);
                 note("B and . typed:");
                 press(Qt::Key_PageDown);
                 whilePaused({[&] { note("PageDown in the box:"), press(Qt::Key_PageUp); }});
             }},
            {40, [&] { note("PageUp in the box:"); }},
        };
        int delays = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (const auto keys = atDelay.find(++delays); keys != atDelay.end())
                keys->second();
            serve();
        });
        QCOMPARE(seen, (QStringList{"PageDown: paused", "PageDown again: paused stepped",
                                    "PageUp: drawing", "B: paused", ".: drawing", "F5: drawing",
                                    "B and . typed: drawing", "PageDown in the box: paused",
                                    "PageUp in the box: drawing"}));
        QCOMPARE(delays, 80);
        QCOMPARE(window.lesson().runsFinished, 1);
        QVERIFY(finishedARun(window));
        QCOMPARE(window.controls().getText(ctl::nKmitocet), QStringLiteral("1b."));
        // Between runs PageDown starts one again.
        QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
        QCOMPARE(window.lesson().runsFinished, 2);
    }
};

QTEST_MAIN(PresenterKeysTest)
#include "test_presenterKeys.moc"
