// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Window.h"
#include "surface/controlNames.h"

#include <QDir>
#include <QTest>

namespace {

// Everything a run draws lies within this part of the canvas, whatever the screen's size.
const QRect runArea(0, 0, 800, 640);

int differingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QImage runPicture(Window& window) {
    return window.canvas().image().copy(runArea).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The random source starts from a fixed state, so the first run after start-up always draws the
// same picture. Set LUMIWEAVE_UPDATE_GOLDEN=1 to write that picture as the new golden image.
class GoldenRunTest : public QObject {
    Q_OBJECT

  private slots:
    void firstDefaultRunDrawsTheGoldenPicture() {
        Window window;
        window.startRun(); // the default settings: 8 kinks, 100 paths, blue, slowdown 1
        const QImage actual = runPicture(window);
        QVERIFY(window.findChild<QWidget*>(ctl::nCornu)->isVisibleTo(&window));

        const QString goldenPath = QStringLiteral(LUMIWEAVE_GOLDEN_DIR "/default-run.png");
        if (qEnvironmentVariableIntValue("LUMIWEAVE_UPDATE_GOLDEN") == 1) {
            QVERIFY(actual.save(goldenPath));
            qInfo("wrote %s", qPrintable(goldenPath));
        }
        const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!golden.isNull(), "no golden image: run once with LUMIWEAVE_UPDATE_GOLDEN=1");
        QCOMPARE(golden.size(), actual.size());
        const int differing = differingPixels(golden, actual);
        if (differing != 0) {
            const QString actualPath =
                QDir(QStringLiteral(LUMIWEAVE_ACTUAL_DIR)).filePath("default-run.actual.png");
            actual.save(actualPath);
            QFAIL(qPrintable(QStringLiteral("%1 pixels differ from the golden image; this run's "
                                            "picture is in %2")
                                 .arg(differing)
                                 .arg(actualPath)));
        }

        // The next run continues the random sequence and draws other paths.
        window.startRun();
        QVERIFY(differingPixels(golden, runPicture(window)) > 1000);
    }
};

QTEST_MAIN(GoldenRunTest)
#include "test_goldenRun.moc"
