// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlNames.h"
#include "shared/windowTitle.h"
#include "startup/classicLook.h"
#include "window/Window.h"
#include "windowTesting.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {

// Compares the real window with a table of designed controls, and examines grabbed images for what
// properties can't tell, such as cut letters or misplaced borders. The table drives the geometry,
// font, resize and completeness tests, while small helpers translate a table entry into a widget
// class, a caption or a list of acceptable fonts. A new window is opened before each test run and
// destroyed after it, so a test may show, resize or rewrite controls freely. Image tests classify
// pixels by exact colour or darkness and read image coordinates as widget coordinates, which holds
// at a device pixel ratio of 1.
enum class Type { Frame, Option, TextBox, Label, Button, ScrollBar, Picture };
// Default and MsSansSerif resolve to the same families in acceptedFamilies; they differ only in
// how an entry is written.
enum class Face { Default, TimesNewRoman, MsSansSerif };

// The member defaults make an empty Font{} mean 8 points, regular weight, default face, so table
// entries spell out only what departs from that.
struct Font {
    Face face = Face::Default;
    double points = 8;
    bool bold = false;
};

constexpr Font defaultFont{};
constexpr Font tnr12b{Face::TimesNewRoman, 12, true};
constexpr Font tnr975{Face::TimesNewRoman, 9.75, false};

const QColor grey(192, 192, 192);
const QColor white(255, 255, 255);
// Plain ints, because the tests compare them with an alignment masked and cast to int.
constexpr int left = Qt::AlignLeft;
constexpr int centred = Qt::AlignHCenter;
constexpr int right = Qt::AlignRight;

// The window as designed, in pixels. Texts of the four settings boxes are those the loading
// writes; every other text is the stored one.
struct Design {
    // Picks both the widget class expected by isOfType and the checks that apply: fonts are
    // skipped for scroll bars and pictures, word wrap is required of labels alone.
    Type type;
    // The object name in UTF-8, unique in the table. It may hold Czech letters, so lookups convert
    // it with fromUtf8.
    const char* name;
    const char* container; // nullptr: the window
    const char* text;
    // Relative to the container, as QWidget::geometry is: op1 at (8, 16) inside frmPocet at (16,
    // 16) lies at (24, 32) in the window.
    QRect rect;
    Font font;
    // An invalid colour, QColor(), switches the background check off, as for the scroll bar.
    QColor background;
    // Horizontal part only, and compared just for text boxes and labels; in other entries the
    // value is not tested.
    int alignment;
    // Compared with hasFrame for text boxes. It also moves the sampled background pixel further
    // in, so that the pixel doesn't land on the border.
    bool border;
    // The control's own hidden flag, not whether it can be seen: the options in frmAnimace are
    // true although their frame is hidden.
    bool visible;
};

