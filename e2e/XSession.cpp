// SPDX-License-Identifier: GPL-3.0-or-later

#include "XSession.h"

#include "waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <csignal>

namespace {

// Runs a desktop program on a private X display and drives it from outside through child processes
// and signals. The order of calls is server, then optionally window manager, then program, because
// the later steps need the display name the server reports. Launching looks for the window with
// xdotool and xwininfo and records its id, title and client rectangle; clicks, pointer moves and
// cropped screenshots then work from that record, so it has to be read again when the window
// moves. Most steps run a tool to its end, poll until a state is reached, and return false with a
// message left in error_ when it is not.
constexpr int attemptsToShowTheWindow = 3;
// Also the limit for starting a child process and for a screenshot, not just for the X server.
constexpr int serverTimeoutMs = 10000;
constexpr int windowTimeoutMs = 10000;

// Picks one number out of xwininfo's text: from "Width: 1280" the label "Width" gives 1280. The
// match is case sensitive, so "Border width" is not taken for "Width". A missing label gives -1,
// which is also a possible coordinate, so callers first check that the window is viewable.
int fieldOf(const QString& info, const QString& label) {
    // The sign is optional because a window partly off the left or top edge has negative
    // coordinates.
    const QRegularExpression pattern(QRegularExpression::escape(label) +
                                     QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The client area xwininfo reports, at its true place under a reparenting window manager.
QRect areaOf(const QString& info) {
    return QRect(fieldOf(info, QStringLiteral("Absolute upper-left X")),
                 fieldOf(info, QStringLiteral("Absolute upper-left Y")),
                 fieldOf(info, QStringLiteral("Width")), fieldOf(info, QStringLiteral("Height")));
}

} // namespace

// These two variables reach only the tested program, through launchProgram; the tools and helpers
// run without them. The folders belong to the session and are removed with it, after the
// destructor's body has stopped the processes.
XSession::XSession() {
    programVariables_.insert(QStringLiteral("XDG_DATA_HOME"), dataHome_.path());
    programVariables_.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome_.path());
}

// Clients are stopped before the display they draw on: the server goes last, so the others can
// still end in an orderly way.
XSession::~XSession() {
    stop(helper_);
    // A handed-over program is not a child, so there is no QProcess to wait on. Signal 0 delivers
    // nothing and only tests whether the process exists, and polling it shows when the program has
    // gone.
    if (handedOver_ != 0 && ::kill(pid_t(handedOver_), SIGTERM) == 0)
        waitUntil(3000, [&] { return ::kill(pid_t(handedOver_), 0) != 0; });
    stop(program_);
    stop(windowManager_);
    stop(server_);
    // What the program said (a sanitizer's report among it) goes with a failure.
    if (QTest::currentTestFailed()) {
        // Has to be read before the file is removed below. Only the last 12000 characters are
        // printed, since the end of a long log is nearest to the failure.
        const QString said = programErrors().trimmed();
        if (!said.isEmpty())
            qInfo().noquote() << "The program's standard error:\n" + said.right(12000);
    }
    QFile::remove(errorFile());
    QFile::remove(stateFile());
}

// The process id separates test programs running at once, and the object's address separates
// sessions alive together in one of them. Both stay fixed for the session's life, so each call
// gives the same path.
QString XSession::errorFile() const {
    return QDir::temp().filePath(QStringLiteral("lumiweave-e2e-%1-%2.err")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(reinterpret_cast<quintptr>(this)));
}

QString XSession::stateFile() const {
    return QDir::temp().filePath(QStringLiteral("lumiweave-e2e-%1-%2.state")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(reinterpret_cast<quintptr>(this)));
}

// Asks by signal and gets the answer by file: SIGUSR1 requests a report, and the appearance of the
// state file means that it is complete. Nothing is returned if no program runs, the signal fails
// or no file appears in time.
std::optional<QStringList> XSession::programState() {
    // Must come before the signal. An earlier report left in place would end the wait at once and
    // be read as the new answer.
    QFile::remove(stateFile());
    const qint64 pid = programId();
    if (pid == 0 || ::kill(pid_t(pid), SIGUSR1) != 0)
        return std::nullopt;
    // The program writes the whole file under another name and then renames it.
    if (!waitUntil(windowTimeoutMs, [&] { return QFile::exists(stateFile()); }))
        return std::nullopt;
    QFile file(stateFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Empty lines are dropped, so "idle", a blank line and one fact give two entries.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QString XSession::programErrors() const {
    QFile file(errorFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Once a hand-over has been followed, its process id takes precedence over the child in program_.
// Callers use 0 as the sign that there is nothing to signal.
qint64 XSession::programId() const {
    if (handedOver_ != 0)
        return ::kill(pid_t(handedOver_), 0) == 0 ? handedOver_ : 0;
    return program_ && program_->state() == QProcess::Running ? program_->processId() : 0;
}

// Works in three steps: wait for the old program to end, find a window, then check that a
// different process owns it. The first two waits each get the full timeoutMs, so the call can last
// about twice that long.
bool XSession::followHandOver(int timeoutMs, bool expectMaximised) {
    // Taken before the wait, because programId() gives 0 once the old program is known to have
    // ended, and the number is needed below for comparison.
    const qint64 old = programId();
    if (old == 0)
        return fail(QStringLiteral("no program to hand over from"));
    // waitForFinished(0) gives false when the end was already noticed earlier, so the state is
    // checked as well.
    if (!waitUntil(timeoutMs, [&] {
            // No event loop runs here: the child's end is read by waiting for it.
            return handedOver_ != 0
                       ? ::kill(pid_t(handedOver_), 0) != 0
                       : program_->waitForFinished(0) || program_->state() == QProcess::NotRunning;
        }))
        return fail(QStringLiteral("the program did not end within %1 ms").arg(timeoutMs));
    // An exit code is available only for a direct child. After a second hand-over the process that
    // ended was not one, so its status cannot be checked.
    if (handedOver_ == 0 && program_->exitCode() != 0)
        return fail(QStringLiteral("the program ended with status %1").arg(program_->exitCode()));
    if (!findWindow(timeoutMs, expectMaximised))
        return false;
    const auto pid = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), windowId_});
    // The same process id would mean that the window found still belongs to the old program.
    if (!pid || pid->trimmed().toLongLong() == 0 || pid->trimmed().toLongLong() == old)
        return fail(QStringLiteral("no new program behind window %1").arg(windowId_));
    // From here programId() and the next hand-over follow this process, while program_ keeps the
    // child that ended.
    handedOver_ = pid->trimmed().toLongLong();
    return true;
}

std::optional<double> XSession::programMemoryMb() const {
    if (!program_ || program_->state() != QProcess::Running)
        return std::nullopt;
    QFile status(QStringLiteral("/proc/%1/status").arg(program_->processId()));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QRegularExpression resident(QStringLiteral("VmRSS:\\s*(\\d+) kB"));
    const QRegularExpressionMatch match = resident.match(QString::fromLatin1(status.readAll()));
    if (!match.hasMatch())
        return std::nullopt;
    // The kernel reports kB in units of 1024 bytes, so 204800 kB becomes 200 MiB.
    return match.captured(1).toDouble() / 1024;
}

// Returns false so that a caller can report and leave in one statement. A later success does not
// clear the message, so error_ is meaningful only right after a failure.
bool XSession::fail(const QString& message) {
    error_ = message;
    return false;
}

// Ends a child in steps: a polite request, up to 3 seconds to comply, then a forced kill with up
// to 3 seconds more. An empty pointer is accepted, and the pointer is empty afterwards, so
// repeated calls do no harm.
void XSession::stop(std::unique_ptr<QProcess>& process) {
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        // A stopped window manager would not end on the request.
        ::kill(pid_t(process->processId()), SIGCONT);
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

// Starts from the test's own environment and points it at the private display. A platform plugin
// chosen for the test itself, such as offscreen, would keep a Qt program from opening an X window,
// and XAUTHORITY belongs to the outer display. Valid only after startServer has set display_.
QProcessEnvironment XSession::displayEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.insert(QStringLiteral("DISPLAY"), display_);
    return env;
}

// Blocks until the tool ends. A tool that cannot start, times out, crashes or returns a non-zero
// status gives nothing, while success without output gives an empty string that still counts as a
// value. That is why callers test the optional and not the text.
std::optional<QString> XSession::run(const QString& program, const QStringList& arguments,
                                     int timeoutMs, QString* complaints) {
    QProcess process;
    process.setProcessEnvironment(displayEnvironment());
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    // Filled before the status is checked, so a tool that failed can still explain itself. After a
    // timeout it is left untouched.
    if (complaints)
        *complaints = QString::fromLocal8Bit(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool XSession::startServer(QSize screen) {
    // Checked up front so that a missing tool is named at once instead of showing up later as a
    // timeout.
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return fail(QStringLiteral("%1 is not installed; bash scripts/setup.sh --test "
                                       "installs it")
                            .arg(QString::fromLatin1(tool)));
    // findWindow measures a maximised window against this size.
    screen_ = screen;
    server_ = std::make_unique<QProcess>();
    // The server picks a free display itself and writes its number to standard output, so
    // sessions running side by side never collide.
    server_->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_->waitForStarted(serverTimeoutMs))
        return fail(QStringLiteral("Xvfb did not start"));
    QByteArray number;
    // The number may arrive in pieces, so output is collected until a newline marks it complete.
    // The wait also stops when the server ends, which is why the newline is tested again
    // afterwards.
    if (!waitUntil(serverTimeoutMs,
                   [&] {
                       // Waiting on the process is what lets QProcess take in its output and
                       // notice its end; 50 ms keeps each round short.
                       server_->waitForReadyRead(50);
                       number += server_->readAllStandardOutput();
                       return number.contains('\n') || server_->state() == QProcess::NotRunning;
                   }) ||
        !number.contains('\n'))
        return fail(QStringLiteral("Xvfb did not report its display within %1 ms: %2")
                        .arg(serverTimeoutMs)
                        .arg(QString::fromLocal8Bit(server_->readAllStandardError())));
    // A reported "99" and newline become ":99", the form DISPLAY expects.
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

// Starts openbox afresh up to three times, waiting each time for proof that it manages the screen.
// A failure to start the executable is not retried, since another attempt would hardly differ.
bool XSession::startWindowManager() {
    QStringList failures;
    for (int attempt = 1; attempt <= attemptsToShowTheWindow; ++attempt) {
        // Ends the previous attempt first, because an X screen accepts only one window manager at
        // a time.
        stop(windowManager_);
        windowManager_ = std::make_unique<QProcess>();
        windowManager_->setProcessEnvironment(displayEnvironment());
        // Puts errors and normal output in one stream, so the readAll below can quote both in the
        // failure message.
        windowManager_->setProcessChannelMode(QProcess::MergedChannels);
        windowManager_->start(QStringLiteral("openbox"), {});
        if (!windowManager_->waitForStarted(serverTimeoutMs))
            return fail(QStringLiteral("openbox did not start"));
        // A window manager announces itself on the root window once it manages the screen.
        const bool managing = waitUntil(serverTimeoutMs, [&] {
            // Tested before the property, which can stay on the root window after its writer has
            // died and would then pass for a live manager.
            if (windowManager_->state() == QProcess::NotRunning)
                return false;
            const auto out =
                run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            // xprop also returns status 0 when the property is absent, so the text has to be
            // examined.
            return out && out->contains(QStringLiteral("window id"));
        });
        if (managing)
            return true;
        failures << QStringLiteral("%1 (%2)")
                        .arg(windowManager_->state() == QProcess::NotRunning
                                 ? QStringLiteral("openbox ended")
                                 : QStringLiteral("openbox still starting"))
                        .arg(QString::fromLocal8Bit(windowManager_->readAll()).trimmed());
    }
    return fail(QStringLiteral("openbox did not take over display %1 within %2 ms, %3 times: %4")
                    .arg(display_)
                    .arg(serverTimeoutMs)
                    .arg(attemptsToShowTheWindow)
                    .arg(failures.join(QStringLiteral("; "))));
}

// Polls for a viewable window whose title has the expected start, and takes the first that fits.
// client_, windowId_ and title_ change only on success; after a failure they still describe the
// window found before.
bool XSession::findWindow(int timeoutMs, bool expectMaximised) {
    QString lastSeen = QStringLiteral("no window titled \"Lumiweave  - ...\"");
    const bool found = waitUntil(timeoutMs, [&] {
        const auto ids =
            run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                            QStringLiteral("^Lumiweave  - ")});
        // A failed search just means another round until the time is up, because the window may
        // not exist yet.
        if (!ids)
            return false;
        for (const QString& id : ids->split('\n', Qt::SkipEmptyParts)) {
            const auto info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            if (!info || !info->contains(QStringLiteral("IsViewable")))
                continue;
            const QRect area = areaOf(*info);
            lastSeen = QStringLiteral("a window at %1,%2 of %3 x %4")
                           .arg(area.x())
                           .arg(area.y())
                           .arg(area.width())
                           .arg(area.height());
            // The width must match exactly, but the height may fall short by a tenth to leave room
            // for the title bar: on 1280 x 800, a client area of 1280 x 720 or more counts as
            // maximised.
            if (expectMaximised &&
                (area.width() != screen_.width() || area.height() < screen_.height() * 9 / 10))
                continue;
            client_ = area;
            windowId_ = id;
            const QRegularExpression titled(QStringLiteral("\"(.*)\""));
            // The title stands in quotes on the second line of xwininfo's output, after a blank
            // one. The greedy pattern runs to the last quote, so quotes inside the title are kept.
            title_ = titled.match(info->section('\n', 1, 1)).captured(1);
            return true;
        }
        return false;
    });
    if (!found)
        error_ = QStringLiteral("no %1 window within %2 ms; last seen: %3")
                     .arg(expectMaximised ? QStringLiteral("maximised") : QStringLiteral("mapped"))
                     .arg(timeoutMs)
                     .arg(lastSeen);
    return found;
}

// An attempt succeeds only when the window is found and shows dark pixels; otherwise the program
// is stopped and started again, up to three times, and the reasons are joined into one message. An
// executable that does not start ends the call at once.
bool XSession::launchProgram(bool expectMaximised, const QStringList& arguments) {
    QStringList failures;
    // A program taken over by followHandOver is unknown to stop(), so it is ended by its process
    // id. Clearing the id makes programId() follow the new child.
    if (handedOver_ != 0) {
        ::kill(pid_t(handedOver_), SIGTERM);
        waitUntil(3000, [&] { return ::kill(pid_t(handedOver_), 0) != 0; });
        handedOver_ = 0;
    }
    for (int attempt = 1; attempt <= attemptsToShowTheWindow; ++attempt) {
        stop(program_);
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = displayEnvironment();
        // Inserted last, so the program's variables win over those of the same name inherited from
        // the test.
        environment.insert(programVariables_);
        program_->setProcessEnvironment(environment);
        program_->setStandardOutputFile(QProcess::nullDevice());
        // The file is truncated at each start, so programErrors() does not include what an earlier
        // launch wrote.
        program_->setStandardErrorFile(errorFile());
        // A copy of the program kept aside may be played instead of the one the tree builds,
        // so that a long play goes on while the tree is rebuilt.
        const QString program =
            qEnvironmentVariable("LUMIWEAVE_E2E_PROGRAM", QStringLiteral(LUMIWEAVE_BINARY));
        program_->start(program,
                        arguments + QStringList{QStringLiteral("--state-file"), stateFile()});
        if (!program_->waitForStarted(serverTimeoutMs))
            return fail(QStringLiteral("%1 did not start").arg(program));
        if (!findWindow(windowTimeoutMs, expectMaximised)) {
            // findWindow has left its reason in error_, which the next attempt may overwrite.
            failures << error_;
            continue;
        }
        // Painted: the captions' dark text is on the screen.
        const bool painted = waitUntil(windowTimeoutMs, [&] {
            // Cropped to the client area findWindow has just recorded. A failed screenshot is an
            // empty image, counts no ink and leads to another try.
            const QImage image = shot();
            int ink = 0;
            // Sampling every second pixel in both directions reads a quarter of the image: 256,000
            // of the 1,024,000 pixels at 1280 x 800. More than 100 of them must be darker than
            // grey level 64.
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    ink += qGray(image.pixel(x, y)) < 64;
            return ink > 100;
        });
        if (painted)
            return true;
        failures << QStringLiteral("the window showed no text within %1 ms").arg(windowTimeoutMs);
    }
    return fail(QStringLiteral("the window did not show after %1 launches: %2")
                    .arg(attemptsToShowTheWindow)
                    .arg(failures.join(QStringLiteral("; "))));
}

// Reads from the window last found, so a launch must have succeeded before. The length limit
// passed is 16 << 20, or 16,777,216 bytes.
std::optional<QString> XSession::windowProperty(const QString& name, const QStringList& format) {
    // xprop cuts a property off after about 250 kB unless told otherwise; an icon is larger.
    QStringList arguments{QStringLiteral("-id"), windowId_, QStringLiteral("-notype"),
                          QStringLiteral("-len"), QString::number(16 << 20)};
    // The format option names the property it applies to, and the name is then given again below
    // as the one to print.
    if (!format.isEmpty())
        arguments << QStringLiteral("-f") << name << format;
    arguments << name;
    return run(QStringLiteral("xprop"), arguments);
}

// Takes effect at the next launchProgram; a running program keeps its environment. An existing
// value is replaced, including the two folders set by the constructor.
void XSession::setProgramVariable(const QString& name, const QString& value) {
    programVariables_.insert(name, value);
}

QImage XSession::screenShot() {
    // Does not go through run(), which decodes output as text and would damage the binary PNG
    // data.
    const auto png = [&]() -> QByteArray {
        QProcess process;
        process.setProcessEnvironment(displayEnvironment());
        process.start(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        if (!process.waitForFinished(serverTimeoutMs)) {
            process.kill();
            process.waitForFinished(1000);
            return {};
        }
        return process.readAllStandardOutput();
    }();
    // The tool's exit status is not consulted: missing or broken data yields a null image, which
    // is caught below. The fixed format gives callers the same pixel layout whatever the PNG held.
    const QImage screen = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
    if (screen.isNull()) {
        error_ = QStringLiteral("the screenshot failed");
        return {};
    }
    return screen;
}

QImage XSession::shot() {
    const QImage screen = screenShot();
    // Before a window has been found client_ is not valid, and the whole screen is returned.
    // Afterwards the crop uses the recorded rectangle, not the window's current one.
    return client_.isValid() && !screen.isNull() ? screen.copy(client_) : screen;
}

void XSession::keep(const QImage& image, const QString& name) const {
    const QDir folder(QStringLiteral(SCREENSHOT_DIR));
    // Creates the folder itself together with any missing parents.
    folder.mkpath(QStringLiteral("."));
    image.save(folder.filePath(name + QStringLiteral(".png")));
}

bool XSession::moveTo(QPoint clientPoint) {
    // With the client area at 0,20 the client point 10,10 becomes 10,30 on the screen.
    const QPoint at = client_.topLeft() + clientPoint;
    // xdotool's --sync waits for the pointer to move, which it never does when it is there.
    const auto location = run(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation")});
    // The trailing space ends the number, so a target of y:3 is not taken as reached when the
    // pointer is at y:30.
    if (location && location->startsWith(QStringLiteral("x:%1 y:%2 ").arg(at.x()).arg(at.y())))
        return true;
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                         QString::number(at.x()), QString::number(at.y())}))
        return fail(
            QStringLiteral("xdotool could not move the pointer to %1,%2").arg(at.x()).arg(at.y()));
    return true;
}

bool XSession::click(QPoint clientPoint) {
    // xdotool clicks wherever the pointer is, so the move has to have succeeded first.
    if (!moveTo(clientPoint))
        return false;
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")}))
        return fail(QStringLiteral("xdotool could not click at %1,%2")
                        .arg(clientPoint.x())
                        .arg(clientPoint.y()));
    return true;
}

// Accepts combinations such as "alt+F4". The key goes to whichever window has the focus, not
// specifically to windowId_.
bool XSession::key(const QString& keyName) {
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("key"), keyName}))
        return fail(QStringLiteral("xdotool could not type %1").arg(keyName));
    return true;
}

