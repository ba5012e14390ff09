// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the real window under English and Czech locales: the start-up screen, a run's
// captions, the lesson menu, a tooltip, the paused title, the help, the table of runs and the
// save dialog speak the locale's language, English or Czech; Czech under C as under Czech, the
// same screens pixel for pixel. The English screens are kept for a person to look at.
#include "XSession.h"
#include "places.h"
#include "screenChecks.h"
#include "shownText.h"
#include "startup/classicLook.h"
#include "userActions.h"
#include "waits.h"

#include <QApplication>
#include <QTest>

namespace {

// What a language shows: the texts looked for on the screen and the windows' titles. The titles
// are matched by their ASCII letters: where the locale named is not installed (a machine with the
// C locales only), the title xdotool reads carries its other letters otherwise.
struct Speech {
    QString prompt;
    QString globalVector;
    QString startRun; // the lesson menu's first entry
    QString paused;   // the title's ending while a run is paused
    QString help;
    QString table;
    QString savePicture;
};

const Speech english{QStringLiteral("Click the Start button"),
                     QStringLiteral("Global vector"),
                     QStringLiteral("Start a run"),
                     QStringLiteral(" (paused)"),
                     QStringLiteral("^Help .+ Lumiweave$"),
                     QStringLiteral("^Table of Runs$"),
                     QStringLiteral("^Save Picture$")};
const Speech czech{QStringLiteral("Klepněte na tlačítko Start"),
                   QStringLiteral("Globální vektor"),
                   QStringLiteral("Spustit běh"),
                   QStringLiteral(" (pozastaveno)"),
                   QStringLiteral("^N.+pov.+da .+ Lumiweave$"),
                   QStringLiteral("^Tabulka b.+h.+$"),
                   QStringLiteral("^Ulo.+it obr.+zek$")};

QFont captionFont(double points) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

QFont menuFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8);
    return font;
}

// Whether the shot's area shows the first of two texts rather than the second, drawn in font.
bool shows(const QImage& shot, const QString& text, const QString& other, const QFont& font,
           QString& why) {
    const auto match = shownText::bestMatch(shot, {text, other}, font);
    if (!match) {
        why = QStringLiteral("nothing to match \"%1\" against").arg(text);
        return false;
    }
    why = QStringLiteral("\"%1\" expected: candidate %2, off by %3, the other by %4")
              .arg(text)
              .arg(match->index)
              .arg(match->mismatches)
              .arg(match->runnerUp);
    return match->index == 0 && match->mismatches < match->runnerUp;
}

// The program under a locale: LANG as given, nothing in LC_ALL, and LANGUAGE as given.
bool launchUnder(XSession& x, const QString& lang, const QString& language) {
    x.setProgramVariable(QStringLiteral("LANG"), lang);
    x.setProgramVariable(QStringLiteral("LC_ALL"), QString());
    x.setProgramVariable(QStringLiteral("LC_MESSAGES"), QString());
    x.setProgramVariable(QStringLiteral("LANGUAGE"), language);
    return x.startMaximised();
}

} // namespace

