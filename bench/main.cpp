// SPDX-License-Identifier: GPL-3.0-or-later
// lumiweave-bench: what a run costs on this machine.
//   (a) a run drawing into the raster canvas alone;
//   (b) the same run in the real window, presented as a run presents;
// with delays off, for the default settings and for the lightest run, and for the default settings
// at zoom 2, and on a 3840 x 2160 screen at zoom 1 and at the zoom that fits it (4); (c) the
// default run on the raster canvas alone with the longest text the frequency box holds in place of
// "1"; then, with delays on, the wall-clock length of the first path's kink delay and of one pause
// at the largest slowdown; and the program's start-up against a bare window's. With --count it
// makes two default runs on the raster canvas alone and nothing else, for counting the instructions
// a run executes (valgrind --tool=callgrind --toggle-collect='runPathSum*'), which the machine's
// load does not change; BENCHMARKS.md has the command. With --start-up PROGRAM it measures only
// the start-up of that build of the program (build/src/lumiweave or an older copy), 40 starts each.
#include "RasterCanvas.h"
#include "TimedCanvas.h"
#include "busyWork.h"
#include "controlNames.h"
#include "medians.h"
#include "runPathSum.h"
#include "sampleCorridors.h"
#include "startUp.h"
#include "startup/classicLook.h"
#include "startup/startApplication.h"
#include "steadyClock.h"
#include "window/Window.h"
#include "window/WindowControls.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

// The processor time this thread has used: on a machine shared with other work it grows with the
// run's own work only, where the wall clock also counts the time others were served.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Settings {
    const char* name;
    const char* kinkOption;
    const char* pathsOption;
};

void waitUntilExposed(QWidget& window) {
    QElapsedTimer timer;
    timer.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Delays off: a run's delays neither wait nor present.
const Window::DelayWork delaysOff;

struct Costs {
    double rasterSeconds;
    double rasterCpuSeconds;
    double presentedSeconds;
    double ratio;
    // The same pairs' ratio in the bench thread's processor time: on a loaded machine the wall
    // clock mostly counts the time others were served, this only the run's own work.
    double cpuRatio;
    double firstTenthUs;
    double lastTenthUs;
    std::size_t primitives;
};

Costs measure(Window& window, const Settings& settings, int repeats) {
    window.controls().select(settings.kinkOption);
    window.controls().select(settings.pathsOption);

    // (a) The raster canvas alone: same run, same controls, nothing presented; and (b) the real
    // window, presenting as a run does. Taken in turns, so that a machine's drift touches both.
    RasterCanvas canvas(window.canvas().imageSize());
    canvas.resizeImage(window.canvas().imageSize(), window.canvas().image().devicePixelRatio());
    canvas.setClientSize(window.size());
    WindowControls controls(window, canvas);
    std::vector<double> raster;
    std::vector<double> rasterCpu;
    std::vector<double> presented;
    std::vector<double> presentedCpu;
    for (int i = 0; i < repeats; ++i) {
        RunContext ctx{canvas, controls, window.random(), [](std::int64_t) {}};
        auto start = Clock::now();
        const double cpuStart = threadCpuSeconds();
        runPathSum(ctx);
        rasterCpu.push_back(threadCpuSeconds() - cpuStart);
        raster.push_back(secondsSince(start));

        start = Clock::now();
        const double presentedCpuStart = threadCpuSeconds();
        window.runOn(window.canvas(), delaysOff);
        presentedCpu.push_back(threadCpuSeconds() - presentedCpuStart);
        presented.push_back(secondsSince(start));
        QCoreApplication::processEvents();
    }

    // The cost of a primitive early and late in the run, in the real window.
    Costs costs{};
    TimedCanvas timed(window.canvas());
    window.runOn(timed, delaysOff);
    QCoreApplication::processEvents();
    const std::size_t n = timed.stamps.size();
    const std::size_t tenth = n / 10;
    const auto perPrimitiveUs = [&](std::size_t from, std::size_t to) {
        return std::chrono::duration<double, std::micro>(timed.stamps[to] - timed.stamps[from])
                   .count() /
               static_cast<double>(to - from);
    };
    costs.firstTenthUs = perPrimitiveUs(0, tenth);
    costs.lastTenthUs = perPrimitiveUs(n - 1 - tenth, n - 1);
    costs.primitives = n;
    // Single runs vary here by several per cent; the ratio is the median of the pairs' ratios,
    // each pair taken back to back.
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    for (std::size_t i = 0; i < raster.size(); ++i) {
        ratios.push_back(presented[i] / raster[i]);
        cpuRatios.push_back(presentedCpu[i] / rasterCpu[i]);
    }
    costs.rasterSeconds = median(raster);
    costs.rasterCpuSeconds = median(rasterCpu);
    costs.presentedSeconds = median(presented);
    costs.ratio = median(ratios);
    costs.cpuRatio = median(cpuRatios);
    return costs;
}

// (c) The default run on the raster canvas alone, with the frequency box holding text: its
// processor time.
double rasterSecondsWithFrequency(Window& window, const QString& text, int repeats) {
    window.controls().select(ctl::op8z);
    window.controls().select(ctl::op100);
    window.controls().setText(ctl::nKmitocet, text);
    RasterCanvas canvas(window.canvas().imageSize());
    canvas.setClientSize(window.size());
    WindowControls controls(window, canvas);
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        RunContext ctx{canvas, controls, window.random(), [](std::int64_t) {}};
        const double start = threadCpuSeconds();
        runPathSum(ctx);
        seconds.push_back(threadCpuSeconds() - start);
    }
    window.controls().select(ctl::opModry);
    return median(seconds);
}

