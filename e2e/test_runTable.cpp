// SPDX-License-Identifier: GPL-3.0-or-later

// The table of the lesson's runs in the real window: Ctrl+T opens it with the runs that
// finished, a click on a heading sorts it, Ctrl+A and Ctrl+C put its headings and rows on the
// clipboard (read back with xclip), Ctrl+S writes a CSV that a spreadsheet of the locale reads, and
// Nová hodina empties it.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Blank, and beside where the table's window opens (centred over the lesson's window).
const QPoint besideTheTable(40, 650);
// The dispersion chart's columns of 0 and 8 kinks.
const QRect zeroKinksColumn(544, 60, 13, 200);
const QRect eightKinksColumn(704, 60, 13, 200);

// Start clicked, and the run's end: its marker in column, and the program idle.
bool finishRun(XSession& x, const QRect& column, QColor marker) {
    if (!x.click(startButton))
        return false;
    return waitUntil(runTimeoutMs,
                     [&] {
                         return countIn(x.shot(), column, [&](QColor c) { return c == marker; }) >
                                0;
                     }) &&
           !whenIdle(x).isNull();
}

// The program started under locale (LC_ALL), and its first run, of 0 kinks and 1 path in blue
// light, to its end.
bool firstLightRunUnder(XSession& x, const QString& locale, const QStringList& arguments = {}) {
    x.setProgramVariable(QStringLiteral("LC_ALL"), locale);
    return x.startMaximised(arguments) && x.click(op0z.center()) && x.click(op1.center()) &&
           finishRun(x, zeroKinksColumn, QColor(0, 0, 255));
}

// The table's window: its area on the screen, once it is shown.
std::optional<QRect> tableWindow(XSession& x) {
    std::optional<QString> id;
    if (!waitUntil(changeTimeoutMs,
                   [&] { return (id = shownWindow(x, "^Tabulka b")).has_value(); }))
        return std::nullopt;
    return x.shownArea(*id);
}

std::optional<QString> clipboardText(XSession& x) {
    return x.output(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard")});
}

// Saves the table as CSV through its save dialog, typing the file's name.
bool saveCsv(XSession& x, const QString& path) {
    return x.key(QStringLiteral("ctrl+s")) && whenShown(x, QStringLiteral("jako CSV$")) &&
           x.key(QStringLiteral("ctrl+a")) &&
           x.xdotool(
               {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), path}) &&
           x.key(QStringLiteral("Return")) &&
           waitUntil(changeTimeoutMs, [&] { return QFile(path).size() > 0; });
}

// The file's rows and fields: UTF-8 after a byte-order mark, rows ended by CR LF.
QList<QStringList> csvRows(const QString& path, QChar separator) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QStringList> rows;
    for (const QString& line :
         QString::fromUtf8(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows << line.split(separator);
    return rows;
}

// The heading row's sections, left to right: its dividers are black pixel columns across the
// whole row (no letter is), the table's own left edge the first.
std::vector<QRect> headings(const QImage& table) {
    const QRect row(0, 4, table.width(), 12);
    std::vector<int> dividers{0};
    for (int x = 1; x < table.width(); ++x) {
        const bool divider = countIn(table, QRect(x, row.top(), 1, row.height()),
                                     [](QColor c) { return c == Qt::black; }) == row.height();
        if (divider && x - dividers.back() > 3)
            dividers.push_back(x);
    }
    std::vector<QRect> sections;
    for (std::size_t i = 1; i < dividers.size(); ++i)
        sections.emplace_back(dividers[i - 1], row.top(), dividers[i] - dividers[i - 1],
                              row.height());
    return sections;
}

} // namespace

class RunTableEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void theTableFillsSortsCopiesAndSavesUnderCzech() {
        XSession x;
        QVERIFY2(firstLightRunUnder(x, QStringLiteral("cs_CZ.UTF-8")),
                 qPrintable(QStringLiteral("the first run did not end ") + x.error()));
        QVERIFY2(x.click(op8z.center()) && x.click(redOption.center()), qPrintable(x.error()));
        QVERIFY2(finishRun(x, eightKinksColumn, QColor(255, 0, 0)), "the second run did not end");

