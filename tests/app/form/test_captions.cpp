// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the drawing ("Paprskovna", "Disperze", "Globální vektor", "Cornuova
// spirála"): text boxes that only show their text.
#include "controlNames.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

const char* const captions[] = {ctl::nPaprskovna, ctl::nDispersion, ctl::nGlobalSumVector,
                                ctl::nCornu};

QLineEdit* box(Window& window, const char* name) {
    return window.findChild<QLineEdit*>(QString::fromUtf8(name));
}

// A window after a default run (8 kinks, blue): every caption shows.
std::unique_ptr<Window> windowAfterARun() {
    auto window = std::make_unique<Window>();
    if (!showActiveAndWait(*window))
        return nullptr;
    window->controls().select(ctl::op1);
    window->runOn(window->canvas(), {});
    return window;
}

// A right click at point of the window as the window system delivers it: a press and a release
// to whatever control lies there.
void rightClick(Window& window, QPoint point) {
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, point);
}

QMenu& lessonMenu(Window& window) {
    return *window.findChild<QMenu*>(QStringLiteral("lessonMenu"));
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each caption draws exactly what an ordinary text box of its kind, text, font and colours
    // draws.
    void captionsLookAsOrdinaryTextBoxes() {
        const auto window = windowAfterARun();
        QVERIFY(window);
        for (const char* name : captions) {
            QLineEdit* caption = box(*window, name);
            QVERIFY2(caption->isVisible(), name);
            QLineEdit twin(caption->text());
            twin.setFont(caption->font());
            twin.setPalette(caption->palette());
            twin.setAutoFillBackground(caption->autoFillBackground());
            twin.setFrame(caption->hasFrame());
            twin.setAlignment(caption->alignment());
            twin.setTextMargins(caption->textMargins());
            twin.resize(caption->size());
            twin.setCursorPosition(0);
            QVERIFY2(twin.grab().toImage() == caption->grab().toImage(), name);
        }
    }

    // Tab goes round every control that takes the focus; no caption is among them, the
    // frequency box (a setting) is.
    void tabNeverReachesACaption() {
        const auto window = windowAfterARun();
        QVERIFY(window);
        QWidget* start = window->findChild<QWidget*>(ctl::cmdStart);
        start->setFocus();
        QSet<QString> reached;
        for (int presses = 0; presses < 100; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start)
                break;
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(reached.contains(ctl::nKmitocet));
        for (const char* name : captions)
            QVERIFY2(!reached.contains(name), name);
    }

    // Keys, a paste and a deletion leave every caption's text as it was; the frequency box
    // takes the same keys.
    void typingAndPastingChangeNoCaption() {
        const auto window = windowAfterARun();
        QVERIFY(window);
        QGuiApplication::clipboard()->setText(QStringLiteral("vloženo"));
        const auto edit = [](QLineEdit* target) {
            QTest::keyClick(target, Qt::Key_End);
            QTest::keyClicks(target, QStringLiteral("xy"));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(target, Qt::Key_Home);
            QTest::keyClick(target, Qt::Key_Delete);
        };
        for (const char* name : captions) {
            QLineEdit* caption = box(*window, name);
            const QString before = caption->text();
            edit(caption);
            QCOMPARE(caption->text(), before);
        }
        QLineEdit* frequency = box(*window, ctl::nKmitocet);
        edit(frequency);
        QVERIFY(frequency->text().endsWith(QStringLiteral("xyvloženo")));
    }

    // A right click on a caption opens the lesson menu, between runs and during one (the
    // heading shows from the start), not a text box's own menu.
    void theRightButtonOnACaptionOpensTheLessonMenu() {
        const auto window = windowAfterARun();
        QVERIFY(window);
        for (const char* name : captions) {
            const QRect at = box(*window, name)->geometry();
            rightClick(*window, at.center());
            QTRY_VERIFY2(lessonMenu(*window).isVisible(), name);
            QCOMPARE(QApplication::activePopupWidget(), &lessonMenu(*window));
            lessonMenu(*window).close();
        }

        bool openDuringTheRun = false;
        int delays = 0;
        window->runOn(window->canvas(), [&](std::int64_t, const BetweenSlices& serve) {
            if (++delays == 2)
                rightClick(*window, box(*window, ctl::nPaprskovna)->geometry().center());
            serve();
            if (delays == 3) {
                openDuringTheRun = lessonMenu(*window).isVisible();
                lessonMenu(*window).close();
            }
        });
        QVERIFY(openDuringTheRun);
    }
};

QTEST_MAIN(CaptionsTest)
#include "test_captions.moc"
