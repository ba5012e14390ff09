// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "startup/classicLook.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QTest>
#include <memory>

// Which lies on top where the drawing meets a control: the prompt lies beneath the drawing,
// every other control covers it.
class DrawingLayersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window;

    QWidget* control(const char* name) { return window->findChild<QWidget*>(name); }
    // The grab renders the window with its child widgets, so it holds the drawing and the controls
    // as they are stacked, whereas drawnPart reads the canvas image alone.
    QImage shownWindow() { return window->grab().toImage(); }
    QImage shownPart(const QRect& rect) { return shownWindow().copy(rect); }
    // Images of different formats compare as unequal, hence the conversion to RGB32. The rect
    // counts image pixels, so it matches widget coordinates only at a device pixel ratio of 1.
    QImage drawnPart(const QRect& rect) {
        return window->canvas().image().copy(rect).convertToFormat(QImage::Format_RGB32);
    }

  private slots:
    void initTestCase() { applyClassicLook(); }
    // Runs before each test and each data row, so lines drawn for one control never reach the next
    // row's window.
    void init() { QVERIFY((window = openWindow()) != nullptr); }
    void cleanup() { window.reset(); }

    void theWindowOpensWithAnEmptyCanvasAndThePromptShowing() {
        // The loading's preview wave is never seen.
        const QImage shown = shownWindow();
        // Every tenth column is read over the full height of the band, 34 columns of 51 pixels, so
        // a curve running across it would meet a sampled column.
        for (int x = 70; x <= 400; x += 10)
            for (int y = 100; y <= 150; ++y)
                QCOMPARE(shown.pixelColor(x, y), QColor(192, 192, 192));
        const QRect prompt = control(ctl::labKlepnete)->geometry();
        // The prompt rendered by itself equals its place in the window only if nothing is drawn
        // over it.
        QCOMPARE(shownPart(prompt), control(ctl::labKlepnete)->grab().toImage());
    }

    void drawingShowsOverThePromptButUnderEveryOtherControl_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("drawingOnTop");
        QTest::newRow("prompt") << "labKlepnete" << true;
        for (const char* name :
             {ctl::cmdStart, ctl::cmdKonec, ctl::HScroll1, ctl::frmPocet, ctl::frnPocetZlomu,
              ctl::frmKmitocet, ctl::nKmitocet, ctl::nPaprskovna, ctl::opModry, ctl::Picture3,
              ctl::nCornu, ctl::nGlobalSumVector, ctl::nDispersion, ctl::labZdroj, ctl::labDetektor,
              ctl::labDelkaTrasy, ctl::labRadiusvektorTrasy, ctl::lab8X})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void drawingShowsOverThePromptButUnderEveryOtherControl() {
        QFETCH(QString, name);
        QFETCH(bool, drawingOnTop);
        QWidget* widget = window->findChild<QWidget*>(name);
        // A control may still be hidden in a newly opened window, and a hidden one could cover
        // nothing.
        widget->show();
        // mapTo gives window coordinates even for a control nested in a frame, where geometry()
        // would be relative to that frame.
        const QRect rect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
        const QColor magenta(255, 0, 255);
        RasterCanvas& canvas = window->canvas();
        canvas.setUnit(Unit::Pixel);
        canvas.setPenWidth(3);
        for (int y = rect.top(); y <= rect.bottom(); y += 4)
            canvas.drawLine(0, y, 1000, y, Canvas::rgb(255, 0, 255));
        QApplication::processEvents();

        const QImage shown = shownPart(rect);
        int magentaPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                magentaPixels += shown.pixelColor(x, y) == magenta;
        // A covering control may not let a single magenta pixel through, while the prompt needs
        // only a majority because of the gaps between the lines.
        if (drawingOnTop)
            QVERIFY(magentaPixels > shown.width() * shown.height() / 2);
        else
            QCOMPARE(magentaPixels, 0);
    }

    void aRunPaintsOverThePromptAndLeavesItsCaptionsReadable() {
        window->startRun();
        QApplication::processEvents();
        // Where the prompt stood, the screen shows the run's drawing, opaque all over.
        const QRect prompt = control(ctl::labKlepnete)->geometry();
        QCOMPARE(shownPart(prompt), drawnPart(prompt));

        // A second run draws over the captions' places again; each caption still shows whole.
        window->controls().select(ctl::op1);
        window->controls().select(ctl::op3z);
        window->startRun();
        QApplication::processEvents();
        for (const char* name :
             {ctl::labZdroj, ctl::labDetektor, ctl::labDelkaTrasy, ctl::labPocetZlomu,
              ctl::labRadiusvektorTrasy, ctl::lab0X, ctl::lab4X, ctl::lab8X, ctl::lab1Y, ctl::lab3Y,
              ctl::lab5Y, ctl::nDispersion, ctl::nGlobalSumVector, ctl::Picture3}) {
            QWidget* caption = control(name);
            QVERIFY2(caption->isVisible(), name);
            // Any stroke across a caption would make its place in the window differ from the
            // caption rendered alone. geometry() is relative to the parent, so this holds for
            // direct children of the window.
            QVERIFY2(shownPart(caption->geometry()) == caption->grab().toImage(), name);
        }
        QCOMPARE(shownPart(prompt), drawnPart(prompt));
    }
};

QTEST_MAIN(DrawingLayersTest)
#include "test_drawingLayers.moc"
