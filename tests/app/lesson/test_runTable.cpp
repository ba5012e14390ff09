// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the lesson's runs: filled as runs finish, sorted, copied and saved for a
// spreadsheet in the locale's way, emptied by a new lesson.
#include "controlNames.h"
#include "lesson/runTable.h"
#include "records/finishedRuns.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>

namespace {

// Gives null until the table has been opened, so callers open it first and check the result.
QTableView* tableView(Window& window) {
    auto* table = window.findChild<QWidget*>(QStringLiteral("runTable"));
    return table ? table->findChild<QTableView*>(QStringLiteral("runTableView")) : nullptr;
}

// Reads through the view's own model, so the cells come in the order the rows are shown, sorting
// included.
QStringList column(QTableView& view, int column) {
    QStringList cells;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        cells << view.model()->index(row, column).data().toString();
    return cells;
}

// The settings must be in place before runOn(), which returns when the run is over; the new row
// can be checked right after. The frequency is typed in the current locale's form, such as "1,7"
// in Czech.
void finishRun(Window& window, const char* kinks, const char* paths, const QString& frequency) {
    window.controls().select(kinks);
    window.controls().select(paths);
    window.controls().setText(ctl::nKmitocet, frequency);
    window.runOn(window.canvas(), {});
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

class RunTableTest : public QObject {
    Q_OBJECT

  private slots:
    // The tests close one window after another in a single process; by default, closing the last
    // one would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Runs after each test, so the Czech locale that some of them set does not leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Ctrl+T opens it; runs that finish appear at once, a stopped run does not; the columns sort
    // by their numbers; Ctrl+N empties it.
    void theTableFollowsTheLessonsRuns() {
        // Set before the window exists, so that typed frequencies and shown numbers use the
        // decimal comma from the start.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Window window;
        QVERIFY(showActiveAndWait(window));
        // Finished before the table is opened: the single row found below shows that opening it
        // picks up earlier runs.
        finishRun(window, ctl::op8z, ctl::op5, QStringLiteral("1"));
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        QTableView* view = tableView(window);
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->window()->windowTitle(), QStringLiteral("Tabulka běhů"));
        QCOMPARE(view->model()->rowCount(), 1);

        finishRun(window, ctl::op0z, ctl::op1, QStringLiteral("1,7")); // no ratio
        // A stopped run is no finished run.
        int delays = 0;
        // The callback is called for each delay of the run. The stop comes at the second one, when
        // drawing is under way, and serve() is still called afterwards.
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2)
                window.stopRun();
            serve();
        });
        finishRun(window, ctl::op2z, ctl::op1, QStringLiteral("0,5"));
        // The run at 0,5 has number 3, so the stopped run used up no number as well as leaving no
        // row.
        QCOMPARE(column(*view, NumberColumn),
                 (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(column(*view, KinksColumn),
                 (QStringList{QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2")}));
        // Frequency 1 is shown as blue and 0,5 as red; 1,7 is neither, so the number itself is
        // given.
        QCOMPARE(column(*view, LightColumn),
                 (QStringList{QStringLiteral("modré"), QStringLiteral("kmitočet 1,7"),
                              QStringLiteral("červené")}));
        QCOMPARE(column(*view, RatioColumn).at(1), QStringLiteral("nedefinováno"));
        QVERIFY(column(*view, RatioColumn).at(0).contains(u','));

        // Sorting by kinks, by clicking the heading; then by ratio: no ratio comes last.
        const auto clickHeading = [&](int column) {
            QHeaderView* header = view->horizontalHeader();
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
        };
        // The runs had 8, 0 and 2 kinks; in ascending order that is run 2, run 3, run 1.
        clickHeading(KinksColumn);
        QCOMPARE(column(*view, NumberColumn),
                 (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
        clickHeading(RatioColumn);
        QCOMPARE(column(*view, RatioColumn).last(), QStringLiteral("nedefinováno"));
        clickHeading(ResultantColumn);
        // Values are compared as numbers, because as text "10,0" would sort before "9,0". Equal
        // neighbours pass.
        const QStringList resultants = column(*view, ResultantColumn);
        for (int i = 1; i < resultants.size(); ++i)
            QVERIFY(QLocale().toDouble(resultants[i - 1]) <= QLocale().toDouble(resultants[i]));

        // "Nová hodina" from the drawing's menu, the table open.
        window.findChild<QMenu*>(QStringLiteral("lessonMenu"))
            ->findChild<QAction*>(QStringLiteral("newLesson"))
            ->trigger();
        QCOMPARE(view->model()->rowCount(), 0);
        finishRun(window, ctl::op1z, ctl::op1, QStringLiteral("1"));
        // Numbering starts from 1 again in the new lesson.
        QCOMPARE(column(*view, NumberColumn), QStringList{QStringLiteral("1")});
    }

    // Ctrl+C copies the headings and the selected rows in the table's order, or all of them when
    // none is.
    void copyingPutsRowsOnTheClipboard() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        finishRun(window, ctl::op0z, ctl::op1, QStringLiteral("1"));
        finishRun(window, ctl::op3z, ctl::op1, QStringLiteral("1"));
        finishRun(window, ctl::op5z, ctl::op1, QStringLiteral("1"));
        showRunTable(window);
        QTableView* view = tableView(window);
        // Key presses reach the table's shortcuts reliably only once its window is active.
        QVERIFY(view && QTest::qWaitForWindowActive(view->window()));
        // The expected line for one row: its cells in column order, parted by tabs and closed by a
        // newline.
        const auto rowText = [&](int row) {
            QStringList cells;
            for (int c = 0; c < RunColumnCount; ++c)
                cells << view->model()->index(row, c).data().toString();
            return cells.join(u'\t') + u'\n';
        };
        const QString headings = runColumnHeadings().join(u'\t') + u'\n';
        // Nothing is selected yet, so the whole table is copied.
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 headings + rowText(0) + rowText(1) + rowText(2));

        // Row 2 counts from zero: it is the third run, with 5 kinks and 1 path.
        view->selectRow(2);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), headings + rowText(2));
        // section() from 1 on skips the headings line, so the test looks at the first copied row.
        QVERIFY(QApplication::clipboard()->text().section(u'\n', 1).startsWith(
            QStringLiteral("3\t5\t1\tmodré\t")));

        // Cleared first, so that the three selected rows are the work of Ctrl+A alone.
        view->clearSelection();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 3);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 headings + rowText(0) + rowText(1) + rowText(2));
    }

    // The drawing time counts neither a pause nor a step's wait.
    void theDurationLeavesOutThePauses() {
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        int delays = 0;
        QElapsedTimer whole;
        whole.start();
        window.runOn(window.canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            // Paused at the first delay and resumed by the timer 600 ms later. The timer can fire
            // only because events are handled while the run waits.
            if (++delays == 1) {
                window.togglePause();
                QTimer::singleShot(600, &window, [&] { window.togglePause(); });
            }
            serve();
        });
        const double wall = whole.elapsed() / 1000.0;
        QCOMPARE(window.lesson().runs.size(), std::size_t(1));
        const double seconds = window.lesson().runs[0].seconds;
        // At least 0.6 s on the clock proves that the pause took place. The recorded time must be
        // shorter by nearly all of it, with 50 ms of slack: 0.70 s on the clock allows at most
        // 0.15 s.
        QVERIFY2(wall >= 0.6 && seconds >= 0 && seconds <= wall - 0.55,
                 qPrintable(QStringLiteral("%1 s of %2 s").arg(seconds).arg(wall)));
        QCOMPARE(runColumnHeadings().at(DurationColumn), QStringLiteral("Doba kreslení (s)"));
    }

    // Through the save dialog: the file is the table's CSV. A failed save says why and leaves the
    // file that was there as it was.
    void savingWritesTheCsvAndAFailureChangesNothing() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Window window;
        QVERIFY(showActiveAndWait(window));
        finishRun(window, ctl::op8z, ctl::op1, QStringLiteral("1"));
        showRunTable(window);
        QTableView* view = tableView(window);
        QVERIFY(view && QTest::qWaitForWindowActive(view->window()));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("runs.csv"));
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QFileDialog* dialog = nullptr;
        // The dialog may appear a little after the key press, so the test waits until it is both
        // found and visible.
        QTRY_VERIFY(
            (dialog = view->window()->findChild<QFileDialog*>(QStringLiteral("csvDialog"))) &&
            dialog->isVisible());
        dialog->selectFile(path);
        // QFileDialog makes accept() protected, while in QDialog it is public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
        QTRY_VERIFY(QFileInfo::exists(path));
        const QByteArray bytes = fileBytes(path);
        // The file opens with the UTF-8 byte order mark. Its three bytes are cut off below, or
        // they would stick to the first heading.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The last line ends in a line break too; skipping empty parts drops the empty piece after
        // it, which leaves the headings and one run.
        const QStringList lines =
            QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // Fields are parted by semicolons here, as the comma is the Czech decimal sign.
        QCOMPARE(lines[0].split(u';'), runColumnHeadings());
        QCOMPARE(lines[1].split(u';'), runCells(window.lesson().runs.at(0)));

        // A file that cannot grow: the write fails after the old file was there.
        const QByteArray before = fileBytes(path);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        // Ignoring the signal makes a write beyond the limit fail with an error; its default
        // action would end the test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = old;
        // Lowering just the soft limit lets the old value be set again without privileges. The 500
        // characters written below are far beyond 16 bytes.
        tiny.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &tiny);
        const QString failure = writeCsv(QString(500, u'x'), path);
        // Limit and handler are restored before the checks, since a failing check returns at once
        // and would leave them in force for later tests.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!failure.isEmpty());
        QCOMPARE(fileBytes(path), before);
        // Hidden files are listed too, so a leftover temporary file would show.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("runs.csv")});

        // Through the dialog, into a "folder" that is a file: the message says where.
        const QString blocked = folder.filePath(QStringLiteral("runs.csv/new.csv"));
        // The message is expected to show the path with the system's own separators and to name
        // runs.csv as the folder.
        const QString blockingFile = QDir::toNativeSeparators(path) + QDir::separator();
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(
            (dialog = view->window()->findChild<QFileDialog*>(QStringLiteral("csvDialog"))) &&
            dialog->isVisible());
        dialog->selectFile(blocked);
        static_cast<QDialog*>(dialog)->accept();
        QMessageBox* error = nullptr;
        QTRY_VERIFY(
            (error = view->window()->findChild<QMessageBox*>(QStringLiteral("csvSaveError"))) &&
            error->isVisible());
        QVERIFY2(error->text().contains(blockingFile), qPrintable(error->text()));
        // The reason for the failure is given apart from the place, in the box's second text.
        QVERIFY(!error->informativeText().isEmpty());
        QCOMPARE(fileBytes(path), before);
        // Closes the box, so that it is not left open when the window goes.
        error->accept();
    }
};

QTEST_MAIN(RunTableTest)
#include "test_runTable.moc"
