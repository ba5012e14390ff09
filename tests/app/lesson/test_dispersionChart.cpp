// SPDX-License-Identifier: GPL-3.0-or-later

// The dispersion chart as the window shows it, labels included: read as a class reads it, a
// marker's height against the labelled lines gives the ratio its tooltip names.
#include "controlNames.h"
#include "support/chartReading.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

namespace {

// The ratio in a marker's tooltip ("…, poměr 2,92, relativní pravděpodobnost 0,12"), read in the
// Czech locale.
std::optional<double> toldRatio(Window& window, QPoint at) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    if (!QToolTip::isVisible())
        return std::nullopt;
    const auto found =
        QRegularExpression(
            QStringLiteral("poměr (\\d+(?:,\\d+)?), relativní pravděpodobnost [0-9,]+$"))
            .match(QToolTip::text());
    bool ok = false;
    const double ratio = QLocale(QLocale::Czech).toDouble(found.captured(1), &ok);
    return ok ? std::optional(ratio) : std::nullopt;
}

} // namespace

class DispersionChartTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Blue light, 100 paths, and each kink count's marker in its own column: the ratios from 1
    // (no kinks) to about 2.9 (8 kinks).
    void aMarkerReadAgainstTheLabelledLinesHasItsTooltipsRatio_data() {
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<int>("count");
        QTest::newRow("0 kinks") << QString(ctl::op0z) << 0;
        QTest::newRow("2 kinks") << QString(ctl::op2z) << 2;
        QTest::newRow("4 kinks") << QString(ctl::op4z) << 4;
        QTest::newRow("8 kinks") << QString(ctl::op8z) << 8;
    }
    void aMarkerReadAgainstTheLabelledLinesHasItsTooltipsRatio() {
        QFETCH(QString, kinks);
        QFETCH(int, count);
        Window window;
        QVERIFY(showActiveAndWait(window));
        window.controls().select(kinks);
        window.runOn(window.canvas(), {});
        // The window as it paints itself now: the canvas and the labels over it.
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const chart::Reading reading = chart::read(shown, count);
        QCOMPARE(chart::gridFault(reading), QString());
        QVERIFY(reading.ratio);

        const MarkerRecord& record = window.lesson().markers.back();
        const auto told =
            toldRatio(window, QPoint(qRound(record.marker.x), qRound(record.marker.y)));
        QVERIFY(told);
        QVERIFY2(std::abs(*reading.ratio - *told) <= 0.02,
                 qPrintable(QStringLiteral("read %1, told %2").arg(*reading.ratio).arg(*told)));
    }
};

QTEST_MAIN(DispersionChartTest)
#include "test_dispersionChart.moc"