// A measurement at another zoom or on another screen runs in a process of its own, as Qt's scale
// factor holds for a whole process: the bench started again with this option and the part's name.
constexpr char partOption[] = "--part";

struct Part {
    const char* name;
    // Where the part reports its ratio, in the summary line too.
    const char* key;
    // The screen the part needs, or none for the screen the bench runs on.
    QSize screen;
    std::optional<Zoom> zoom;
    // Whether the window is made to fill the screen, as a maximised window does: under Xvfb
    // without a window manager nothing maximises it.
    bool fillScreen;
    int repeats;
};

constexpr QSize classroomScreen(3840, 2160);

const Part parts[] = {
    {"zoom2", "present_over_raster_zoom2", {}, Zoom{false, 2}, false, 21},
    // The zoom-4 run draws about four times as long; fewer pairs keep the bench's length.
    {"4k-zoom1", "present_over_raster_4k_zoom1", classroomScreen, std::nullopt, true, 15},
    {"4k-fit", "present_over_raster_4k_fit", classroomScreen, Zoom{true, 1}, true, 15},
};

const Part* partNamed(const char* name) {
    for (const Part& part : parts)
        if (qstrcmp(part.name, name) == 0)
            return &part;
    return nullptr;
}

void printPlatform(const Window& window) {
    std::printf("platform: %s, window %dx%d, screen %dx%d, device pixel ratio %g\n",
                qPrintable(QGuiApplication::platformName()), window.width(), window.height(),
                window.screen()->size().width(), window.screen()->size().height(),
                window.devicePixelRatioF());
}

const Settings defaultSettings{"default (8 kinks, 100 paths, blue)", ctl::op8z, ctl::op100};

void printCosts(const char* name, const Costs& c) {
    std::printf("%s: %zu primitives; raster %.3f s (processor %.3f s), presented %.3f s, "
                "ratio %.3f (processor %.3f); first tenth %.3f us/primitive, last tenth %.3f "
                "us/primitive, ratio %.3f\n",
                name, c.primitives, c.rasterSeconds, c.rasterCpuSeconds, c.presentedSeconds,
                c.ratio, c.cpuRatio, c.firstTenthUs, c.lastTenthUs, c.lastTenthUs / c.firstTenthUs);
}

// The default run in this process, as part.
int measurePart(const Part& part) {
    Window window;
    window.showMaximized();
    waitUntilExposed(window);
    if (part.fillScreen) {
        window.setGeometry(window.screen()->availableGeometry());
        waitUntilExposed(window);
    }
    printPlatform(window);
    const Costs c = measure(window, defaultSettings, part.repeats);
    printCosts(
        qPrintable(
            QStringLiteral("%1, default (8 kinks, 100 paths, blue)").arg(QLatin1String(part.name))),
        c);
    std::printf("%s=%.3f raster_cpu_s=%.3f cpu_ratio=%.3f\n", part.key, c.ratio, c.rasterCpuSeconds,
                c.cpuRatio);
    return 0;
}