// clang-format off
const Design design[] = {
    {Type::Frame, "frmPocet", nullptr, "Počet tras v koridoru", {16, 16, 161, 49}, tnr12b, grey, left, false, true},
    {Type::Option, "op1", "frmPocet", "1", {8, 16, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op5", "frmPocet", "5", {48, 16, 25, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "op10", "frmPocet", "10", {88, 16, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op20", "frmPocet", "20", {8, 32, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op50", "frmPocet", "50", {48, 32, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op100", "frmPocet", "100", {88, 32, 41, 13}, defaultFont, grey, left, false, true},
    {Type::Frame, "frnPocetZlomu", nullptr, "Počet zlomů trasy", {184, 16, 137, 73}, tnr12b, grey, left, false, true},
    {Type::Option, "op0z", "frnPocetZlomu", "0", {8, 16, 33, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "op1z", "frnPocetZlomu", "1", {56, 16, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op2z", "frnPocetZlomu", "2", {96, 16, 33, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "op3z", "frnPocetZlomu", "3", {8, 32, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op4z", "frnPocetZlomu", "4", {56, 32, 25, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op5z", "frnPocetZlomu", "5", {96, 32, 33, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op6z", "frnPocetZlomu", "6", {8, 48, 25, 13}, defaultFont, grey, left, false, true},
    {Type::Option, "op7z", "frnPocetZlomu", "7", {56, 48, 33, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "op8z", "frnPocetZlomu", "8", {96, 48, 25, 17}, defaultFont, grey, left, false, true},
    {Type::Frame, "frmKmitočet", nullptr, "Kmitočet", {328, 16, 105, 73}, tnr12b, grey, left, false, true},
    {Type::Option, "opčervený", "frmKmitočet", "Red", {8, 24, 57, 13}, defaultFont, QColor(255, 0, 0), left, false, true},
    {Type::Option, "opModrý", "frmKmitočet", "Blue", {8, 48, 57, 13}, defaultFont, QColor(192, 192, 255), left, false, true},
    {Type::TextBox, "nKmitočet", nullptr, "1", {400, 56, 25, 11}, {Face::MsSansSerif, 8.25, true}, grey, centred, false, true},
    {Type::TextBox, "nPaprskovna", nullptr, "Paprskovna", {432, 0, 161, 25}, {Face::TimesNewRoman, 15.75, true}, grey, left, false, true},
    {Type::ScrollBar, "HScroll1", nullptr, "", {448, 24, 121, 17}, defaultFont, QColor(), left, false, true},
    {Type::Button, "cmdStart", nullptr, "Start", {640, 8, 65, 32}, {Face::TimesNewRoman, 18, true}, grey, left, false, true},
    {Type::Button, "cmdKonec", nullptr, "Konec", {712, 8, 65, 33}, {Face::TimesNewRoman, 14.25, true}, grey, left, false, true},
    {Type::Label, "labKlepnete", nullptr, "Klepněte na tlačítko Start", {112, 216, 369, 41}, {Face::TimesNewRoman, 24, true}, grey, centred, false, true},

    {Type::TextBox, "nPocet", nullptr, "8", {200, 0, 57, 19}, defaultFont, grey, left, true, false},
    {Type::TextBox, "nTrajektorie", nullptr, "100", {8, 0, 65, 19}, defaultFont, grey, left, true, false},
    {Type::TextBox, "nSpomaleni", nullptr, "1", {288, 104, 57, 19}, defaultFont, white, left, true, false},
    {Type::TextBox, "nPomer", nullptr, "nPomer", {264, 0, 49, 19}, defaultFont, grey, centred, true, false},
    {Type::TextBox, "nHorizDelka", nullptr, "nHorizDelka", {8, 200, 65, 19}, defaultFont, grey, left, true, false},

    {Type::Frame, "frmAnimace", nullptr, "Animace", {128, 144, 81, 73}, tnr12b, grey, left, false, false},
    {Type::Option, "opRychlá", "frmAnimace", "Rychlá", {8, 16, 65, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "opPomalejší", "frmAnimace", "Pomalejší", {8, 32, 65, 17}, defaultFont, grey, left, false, true},
    {Type::Option, "opPomalá", "frmAnimace", "Pomalá", {8, 48, 65, 17}, defaultFont, grey, left, false, true},

    {Type::TextBox, "nDispersion", nullptr, "Disperze", {592, 47, 81, 22}, tnr12b, grey, left, false, false},
    {Type::Picture, "Picture3", nullptr, "", {504, 45, 41, 17}, defaultFont, grey, left, false, false},
    {Type::TextBox, "nGlobalSumVector", nullptr, "Globální vektor", {368, 392, 129, 25}, tnr12b, grey, left, false, false},
    {Type::TextBox, "nCornu", nullptr, "Cornuova spirála", {392, 304, 129, 19}, tnr12b, grey, left, false, false},
    {Type::Label, "labZdroj", nullptr, "Zdroj", {16, 224, 57, 49}, tnr12b, grey, centred, false, false},
    {Type::Label, "labDetektor", nullptr, "Detektor ", {136, 96, 65, 41}, tnr12b, grey, centred, false, false},
    {Type::Label, "labDelkaTrasy", nullptr, "Průměrná délka trasy", {8, 256, 73, 57}, tnr12b, grey, centred, false, false},
    {Type::Label, "labPocetZlomu", nullptr, "Počet zlomů trasy", {536, 24, 129, 17}, tnr12b, grey, left, false, false},
    {Type::Label, "labRadiusvektorTrasy", nullptr, "Radiusvektory fotonu v koridorech", {168, 512, 257, 25}, tnr12b, grey, centred, false, false},
    {Type::Label, "lab0X", nullptr, "0", {112, 328, 17, 17}, tnr975, grey, left, false, false},
    {Type::Label, "lab4X", nullptr, "4", {152, 328, 25, 17}, tnr975, grey, left, false, false},
    {Type::Label, "lab8X", nullptr, "8", {224, 328, 17, 17}, tnr975, grey, left, false, false},
    {Type::Label, "lab1Y", nullptr, "1", {168, 0, 9, 17}, tnr975, grey, right, false, false},
    {Type::Label, "lab3Y", nullptr, "2", {136, 0, 9, 17}, tnr975, grey, right, false, false},
    {Type::Label, "lab5Y", nullptr, "3", {112, 0, 9, 17}, tnr975, grey, right, false, false},
};
// clang-format on

const Design& designOf(const QString& name) {
    // A linear search that returns a reference into the static table, so the result stays valid
    // for the whole run.
    for (const Design& d : design)
        if (QString::fromUtf8(d.name) == name)
            return d;
    // qFatal ends the process, so there is no path that leaves without a return value. A missing
    // name is a mistake in the test itself, not a failed check.
    qFatal("no design for %s", qPrintable(name));
}

// Relies on qobject_cast giving null for a wrong class. Labels and pictures are both QLabel and
// can't be told apart here; a scroll bar must also be horizontal.
bool isOfType(const QWidget* widget, Type type) {
    switch (type) {
    case Type::Frame:
        return qobject_cast<const QGroupBox*>(widget);
    case Type::Option:
        return qobject_cast<const QRadioButton*>(widget);
    case Type::TextBox:
        return qobject_cast<const QLineEdit*>(widget);
    case Type::Label:
    case Type::Picture:
        return qobject_cast<const QLabel*>(widget);
    case Type::Button:
        return qobject_cast<const QPushButton*>(widget);
    case Type::ScrollBar: {
        const auto* bar = qobject_cast<const QScrollBar*>(widget);
        return bar && bar->orientation() == Qt::Horizontal;
    }
    }
    return false;
}

// Reads the caption through whichever accessor the class has. A control of another class, such as
// the scroll bar, yields a null string.
QString textOf(const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    // QAbstractButton covers push buttons and radio buttons in one cast.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return {};
}

// The families a named face may resolve to: itself or a metric-compatible substitute.
QStringList acceptedFamilies(Face face) {
    // Meant to be compared with QFontInfo's family, the one really in use, since QFont::family
    // only repeats what was requested.
    switch (face) {
    case Face::TimesNewRoman:
        return {"Times New Roman", "Liberation Serif", "Tinos"};
    case Face::MsSansSerif:
    case Face::Default:
        return {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Arimo"};
    }
    return {};
}

// All three channels must be below 96, so pure red (255, 0, 0) and the grey 192 backgrounds are
// not ink. Light antialiased edges of letters don't count either.
bool isInk(QColor c) {
    return c.red() < 96 && c.green() < 96 && c.blue() < 96;
}

// Rows of an image that hold dark text pixels, grouped into bands of consecutive rows.
int inkBands(const QImage& image) {
    // Counts the changes from a blank row to an inked one: ink in rows 5 to 9 and 14 to 18 gives
    // 2. One blank row is enough to split a band, and an image without ink gives 0.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = isInk(image.pixelColor(x, y));
        // The bool adds 1 only on the first row of a band.
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

// Walks column by column, so the first hit is the leftmost ink at any height. Gives -1 when there
// is none.
int firstInkColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (isInk(image.pixelColor(x, y)))
                return x;
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name.
class ControlDesignsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Window> window;

    // Gives null when no descendant has both this name and the class T. The pointer is owned by
    // the window and dies with it in cleanup.
    template <typename T = QWidget> T* control(const char* name) {
        return window->findChild<T*>(QString::fromUtf8(name));
    }

  private slots:
    // Runs once, before init creates the first window, so that every window tested is built under
    // the classic look.
    void initTestCase() { applyClassicLook(); }
    // Called before each test function and each data row. A null window fails here, and the test
    // body, which dereferences it unchecked, is then skipped.
    void init() { QVERIFY((window = openWindow()) != nullptr); }
    void cleanup() { window.reset(); }

    // One row per control, so a mismatch in one doesn't keep the others from being checked.
    void everyControlIsWhereAndWhatItWasDesignedToBe_data() {
        QTest::addColumn<QString>("name");
        for (const Design& d : design)
            QTest::newRow(d.name) << QString::fromUtf8(d.name);
    }
    void everyControlIsWhereAndWhatItWasDesignedToBe() {
        QFETCH(QString, name);
        const Design& d = designOf(name);
        // Searches all descendants and demands exactly one, because findChild would quietly take
        // the first of two controls sharing a name.
        const QList<QWidget*> found = window->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget* widget = found.first();

        QVERIFY(isOfType(widget, d.type));
        const QString container =
            d.container ? QString::fromUtf8(d.container) : QStringLiteral("frmLumiweave");
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(textOf(widget), QString::fromUtf8(d.text));
        QCOMPARE(widget->geometry(), d.rect);
        // isHidden rather than isVisible: a control inside a hidden frame is not visible, yet its
        // own flag still says shown.
        QCOMPARE(!widget->isHidden(), d.visible);

        if (d.type != Type::ScrollBar && d.type != Type::Picture) {
            const QFont font = widget->font();
            // The family is checked as resolved and may be a substitute, whereas size and weight
            // below are checked as requested.
            QVERIFY2(acceptedFamilies(d.font.face).contains(QFontInfo(font).family()),
                     qPrintable(QFontInfo(font).family()));
            QCOMPARE(font.pointSizeF(), d.font.points);
            QCOMPARE(font.bold(), d.font.bold);
        }
        if (const auto* box = qobject_cast<QLineEdit*>(widget)) {
            // The mask drops the vertical flags, which the table doesn't record.
            QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), d.alignment);
            QCOMPARE(box->hasFrame(), d.border);
        }
        // Pictures are QLabels too, so the type test keeps them out of the caption checks.
        if (const auto* label = qobject_cast<QLabel*>(widget); label && d.type == Type::Label) {
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), d.alignment);
            QVERIFY(label->wordWrap());
        }

        // The background as painted, at a corner no caption or text reaches.
        if (d.type == Type::Button) {
            // A button's colour is taken from its palette instead of a painted pixel, since its
            // corner is covered by the bevel the style draws.
            QCOMPARE(widget->palette().color(QPalette::Button), d.background);
        } else if (d.background.isValid()) {
            const QImage image = widget->grab().toImage();
            // Counted from the bottom right corner: 1 is the last pixel, 3 steps inside a border.
            // For frmPocet, 161 by 49, the sample is at (158, 46).
            const int inset = (d.type == Type::Frame || d.border) ? 3 : 1;
            QCOMPARE(image.pixelColor(image.width() - inset, image.height() - inset), d.background);
        }
    }

    // Compares in both directions: a control missing from the window and a named one missing from
    // the table both fail. The lists keep duplicates, so a doubled name fails as well.
    void theWindowHasExactlyTheDesignedControls() {
        QStringList names;
        // The drawing's menu (and the dialogs it opens) are windows of their own, not controls
        // on the window.
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
                !widget->isWindow())
                names << widget->objectName();
        // Both lists are sorted because the order of creation is of no concern here.
        names.sort();
        QStringList expected;
        for (const Design& d : design)
            expected << QString::fromUtf8(d.name);
        expected.sort();
        QCOMPARE(names, expected);
    }

    void theWindowIsTitledGreyAndOfTheDesignedSize() {
        QCOMPARE(window->objectName(), QStringLiteral("frmLumiweave"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Lumiweave  - ") + webAddress);
        QVERIFY(webAddress.startsWith(QStringLiteral("https://")));
        QCOMPARE(window->size(), QSize(782, 541));
        // No control in the table covers (700, 400), so this pixel shows the window's own
        // background.
        QCOMPARE(window->grab().toImage().pixelColor(700, 400), grey);
    }

    void startKeepsTheFocusWhenTheWindowOpens() {
        // QApplication::focusWidget is null while no window of the program is active, so the test
        // must wait for activation before asking.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QCOMPARE(QApplication::focusWidget(), control("cmdStart"));
        // The scroll bar, like every other control that takes the focus, is reached by Tab.
        QVERIFY(control("HScroll1")->focusPolicy() & Qt::TabFocus);
    }

    // A layout or an anchored control would move with one of these sizes. The starting geometry is
    // taken from the window itself; its agreement with the table is tested elsewhere.
    void controlsStayWhereTheyAreWhenTheWindowIsResized() {
        QHash<QString, QRect> before;
        for (const Design& d : design)
            before[d.name] = control(d.name)->geometry();
        for (const QSize size : {QSize(1280, 800), QSize(300, 200), QSize(782, 541)}) {
            window->resize(size);
            // Lets pending resize and layout events take effect before the geometry is read.
            QApplication::processEvents();
            for (const Design& d : design)
                QCOMPARE(control(d.name)->geometry(), before[d.name]);
        }
    }

    // Tests each control's text with its own font, so a letter that Qt would have to borrow from
    // another font is caught.
    void captionsUseFontsThatCarryTheirCzechLetters() {
        for (const Design& d : design) {
            const QWidget* widget = control(d.name);
            const QString text = textOf(widget);
            const QFontMetrics metrics(widget->font());
            for (const QChar c : text)
                QVERIFY2(metrics.inFont(c), qPrintable(QString("%1 in %2").arg(c).arg(d.name)));
        }
    }

    void captionsWrapAtWordsWithinTheirLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        // The row's title marks where the lines break; the number is the count of ink bands
        // expected.
        QTest::newRow("Průměrná / délka / trasy") << "labDelkaTrasy" << 3;
        QTest::newRow("Zdroj") << "labZdroj" << 1;
        QTest::newRow("Detektor") << "labDetektor" << 1;
        QTest::newRow("Počet zlomů trasy") << "labPocetZlomu" << 1;
        QTest::newRow("Radiusvektory") << "labRadiusvektorTrasy" << 1;
        QTest::newRow("prompt") << "labKlepnete" << 1;
    }
    void captionsWrapAtWordsWithinTheirLabels() {
        QFETCH(QString, name);
        QFETCH(int, lines);
        auto* label = window->findChild<QLabel*>(name);
        const QFontMetrics metrics(label->font());
        // No word is wider than its label, so wrapping never cuts one.
        for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(word));
        label->show();
        // Lines are counted in the painted image, so the result shows the wrapping as drawn, not
        // as computed from metrics.
        QCOMPARE(inkBands(label->grab().toImage()), lines);
    }

    void frameCaptionsSitInTheTopBorderAndFit() {
        for (const char* name : {"frmPocet", "frnPocetZlomu", "frmKmitočet", "frmAnimace"}) {
            auto* frame = control<QGroupBox>(name);
            frame->show();
            const QImage image = frame->grab().toImage();
            const int captionHeight = QFontMetrics(frame->font()).height();
            // The etched border runs through the caption's height, not below it.
            int borderRow = -1;
            // Goes down the third column from the right, clear of the caption, and stops at the
            // first pixel that isn't background. Without a border the row stays -1 and fails the
            // next check.
            for (int y = 0; y < image.height() && borderRow < 0; ++y)
                if (image.pixelColor(image.width() - 3, y) != grey)
                    borderRow = y;
            // With a caption 18 pixels high, rows 3 to 15 are accepted, so the line meets the
            // caption's side and not its top or foot.
            QVERIFY2(borderRow > 2 && borderRow < captionHeight - 2, name);
            // The caption lies whole inside the frame, clear of its left and right borders.
            int firstInk = image.width(), lastInk = -1;
            for (int y = 0; y < captionHeight; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (isInk(image.pixelColor(x, y))) {
                        firstInk = std::min(firstInk, x);
                        lastInk = std::max(lastInk, x);
                    }
            QVERIFY2(firstInk > 3 && lastInk < image.width() - 3, name);
        }
    }

    // A line edit scrolls to keep its cursor in view, so a text too long for its box can show its
    // end and lose its first letters.
    void textBoxesShowTheirTextsFromTheFirstLetter() {
        // What a box shows must be what it shows when scrolled back to its first letter.
        const auto showsItsStart = [](QLineEdit* box) {
            const QImage shown = box->grab().toImage();
            const int cursor = box->cursorPosition();
            box->setCursorPosition(0);
            const QImage fromStart = box->grab().toImage();
            // Puts the cursor back, so that the check leaves the box as it found it.
            box->setCursorPosition(cursor);
            return shown == fromStart;
        };
        for (const Design& d : design) {
            if (d.type != Type::TextBox)
                continue;
            auto* box = control<QLineEdit>(d.name);
            box->show();
            QVERIFY2(showsItsStart(box), d.name);
        }
        // "Cornuova spirála" shows whole: its box is wide enough for the caption's font.
        auto* cornu = control<QLineEdit>("nCornu");
        const int first = firstInkColumn(cornu->grab().toImage());
        // The first letter must begin in columns 0 to 4; -1 would mean that nothing was drawn.
        QVERIFY(first >= 0 && first <= 4);
        // The width from the first ink must end before the right edge: in the box of 129 pixels,
        // text starting at column 2 may be at most 126 wide.
        QVERIFY(first + QFontMetrics(cornu->font()).horizontalAdvance(cornu->text()) <
                cornu->width());
        // A text written later is shown from its start as well.
        window->controls().setText(ctl::nCornu, QStringLiteral("Cornuova spirála a dost"));
        QVERIFY(showsItsStart(cornu));
    }

    // The display is lower than its font's line. Under a Czech locale "Red" writes "0,5": the
    // comma's tail must show below the digits, and the digits stay whole.
    void theFrequencyDisplayShowsADecimalCommaWhole() {
        // The default locale is set before the option is selected, because selecting is what
        // writes the number. The image is taken at once, before the next call rewrites the text.
        const auto displayed = [&](const QLocale& locale) {
            QLocale::setDefault(locale);
            window->controls().select(ctl::opCerveny);
            return control("nKmitočet")->grab().toImage();
        };
        const QImage comma = displayed(QLocale(QLocale::Czech, QLocale::Czechia));
        const QImage point = displayed(QLocale(QLocale::English, QLocale::UnitedStates));
        // The default locale belongs to the whole process. It is reset ahead of the checks, since
        // a failing QVERIFY returns at once and would leave it changed for later tests.
        QLocale::setDefault(QLocale::c());
        // Equal images would mean the locale never reached the display, and the comparisons below
        // would prove nothing.
        QVERIFY(comma != point);
        // Returns the top and bottom rows holding ink, or -1 for both when there is none. The top
        // is kept from the first hit, while the bottom is overwritten by each later one.
        const auto inkRows = [](const QImage& image) {
            int first = -1, last = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (isInk(image.pixelColor(x, y))) {
                        first = first < 0 ? y : first;
                        last = y;
                    }
            return std::pair{first, last};
        };
        const auto [commaTop, commaFoot] = inkRows(comma);
        const auto [pointTop, pointFoot] = inkRows(point);
        // The digits start on the same row in both images, so room for the comma isn't gained by
        // shifting the text.
        QCOMPARE(commaTop, pointTop);
        // At least one row above the digits is free of ink, which shows that their tops aren't
        // cut.
        QVERIFY(commaTop > 0);
        QVERIFY2(commaFoot > pointFoot, "the comma's tail is cut off");
    }

    void thePictureShowsItsCaptionOnTheDitheredGrey() {
        auto* picture = control<QLabel>("Picture3");
        picture->show();
        const QImage image = picture->grab().toImage();
        // The picture may hold these three colours and no others, so even one smoothed or rescaled
        // pixel fails.
        const QColor ink(26, 26, 26), light(201, 201, 201), dark(187, 187, 187);
        int inkPixels = 0, lastMainRow = -1, lastRow = -1, firstInkX = -1, lastInkX = -1;
        for (int y = 0; y < 17; ++y) {
            for (int x = 0; x < 41; ++x) {
                const QColor c = image.pixelColor(x, y);
                // The label is 41 by 17 and the picture 39 by 14, which leaves 2 columns on the
                // right and 3 rows below in plain grey.
                if (x >= 39 || y >= 14) {
                    QCOMPARE(c, grey); // the strip beside and below the picture
                    continue;
                }
                QVERIFY(c == ink || c == light || c == dark);
                if (c != ink)
                    continue;
                ++inkPixels;
                lastRow = std::max(lastRow, y);
                firstInkX = firstInkX < 0 ? x : std::min(firstInkX, x);
                lastInkX = std::max(lastInkX, x);
            }
        }
        // Guards against a picture with background alone, for which the row comparison below would
        // have no meaning.
        QVERIFY(inkPixels > 40);
        // The subscript, the rightmost glyph, reaches two rows lower than the rest.
        for (int y = 0; y < 14; ++y)
            for (int x = firstInkX; x < lastInkX - 8; ++x)
                if (image.pixelColor(x, y) == ink)
                    lastMainRow = std::max(lastMainRow, y);
        QCOMPARE(lastRow, lastMainRow + 2);
        // The background dither alternates pixel by pixel.
        int alternations = 0, pairs = 0;
        // Compares each pixel with its right neighbour and skips pairs touched by ink. Without ink
        // there would be 14 rows of 38 pairs, 532 in all.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x + 1 < 39; ++x) {
                const QColor a = image.pixelColor(x, y), b = image.pixelColor(x + 1, y);
                if (a == ink || b == ink)
                    continue;
                ++pairs;
                // The comparison is made before the addition, so each differing pair adds 1.
                alternations += a != b;
            }
        // More than nine tenths must differ, in integer arithmetic: of 500 pairs, at least 451. A
        // flat grey would give 0.
        QVERIFY(alternations > pairs * 9 / 10);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included after it because
// a Q_OBJECT class defined in a source file needs its generated code in the same unit.
QTEST_MAIN(ControlDesignsTest)
#include "test_controlDesigns.moc"
