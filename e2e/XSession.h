// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

// The screen most tests run on, a common projector's.
constexpr QSize defaultScreen(1280, 800);

// A private X server (Xvfb on a display it picks itself), optionally with a window manager,
// running the built program, driven by xdotool and photographed with ImageMagick's import.
// Every wait has a timeout; failures are reported through error().
class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool startServer(QSize screen);
    bool startWindowManager();
    // The usual start: a screen with a window manager, and the program's window maximised on it.
    bool startMaximised(const QStringList& arguments = {}, QSize screen = defaultScreen) {
        return startServer(screen) && startWindowManager() && launchProgram(true, arguments);
    }
    // Launches the program with arguments and waits until its window is mapped and has painted.
    // With a window manager the window must also be maximised; a window the manager failed to
    // map or maximise is closed and launched again, a few times at most. The program writes its
    // state to a file of the session's (--state-file), which programState reads.
    bool launchProgram(bool expectMaximised, const QStringList& arguments = {});
    // Sets a variable in the environment of the program's later launches, such as its locale.
    void setProgramVariable(const QString& name, const QString& value);
    // The user's data folder the program keeps its lessons in (XDG_DATA_HOME of its launches):
    // the session's own, so that a lesson one session leaves behind never reaches another.
    QString dataHome() const { return dataHome_.path(); }
    // The user's settings folder (XDG_CONFIG_HOME of its launches): the session's own, so that a
    // zoom one session remembers never reaches another, nor the user's.
    QString configHome() const { return configHome_.path(); }
    // After a zoom change: the program has handed its lesson over to a copy of itself at the new
    // zoom and ended; the new program's window is found (maximised or full screen, when
    // expectMaximised) and followed from then on. False if that did not happen within timeoutMs.
    bool followHandOver(int timeoutMs, bool expectMaximised = true);
    // What the program has written to its standard error so far.
    QString programErrors() const;
    // The program's process id, 0 when it is not running.
    qint64 programId() const;
    // The program's resident memory, in MiB, if it is running.
    std::optional<double> programMemoryMb() const;
    // What the program says the user sees, one fact a line, the first "idle" or "busy" (a run,
    // or held input being applied); nothing if it did not answer.
    std::optional<QStringList> programState();

    // Where the window's client area lies on the screen.
    QRect clientArea() const { return client_; }
    QString windowTitle() const { return title_; }
    QString windowId() const { return windowId_; }

    // The client area as shown now.
    QImage shot();
    // Saves image under the screenshot folder as name.png.
    void keep(const QImage& image, const QString& name) const;

    // The pointer moved to a point of the client area, and there once this returns; a click
    // there; a key typed into the focused window.
    bool moveTo(QPoint clientPoint);
    bool click(QPoint clientPoint);
    bool key(const QString& keyName);

    // Runs xdotool with arguments on the session's display; points are the caller's to place.
    bool xdotool(const QStringList& arguments, int timeoutMs = 30000);
    // The same, failing also when xdotool complains on its standard error: a key name it does
    // not know is ignored with a warning and status 0, and the input is silently not made.
    bool xdotoolExactly(const QStringList& arguments, int timeoutMs = 30000);
    // The same, for what xdotool prints (window ids, say); nothing if it failed.
    std::optional<QString> xdotoolOutput(const QStringList& arguments, int timeoutMs = 30000);
    // Where a point of the client area lies on the screen.
    QPoint onScreen(QPoint clientPoint) const { return client_.topLeft() + clientPoint; }
    // The window's title as it is now.
    QString currentTitle();
    // Where a window's client area lies on the screen, if the window is shown.
    std::optional<QRect> shownArea(const QString& windowId);
    // Runs a tool on the session's display and gives what it wrote, if it ended well.
    std::optional<QString> output(const QString& program, const QStringList& arguments) {
        return run(program, arguments);
    }
    // Starts another program on the session's display; it ends with the session.
    bool startHelper(const QString& program, const QStringList& arguments);

    // Stops the window manager, or lets it go on: a window manager slow to map and focus the
    // windows the program opens, as on a loaded machine.
    bool pauseWindowManager(bool paused);
    // Asks the window manager to close the focused window, as its close button does.
    bool closeByWindowManager();
    // The program's exit code once it has ended, if it ends within timeoutMs.
    std::optional<int> waitForExit(int timeoutMs);
    // Minimises the window and brings it back through the window manager.
    bool minimiseAndRestore();
    // Resizes the window's client area (without a window manager it takes any size).
    bool resizeTo(QSize size);

    // What xprop reports of a property of the program's window, in xprop's default format or
    // in the one given (xprop's -f option: format and display format).
    std::optional<QString> windowProperty(const QString& name, const QStringList& format = {});
    // The whole screen as shown now, window frames included.
    QImage screenShot();

    QString error() const { return error_; }

  private:
    QProcessEnvironment displayEnvironment() const;
    QString errorFile() const;
    QString stateFile() const;
    // What the tool wrote to its standard error goes to complaints, where given.
    std::optional<QString> run(const QString& program, const QStringList& arguments,
                               int timeoutMs = 10000, QString* complaints = nullptr);
    bool findWindow(int timeoutMs, bool expectMaximised);
    // Where the window is now, once it is viewable and matches accept.
    bool readClientArea(int timeoutMs, const std::function<bool(const QRect&)>& accept);
    bool fail(const QString& message);
    void stop(std::unique_ptr<QProcess>& process);

    std::unique_ptr<QProcess> server_;
    std::unique_ptr<QProcess> windowManager_;
    std::unique_ptr<QProcess> program_;
    std::unique_ptr<QProcess> helper_;
    QString display_;
    QSize screen_;
    QRect client_;
    QString title_;
    QString windowId_;
    QString error_;
    QProcessEnvironment programVariables_;
    QTemporaryDir dataHome_;
    QTemporaryDir configHome_;
    // The program a zoom change started, which is no child of the session's.
    qint64 handedOver_ = 0;
};
