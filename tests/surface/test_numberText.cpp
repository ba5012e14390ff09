// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberText.h"

#include <QLocale>
#include <QTest>
#include <cmath>

// Checks how numbers become text and text becomes numbers under different default locales. The
// functions under test take no locale, so the tests steer them through the process-wide default,
// which has to be set before a conversion is called. Two tests are table driven: Qt Test runs the
// slot once for each row that its _data partner adds. The others go through their locales in a
// loop.
class NumberTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after every test function and data row, failed ones too, so a default
    // locale set in one does not leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void textOfHalfFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("half");
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::Czechia) << "0,5";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "0.5";
    }
    void textOfHalfFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, half);
        QLocale::setDefault(locale);
        QCOMPARE(halfText(), half);
        QCOMPARE(textToNumber(half), 0.5);
    }

    void wholeNumbersArePlainDigitsInEveryLocale() {
        for (const QLocale& locale : {QLocale(QLocale::Czech, QLocale::Czechia),
                                      QLocale(QLocale::English), QLocale(QLocale::German)}) {
            QLocale::setDefault(locale);
            QCOMPARE(wholeText(4000), QStringLiteral("4000"));
            QCOMPARE(wholeText(0), QStringLiteral("0"));
            // Czech groups thousands with the no-break space U+00A0, so 1234.5 must come out
            // ungrouped.
            QCOMPARE(realText(1234.5).contains(QChar(0xA0)), false);
        }
    }

    void realsKeepFifteenSignificantDigits() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(realText(330.4), QStringLiteral("330,4"));
        // The zero before the separator is not significant, so fifteen threes follow it.
        QCOMPARE(realText(1.0 / 3), QStringLiteral("0,333333333333333"));
        QCOMPARE(textToNumber(realText(0.998789346246973)), 0.998789346246973);
    }

    // Some locales write numbers in their own digits; the program's texts always use 0 to 9,
    // with the locale's separator, and read back in every locale.
    void textsUsePlainDigitsAndReadBackInEveryLocale() {
        const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                      QLocale::AnyTerritory);
        int ownDigits = 0;
        for (const QLocale& locale : locales) {
            QLocale::setDefault(locale);
            // Counts the locales whose own zero is not the ASCII one.
            ownDigits += locale.zeroDigit() != QStringLiteral("0");
            const QString context = locale.name();
            QVERIFY2(wholeText(8) == QStringLiteral("8"), qPrintable(context));
            QVERIFY2(wholeText(4000) == QStringLiteral("4000"), qPrintable(context));
            QVERIFY2(halfText() ==
                         QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("5"),
                     qPrintable(context));
            for (const double value : {0.5, 1.0, 330.4, 1.4142135623731, 3999.0}) {
                const QString text = realText(value);
                // isDigit() accepts the digits of any script, so one outside 0 to 9 fails here
                // while separators pass.
                for (const QChar c : text)
                    QVERIFY2(!c.isDigit() || (c >= u'0' && c <= u'9'), qPrintable(context));
                // Equality is exact, without QCOMPARE's tolerance for doubles; it can hold because
                // no value in the list has more than 15 significant digits.
                QVERIFY2(textToNumber(text) == value, qPrintable(context + ": " + text));
            }
            QVERIFY2(textToNumber(QStringLiteral("100")) == 100, qPrintable(context));
        }
        // Without a locale that has its own digits, the loop above would pass and prove nothing
        // about them.
        QVERIFY(ownDigits > 0);
    }

    // The locale's reading, whatever sign or size; only a finite number is a number.
    void aTextReadsAsTheFiniteNumberItWritesElseZero_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("two") << cs << "2" << 2.0;
        QTest::newRow("negative") << cs << "-1" << -1.0;
        QTest::newRow("huge but finite") << en << "1e308" << 1e308;
        QTest::newRow("comma in Czech") << cs << "0,5" << 0.5;
        QTest::newRow("empty") << en << "" << 0.0;
        QTest::newRow("letters") << en << "abc" << 0.0;
        QTest::newRow("infinity") << en << "inf" << 0.0;
        QTest::newRow("nan") << en << "nan" << 0.0;
        // The largest double is about 1.8e308, so this overflows and must give 0, unlike 1e308
        // above.
        QTest::newRow("overflowing") << en << "1e999" << 0.0;
        QTest::newRow("point in Czech") << cs << "0.5" << 0.0;
        QTest::newRow("comma in English") << en << "0,5" << 0.0;
        // English groups thousands with the comma, so this could pass for 1000; grouped text must
        // give 0.
        QTest::newRow("grouped in English") << en << "1,000" << 0.0;
    }
    void aTextReadsAsTheFiniteNumberItWritesElseZero() {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QLocale::setDefault(locale);
        QCOMPARE(textToNumber(text), value);
    }
};

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_numberText.moc"
