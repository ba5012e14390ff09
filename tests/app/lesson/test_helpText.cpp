// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/helpWindow.h"

#include <QDialog>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The paragraphs, list items and table cells of the help as the help window shows them.
QStringList shownBlocks(QWidget& window) {
    showHelp(window);
    // The dialog is found as a named child of the widget passed in, so a plain QWidget is enough
    // to host it. An empty list tells the caller that no help was shown.
    auto* help = window.findChild<QDialog*>(QStringLiteral("helpWindow"));
    if (!help || !help->isVisible())
        return {};
    QStringList blocks;
    const QTextDocument* document = help->findChild<QTextBrowser*>()->document();
    // The walk ends at the first invalid block. Each table cell is a block of its own, and
    // simplified() turns line breaks and runs of spaces into single spaces, so that phrases can be
    // matched whole.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        blocks << block.text().simplified();
    return blocks;
}

} // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

  private slots:
    // What a pupil may take from the help: each row's words stand together in one paragraph.
    void theHelpExplainsWhatAPupilReads_data() {
        // Each entry is a case-sensitive fragment, not necessarily a single word; their order
        // within the paragraph doesn't matter.
        QTest::addColumn<QStringList>("words");
        QTest::newRow("the probability is the arrow's square") << QStringList{
            "Pravděpodobnost", "neudává délka výsledné šipky", "druhá mocnina", "čtvrtinovou"};
        QTest::newRow("the chart's axis")
            << QStringList{"„vL/L0“", "L0 je vodorovná délka přímé trasy",
                           "L délka výsledné (zelené) šipky", "ve výšce L0/L", "nejméně 1"};
        QTest::newRow("the grid's values")
            << QStringList{"1; 1,5; 2; 2,5 a 3", "popsané jsou čáry 1, 2 a 3"};
        QTest::newRow("dispersion, from the prism")
            << QStringList{"Disperze", "hranol", "vlnové délky", "vyruší", "červené"};
        QTest::newRow("the Cornu spiral's arms")
            << QStringList{"Cornuova spirála", "Obě ramena", "jen při mnoha trasách a zlomech"};
        QTest::newRow("stopped runs have no number")
            << QStringList{"Čísla dostávají jen dokončené běhy", "Esc"};
        QTest::newRow("Enter presses the focused button, as Space does")
            << QStringList{"Mezerník, Enter"};
    }
    void theHelpExplainsWhatAPupilReads() {
        QFETCH(QStringList, words);
        QWidget window;
        const QStringList blocks = shownBlocks(window);
        QVERIFY(!blocks.isEmpty());
        // One block has to hold all the fragments: with "Disperze" in one paragraph and "hranol"
        // only in the next, the row fails.
        const bool together = std::any_of(blocks.begin(), blocks.end(), [&](const QString& b) {
            return std::all_of(words.begin(), words.end(),
                               [&](const QString& word) { return b.contains(word); });
        });
        QVERIFY2(together, qPrintable(words.join(QStringLiteral(" | "))));
    }

    // Wherever the help speaks of the probability, it names the square of the arrow.
    void theProbabilityIsNeverTheArrowsLength() {
        QWidget window;
        const QStringList blocks = shownBlocks(window);
        // Without this check the loop below would pass on an empty list, having compared nothing.
        QVERIFY(!blocks.isEmpty());
        // The search ignores case and also finds longer forms such as "pravděpodobnosti", but the
        // required "druhá mocnina" must stand in exactly that form and case, in the same block.
        // The first row of the data test above ensures that at least one such paragraph exists.
        for (const QString& block : blocks)
            if (block.contains(QStringLiteral("pravděpodobnost"), Qt::CaseInsensitive))
                QVERIFY2(block.contains(QStringLiteral("druhá mocnina")), qPrintable(block));
    }
};

QTEST_MAIN(HelpTextTest)
#include "test_helpText.moc"
