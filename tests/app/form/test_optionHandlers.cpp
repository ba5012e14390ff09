// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Drives the option buttons, scroll bar and push buttons of a real Window and checks the text
// boxes and labels they change. The table optionRows holds what each button should write, and one
// test runs once per entry, by mouse or from code. The scroll bar tests send keys, clicks and
// drags, using subControl to learn where the style puts the arrows, thumb and track. Tests start
// in the English locale, which the expected "0.5" depends on, unless they set their own. A last
// test goes through a whole run and closes the window.
const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

QString text(Window& window, const char* box) {
    return window.controls().getText(box);
}

// isHidden() tells whether the widget itself was hidden. isVisible() would not do, as it is also
// false for every child of a window that has not been shown.
bool isHidden(Window& window, const char* name) {
    return window.findChild<QWidget*>(name)->isHidden();
}

// The bar belongs to the window, so the reference must not outlive it.
QScrollBar& scrollBar(Window& window) {
    return *window.findChild<QScrollBar*>(ctl::HScroll1);
}

// Fills a style option from the bar's present state and asks the style for the rectangle of one
// part, in the bar's own coordinates. The thumb and the track on either side of it depend on
// sliderPosition, so a rectangle is out of date once the bar moves and has to be asked for again.
QRect subControl(QScrollBar& bar, QStyle::SubControl control) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, control, &bar);
}

// The option buttons of each frame, the box each writes and the text it writes there.
struct OptionRow {
    const char* button;
    const char* box;
    const char* written;
    // Whether nCornu, shown beforehand, must be hidden after the button is chosen. When false, it
    // must still be showing.
    bool hidesCornu;
};

// The button name also becomes the name of the test row, so each button should appear once. A new
// entry is tested without further code.
const OptionRow optionRows[] = {
    {ctl::op0z, ctl::nPocet, "0", true},
    {ctl::op1z, ctl::nPocet, "1", true},
    {ctl::op2z, ctl::nPocet, "2", true},
    {ctl::op3z, ctl::nPocet, "3", true},
    {ctl::op4z, ctl::nPocet, "4", true},
    {ctl::op5z, ctl::nPocet, "5", true},
    {ctl::op6z, ctl::nPocet, "6", true},
    {ctl::op7z, ctl::nPocet, "7", true},
    {ctl::op8z, ctl::nPocet, "8", true},
    {ctl::op1, ctl::nTrajektorie, "1", false},
    {ctl::op5, ctl::nTrajektorie, "5", false},
    {ctl::op10, ctl::nTrajektorie, "10", false},
    {ctl::op20, ctl::nTrajektorie, "20", false},
    {ctl::op50, ctl::nTrajektorie, "50", false},
    {ctl::op100, ctl::nTrajektorie, "100", false},
    {ctl::opModry, ctl::nKmitocet, "1", false},
    {ctl::opCerveny, ctl::nKmitocet, "0.5", true}, // the tests run in English
    {ctl::opRychla, ctl::nSpomaleni, "1", false},
    {ctl::opPomalejsi, ctl::nSpomaleni, "2000", false},
    {ctl::opPomala, ctl::nSpomaleni, "4000", false},
};

} // namespace

class OptionHandlersTest : public QObject {
    Q_OBJECT

  private slots:
    // The tests open and close many windows, one of them through cmdKonec; closing the last open
    // one must not ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QLocale::setDefault(english); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The window is never shown here: building it must be enough to select the defaults and fill
    // the boxes.
    void loadingSelectsTheDefaultsWhoseHandlersWriteThem() {
        Window window;
        QCOMPARE(text(window, ctl::nPocet), QStringLiteral("8"));
        QCOMPARE(text(window, ctl::nTrajektorie), QStringLiteral("100"));
        QCOMPARE(text(window, ctl::nKmitocet), QStringLiteral("1"));
        QCOMPARE(text(window, ctl::nSpomaleni), QStringLiteral("1"));
        QStringList selected;
        for (const QRadioButton* button : window.findChildren<QRadioButton*>())
            if (button->isChecked())
                selected << button->objectName();
        // findChildren returns the buttons in the order of the object tree, so both lists are
        // sorted to compare only which ones are checked.
        selected.sort();
        QStringList expected{ctl::op8z, ctl::op100, ctl::opModry, ctl::opRychla};
        expected.sort();
        QCOMPARE(selected, expected);
        QCOMPARE(scrollBar(window).value(), 1);
        QVERIFY(isHidden(window, ctl::nCornu));
    }

