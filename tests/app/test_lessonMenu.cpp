// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Window.h"
#include "surface/controlNames.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QTest>

namespace {

QMenu& lessonMenu(Window& window) {
    return *window.findChild<QMenu*>(QStringLiteral("lessonMenu"));
}

// A right click at point of the window, as the window system reports it.
void rightClick(Window& window, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, window.mapToGlobal(point));
    QApplication::sendEvent(&window, &event);
}

// Each entry's text (with its key after a tab) and whether it is enabled, in order.
QStringList entries(QMenu& menu) {
    QStringList shown;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            shown << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return shown;
}

const QStringList betweenRuns{
    QStringLiteral("Pozastavit\tP (off)"),
    QStringLiteral("Zastavit běh\tEsc (off)"),
    QStringLiteral("Uložit obrázek…\tCtrl+S"),
    QStringLiteral("Kopírovat obrázek\tCtrl+C"),
    QStringLiteral("Nová hodina\tCtrl+N"),
    QStringLiteral("Nápověda\tF1"),
    QStringLiteral("O programu"),
};
const QStringList duringARun{
    QStringLiteral("Pozastavit\tP"),
    QStringLiteral("Zastavit běh\tEsc"),
    QStringLiteral("Uložit obrázek…\tCtrl+S (off)"),
    QStringLiteral("Kopírovat obrázek\tCtrl+C (off)"),
    QStringLiteral("Nová hodina\tCtrl+N (off)"),
    QStringLiteral("Nápověda\tF1 (off)"),
    QStringLiteral("O programu (off)"),
};

void showActive(Window& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class LessonMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void aRightClickOnTheDrawingOpensTheMenuBetweenRuns() {
        Window window;
        showActive(window);
        rightClick(window, QPoint(300, 150));
        QMenu& menu = lessonMenu(window);
        QTRY_VERIFY(menu.isVisible());
        QCOMPARE(QApplication::activePopupWidget(), &menu);
        // It opens where the click was.
        QCOMPARE(menu.pos(), window.mapToGlobal(QPoint(300, 150)));
        QCOMPARE(entries(menu), betweenRuns);
        menu.close();
    }

    // During a run the menu only pauses or stops it; it opens without a nested event loop, so
    // the run goes on drawing while it is shown.
    void duringARunOnlyTheRunsEntriesAreEnabled() {
        Window window;
        showActive(window);
        window.controls().select(ctl::op1);
        QStringList seen;
        bool shownDuringTheRun = false;
        int delaysAfterOpening = 0;
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            QMenu& menu = lessonMenu(window);
            if (!menu.isVisible()) {
                if (shownDuringTheRun)
                    return;
                rightClick(window, QPoint(300, 150));
                serve();
                shownDuringTheRun = menu.isVisible();
                seen = entries(menu);
                // A key of an entry that is off does nothing in a run.
                emit window.findChild<QShortcut*>(QStringLiteral("newLessonKey"))->activated();
                return;
            }
            if (++delaysAfterOpening == 3)
                menu.close();
        });
        QVERIFY(shownDuringTheRun);
        QCOMPARE(delaysAfterOpening, 3);
        QCOMPARE(seen, duringARun);
        // The run ended normally and "Nová hodina" did not wipe its picture.
        QCOMPARE(window.lesson().markers.size(), size_t(1));
        QVERIFY(window.findChild<QWidget*>(ctl::nGlobalSumVector)->isVisible());

        // After the run the same menu offers the lesson's entries again.
        rightClick(window, QPoint(300, 150));
        QTRY_VERIFY(lessonMenu(window).isVisible());
        QCOMPARE(entries(lessonMenu(window)), betweenRuns);
        lessonMenu(window).close();
    }

    // The Menu key opens the menu too: the window system sends a keyboard context-menu request
    // to the focused control, which leaves it to the window.
    void theMenuKeyOpensTheMenuOverTheWindow() {
        Window window;
        showActive(window);
        QWidget* start = window.findChild<QWidget*>(ctl::cmdStart);
        QCOMPARE(QApplication::focusWidget(), start);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(),
                                start->mapToGlobal(QPoint()));
        QApplication::sendEvent(start, &event);
        QMenu& menu = lessonMenu(window);
        QTRY_VERIFY(menu.isVisible());
        QVERIFY(window.frameGeometry().intersects(menu.geometry()));
        menu.close();
    }

    // The keys of the lesson's entries work without the menu.
    void f1OpensTheHelpAndItsKeyBringsItBack() {
        Window window;
        showActive(window);
        QTest::keyClick(&window, Qt::Key_F1);
        auto* help = window.findChild<QDialog*>(QStringLiteral("helpWindow"));
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QVERIFY(help->windowTitle().startsWith(QStringLiteral("Nápověda")));
        // Not modal: the window stays usable while the help is open.
        QVERIFY(!help->isModal());
        help->close();
        QVERIFY(!help->isVisible());
        // The menu's entry opens the same window again.
        lessonMenu(window).findChild<QAction*>(QStringLiteral("help"))->trigger();
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(window.findChildren<QDialog*>(QStringLiteral("helpWindow")).size(), 1);
    }

    void aboutNamesTheVersionTheLicenceTheAddressAndQt() {
        Window window;
        showActive(window);
        lessonMenu(window).findChild<QAction*>(QStringLiteral("about"))->trigger();
        auto* box = window.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        const QString text = box->text();
        QVERIFY2(text.contains(QStringLiteral(LUMIWEAVE_VERSION)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
        QVERIFY(text.contains(QStringLiteral("https://lumiweave.org")));
        QVERIFY(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
        box->close();
    }
};

QTEST_MAIN(LessonMenuTest)
#include "test_lessonMenu.moc"
