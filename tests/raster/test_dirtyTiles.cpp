// SPDX-License-Identifier: GPL-3.0-or-later

#include "DirtyTiles.h"

#include <QTest>

namespace {

// A region as its rectangles, for readable comparisons.
QList<QRect> rectsOf(const QRegion& region) {
    return QList<QRect>(region.begin(), region.end());
}

// The union merges touching and overlapping rectangles into QRegion's own bands, so the expected
// lists below need not be written in band form.
QRegion regionOf(const QList<QRect>& rects) {
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

} // namespace

class DirtyTilesTest : public QObject {
    Q_OBJECT

  private slots:
    void aNewImageCountsAsDrawnIntoOnce() {
        DirtyTiles tiles(QSize(100, 40));
        QVERIFY(!tiles.isEmpty());
        // The height of 40 is no multiple of the tile size, so even the initial full mark has to
        // end at the image's edge.
        QCOMPARE(tiles.take(), QRegion(0, 0, 100, 40));
        QVERIFY(tiles.isEmpty());
        QVERIFY(tiles.take().isEmpty());
    }

    void marksBecomeWholeTilesClippedToTheImage_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("marks");
        QTest::addColumn<QList<QRect>>("expected");
        // The literal pixels below fit only a tile of 16: 33 must lie in tile row 2 and 95 in tile
        // column 5.
        const int t = DirtyTiles::tileSize;
        QTest::newRow("one pixel") << QSize(200, 100) << QList<QRect>{QRect(17, 33, 1, 1)}
                                   << QList<QRect>{QRect(t, 2 * t, t, t)};
        // The mark covers pixels 15 to 16 both ways, touching four tiles that come back as one 32
        // by 32 square.
        QTest::newRow("across a tile corner")
            << QSize(200, 100) << QList<QRect>{QRect(t - 1, t - 1, 2, 2)}
            << QList<QRect>{QRect(0, 0, 2 * t, 2 * t)};
        // The mark runs on to x = 144 and y = 84, but the result stops at the image: 80 to 99
        // across, 32 to 39 down.
        QTest::newRow("right and bottom edge tiles end at the image")
            << QSize(100, 40) << QList<QRect>{QRect(95, 35, 50, 50)}
            << QList<QRect>{QRect(5 * t, 2 * t, 100 - 5 * t, 40 - 2 * t)};
        // The second mark starts at x = 100, the first column past the image.
        QTest::newRow("wholly outside")
            << QSize(100, 40) << QList<QRect>{QRect(-50, -50, 10, 10), QRect(100, 0, 5, 5)}
            << QList<QRect>{};
        QTest::newRow("partly left of the image")
            << QSize(100, 40) << QList<QRect>{QRect(-20, 0, 25, 1)}
            << QList<QRect>{QRect(0, 0, t, t)};
        // 64 tiles to a word of the bitmap: a mark across the word boundary, and one beyond it.
        QTest::newRow("across the 64th tile")
            << QSize(70 * t, 2 * t) << QList<QRect>{QRect(63 * t + 3, 5, t, 1)}
            << QList<QRect>{QRect(63 * t, 0, 2 * t, t)};
        // The run ends exactly with the word's last bit, at the image's right edge.
        QTest::newRow("a full row of one whole word")
            << QSize(64 * t, 2 * t) << QList<QRect>{QRect(0, t, 64 * t, 1)}
            << QList<QRect>{QRect(0, t, 64 * t, t)};
        // Rows with the same runs make one band, but only when no empty row lies between them.
        QTest::newRow("rows with the same runs")
            << QSize(70 * t, 4 * t)
            << QList<QRect>{QRect(0, 0, 1, 3 * t), QRect(5 * t, 0, 1, 3 * t),
                            QRect(t, t, 67 * t, 2 * t)}
            << QList<QRect>{QRect(0, 0, t, 3 * t), QRect(5 * t, 0, t, 3 * t),
                            QRect(t, t, 67 * t, 2 * t)};
        // Tile rows 0 and 2 hold equal runs; joining them would wrongly cover the unmarked row 1.
        QTest::newRow("same runs with an empty row between")
            << QSize(200, 100) << QList<QRect>{QRect(3, 0, 1, 1), QRect(3, 2 * t, 1, 1)}
            << QList<QRect>{QRect(0, 0, t, t), QRect(0, 2 * t, t, t)};
        QTest::newRow("separate runs in a row")
            << QSize(70 * t, 2 * t) << QList<QRect>{QRect(2, t, 1, 1), QRect(66 * t, t + 1, 1, 1)}
            << QList<QRect>{QRect(0, t, t, t), QRect(66 * t, t, t, t)};
    }

    void marksBecomeWholeTilesClippedToTheImage() {
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, marks);
        QFETCH(QList<QRect>, expected);
        DirtyTiles tiles(size);
        // A new object has the whole image marked; without this take every case would return all
        // of it.
        tiles.take();
        // The corners passed are inclusive: QRect(17, 33, 1, 1) gives 17, 33, 17, 33.
        for (const QRect& mark : marks)
            tiles.mark(mark.left(), mark.top(), mark.right(), mark.bottom());
        QCOMPARE(tiles.isEmpty(), expected.isEmpty());
        QCOMPARE(tiles.take(), regionOf(expected));
        QVERIFY(tiles.isEmpty());
    }

    void theRegionKeepsQRegionsBandShape() {
        // Set from rows of runs, the region must equal the same rectangles united one by one.
        DirtyTiles tiles(QSize(300, 300));
        tiles.take();
        const QList<QRect> marks{QRect(5, 5, 40, 3), QRect(100, 0, 1, 120), QRect(30, 60, 90, 90),
                                 QRect(250, 290, 100, 100)};
        QRegion united;
        for (const QRect& mark : marks) {
            tiles.mark(mark.left(), mark.top(), mark.right(), mark.bottom());
            const int t = DirtyTiles::tileSize;
            // Integer division rounds down to the tile's start, which holds as no mark here has a
            // negative coordinate. The third mark spans x = 30 to 119 and becomes 16 to 127.
            const QRect tilesOf(
                QPoint(mark.left() / t * t, mark.top() / t * t),
                QPoint(mark.right() / t * t + t - 1, mark.bottom() / t * t + t - 1));
            united += tilesOf & QRect(0, 0, 300, 300);
        }
        const QRegion taken = tiles.take();
        QCOMPARE(taken, united);
        // Compares the rectangles in order too, so the split into bands is checked as well as the
        // area.
        QCOMPARE(rectsOf(taken), rectsOf(united));
    }

    void resizingCountsEverythingAsDrawn() {
        DirtyTiles tiles(QSize(40, 40));
        tiles.take();
        tiles.resize(QSize(90, 50));
        QCOMPARE(tiles.take(), QRegion(0, 0, 90, 50));
        // This mark lies beyond the old 40 by 40 image, so it registers only if the tile grid grew
        // too. Rows 45 to 49 touch tile rows 2 and 3, the latter cut to two pixels.
        tiles.mark(80, 45, 89, 49);
        QCOMPARE(tiles.take(),
                 QRegion(5 * DirtyTiles::tileSize, 2 * DirtyTiles::tileSize,
                         90 - 5 * DirtyTiles::tileSize, 50 - 2 * DirtyTiles::tileSize));
    }
};

QTEST_MAIN(DirtyTilesTest)
#include "test_dirtyTiles.moc"