    // Visible buttons are clicked with the mouse; the hidden speed options can only be selected
    // from code, which must run their handler before it returns.
    void everyOptionWritesItsSettingAndSomeHideTheCornuCaption_data() {
        // The column holds an index into optionRows, as a plain int needs no metatype declaration,
        // which OptionRow would.
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(optionRows)); ++row)
            QTest::newRow(optionRows[row].button) << row;
    }
    void everyOptionWritesItsSettingAndSomeHideTheCornuCaption() {
        QFETCH(int, row);
        const OptionRow& option = optionRows[row];
        Window window;
        QVERIFY(showAndWait(window));
        // Loading leaves the caption hidden, so it is shown first; otherwise a button that wrongly
        // hides it could not be told from one that leaves it alone.
        window.controls().setVisible(ctl::nCornu, true);
        auto* button = window.findChild<QRadioButton*>(option.button);
        QVERIFY(button);
        // Some rows choose a default: op8z is already checked and its box already reads "8".
        // Overwriting the box proves that the handler ran again, even with no change of selection.
        window.controls().setText(option.box, QStringLiteral("stale"));

        // A radio button takes clicks only in the area the style gives its indicator and label,
        // which can be narrower than the widget. So the click goes 6 pixels from the left edge,
        // not to the centre.
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        else
            window.controls().select(option.button);

        QCOMPARE(text(window, option.box), QString::fromUtf8(option.written));
        QVERIFY(button->isChecked());
        QVERIFY(window.controls().isSelected(option.button));
        // Searches only the button's own parent, since buttons in the other frames keep their own
        // selection.
        const auto siblings = button->parentWidget()->findChildren<QRadioButton*>();
        for (const QRadioButton* other : siblings)
            if (other != button)
                QVERIFY2(!other->isChecked(), qPrintable(other->objectName()));
        QCOMPARE(isHidden(window, ctl::nCornu), option.hidesCornu);
        // The speed options never move the scroll bar.
        QCOMPARE(scrollBar(window).value(), 1);
    }

    void redWritesTheLocalesTextOfHalfAndBlueWritesOne_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("half");
        QTest::newRow("Czech") << czech << "0,5";
        QTest::newRow("English") << english << "0.5";
    }
    void redWritesTheLocalesTextOfHalfAndBlueWritesOne() {
        QFETCH(QLocale, locale);
        QFETCH(QString, half);
        // Set before the window is built, so that loading and both handlers see the same locale.
        // It replaces the English set by init().
        QLocale::setDefault(locale);
        Window window;
        window.controls().select(ctl::opCerveny);
        QCOMPARE(window.findChild<QLineEdit*>(ctl::nKmitocet)->text(), half);
        window.controls().select(ctl::opModry);
        QCOMPARE(text(window, ctl::nKmitocet), QStringLiteral("1"));
    }

    // A key takes the bar to an end, then a click on an arrow or in the track moves it by 1.
    void scrollBarWritesItsPositionOnArrowClicksTrackClicksAndKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("afterKey");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("afterClick");
        QTest::newRow("End, left arrow")
            << int(Qt::Key_End) << "4000" << int(QStyle::SC_ScrollBarSubLine) << "3999";
        // With the thumb at the left end, the track to its right is long enough to click. One such
        // click must move the bar by 1, from 1 to 2.
        QTest::newRow("Home, right of the thumb")
            << int(Qt::Key_Home) << "1" << int(QStyle::SC_ScrollBarAddPage) << "2";
    }
    void scrollBarWritesItsPositionOnArrowClicksTrackClicksAndKeys() {
        QFETCH(int, key);
        QFETCH(QString, afterKey);
        QFETCH(int, clicked);
        QFETCH(QString, afterClick);
        Window window;
        QVERIFY(showAndWait(window));
        QScrollBar& bar = scrollBar(window);
        QTest::keyClick(&bar, Qt::Key(key));
        QCOMPARE(text(window, ctl::nSpomaleni), afterKey);
        // Asked for only after the key press, because the track area beside the thumb changes as
        // the thumb moves.
        const QRect part = subControl(bar, QStyle::SubControl(clicked));
        QVERIFY(part.isValid());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, part.center());
        QCOMPARE(text(window, ctl::nSpomaleni), afterClick);
    }

    void scrollBarKeysMoveItTheWayItIsDrawn_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("slowdown");
        QTest::newRow("Left") << int(Qt::Key_Left) << "99";
        QTest::newRow("Up") << int(Qt::Key_Up) << "99";
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "99";
        QTest::newRow("Right") << int(Qt::Key_Right) << "101";
        QTest::newRow("Down") << int(Qt::Key_Down) << "101";
        // PageDown starts a run wherever the focus is (test_presenterKeys).
    }
    void scrollBarKeysMoveItTheWayItIsDrawn() {
        QFETCH(int, key);
        QFETCH(QString, slowdown);
        Window window;
        QVERIFY(showAndWait(window));
        QScrollBar& bar = scrollBar(window);
        // Starts away from both ends, so that each key has room to move: at 1, Left would change
        // nothing.
        bar.setValue(100);
        QTest::keyClick(&bar, Qt::Key(key));
        QCOMPARE(text(window, ctl::nSpomaleni), slowdown);
    }

    void draggingTheThumbChangesNothingUntilItIsReleased() {
        Window window;
        QVERIFY(showAndWait(window));
        QScrollBar& bar = scrollBar(window);
        const QRect thumb = subControl(bar, QStyle::SC_ScrollBarSlider);
        QVERIFY(thumb.isValid());
        // The track gives the drag its targets: first the middle, then a point 2 pixels inside the
        // right end.
        const QRect track = subControl(bar, QStyle::SC_ScrollBarGroove);

        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb.center());
        // y stays at the thumb's centre, because a style may snap the thumb back when the pointer
        // strays too far from the bar.
        QTest::mouseMove(&bar, QPoint(track.center().x(), thumb.center().y()));
        QTest::mouseMove(&bar, QPoint(track.right() - 2, thumb.center().y()));
        // sliderPosition() follows the thumb during a drag. Checking it first shows that the drag
        // took hold, so the unchanged text below means something.
        QVERIFY(bar.sliderPosition() > 1);
        QCOMPARE(text(window, ctl::nSpomaleni), QStringLiteral("1"));
        QTest::mouseRelease(&bar, Qt::LeftButton, {},
                            QPoint(track.right() - 2, thumb.center().y()));
        // Where the drag ends depends on the style's sizes, so the text is compared with the bar's
        // own value, which need only be above 1.
        QCOMPARE(text(window, ctl::nSpomaleni), QString::number(bar.value()));
        QVERIFY(bar.value() > 1);
    }

    void startRunsARunAndKonecClosesTheWindow() {
        Window window;
        QVERIFY(showAndWait(window));
        // No kinks and one path a corridor: a run without kink delays.
        window.controls().select(ctl::op0z);
        window.controls().select(ctl::op1);
        // Must be hidden before the run, or finding it shown afterwards would prove nothing.
        QVERIFY(isHidden(window, ctl::labZdroj));
        // mouseClick delivers its events before it returns, and the checks below do not wait, so
        // the whole run has to finish inside the click.
        QTest::mouseClick(window.findChild<QWidget*>(ctl::cmdStart), Qt::LeftButton);
        QVERIFY(!window.runInProgress());
        QCOMPARE(window.canvas().image().pixel(3, 3), qRgb(192, 192, 192));
        QVERIFY(!isHidden(window, ctl::labZdroj)); // the end of the run was reached

        // Comes last because it closes the window. The Window object is a local variable, so its
        // visibility can still be asked afterwards.
        QTest::mouseClick(window.findChild<QWidget*>(ctl::cmdKonec), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(OptionHandlersTest)
#include "test_optionHandlers.moc"