bool XSession::pauseWindowManager(bool paused) {
    if (!windowManager_ || windowManager_->state() != QProcess::Running)
        return fail(QStringLiteral("no window manager runs"));
    // SIGSTOP freezes the process without ending it, so its state stays Running and a later call
    // with false can find it and continue it.
    if (::kill(pid_t(windowManager_->processId()), paused ? SIGSTOP : SIGCONT) != 0)
        return fail(QStringLiteral("the window manager could not be stopped or continued"));
    return true;
}

bool XSession::xdotool(const QStringList& arguments, int timeoutMs) {
    if (!run(QStringLiteral("xdotool"), arguments, timeoutMs))
        return fail(QStringLiteral("xdotool %1 failed").arg(arguments.join(' ')));
    return true;
}

// Output on standard error counts as failure even with status 0, and its text is carried into the
// message.
bool XSession::xdotoolExactly(const QStringList& arguments, int timeoutMs) {
    QString complaints;
    if (!run(QStringLiteral("xdotool"), arguments, timeoutMs, &complaints))
        return fail(QStringLiteral("xdotool %1 failed: %2").arg(arguments.join(' '), complaints));
    if (!complaints.trimmed().isEmpty())
        return fail(QStringLiteral("xdotool %1 complained: %2")
                        .arg(arguments.join(' '), complaints.trimmed()));
    return true;
}

