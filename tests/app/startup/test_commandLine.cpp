// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the zoom factor's text, the zoom that fits a screen, and the built program's
// answers to --help, --help-all, --version, bad values (of QT_SCALE_FACTOR too) and a missing
// display, none of which opens a window.
#include "form/controlDesigns.h"
#include "lumiweaveVersion.h"
#include "startup/zoom.h"

#include <QProcess>
#include <QTest>
#include <optional>

namespace {

struct Ended {
    int status;
    QString out;
    QString err;
};

// Runs the program, by default with no display and no platform named, so that any attempt to open
// a window would end it with status 1.
Ended runProgram(
    const QStringList& arguments, const QProcessEnvironment& environment = [] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        return env;
    }()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMIWEAVE_BINARY), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {-1, {}, QStringLiteral("did not end within 20 s")};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void zoomFactorText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor"); // 0: refused
        QTest::newRow("1") << "1" << 1.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("1,5") << "1,5" << 1.5;
        QTest::newRow("3.75") << "3.75" << 3.75;
        QTest::newRow("4") << "4" << 4.0;
        QTest::newRow("spaces around") << " 2 " << 2.0;
        QTest::newRow("0") << "0" << 0.0;
        QTest::newRow("0.99") << "0.99" << 0.0;
        QTest::newRow("4.01") << "4.01" << 0.0;
        QTest::newRow("9") << "9" << 0.0;
        QTest::newRow("-2") << "-2" << 0.0;
        QTest::newRow("abc") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("1.5.2") << "1.5.2" << 0.0;
        QTest::newRow("2x") << "2x" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
        QTest::newRow("inf") << "inf" << 0.0;
    }
    void zoomFactorText() {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QCOMPARE(zoomFromText(text), factor == 0 ? std::nullopt : std::optional<double>(factor));
    }

    // QT_SCALE_FACTOR is taken only where it is a zoom --zoom would take, as Qt reads it.
    void scaleFactorFromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("sound");
        for (const char* good : {"1", "1.5", "4", " 2 "})
            QTest::newRow(good) << QByteArray(good) << true;
        for (const char* bad : {"-1", "0", "0.5", "4.01", "20", "nan", "inf", "abc", "1,5"})
            QTest::newRow(bad) << QByteArray(bad) << false;
    }
    void scaleFactorFromTheEnvironment() {
        QFETCH(QByteArray, text);
        QFETCH(bool, sound);
        QCOMPARE(scaleFactorIsSound(text), sound);
    }

    void fitTakesTheLargestQuarterStepAtWhichEverythingShownFits_data() {
        QTest::addColumn<QSizeF>("clientArea");
        QTest::addColumn<double>("factor");
        // Maximised client areas under a 19 px title bar.
        QTest::newRow("1280 x 1024") << QSizeF(1280, 1005) << 1.5;
        QTest::newRow("1920 x 1080") << QSizeF(1920, 1061) << 2.0;
        QTest::newRow("3840 x 2160") << QSizeF(3840, 2141) << 4.0;
        QTest::newRow("1024 x 768, the width decides") << QSizeF(1024, 749) << 1.25;
        // 521 × 1.5 = 781.5: the extent ends within the client area's last row.
        QTest::newRow("1280 x 800") << QSizeF(1280, 781) << 1.5;
        const QSizeF twice = QSizeF(drawnExtent) * 2;
        QTest::newRow("exactly twice the extent") << twice << 2.0;
        QTest::newRow("a pixel short in width") << twice - QSizeF(1, 0) << 1.75;
        QTest::newRow("a pixel short in height") << twice - QSizeF(0, 1) << 1.75;
        // Never below 1: Qt cannot draw the window smaller (the start-up says so).
        QTest::newRow("640 x 480") << QSizeF(640, 461) << 1.0;
        QTest::newRow("beyond 4") << QSizeF(8000, 8000) << 4.0;
    }
    void fitTakesTheLargestQuarterStepAtWhichEverythingShownFits() {
        QFETCH(QSizeF, clientArea);
        QFETCH(double, factor);
        QCOMPARE(fittingZoom(clientArea), factor);
    }

    // Whether the window fits at all: to the last pixel, in both directions.
    void theExtentFitsToItsLastPixel() {
        QVERIFY(fitsAt(QSizeF(drawnExtent), 1));
        QVERIFY(!fitsAt(QSizeF(drawnExtent) - QSizeF(1, 0), 1));
        QVERIFY(!fitsAt(QSizeF(drawnExtent) - QSizeF(0, 1), 1));
        QVERIFY(fitsAt(QSizeF(1165, 781), 1.5));  // 1165.5 × 781.5
        QVERIFY(!fitsAt(QSizeF(1164, 781), 1.5)); // a whole device pixel short
    }

    void badValuesEndWithStatus2AndOneLineNamingTheRange_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("a number from 1 to 4");
        QTest::newRow("--zoom 0") << QStringList{"--zoom", "0"} << range;
        QTest::newRow("--zoom 9") << QStringList{"--zoom", "9"} << range;
        QTest::newRow("--zoom abc") << QStringList{"--zoom", "abc"} << range;
        QTest::newRow("--zoom=-1") << QStringList{"--zoom=-1"} << range;
        QTest::newRow("--zoom without a value") << QStringList{"--zoom"} << "--zoom";
        QTest::newRow("an unknown option") << QStringList{"--zooom", "2"} << "zooom";
        QTest::newRow("an argument") << QStringList{"picture.png"} << "picture.png";
        QTest::newRow("--lang de") << QStringList{"--lang", "de"} << "give cs or en";
        QTest::newRow("--lang without a value") << QStringList{"--lang"} << "--lang";
        // --lang is read before the rest: the bad zoom after it is still caught.
        QTest::newRow("--lang en, then a bad zoom")
            << QStringList{"--lang", "en", "--zoom", "0"} << range;
        // Qt's own options pass; the bad zoom after them is still caught.
        QTest::newRow("after Qt's options")
            << QStringList{"-platform", "offscreen", "-style", "windows", "--zoom", "0"} << range;
    }
    void badValuesEndWithStatus2AndOneLineNamingTheRange() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Ended ended = runProgram(arguments);
        QCOMPARE(ended.status, 2);
        QCOMPARE(ended.out, QString());
        QVERIFY2(ended.err.startsWith(QStringLiteral("lumiweave: ")), qPrintable(ended.err));
        QVERIFY2(ended.err.endsWith('\n') && ended.err.count('\n') == 1, qPrintable(ended.err));
        QVERIFY2(ended.err.contains(message), qPrintable(ended.err));
    }

    // --help-all, which --help lists, prints as --help does (with Qt's options) and ends.
    void helpAndVersionAnswerWithoutADisplay() {
        const Ended helpAll = runProgram({QStringLiteral("--help-all")});
        QCOMPARE(helpAll.status, 0);
        QVERIFY2(helpAll.out.contains(QStringLiteral("--zoom <factor>")), qPrintable(helpAll.err));

        const Ended help = runProgram({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.contains(QStringLiteral("--zoom <factor>")), qPrintable(help.out));
        QVERIFY2(help.out.contains(QStringLiteral("fit")), qPrintable(help.out));
        QVERIFY2(help.out.contains(QStringLiteral("--lang <language>")), qPrintable(help.out));
        // Qt's own options that the program lets through are not listed as its own.
        QVERIFY(!help.out.contains(QStringLiteral("platform")));

        const Ended version = runProgram({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("lumiweave " LUMIWEAVE_VERSION "\n"));
    }

    void withoutADisplayTheProgramSaysSoInOneLineAndEndsWithStatus1_data() {
        QTest::addColumn<QString>("display"); // empty: not set
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("DISPLAY not set") << QString() << QStringList() << "DISPLAY is not set";
        QTest::newRow("DISPLAY names no server")
            << ":987" << QStringList() << "no display at DISPLAY=:987";
        QTest::newRow("DISPLAY names no server, zoom to fit")
            << ":987" << QStringList{"--zoom", "fit"} << "no display at DISPLAY=:987";
    }
    void withoutADisplayTheProgramSaysSoInOneLineAndEndsWithStatus1() {
        QFETCH(QString, display);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), display);
        const Ended ended = runProgram(arguments, env);
        QCOMPARE(ended.status, 1);
        QVERIFY2(ended.err.count('\n') == 1 && ended.err.contains(message), qPrintable(ended.err));
    }

    // A bad QT_SCALE_FACTOR is left out, with one line naming it, before Qt reads it: here the
    // program goes on to find no display.
    void aBadScaleFactorIsLeftOutWithANotice_data() {
        QTest::addColumn<QString>("factor");
        for (const char* bad : {"-1", "0", "nan"})
            QTest::newRow(bad) << QString::fromLatin1(bad);
    }
    void aBadScaleFactorIsLeftOutWithANotice() {
        QFETCH(QString, factor);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
        const Ended ended = runProgram({}, env);
        QCOMPARE(ended.status, 1);
        QCOMPARE(
            ended.err.split('\n', Qt::SkipEmptyParts),
            (QStringList{QStringLiteral("lumiweave: QT_SCALE_FACTOR=%1 is left out: it takes a "
                                        "number from 1 to 4 (such as 1.5)")
                             .arg(factor),
                         QStringLiteral("lumiweave: no display to open the window on: DISPLAY "
                                        "is not set")}));
    }

    // A display is named, but the window system cannot be started for another reason: Qt's own
    // explanation is told, not a missing display.
    void aPlatformThatCannotStartIsToldInQtsWords() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":987"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuchplatform"));
        const Ended ended = runProgram({}, env);
        QCOMPARE(ended.status, 1);
        QVERIFY2(ended.err.contains(QStringLiteral("nosuchplatform")), qPrintable(ended.err));
        QVERIFY2(!ended.err.contains(QStringLiteral("no display")), qPrintable(ended.err));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandLine.moc"
