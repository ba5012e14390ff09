// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeControls.h"
#include "RunSettings.h"
#include "controlNames.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(Light)

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

FakeControls settingsBoxes(const QString& frequency) {
    FakeControls controls;
    controls.texts = {{ctl::nPocet, "8"},
                      {ctl::nTrajektorie, "100"},
                      {ctl::nSpomaleni, "4000"},
                      {ctl::nKmitocet, frequency}};
    return controls;
}

} // namespace

class RunSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Compared as texts with what the options write, in the locale of the run.
    void theLightIsToldByTheFrequencyText_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Light>("light");
        QTest::newRow("1 in Czech") << czech << "1" << Light::Blue;
        QTest::newRow("1 in English") << english << "1" << Light::Blue;
        QTest::newRow("0,5 in Czech") << czech << "0,5" << Light::Red;
        QTest::newRow("0.5 in English") << english << "0.5" << Light::Red;
        // "Red" chosen in Czech, the run made in English: the text is no longer the text of 0.5.
        QTest::newRow("0,5 in English") << english << "0,5" << Light::Other;
    }
    void theLightIsToldByTheFrequencyText() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(Light, light);
        QLocale::setDefault(locale);
        const FakeControls controls = settingsBoxes(text);
        RunSettings settings(controls);
        QCOMPARE(settings.light(), light);
    }

    // Whatever a box holds by the time of a reading is the setting.
    void eachSettingIsReadFromItsBoxWhenAsked() {
        QLocale::setDefault(czech);
        FakeControls controls = settingsBoxes("1");
        RunSettings settings(controls);
        const struct {
            QString kinks, paths, slowdown, frequency;
            double frequencyNumber;
            Light light;
        } readings[] = {{"8", "100", "4000", "1", 1, Light::Blue},
                        {"3", "5", "1", "0,5", 0.5, Light::Red},
                        {"3", "5", "1", "2", 2, Light::Other}};
        for (const auto& r : readings) {
            controls.texts = {{ctl::nPocet, r.kinks},
                              {ctl::nTrajektorie, r.paths},
                              {ctl::nSpomaleni, r.slowdown},
                              {ctl::nKmitocet, r.frequency}};
            QCOMPARE(settings.kinkText(), r.kinks);
            QCOMPARE(settings.kinks(), r.kinks.toDouble());
            QCOMPARE(settings.paths(), r.paths.toDouble());
            QCOMPARE(settings.slowdown(), r.slowdown.toDouble());
            QCOMPARE(settings.frequency(), r.frequencyNumber);
            QCOMPARE(settings.light(), r.light);
        }
    }

    // A run asks for the frequency and the paths twice for every one of up to 8000 paths. A text
    // the box still holds is not read again, however long it is: the longest a box holds took
    // several milliseconds to read, for every path.
    void aTextIsReadOnlyWhenItHasChanged() {
        QLocale::setDefault(english);
        FakeControls controls = settingsBoxes(QString(32767, QChar(u'7')));
        RunSettings settings(controls);
        for (int path = 0; path < 8000; ++path) {
            QCOMPARE(settings.frequency(), 0.0);
            QCOMPARE(settings.paths(), 100.0);
            QCOMPARE(settings.paths(), 100.0);
            QCOMPARE(settings.light(), Light::Other);
        }
        QCOMPARE(settings.textsRead(), 3); // the frequency as a number and as a light, the paths
        controls.texts[ctl::nKmitocet] = QString(32766, QChar(u'7')) + QChar(u'x');
        QCOMPARE(settings.frequency(), 0.0);
        QCOMPARE(settings.light(), Light::Other);
        QCOMPARE(settings.textsRead(), 5);
        controls.texts[ctl::nKmitocet] = "0.5";
        QCOMPARE(settings.frequency(), 0.5);
        QCOMPARE(settings.light(), Light::Red);
        QCOMPARE(settings.textsRead(), 7);
    }
};

QTEST_APPLESS_MAIN(RunSettingsTest)
#include "test_runSettings.moc"
