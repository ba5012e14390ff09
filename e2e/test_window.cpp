// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in a real X window: what a person sees at start-up, after "Red" and "Blue",
// after a run started from the keyboard, and with the window not maximised.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "userActions.h"
#include "waits.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

const QColor grey(192, 192, 192);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor lightBlue(192, 192, 255);
// A close request must end the program within a frame; this leaves room for a loaded machine.
constexpr int exitTimeoutMs = 3000;

const QRect axisPicture(504, 45, 41, 17);
// What a run draws, in the program's pixels.
const QRect runArea(0, 0, 800, 640);

// Closes the window as its title bar's button does; true once the program has ended with exit code
// 0 within exitTimeoutMs.
bool closingEndsTheProgramWell(XSession& x) {
    return x.closeByWindowManager() && x.waitForExit(exitTimeoutMs) == 0;
}

int inkColumns(const QImage& image, const QRect& rect) {
    int columns = 0;
    for (int x = rect.left(); x <= rect.right(); ++x)
        columns += countIn(image, QRect(x, rect.top(), 1, rect.height()), isInk) > 0;
    return columns;
}

// The preview wave: 331 dots along y = 125.3448 - 20 sin(i k), k = f * 4 * 0.017449 * 0.9.
double waveY(double factor, int i) {
    return 125.3448 - 20 * std::sin(i * factor * 4 * 0.017449 * 0.9);
}

// Every dot of the wave has a pixel of its colour within two pixels of its centre.
QString missingDots(const QImage& image, double factor, QColor colour) {
    QStringList missing;
    for (int i = 0; i <= 330; ++i) {
        const QPoint centre(70 + i, int(std::lround(waveY(factor, i))));
        if (countIn(image, QRect(centre - QPoint(2, 2), QSize(5, 5)),
                    [&](QColor c) { return c == colour; }) == 0)
            missing << QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y());
    }
    return missing.join(' ');
}

// Pixels of colour below the settings panel that lie on no dot of the wave.
int strayPixels(const QImage& image, double factor, QColor colour) {
    int stray = 0;
    for (int y = 95; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                continue;
            const int i = x - 70;
            bool onWave = false;
            for (int j = std::max(0, i - 2); j <= std::min(330, i + 2) && !onWave; ++j)
                onWave = std::abs(waveY(factor, j) - y) <= 2.5;
            stray += !onWave;
        }
    return stray;
}

// Icon pixels pass through premultiplied alpha on their way to the window manager: the same
// opacity, and each colour within a step once premultiplied.
bool sameIconPixel(QRgb shown, QRgb made) {
    const QRgb a = qPremultiply(shown), b = qPremultiply(made);
    return qAlpha(a) == qAlpha(b) && std::abs(qRed(a) - qRed(b)) <= 1 &&
           std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

} // namespace

class WindowEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void startupShowsThePanelAndNothingElse() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.windowTitle().startsWith(QStringLiteral("Lumiweave  - https://")),
                 qPrintable(x.windowTitle()));
        const QImage shot = x.shot();
        x.keep(shot, QStringLiteral("startup-maximised"));
        QCOMPARE(shot.size(), QSize(defaultScreen.width(), x.clientArea().height()));

        // Everywhere but on the visible controls: the plain grey background. No caption of a
        // diagram, no storage box, no speed frame, no drawing.
        int strays = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x0 = 0; x0 < shot.width(); ++x0) {
                const QPoint p(x0, y);
                const bool onControl =
                    std::any_of(std::begin(shownAtStart), std::end(shownAtStart),
                                [&](const Place& c) { return c.rect.contains(p); });
                strays += !onControl && shot.pixelColor(p) != grey;
            }
        QCOMPARE(strays, 0);
        for (const Place& control : shownAtStart)
            QVERIFY2(countIn(shot, control.rect, [](QColor c) { return c != grey; }) > 20,
                     control.name);

        const int area = redOption.width() * redOption.height();
        QVERIFY(countIn(shot, redOption, [](QColor c) { return c == red; }) > area / 2);
        QVERIFY(countIn(shot, blueOption, [](QColor c) { return c == lightBlue; }) > area / 2);
        // The frequency display shows "1": one narrow digit.
        const int digits = inkColumns(shot, frequencyDisplay);
        QVERIFY2(digits >= 1 && digits <= 6, qPrintable(QString::number(digits)));
    }

    void redAndBlueDrawTheirPreviewWaves() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage before = x.shot();
        const QRect waveArea(60, 95, 352, 62);

        QVERIFY2(x.click(redOption.center()), qPrintable(x.error()));
        const QImage afterRed = afterChange(x, before, waveArea);
        QVERIFY2(!afterRed.isNull(), "Red drew no wave");
        x.keep(afterRed, QStringLiteral("preview-red"));
        QCOMPARE(missingDots(afterRed, 0.5, red), QString());
        QCOMPARE(strayPixels(afterRed, 0.5, red), 0);
        // The display now shows the text of 0.5, three characters wide.
        const int digits = inkColumns(afterRed, frequencyDisplay);
        QVERIFY2(digits >= 10, qPrintable(QString::number(digits)));

        QVERIFY2(x.click(blueOption.center()), qPrintable(x.error()));
        const QImage afterBlue = afterChange(x, afterRed, waveArea);
        QVERIFY2(!afterBlue.isNull(), "Blue drew no wave");
        x.keep(afterBlue, QStringLiteral("preview-blue-over-red"));
        QCOMPARE(missingDots(afterBlue, 1, blue), QString());
        QCOMPARE(strayPixels(afterBlue, 1, blue), 0);
        QCOMPARE(strayPixels(afterBlue, 0.5, red), 0);
        // Blue lies over red where the waves cross; red still shows where they part.
        int redLeft = 0, crossingsInBlue = 0, crossings = 0;
        for (int i = 0; i <= 330; ++i) {
            const QPoint r(70 + i, int(std::lround(waveY(0.5, i))));
            redLeft += countIn(afterBlue, QRect(r - QPoint(1, 1), QSize(3, 3)),
                               [](QColor c) { return c == red; }) > 0;
            if (std::abs(waveY(0.5, i) - waveY(1, i)) < 0.5) {
                ++crossings;
                crossingsInBlue +=
                    afterBlue.pixelColor(70 + i, int(std::lround(waveY(1, i)) + 1)) == blue ||
                    afterBlue.pixelColor(70 + i, int(std::lround(waveY(1, i)) - 1)) == blue;
            }
        }
        QVERIFY(redLeft > 200);
        QVERIFY(crossings > 0);
        QCOMPARE(crossingsInBlue, crossings);
    }

    void theFrequencyDisplayShowsTheLocalesDecimalSeparator() {
        // "Red" writes 0.5 as the locale writes it; the display is lower than its font's line,
        // and a Czech comma's tail must still show.
        const auto displayAfterRed = [](const QString& locale, QImage& display) {
            XSession x;
            x.setProgramVariable(QStringLiteral("LC_ALL"), locale);
            if (!x.startServer(defaultScreen) || !x.launchProgram(false))
                return x.error();
            const QImage before = x.shot();
            if (!x.click(redOption.center()))
                return x.error();
            const QImage after = afterChange(x, before, frequencyDisplay);
            if (after.isNull())
                return QStringLiteral("Red changed nothing in the frequency display");
            x.keep(after, QStringLiteral("preview-red-") + locale);
            display = after.copy(frequencyDisplay);
            return QString();
        };
        QImage czech;
        QImage english;
        QString error = displayAfterRed(QStringLiteral("cs_CZ.UTF-8"), czech);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = displayAfterRed(QStringLiteral("en_US.UTF-8"), english);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(czech != english);
        const auto lowestInk = [](const QImage& image) {
            int lowest = -1;
            for (int y = 0; y < image.height(); ++y)
                if (countIn(image, QRect(0, y, image.width(), 1), isInk) > 0)
                    lowest = y;
            return lowest;
        };
        QVERIFY2(lowestInk(czech) > lowestInk(english), "the comma's tail is cut off");
    }

    void startHasTheFocusAndARunShowsTheCaptions() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage before = x.shot();
        QCOMPARE(countIn(before, globalVectorCaption, isInk), 0);
        // The space bar presses the focused button: "Start".
        QVERIFY2(x.key(QStringLiteral("space")), qPrintable(x.error()));
        const QImage after = runEnded(x);
        QVERIFY2(!after.isNull(), "no run ended with its captions shown: Start had no focus, or "
                                  "the run took longer than its timeout");
        x.keep(after, QStringLiteral("after-run"));
        // Eight kinks in blue light: the Cornu caption; the axis picture's near-black glyphs.
        QVERIFY(countIn(after, cornuCaption, isInk) > 20);
        QVERIFY(countIn(after, axisPicture, [](QColor c) { return c == QColor(26, 26, 26); }) > 20);
        // The run's own wave: dark blue outlines filled with blue, on the preview's line.
        QCOMPARE(missingDots(after, 1, QColor(0, 0, 155)), QString());
    }

    void restoredWindowKeepsItsControlsInPlace() {
        QImage maximised;
        {
            XSession x;
            QVERIFY2(x.startMaximised(), qPrintable(x.error()));
            maximised = x.shot();
        }
        XSession x;
        // Without a window manager nothing maximises the window: it keeps its restored size.
        QVERIFY2(x.startServer(defaultScreen) && x.launchProgram(false), qPrintable(x.error()));
        QCOMPARE(x.clientArea().size(), QSize(782, 541));
        const QImage restored = x.shot();
        x.keep(restored, QStringLiteral("startup-restored"));
        for (const Place& control : shownAtStart) {
            // Only "Start" may differ: it draws its focus when the window is active.
            if (QString::fromUtf8(control.name) == QStringLiteral("cmdStart"))
                continue;
            QVERIFY2(restored.copy(control.rect) == maximised.copy(control.rect), control.name);
        }
    }

    void closingBetweenRunsEndsTheProgramWithExitCodeZero() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(
            closingEndsTheProgramWell(x),
            qPrintable(QStringLiteral("the program did not end well after its window was closed ") +
                       x.error()));
    }

    void closingDuringASlowRunEndsTheProgramAtOnce() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        // The largest slowdown: half a second's pause after every corridor, 40 s a run.
        QVERIFY2(x.click(QPoint(520, 32)) && x.key(QStringLiteral("End")), qPrintable(x.error()));
        const QImage before = x.shot();
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        // The run is under way once its first paths are on the screen.
        QVERIFY2(runStarted(x, before), "no run started");
        // A fixed wait, only to close the window well inside the run, in a corridor's pause.
        QTest::qSleep(1500);
        QVERIFY2(closingEndsTheProgramWell(x),
                 qPrintable(QStringLiteral("the program did not end well while its run went on ") +
                            x.error()));
    }

    // Konec is the program's own close button: during a run, drawing, paused with P or stepped,
    // a click on it ends the program at once, as the title bar's button does (a run at the
    // largest slowdown takes 40 s).
    void konecDuringARunEndsTheProgramAtOnce_data() {
        QTest::addColumn<QString>("startKey");
        QTest::addColumn<QString>("thenKey");
        QTest::newRow("drawing") << QString() << QString();
        QTest::newRow("paused") << QString() << QStringLiteral("p");
        QTest::newRow("stepped") << QStringLiteral("shift+Next") << QString();
    }
    void konecDuringARunEndsTheProgramAtOnce() {
        QFETCH(QString, startKey);
        QFETCH(QString, thenKey);
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.click(QPoint(520, 32)) && x.key(QStringLiteral("End")), qPrintable(x.error()));
        QVERIFY2(x.moveTo(blankDrawing), qPrintable(x.error()));
        const QImage before = whenIdle(x);
        QVERIFY2(startKey.isEmpty() ? x.click(startButton) : x.key(startKey),
                 qPrintable(x.error()));
        // A stepped run waits before its first path, once the scene is drawn.
        QVERIFY2(startKey.isEmpty() ? runStarted(x, before)
                                    : !afterChange(x, before, runArea).isNull(),
                 "no run started");
        if (!thenKey.isEmpty())
            QVERIFY2(x.key(thenKey), qPrintable(x.error()));
        const bool pausing = !startKey.isEmpty() || !thenKey.isEmpty();
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return titleSaysPaused(x) == pausing; }),
                 qPrintable(x.currentTitle()));
        QVERIFY2(x.click(konecButton.center()), qPrintable(x.error()));
        QCOMPARE(x.waitForExit(exitTimeoutMs), std::optional<int>(0));
    }

    void minimisingAndRestoringKeepsThePicture() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        const QImage before = runToTheEnd(x);
        QVERIFY2(!before.isNull(), "the run did not end");
        QVERIFY2(x.minimiseAndRestore(), qPrintable(x.error()));
        const QImage after = whenIdle(x, runArea);
        QVERIFY2(!after.isNull(), "the restored window did not settle");
        x.keep(after, QStringLiteral("after-minimise-restore"));
        // "Start" may show or lose its focus frame; everything else is as it was.
        const QRect start(640, 8, 65, 32);
        int differing = 0;
        for (int y = 0; y < 640; ++y)
            for (int x0 = 0; x0 < 800; ++x0)
                differing += !start.contains(x0, y) && before.pixel(x0, y) != after.pixel(x0, y);
        QCOMPARE(differing, 0);
    }

    void shrinkingAndGrowingKeepsTheControlsAndThePicture() {
        XSession x;
        // Without a window manager the window takes whatever size it is given.
        QVERIFY2(x.startServer(defaultScreen) && x.launchProgram(false), qPrintable(x.error()));
        const QImage before = runToTheEnd(x);
        QVERIFY2(!before.isNull(), "the run did not end");
        QVERIFY2(x.resizeTo(QSize(500, 300)), qPrintable(x.error()));
        const QImage small = whenIdle(x);
        QVERIFY(small.copy(0, 0, 500, 300) == before.copy(0, 0, 500, 300));
        // Growing past the restored size shows what the run drew beyond it, down to row 630.
        QVERIFY2(x.resizeTo(QSize(900, 700)), qPrintable(x.error()));
        const QImage grown = whenIdle(x);
        x.keep(grown, QStringLiteral("after-shrink-grow"));
        QVERIFY(grown.copy(0, 0, 782, 541) == before);
        // The bar chart's axes reach x = 730 and the clearing row 630: both lie in the grown part
        // or at its edge, drawn while the window was small.
        QCOMPARE(grown.pixelColor(700, 481), QColor(0, 0, 0));
        QCOMPARE(grown.pixelColor(850, 600), grey);
    }

    void theProgramEndsWhenAnotherProgramDestroysItsWindow() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));
        QVERIFY2(x.startHelper(QStringLiteral(DESTROY_WINDOW_BINARY), {x.windowId()}),
                 qPrintable(x.error()));
        const auto exitCode = x.waitForExit(exitTimeoutMs);
        QVERIFY2(exitCode.has_value(), "the program went on without its window");
        QCOMPARE(*exitCode, 0);
    }

    // Docks and taskbars group a window with its launcher by the window's WM_CLASS, which the
    // launcher names in StartupWMClass, and show the window's own icon for it.
    void windowNamesItsLauncherAndCarriesItsIcon() {
        XSession x;
        QVERIFY2(x.startMaximised(), qPrintable(x.error()));

        QFile launcher(QStringLiteral(LAUNCHER_FILE));
        QVERIFY(launcher.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString launcherClass = QRegularExpression(QStringLiteral("^StartupWMClass=(.+)$"),
                                                         QRegularExpression::MultilineOption)
                                          .match(QString::fromUtf8(launcher.readAll()))
                                          .captured(1);
        QVERIFY2(!launcherClass.isEmpty(), "the launcher names no StartupWMClass");
        const std::optional<QString> wmClass = x.windowProperty(QStringLiteral("WM_CLASS"));
        QVERIFY2(wmClass, qPrintable(x.error()));
        QStringList names; // instance and class
        for (const QRegularExpressionMatch& name :
             QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(*wmClass))
            names << name.captured(1);
        QCOMPARE(names, QStringList({launcherClass, launcherClass}));

        // The icon in the window's _NET_WM_ICON: one or more images, each its width, its height
        // and its ARGB pixels row by row. One of them is the launcher's icon, pixel for pixel.
        const std::optional<QString> icon = x.windowProperty(
            QStringLiteral("_NET_WM_ICON"), {QStringLiteral("32c"), QStringLiteral("=$0+")});
        QVERIFY2(icon && icon->contains('='), "the window has no icon");
        std::vector<quint32> values;
        for (const QString& value : icon->section('=', 1).split(',', Qt::SkipEmptyParts))
            values.push_back(value.trimmed().toUInt());
        const QImage expected =
            QImage(QStringLiteral(ICON_FILE)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!expected.isNull());
        bool found = false;
        QStringList seen;
        for (size_t at = 0; at + 2 <= values.size() && !found;) {
            const quint32 width = values[at], height = values[at + 1];
            const size_t pixels = size_t(width) * height;
            if (pixels == 0 || at + 2 + pixels > values.size()) {
                seen << QStringLiteral("a broken image");
                break;
            }
            QString differs;
            if (QSize(int(width), int(height)) != expected.size())
                differs = QStringLiteral("its size");
            for (size_t i = 0; i < pixels && differs.isEmpty(); ++i) {
                const QPoint p(int(i % width), int(i / width));
                if (!sameIconPixel(values[at + 2 + i], expected.pixel(p)))
                    differs = QStringLiteral("pixel %1,%2: %3, not %4")
                                  .arg(p.x())
                                  .arg(p.y())
                                  .arg(values[at + 2 + i], 8, 16, QLatin1Char('0'))
                                  .arg(expected.pixel(p), 8, 16, QLatin1Char('0'));
            }
            found = differs.isEmpty();
            seen << QStringLiteral("%1 x %2 (%3)").arg(width).arg(height).arg(differs);
            at += 2 + pixels;
        }
        QVERIFY2(found,
                 qPrintable(QStringLiteral("no image of the window's icon is the launcher's: ") +
                            seen.join(QStringLiteral(", "))));

        // What a person sees: the window manager draws that icon at the left of the title bar,
        // the icon's dark blue among the bar's light blues.
        const QImage screen = x.screenShot();
        const QRect titleBar(0, 0, 40, x.clientArea().top());
        QVERIFY(titleBar.height() > 10);
        x.keep(screen.copy(0, 0, 400, titleBar.height()), QStringLiteral("title-bar-icon"));
        const QColor iconBlue(29, 43, 79);
        const int iconPixels = countIn(screen, titleBar, [&](QColor c) {
            return std::abs(c.red() - iconBlue.red()) <= 12 &&
                   std::abs(c.green() - iconBlue.green()) <= 12 &&
                   std::abs(c.blue() - iconBlue.blue()) <= 12;
        });
        QVERIFY2(iconPixels > 40, qPrintable(QString::number(iconPixels)));
    }

    void growingFarBeyondTheScreenAndBackLeavesNoLargeImageBehind() {
        XSession x;
        QVERIFY2(x.startServer(defaultScreen) && x.launchProgram(false), qPrintable(x.error()));
        const QImage before = runToTheEnd(x);
        QVERIFY2(!before.isNull(), "the run did not end");
        const std::optional<double> baseline = x.programMemoryMb();
        QVERIFY(baseline);
        // An image of 8000 x 8000 px would take 244 MiB. While the window is that large, the
        // window system's copy of it does; it is given back when the window shrinks.
        QVERIFY2(x.resizeTo(QSize(8000, 8000)), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs,
                           [&] { return x.programMemoryMb().value_or(0) > *baseline + 150; }),
                 "the program did not take the large size");
        QVERIFY2(x.resizeTo(QSize(782, 541)), qPrintable(x.error()));
        const QImage after = whenIdle(x);
        QVERIFY(after == before);
        double now = 0;
        waitUntil(changeTimeoutMs, [&] {
            now = x.programMemoryMb().value_or(0);
            return now < *baseline + 50;
        });
        QVERIFY2(
            now < *baseline + 50,
            qPrintable(QStringLiteral("%1 MiB in use, %2 MiB before").arg(now).arg(*baseline)));
    }
};

QTEST_GUILESS_MAIN(WindowEndToEnd)
#include "test_window.moc"
