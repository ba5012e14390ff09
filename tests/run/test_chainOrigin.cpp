// SPDX-License-Identifier: GPL-3.0-or-later

#include "run/chainOrigin.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<ChainOrigin>)

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale english(QLocale::English, QLocale::UnitedStates);

QString describe(const std::optional<ChainOrigin>& origin) {
    return origin ? QStringLiteral("(%1, %2)").arg(origin->x).arg(origin->y)
                  : QStringLiteral("no origin");
}

} // namespace

class ChainOriginTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void originFollowsKinksAndLight_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<std::optional<ChainOrigin>>("origin");

        struct Row {
            const char* kinks;
            ChainOrigin blue, red;
        };
        const Row table[] = {
            {"0", {450, 245}, {450, 250}}, {"1", {500, 250}, {450, 250}},
            {"2", {500, 300}, {470, 300}}, {"3", {470, 350}, {460, 300}},
            {"4", {420, 350}, {420, 350}}, {"5", {450, 380}, {450, 380}},
            {"6", {400, 380}, {400, 380}}, {"7", {400, 380}, {400, 380}},
            {"8", {450, 380}, {450, 380}},
        };
        for (const Row& row : table) {
            QTest::addRow("K=%s blue", row.kinks)
                << czech << row.kinks << "1" << std::optional(row.blue);
            QTest::addRow("K=%s red, Czech", row.kinks)
                << czech << row.kinks << "0,5" << std::optional(row.red);
            QTest::addRow("K=%s red, English", row.kinks)
                << english << row.kinks << "0.5" << std::optional(row.red);
        }
    }
    void originFollowsKinksAndLight() {
        QFETCH(QLocale, locale);
        QFETCH(QString, kinks);
        QFETCH(QString, frequency);
        QFETCH(std::optional<ChainOrigin>, origin);
        QLocale::setDefault(locale);
        QCOMPARE(describe(chooseChainOrigin(kinks, frequency, 400)), describe(origin));
    }

    // Typed frequencies are compared as texts: only "1" and the locale's text of 0.5 match.
    void unknownFrequencyGivesNoOriginForZeroToThreeKinks_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("frequency");
        QTest::newRow("two") << czech << "2";
        QTest::newRow("empty") << czech << "";
        QTest::newRow("not a number") << czech << "modrá";
        QTest::newRow("one with decimals") << english << "1.0";
        QTest::newRow("one padded") << english << " 1";
        QTest::newRow("point in Czech") << czech << "0.5";
        QTest::newRow("comma in English") << english << "0,5";
        QTest::newRow("half written short") << english << ".5";
    }
    void unknownFrequencyGivesNoOriginForZeroToThreeKinks() {
        QFETCH(QLocale, locale);
        QFETCH(QString, frequency);
        QLocale::setDefault(locale);
        for (const char* kinks : {"0", "1", "2", "3"})
            QCOMPARE(describe(chooseChainOrigin(kinks, frequency, 400)),
                     QStringLiteral("no origin"));
        // From four kinks on the light is not consulted.
        QCOMPARE(describe(chooseChainOrigin("4", frequency, 400)), QStringLiteral("(420, 350)"));
        QCOMPARE(describe(chooseChainOrigin("7", frequency, 400)), QStringLiteral("(400, 380)"));
    }

    void kinkTextsAreComparedAsTexts() {
        QLocale::setDefault(english);
        for (const char* kinks : {"9", "08", "3.0", " 3", ""})
            QCOMPARE(describe(chooseChainOrigin(kinks, "1", 400)), QStringLiteral("no origin"));
    }
};

QTEST_APPLESS_MAIN(ChainOriginTest)
#include "test_chainOrigin.moc"
