// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program speaks, and its catalogues: English where --lang or the locale asks
// for it, Czech everywhere else; the plural forms of both.
#include "startup/programLanguage.h"

#include "installedTranslators.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

class ProgramLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { removeInstalledTranslators(); }

    void theLanguageIsChosen_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("localeLanguages");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("byDefault");
        QTest::newRow("en-US") << QString() << QStringList{"en-US", "en"} << "en" << false;
        QTest::newRow("en-GB") << QString() << QStringList{"en-GB", "en"} << "en" << false;
        QTest::newRow("en") << QString() << QStringList{"en"} << "en" << false;
        QTest::newRow("cs-CZ") << QString() << QStringList{"cs-CZ", "cs"} << "cs" << false;
        QTest::newRow("C") << QString() << QStringList{"C"} << "cs" << true;
        QTest::newRow("none") << QString() << QStringList{} << "cs" << true;
        QTest::newRow("de-DE") << QString() << QStringList{"de-DE", "de"} << "cs" << true;
        // LANGUAGE=de:en: the first language with a catalogue.
        QTest::newRow("de, then en") << QString() << QStringList{"de", "en"} << "en" << false;
        QTest::newRow("--lang en under cs-CZ") << "en" << QStringList{"cs-CZ"} << "en" << false;
        QTest::newRow("--lang cs under en-US") << "cs" << QStringList{"en-US"} << "cs" << false;
        QTest::newRow("--lang cs under C") << "cs" << QStringList{"C"} << "cs" << false;
    }
    void theLanguageIsChosen() {
        QFETCH(QString, asked);
        QFETCH(QStringList, localeLanguages);
        QFETCH(QString, language);
        QFETCH(bool, byDefault);
        QCOMPARE(chooseLanguage(asked, localeLanguages), (ChosenLanguage{language, byDefault}));
    }

    // Run again under several locales (CMakeLists.txt): the environment's locale, as Qt reads
    // it, chooses the language the test is told to expect.
    void theEnvironmentsLocaleChooses() {
        const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE", QStringLiteral("cs"));
        QCOMPARE(chooseLanguage({}, QLocale::system().uiLanguages()).language, expected);
    }

    // Each language's own plural forms: Czech's three and English's two, from the catalogues
    // built into the program.
    void countsTakeTheLanguagesPluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<QString>("kinks");
        QTest::newRow("cs 1") << "cs" << 1 << "… a další běh"
                              << "1 zlom";
        QTest::newRow("cs 3") << "cs" << 3 << "… a další 3 běhy"
                              << "3 zlomy";
        QTest::newRow("cs 5") << "cs" << 5 << "… a dalších 5 běhů"
                              << "5 zlomů";
        QTest::newRow("cs 0") << "cs" << 0 << "… a dalších 0 běhů"
                              << "0 zlomů";
        QTest::newRow("en 1") << "en" << 1 << "… and one more run"
                              << "1 kink";
        QTest::newRow("en 3") << "en" << 3 << "… and 3 more runs"
                              << "3 kinks";
        QTest::newRow("en 0") << "en" << 0 << "… and 0 more runs"
                              << "0 kinks";
    }
    void countsTakeTheLanguagesPluralForms() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, runs);
        QFETCH(QString, kinks);
        QVERIFY(loadProgramCatalogue(*qApp, language));
        QCOMPARE(
            QCoreApplication::translate("markerTooltips", "… a dalších %n běhů", nullptr, count),
            runs);
        QCOMPARE(QCoreApplication::translate("markerRecords", "%n zlomů", nullptr, count), kinks);
    }

    // A language without a catalogue loads nothing and leaves the texts as they are written.
    void aLanguageWithoutACatalogueLoadsNothing() {
        QVERIFY(!loadProgramCatalogue(*qApp, QStringLiteral("de")));
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        QCOMPARE(QCoreApplication::translate("controlDesigns", "Konec"), QStringLiteral("Konec"));
    }
};

QTEST_MAIN(ProgramLanguageTest)
#include "test_programLanguage.moc"
