// SPDX-License-Identifier: GPL-3.0-or-later

#include "chainOrigin.h"

#include <QTest>

// Holds chooseChainOrigin to a table of start points picked by the kink text and the light. One
// table row feeds three data rows, for blue, red and a typed frequency, and the optional result is
// compared in the text form that describe gives it. The metatype declarations let QFETCH carry the
// optional and the light.
Q_DECLARE_METATYPE(std::optional<ChainOrigin>)
Q_DECLARE_METATYPE(Light)

namespace {

// Turning both sides into text makes a failing QCOMPARE print the two points, or "no origin",
// instead of a bare mismatch.
QString describe(const std::optional<ChainOrigin>& origin) {
    return origin ? QStringLiteral("(%1, %2)").arg(origin->x).arg(origin->y)
                  : QStringLiteral("no origin");
}

} // namespace

class ChainOriginTest : public QObject {
    Q_OBJECT

  private slots:
    void originFollowsKinksAndLight_data() {
        QTest::addColumn<QString>("kinks");
        QTest::addColumn<Light>("light");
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
                << row.kinks << Light::Blue << std::optional(row.blue);
            QTest::addRow("K=%s red", row.kinks)
                << row.kinks << Light::Red << std::optional(row.red);
            // A typed frequency: from four kinks on the light is not consulted.
            const auto other =
                QString(row.kinks).toInt() >= 4 ? std::optional(row.blue) : std::nullopt;
            // The blue point can stand for both lights here because the columns agree from "4" on:
            // typed "4" expects (420, 350), typed "2" no origin.
            QTest::addRow("K=%s typed", row.kinks) << row.kinks << Light::Other << other;
        }
    }
    void originFollowsKinksAndLight() {
        QFETCH(QString, kinks);
        QFETCH(Light, light);
        QFETCH(std::optional<ChainOrigin>, origin);
        QCOMPARE(describe(chooseChainOrigin(kinks, light)), describe(origin));
    }

    // "08" and "3.0" denote numbers within the table, yet get no origin.
    void kinkTextsAreComparedAsTexts() {
        for (const char* kinks : {"9", "08", "3.0", " 3", ""})
            QCOMPARE(describe(chooseChainOrigin(kinks, Light::Blue)), QStringLiteral("no origin"));
    }
};

QTEST_APPLESS_MAIN(ChainOriginTest)
#include "test_chainOrigin.moc"
