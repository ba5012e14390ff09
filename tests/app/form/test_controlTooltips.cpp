// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "tooltips.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QTest>

// Shows a window for each table row, hovers one named control at its centre and checks the tooltip
// that appears. The _data slot fills the table, and Qt Test runs the test slot of the same name
// once per row, so a new control needs only a new row. Every row builds its own Window, so no
// control's state carries over from the row before.
class ControlTooltipsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Hovering a control a teacher touches explains it; an option button without a tip of its
    // own shows its frame's. Each row names what the tip must mention.
    void everyControlATeacherTouchesExplainsItself_data() {
        QTest::addColumn<QString>("hovered");
        QTest::addColumn<QString>("tipOf");
        // Matched as case-sensitive substrings: the stem "tras" accepts "trasa" as well as
        // "trasy".
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("paths frame")
            << ctl::frmPocet << ctl::frmPocet << QStringList{"tras", "80 koridorů"};
        QTest::newRow("a paths option") << ctl::op20 << ctl::frmPocet << QStringList{"tras"};
        QTest::newRow("kinks frame")
            << ctl::frnPocetZlomu << ctl::frnPocetZlomu << QStringList{"zlomí"};
        QTest::newRow("a kinks option") << ctl::op4z << ctl::frnPocetZlomu << QStringList{"zlomí"};
        QTest::newRow("frequency frame")
            << ctl::frmKmitocet << ctl::frmKmitocet << QStringList{"Barva světla"};
        QTest::newRow("Red") << ctl::opCerveny << ctl::opCerveny
                             << QStringList{"Červené", "0,5", "200"};
        QTest::newRow("Blue") << ctl::opModry << ctl::opModry << QStringList{"Modré", "1", "100"};
        QTest::newRow("frequency display")
            << ctl::nKmitocet << ctl::nKmitocet
            << QStringList{"Napsané jiné číslo", "šipky v koridorech", "globální řetězec"};
        QTest::newRow("slowdown bar")
            << ctl::HScroll1 << ctl::HScroll1
            << QStringList{"0,1 ms", "0,5 s", "4000", "táhněte", "Home", "End"};
        // The space after P keeps the key's name from matching a longer word such as "Pozastavit".
        QTest::newRow("Start") << ctl::cmdStart << ctl::cmdStart << QStringList{"běh", "Esc", "P "};
        QTest::newRow("Konec") << ctl::cmdKonec << ctl::cmdKonec << QStringList{"Ukončí"};
    }
    void everyControlATeacherTouchesExplainsItself() {
        QFETCH(QString, hovered);
        QFETCH(QString, tipOf);
        QFETCH(QStringList, mentions);
        Window window;
        QVERIFY(showActiveAndWait(window));
        auto* control = window.findChild<QWidget*>(hovered);
        QVERIFY(control);
        const QString tip = tooltipAt(*control, control->rect().center());
        // For op20 this compares the tip with frmPocet's own. Two empty tips would be equal too;
        // the mentions below rule that out.
        QCOMPARE(tip, window.findChild<QWidget*>(tipOf)->toolTip());
        for (const QString& mention : mentions)
            QVERIFY2(tip.contains(mention), qPrintable(tip));
    }
};

QTEST_MAIN(ControlTooltipsTest)
#include "test_controlTooltips.moc"