// What a part reports, run in a process of its own; its report is printed here.
struct PartResult {
    double ratio = 0; // 0 if the part failed
    double rasterCpuSeconds = 0;
    double cpuRatio = 0;
};

PartResult runPart(const Part& part) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QString::fromLatin1(partOption), QString::fromLatin1(part.name)};
    if (part.screen.isEmpty()) {
        process.start(QCoreApplication::applicationFilePath(), arguments);
    } else {
        // A screen of its own, whatever display the bench runs on.
        arguments.prepend(QCoreApplication::applicationFilePath());
        arguments.prepend(QStringLiteral("-screen 0 %1x%2x24")
                              .arg(part.screen.width())
                              .arg(part.screen.height()));
        arguments.prepend(QStringLiteral("-s"));
        arguments.prepend(QStringLiteral("-a"));
        process.start(QStringLiteral("xvfb-run"), arguments);
    }
    if (!process.waitForFinished(900000))
        return {};
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    std::printf("%s", qPrintable(report));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("%1=([0-9.]+) raster_cpu_s=([0-9.]+) cpu_ratio=([0-9.]+)")
                               .arg(QLatin1String(part.key)))
            .match(report);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toDouble(), match.captured(2).toDouble(),
            match.captured(3).toDouble()};
}

// The median time to the first frame of the program's window over that of a bare window of 50
// Qt widgets, started the same way, in turns.
double startUpRatio(const QString& binary = QStringLiteral(LUMIWEAVE_BINARY), int starts = 12) {
    std::vector<double> program;
    std::vector<double> bare;
    for (int i = 0; i < starts; ++i) {
        const std::optional<double> b = secondsToFirstFrame(QStringLiteral(BARE_WINDOW_BINARY));
        const std::optional<double> p = secondsToFirstFrame(binary);
        // The first pair warms the caches.
        if (i == 0 || !b || !p)
            continue;
        bare.push_back(*b);
        program.push_back(*p);
    }
    if (bare.empty())
        return 0;
    std::printf("start-up to the first frame: program %.1f ms, bare window of 50 widgets %.1f ms "
                "(medians of %zu starts each, in turns)\n",
                median(program) * 1e3, median(bare) * 1e3, bare.size());
    return median(program) / median(bare);
}

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