class LanguagesEndToEnd : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { applyClassicLook(); }

    void theLocaleChoosesTheLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("en_US.UTF-8") << "en_US.UTF-8" << QString() << true;
        QTest::newRow("en_GB.UTF-8") << "en_GB.UTF-8" << QString() << true;
        QTest::newRow("LANGUAGE=en under cs_CZ.UTF-8") << "cs_CZ.UTF-8"
                                                       << "en" << true;
        QTest::newRow("cs_CZ.UTF-8") << "cs_CZ.UTF-8" << QString() << false;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << QString() << false;
    }
    void theLocaleChoosesTheLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(bool, inEnglish);
        const Speech& said = inEnglish ? english : czech;
        const Speech& unsaid = inEnglish ? czech : english;
        // The screens of the first row are kept for a person to look at.
        const bool keep = QByteArray(QTest::currentDataTag()) == "en_US.UTF-8";
        XSession x;
        QVERIFY2(launchUnder(x, lang, language), qPrintable(x.error()));
        QString why;

        // The start-up screen's prompt.
        const QImage startUp = whenStill(x, QRect());
        QVERIFY(!startUp.isNull());
        if (keep)
            x.keep(startUp, QStringLiteral("english-start"));
        QVERIFY2(shows(startUp.copy(prompt), said.prompt, unsaid.prompt, captionFont(24), why),
                 qPrintable(why));

        // A run's captions.
        const QImage run = runToTheEnd(x);
        QVERIFY2(!run.isNull(), "the run did not end");
        if (keep)
            x.keep(run, QStringLiteral("english-run"));
        QVERIFY2(shows(run.copy(globalVectorCaption), said.globalVector, unsaid.globalVector,
                       captionFont(12), why),
                 qPrintable(why));

        // The lesson menu.
        QVERIFY2(rightClick(x, blankDrawing), qPrintable(x.error()));
        // The menu opens downwards or upwards, as the screen has room.
        const QImage menu = afterChange(x, run, run.rect());
        QVERIFY2(!menu.isNull(), "the lesson menu did not open");
        const QRect menuArea = changedArea(run, menu);
        if (keep)
            x.keep(menu.copy(menuArea), QStringLiteral("english-menu"));
        QVERIFY2(shows(menu.copy(menuArea), said.startRun, unsaid.startRun, menuFont(), why),
                 qPrintable(why));
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY(!whenIdle(x).isNull());

        // A tooltip, kept to be looked at.
        const QImage tip = tooltipAt(x, startButton, QStringLiteral("tip-%1").arg(lang));
        QVERIFY2(!tip.isNull(), "no tooltip on Start");
        if (keep)
            x.keep(tip, QStringLiteral("english-tooltip"));

        // The help, the table of runs and the save dialog, by their titles; each kept.
        for (const auto& [key, title, name] :
             {std::tuple{QStringLiteral("F1"), said.help, QStringLiteral("help")},
              std::tuple{QStringLiteral("ctrl+t"), said.table, QStringLiteral("table")},
              std::tuple{QStringLiteral("ctrl+s"), said.savePicture, QStringLiteral("save")}}) {
            QVERIFY2(x.key(key), qPrintable(x.error()));
            const auto window = whenShown(x, title);
            QVERIFY2(window, qPrintable(QStringLiteral("no window titled %1").arg(title)));
            QVERIFY(!whenStill(x, QRect()).isNull());
            if (keep)
                x.keep(x.screenShot(), QStringLiteral("english-") + name);
            // Closed as its close button closes it (the table of runs takes no Esc).
            QVERIFY2(x.closeByWindowManager(), qPrintable(x.error()));
            QVERIFY2(
                waitUntil(changeTimeoutMs, [&, title = title] { return !shownWindow(x, title); }),
                qPrintable(QStringLiteral("%1 stayed open").arg(title)));
        }

        // The title while a run is paused: a slow run, paused as it starts.
        QVERIFY2(slowDown(x), qPrintable(x.error()));
        QVERIFY2(x.click(startButton), qPrintable(x.error()));
        QVERIFY2(x.key(QStringLiteral("p")), qPrintable(x.error()));
        QVERIFY2(waitUntil(changeTimeoutMs, [&] { return x.currentTitle().endsWith(said.paused); }),
                 qPrintable(x.currentTitle()));
        const QImage paused = whenStill(x, QRect());
        if (keep)
            x.keep(paused, QStringLiteral("english-paused"));
        QVERIFY2(x.key(QStringLiteral("Escape")), qPrintable(x.error()));
        QVERIFY(!whenIdle(x).isNull());
    }

    // Czech under C is Czech under cs_CZ, pixel for pixel: the start-up screen and a run.
    void czechUnderCIsCzech() {
        XSession czechLocale;
        XSession cLocale;
        QVERIFY2(launchUnder(czechLocale, QStringLiteral("cs_CZ.UTF-8"), QString()),
                 qPrintable(czechLocale.error()));
        QVERIFY2(launchUnder(cLocale, QStringLiteral("C.UTF-8"), QString()),
                 qPrintable(cLocale.error()));
        const QImage startCzech = whenStill(czechLocale, QRect());
        const QImage startC = whenStill(cLocale, QRect());
        QVERIFY(!startCzech.isNull() && !startC.isNull());
        QCOMPARE(startC.copy(drawing), startCzech.copy(drawing));
        const QImage runCzech = runToTheEnd(czechLocale);
        const QImage runC = runToTheEnd(cLocale);
        QVERIFY(!runCzech.isNull() && !runC.isNull());
        QCOMPARE(runC.copy(QRect(0, 0, 800, 640)), runCzech.copy(QRect(0, 0, 800, 640)));
    }
};

int main(int argc, char* argv[]) {
    // This process draws the texts it looks for; the program runs on its own X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    LanguagesEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