        QVERIFY2(x.key(QStringLiteral("ctrl+t")), qPrintable(x.error()));
        const auto area = tableWindow(x);
        QVERIFY2(area, "no table window");
        // The table stands over the lesson's window: shots of its client area show it.
        const QRect inShot = area->translated(-x.clientArea().topLeft());
        QImage table;
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               table = x.shot().copy(inShot);
                               return headings(table).size() >= 7;
                           }),
                 qPrintable(QString::number(headings(table).size())));
        const QImage unsorted = whenStill(x, inShot);
        table = unsorted.copy(inShot);
        x.keep(table, QStringLiteral("run-table"));

        // The heading "Zlomy" (the kinks), clicked twice: most kinks first.
        const std::vector<QRect> columns = headings(table);
        QVERIFY2(columns.size() >= 7, qPrintable(QString::number(columns.size())));
        const QPoint kinksHeading = area->topLeft() + columns[1].center();
        const QString clickTwice = QStringLiteral("mousemove %1 %2 click 1 sleep 0.4 click 1")
                                       .arg(kinksHeading.x())
                                       .arg(kinksHeading.y());
        QVERIFY2(x.xdotool(clickTwice.split(' ')), qPrintable(x.error()));
        // The second click sorts again: the picture kept is the one that holds still.
        const QImage sorted = afterChange(x, unsorted, inShot);
        QVERIFY2(!sorted.isNull(), "the table did not sort");
        table = sorted.copy(inShot);
        x.keep(table, QStringLiteral("run-table-sorted"));

        QVERIFY2(x.key(QStringLiteral("ctrl+a")) && x.key(QStringLiteral("ctrl+c")),
                 qPrintable(x.error()));
        std::optional<QString> copied;
        QVERIFY(waitUntil(changeTimeoutMs, [&] {
            copied = clipboardText(x);
            return copied && copied->count(u'\n') == 3;
        }));
        // The headings first, as a spreadsheet expects them.
        const QStringList rows = copied->split(u'\n', Qt::SkipEmptyParts);
        const QStringList copiedHeadings = rows[0].split(u'\t');
        QCOMPARE(copiedHeadings.first(), QStringLiteral("Běh"));
        QCOMPARE(copiedHeadings.mid(6), (QStringList{QStringLiteral("Relativní pravděpodobnost"),
                                                     QStringLiteral("Doba kreslení (s)")}));
        const QStringList first = rows[1].split(u'\t');
        const QStringList second = rows[2].split(u'\t');
        QCOMPARE(first.size(), 8);
        QCOMPARE(first.mid(0, 4), (QStringList{"2", "8", "1", QStringLiteral("červené")}));
        QCOMPARE(second.mid(0, 4), (QStringList{"1", "0", "1", QStringLiteral("modré")}));
        // Lengths and times with the decimal comma, the ratio as the tooltip shows it.
        const QRegularExpression decimalComma(QStringLiteral("^\\d+,\\d$"));
        QVERIFY2(decimalComma.match(first[5]).hasMatch(), qPrintable(first[5]));
        QVERIFY2(decimalComma.match(second[7]).hasMatch(), qPrintable(second[7]));
        // Without kinks every path is the straight one: ratio 1, relative probability 1.
        QCOMPARE(second[6], QStringLiteral("1,00"));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d(,\\d\\d?)?$")).match(first[4]).hasMatch(),
                 qPrintable(first[4]));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("behy.csv"));
        QVERIFY2(saveCsv(x, path), "no CSV written");
        const QList<QStringList> csv = csvRows(path, u';');
        QCOMPARE(csv.size(), 3);
        for (const QStringList& row : csv)
            QCOMPARE(row.size(), 8);
        QCOMPARE(csv[0], copiedHeadings);
        QCOMPARE(csv[1], first);
        QCOMPARE(csv[2], second);

        // Nová hodina, from the lesson's window (clicked beside the table): the table empties.
        QVERIFY(!area->contains(x.onScreen(besideTheTable)));
        QVERIFY2(x.click(besideTheTable) && x.key(QStringLiteral("ctrl+n")), qPrintable(x.error()));
        // Where the two rows stood, between the heading and the scroll bar.
        const QRect body(4, 26, area->width() - 24, 60);
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] {
                               table = x.screenShot().copy(*area);
                               return countIn(table, body, isInk) == 0;
                           }),
                 qPrintable(QStringLiteral("the table kept its rows") +
                            (x.keep(table, QStringLiteral("run-table-new-lesson")), QString())));
        x.keep(table, QStringLiteral("run-table-new-lesson"));
    }

    // The numbers follow the locale whatever the language: Czech texts, English numbers.
    void theCsvFollowsAnEnglishLocale() {
        XSession x;
        QVERIFY2(firstLightRunUnder(x, QStringLiteral("en_US.UTF-8"),
                                    {QStringLiteral("--lang"), QStringLiteral("cs")}),
                 qPrintable(QStringLiteral("the run did not end ") + x.error()));
        QVERIFY2(x.key(QStringLiteral("ctrl+t")) && tableWindow(x), "no table window");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("runs.csv"));
        QVERIFY2(saveCsv(x, path), "no CSV written");
        const QList<QStringList> csv = csvRows(path, u',');
        QCOMPARE(csv.size(), 2);
        QCOMPARE(csv[1].size(), 8);
        QCOMPARE(csv[1].mid(0, 4), (QStringList{"1", "0", "1", QStringLiteral("modré")}));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d$")).match(csv[1][5]).hasMatch(),
                 qPrintable(csv[1][5]));
    }
};

QTEST_GUILESS_MAIN(RunTableEndToEnd)
#include "test_runTable.moc"