int main(int argc, char* argv[]) {
    const Part* part = argc > 2 && qstrcmp(argv[1], partOption) == 0 ? partNamed(argv[2]) : nullptr;
    const auto app = startApplication(argc, argv, part ? part->zoom : std::nullopt).application;
    applyClassicLook();
    if (part)
        return measurePart(*part);
    QCommandLineParser options;
    const QCommandLineOption countOnly(QStringLiteral("count"),
                                       QStringLiteral("Two default raster-only runs, untimed."));
    options.addOption(countOnly);
    // A change of the start-up measured alone: the new build, then an older copy, in turns.
    const QCommandLineOption startUpOnly(
        QStringLiteral("start-up"),
        QStringLiteral("Only the start-up of this build of the program against a bare window."),
        QStringLiteral("program"), QStringLiteral(LUMIWEAVE_BINARY));
    options.addOption(startUpOnly);
    options.process(*app);
    if (options.isSet(startUpOnly)) {
        std::printf("startup_over_bare=%.3f\n", startUpRatio(options.value(startUpOnly), 41));
        return 0;
    }
    Window window;
    if (options.isSet(countOnly)) {
        rasterSecondsWithFrequency(window, QStringLiteral("1"), 2);
        return 0;
    }
    // Before a window of the bench's own covers the screen.
    const double startUp = startUpRatio();
    window.showMaximized();
    waitUntilExposed(window);
    printPlatform(window);

    // The lightest run is over in milliseconds: its ratio is reported beside the default run's,
    // which is the one the targets speak of.
    const Settings lightest{"lightest (0 kinks, 1 path, blue)", ctl::op0z, ctl::op1};
    const Costs standard = measure(window, defaultSettings, 21);
    printCosts(defaultSettings.name, standard);
    const Costs light = measure(window, lightest, 21);
    printCosts(lightest.name, light);

    // The box keeps at most 32,767 characters of a pasted text; a run must not parse it again for
    // every path. Taken in turns with "1" so that a machine's drift touches both.
    const QString longest(QLineEdit().maxLength(), QChar(u'7'));
    std::vector<double> withOne;
    std::vector<double> withLongest;
    for (int i = 0; i < 3; ++i) {
        withOne.push_back(rasterSecondsWithFrequency(window, QStringLiteral("1"), 3));
        withLongest.push_back(rasterSecondsWithFrequency(window, longest, 1));
    }
    const double longText = median(withLongest) / median(withOne);
    std::printf("default run, raster only, processor time, frequency \"1\": %.3f s; "
                "%lld characters: %.3f s, "
                "ratio %.3f\n",
                median(withOne), static_cast<long long>(longest.size()), median(withLongest),
                longText);

    // Delays on: path 1's kink delay as the default run meets it, and one pause at slowdown 4000.
    window.controls().select(ctl::op8z);
    window.controls().select(ctl::op100);
    // Path 1's first kink delay is the run's first delay.
    std::int64_t stepsDone = 0;
    Clock::time_point firstDelayStart{};
    double firstDelay = 0;
    window.runOn(window.canvas(), [&](std::int64_t steps, const BetweenSlices& serve) {
        if (stepsDone == 0)
            firstDelayStart = Clock::now();
        busyWork(steps, serve);
        stepsDone += steps;
        if (firstDelay == 0 && stepsDone >= 500000)
            firstDelay = secondsSince(firstDelayStart);
    });
    const double kinkTarget = kinkDelaySteps(500000) * 250e-9;
    const double kinkError = (firstDelay - kinkTarget) / kinkTarget * 100;

    const std::int64_t pauseSteps = 4000 * 500;
    const double pauseTarget = pauseSteps * 250e-9;
    std::vector<double> pauses;
    for (int i = 0; i < 3; ++i) {
        const auto start = Clock::now();
        busyWork(pauseSteps);
        pauses.push_back(secondsSince(start));
    }
    const double pauseError = (median(pauses) - pauseTarget) / pauseTarget * 100;
    std::printf("kink delay of path 1: %.1f ms (target %.1f ms); pause at slowdown 4000: %.1f ms "
                "(target %.1f ms)\n",
                firstDelay * 1e3, kinkTarget * 1e3, median(pauses) * 1e3, pauseTarget * 1e3);

    const double peakMemory = peakRssMb();
    window.hide();
    const PartResult zoom2 = runPart(parts[0]);
    const PartResult classroomZoom1 = runPart(parts[1]);
    const PartResult classroomFit = runPart(parts[2]);
    // How drawing itself grows with the zoom: the processor time of the default run, raster only.
    const double rasterGrowth =
        classroomZoom1.rasterCpuSeconds > 0
            ? classroomFit.rasterCpuSeconds / classroomZoom1.rasterCpuSeconds
            : 0;

    std::printf("summary: raster_default_s=%.3f raster_default_cpu_s=%.3f present_over_raster=%.3f "
                "last_over_first_tenth=%.3f kink_delay_error_pct=%.2f pause_error_pct=%.2f "
                "peak_rss_mb=%.1f present_over_raster_light=%.3f long_frequency_text_ratio=%.3f "
                "present_over_raster_zoom2=%.3f startup_over_bare=%.3f "
                "present_over_raster_4k_zoom1=%.3f present_over_raster_4k_fit=%.3f "
                "raster_4k_fit_over_zoom1=%.3f present_over_raster_cpu=%.3f "
                "present_over_raster_zoom2_cpu=%.3f present_over_raster_4k_zoom1_cpu=%.3f "
                "present_over_raster_4k_fit_cpu=%.3f\n",
                standard.rasterSeconds, standard.rasterCpuSeconds, standard.ratio,
                standard.lastTenthUs / standard.firstTenthUs, kinkError, pauseError, peakMemory,
                light.ratio, longText, zoom2.ratio, startUp, classroomZoom1.ratio,
                classroomFit.ratio, rasterGrowth, standard.cpuRatio, zoom2.cpuRatio,
                classroomZoom1.cpuRatio, classroomFit.cpuRatio);
    return 0;
}
