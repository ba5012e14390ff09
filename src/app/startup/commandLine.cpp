// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandLine.h"

#include "lumiweaveVersion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failWith(const QString& message) {
    std::fprintf(stderr, "lumiweave: %s\n", qPrintable(message));
    std::exit(2);
}

// The options QGuiApplication and QApplication read themselves; accepted here and left in place.
void acceptQtOptions(QCommandLineParser& parser) {
    const char* withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    const char* flags[] = {"reverse", "widgetcount", "nograb", "dograb"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

StartOptions readCommandLine(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIWEAVE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lumiweave shows the path-integral picture of light for the classroom."));
    // Qt's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        QStringLiteral("Scales the window, its controls, fonts and drawing by <factor>, a number "
                       "from 1 to 4 such as 1.5 (or 1,5), for a projector; \"fit\" takes the "
                       "largest factor, in steps of 0.25, at which the whole picture fits the "
                       "screen."),
        QStringLiteral("factor"));
    parser.addOption(zoomOption);
#ifdef LUMIWEAVE_STATE_FILE
    QCommandLineOption stateFileOption(QStringLiteral("state-file"), QString(),
                                       QStringLiteral("file"));
    stateFileOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(stateFileOption);
#endif
    QCommandLineOption handOverOption(QStringLiteral("hand-over"), QString(),
                                      QStringLiteral("file"));
    handOverOption.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(handOverOption);
    acceptQtOptions(parser);

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments))
        failWith(parser.errorText() + QStringLiteral(" See --help."));
    // --help-all is one of the help option's names, but isSet() knows it only by its own.
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(help) || helpAll || parser.isSet(version)) {
        // The texts name the program as it was started, which takes an application object.
        QCoreApplication application(argc, argv);
        if (helpAll)
            parser.process(arguments); // prints the help with Qt's options and ends, status 0
        if (parser.isSet(help))
            parser.showHelp(0);
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty())
        failWith(QStringLiteral("unexpected argument \"%1\". See --help.")
                     .arg(parser.positionalArguments().constFirst()));

    StartOptions options;
    options.handOverFile = parser.value(handOverOption);
#ifdef LUMIWEAVE_STATE_FILE
    options.stateFile = parser.value(stateFileOption);
#endif
    if (parser.isSet(zoomOption)) {
        const QString value = parser.value(zoomOption);
        if (value == QStringLiteral("fit")) {
            options.zoom = Zoom{true, 0};
        } else if (const std::optional<double> factor = zoomFromText(value)) {
            options.zoom = Zoom{false, *factor};
        } else {
            failWith(QStringLiteral("bad zoom \"%1\": give a number from %2 to %3 (such as 1.5) "
                                    "or fit.")
                         .arg(value)
                         .arg(smallestZoom)
                         .arg(largestZoom));
        }
    }
    return options;
}
