// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The window's own widgets that are shown, by name.
QStringList shownControls(Window& window) {
    QStringList shown;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && widget->isVisibleTo(&window) &&
            widget->parentWidget() == &window)
            shown << widget->objectName();
    shown.sort();
    return shown;
}

QStringList settingTexts(Window& window) {
    QStringList texts;
    for (const char* box : {ctl::nPocet, ctl::nTrajektorie, ctl::nKmitocet, ctl::nSpomaleni})
        texts << window.controls().getText(box);
    return texts;
}

} // namespace

class NewLessonTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // After runs with other settings, Ctrl+N shows the start-up picture: the prompt on an empty
    // canvas, no caption of a diagram, an empty chart, "Start" focused. The settings stay.
    void ctrlNReturnsToTheStartUpPictureAndKeepsTheSettings() {
        Window fresh;
        QVERIFY(showActiveAndWait(fresh));
        const QImage startUpCanvas = fresh.canvas().image();
        const QStringList startUpControls = shownControls(fresh);
        const QImage startUpPicture = fresh.grab().toImage();
        fresh.close();

        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op8z);
        window.controls().select(ctl::op1);
        window.runOn(window.canvas(), {}); // the Cornu caption too
        window.controls().select(ctl::op3z);
        window.controls().select(ctl::opCerveny);
        window.findChild<QScrollBar*>(ctl::HScroll1)->setValue(1234);
        window.runOn(window.canvas(), {});
        QVERIFY(shownControls(window) != startUpControls);
        QVERIFY(window.canvas().image() != startUpCanvas);
        window.findChild<QWidget*>(ctl::op5z)->setFocus();
        const QStringList settings = settingTexts(window);

        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);

        QVERIFY(window.canvas().image() == startUpCanvas);
        QCOMPARE(shownControls(window), startUpControls);
        QVERIFY(window.lesson().markers.empty());
        QCOMPARE(window.lesson().runsFinished, 0);
        QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget*>(ctl::cmdStart));
        QCOMPARE(settingTexts(window), settings);
        QVERIFY(window.findChild<QRadioButton*>(ctl::op3z)->isChecked());
        QVERIFY(window.findChild<QRadioButton*>(ctl::op1)->isChecked());
        QVERIFY(window.findChild<QRadioButton*>(ctl::opCerveny)->isChecked());
        QCOMPARE(window.findChild<QScrollBar*>(ctl::HScroll1)->value(), 1234);
        // The window shows it: the same picture as at start-up, controls included.
        // Below the settings panel, which shows the settings kept, the window shows what it
        // showed at start-up.
        const QRect belowPanel(0, 95, startUpPicture.width(), startUpPicture.height() - 95);
        QVERIFY(window.grab().toImage().copy(belowPanel) == startUpPicture.copy(belowPanel));
    }

    // The random source starts again from its fixed start: the same draws as after start-up.
    void theRandomSourceStartsAgain() {
        SeededRandom startUp;
        std::vector<float> expected;
        for (int i = 0; i < 5; ++i)
            expected.push_back(startUp.next());

        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(ctl::op1);
        window.runOn(window.canvas(), {});
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        std::vector<float> drawn;
        for (int i = 0; i < 5; ++i)
            drawn.push_back(window.random().next());
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(NewLessonTest)
#include "test_newLesson.moc"
