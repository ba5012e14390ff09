// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandLine.h"

#include "lumiweaveVersion.h"
#include "startup/programLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace {

// Turns the command line into StartOptions before the application proper exists, since the zoom
// has to be known when that is created. The parser learns the program's own options and Qt's, then
// a parse splits the arguments. Help and version texts end the program there, and what remains is
// checked for stray arguments and a usable zoom. Refusals go through failWith, which writes to
// standard error and exits with status 2, so a StartOptions that is returned has passed these
// checks.
[[noreturn]] void failWith(const QString& message) {
    std::fprintf(stderr, "lumiweave: %s\n", qPrintable(message));
    std::exit(2);
}

// The options QGuiApplication and QApplication read themselves; accepted here and left in place.
void acceptQtOptions(QCommandLineParser& parser) {
    // The value name makes the parser take the next argument as the option's value. Without it,
    // -platform xcb would leave xcb as a positional argument, refused below as unexpected.
    const char* withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    // These take no value: given a value name, -reverse --zoom 2 would swallow --zoom and leave 2
    // as a stray argument.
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

// The program's options, described in the language installed (none: the texts as written).
struct ProgramOptions {
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption zoom;
    QCommandLineOption language;
    QCommandLineOption handOver;
#ifdef LUMIWEAVE_STATE_FILE
    QCommandLineOption stateFile;
#endif
};

ProgramOptions describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "commandLine", "Lumiweave shows the path-integral picture of light for the classroom."));
    // Qt's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QCoreApplication::translate(
            "commandLine",
            "Scales the window, its controls, fonts and drawing by <factor>, a number "
            "from 1 to 4 such as 1.5 (or 1,5), for a projector; \"fit\" takes the "
            "largest factor, in steps of 0.25, at which the whole picture fits the "
            "screen."),
        QCoreApplication::translate("commandLine", "factor"));
    parser.addOption(zoom);
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QCoreApplication::translate(
            "commandLine",
            "Speaks <language>, cs (Czech) or en (English), whatever the locale; "
            "without it the program speaks English under an English locale and Czech "
            "under any other. Numbers follow the locale either way."),
        QCoreApplication::translate("commandLine", "language"));
    parser.addOption(language);
#ifdef LUMIWEAVE_STATE_FILE
    QCommandLineOption stateFile(QStringLiteral("state-file"), QString(), QStringLiteral("file"));
    stateFile.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(stateFile);
#endif
    QCommandLineOption handOver(QStringLiteral("hand-over"), QString(), QStringLiteral("file"));
    handOver.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(handOver);
    acceptQtOptions(parser);
#ifdef LUMIWEAVE_STATE_FILE
    return {help, version, zoom, language, handOver, stateFile};
#else
    return {help, version, zoom, language, handOver};
#endif
}

// --lang's value as written, looked for before the whole line is read: the messages about the
// rest of it speak that language.
QString askedLanguage(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        for (const QString& name : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
            if (argument == name && i + 1 < arguments.size())
                return arguments[i + 1];
            if (argument.startsWith(name + u'='))
                return argument.mid(name.size() + 1);
        }
    }
    return {};
}

} // namespace

StartOptions readCommandLine(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(LUMIWEAVE_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The help and the messages need the program's catalogue, and a translator an application
    // object. It is made here for them only: no window system is touched, and it is gone before
    // the real application is made. Qt's own catalogue is left out: its words in the help
    // ("Usage:", "Options:") stay in the language of the program's texts there.
    std::optional<QCoreApplication> textsOnly;
    textsOnly.emplace(argc, argv);
    loadProgramCatalogue(
        *textsOnly,
        chooseLanguage(askedLanguage(arguments), QLocale::system().uiLanguages()).language);

    QCommandLineParser parser;
    const ProgramOptions options = describeOptions(parser);
    if (!parser.parse(arguments))
        failWith(parser.errorText() + u' ' +
                 QCoreApplication::translate("commandLine", "See --help."));
    // --help-all is one of the help option's names, but isSet() knows it only by its own.
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (helpAll)
        parser.process(arguments); // prints the help with Qt's options and ends, status 0
    if (parser.isSet(options.help))
        parser.showHelp(0);
    if (parser.isSet(options.version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        failWith(
            QCoreApplication::translate("commandLine", "unexpected argument \"%1\". See --help.")
                .arg(parser.positionalArguments().constFirst()));

    StartOptions started;
    started.handOverFile = parser.value(options.handOver);
#ifdef LUMIWEAVE_STATE_FILE
    started.stateFile = parser.value(options.stateFile);
#endif
    if (parser.isSet(options.language)) {
        started.language = parser.value(options.language);
        if (!programLanguages().contains(started.language))
            failWith(QCoreApplication::translate("commandLine", "unknown language \"%1\": give %2.")
                         .arg(started.language, programLanguages().join(QStringLiteral(" or "))));
    }
    if (parser.isSet(options.zoom)) {
        const QString value = parser.value(options.zoom);
        if (value == QStringLiteral("fit")) {
            started.zoom = Zoom{true, 0};
        } else if (const std::optional<double> factor = zoomFromText(value)) {
            started.zoom = Zoom{false, *factor};
        } else {
            failWith(QCoreApplication::translate(
                         "commandLine",
                         "bad zoom \"%1\": give a number from %2 to %3 (such as 1.5) "
                         "or fit.")
                         .arg(value)
                         .arg(smallestZoom)
                         .arg(largestZoom));
        }
    }
    return started;
}