// Leaves error_ unchanged on failure, so the caller has to judge the empty result itself.
std::optional<QString> XSession::xdotoolOutput(const QStringList& arguments, int timeoutMs) {
    return run(QStringLiteral("xdotool"), arguments, timeoutMs);
}

// Asks the window afresh, whereas title_ holds what findWindow saw. An empty string can mean an
// empty title or a failed query.
QString XSession::currentTitle() {
    const auto title = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId_});
    return title ? title->trimmed() : QString();
}

bool XSession::startHelper(const QString& program, const QStringList& arguments) {
    // There is one helper at a time; starting another ends the one before.
    stop(helper_);
    helper_ = std::make_unique<QProcess>();
    helper_->setProcessEnvironment(displayEnvironment());
    helper_->start(program, arguments);
    if (!helper_->waitForStarted(serverTimeoutMs))
        return fail(QStringLiteral("%1 did not start").arg(program));
    return true;
}

// Relies on openbox's default binding for closing a window, so a window manager must be running.
// True means only that the key was sent; waitForExit tells whether the program ended.
bool XSession::closeByWindowManager() {
    return key(QStringLiteral("alt+F4"));
}

// Nothing is returned for a timeout or a crash. QProcess also reports false when the end was
// already noticed, so the code should be taken from the first successful call.
std::optional<int> XSession::waitForExit(int timeoutMs) {
    if (!program_ || !program_->waitForFinished(timeoutMs) ||
        program_->exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return program_->exitCode();
}

// Polls the window's place until accept agrees, and only then updates client_, so a passing
// intermediate size during a move or resize is not recorded.
bool XSession::readClientArea(int timeoutMs, const std::function<bool(const QRect&)>& accept) {
    return waitUntil(timeoutMs, [&] {
        const std::optional<QRect> area = shownArea(windowId_);
        if (!area || !accept(*area))
            return false;
        client_ = *area;
        return true;
    });
}

// A window that is hidden or gone and a query that failed all give the same empty result.
std::optional<QRect> XSession::shownArea(const QString& windowId) {
    const auto info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
    if (!info || !info->contains(QStringLiteral("IsViewable")))
        return std::nullopt;
    return areaOf(*info);
}

bool XSession::minimiseAndRestore() {
    const QRect before = client_;
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowId_}))
        return fail(QStringLiteral("xdotool could not minimise the window"));
    // Without this wait the check after restoring could pass at once on a window that had not been
    // hidden yet.
    const bool hidden = waitUntil(windowTimeoutMs, [&] { return !shownArea(windowId_); });
    if (!hidden)
        return fail(QStringLiteral("the window was still shown %1 ms after minimising")
                        .arg(windowTimeoutMs));
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId_}))
        return fail(QStringLiteral("xdotool could not bring the window back"));
    // Compares position as well as size, so the window must return exactly to where it was.
    if (!readClientArea(windowTimeoutMs, [&](const QRect& area) { return area == before; }))
        return fail(QStringLiteral("the window did not come back at its place within %1 ms")
                        .arg(windowTimeoutMs));
    return true;
}

bool XSession::resizeTo(QSize size) {
    if (!run(QStringLiteral("xdotool"),
             {QStringLiteral("windowsize"), windowId_, QString::number(size.width()),
              QString::number(size.height())}))
        return fail(QStringLiteral("xdotool could not resize the window"));
    // Only the size is compared, since the position may change with it. The new rectangle goes
    // into client_, which keeps later clicks and crops aligned.
    if (!readClientArea(windowTimeoutMs, [&](const QRect& area) { return area.size() == size; }))
        return fail(QStringLiteral("the window was not %1 x %2 within %3 ms")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(windowTimeoutMs));
    return true;
}
