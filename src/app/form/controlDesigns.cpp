// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlDesigns.h"

#include "form/scrollBarKeys.h"

#include "Canvas.h"
#include "colours.h"
#include "controlNames.h"
#include "form/axisCaption.h"
#include "startup/classicLook.h"
#include "systemColours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QWidget>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// A caption is a text box that shows its text and nothing more: no focus, no typing, no paste,
// and the mouse passes through it to the drawing (whose right button opens the lesson menu).
enum class Kind { Frame, Option, TextBox, Caption, Label, Button, ScrollBar, Picture };

struct FontChoice {
    const char* family;
    double points;
    bool bold;
};

// The window's default user-interface font: 8-point sans serif.
constexpr FontChoice uiFont{"MS Sans Serif", 8, false};
constexpr FontChoice tnr12b{"Times New Roman", 12, true};
constexpr FontChoice tnr975{"Times New Roman", 9.75, false};

constexpr Colour grey = backgroundGrey;

// How a control looks: its font, its background (none: the toolkit's), the alignment of its
// text, its border (text boxes) and whether it shows at start-up.
struct Look {
    FontChoice font = uiFont;
    std::optional<Colour> background = grey;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool border = true;
    bool visible = true;
};

constexpr Look frame{tnr12b};
constexpr Look hiddenFrame{tnr12b, grey, Qt::AlignLeft, true, false};
constexpr Look storageBox{uiFont, grey, Qt::AlignLeft, true, false};
// Captions of the diagrams: hidden until the first run.
constexpr Look captionBox{tnr12b, grey, Qt::AlignLeft, false, false};
constexpr Look leftCaption{tnr12b, grey, Qt::AlignLeft, true, false};
constexpr Look centredCaption{tnr12b, grey, Qt::AlignHCenter, true, false};
constexpr Look xTick{tnr975, grey, Qt::AlignLeft, true, false};
constexpr Look yTick{tnr975, grey, Qt::AlignRight, true, false};

struct ControlDesign {
    Kind kind;
    const char* name;
    const char* parent; // nullptr: the window itself
    const char* text;
    int left, top, width, height; // twips
    Look look = {};
};

constexpr int twipsPerPixel = 15;

// clang-format off
// In stacking order: later controls lie over earlier ones. A frame's option buttons are in
// optionDesigns.
const ControlDesign controlDesigns[] = {
    // The settings panel.
    {Kind::Frame, ctl::frmPocet, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Počet tras v koridoru"), 240, 240, 2415, 735, frame},
    {Kind::Frame, ctl::frnPocetZlomu, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Počet zlomů trasy"), 2760, 240, 2055, 1095, frame},
    {Kind::Frame, ctl::frmKmitocet, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Kmitočet"), 4920, 240, 1575, 1095, frame},
    {Kind::TextBox, ctl::nKmitocet, nullptr, "Text1", 6000, 840, 375, 165,
     {{"MS Sans Serif", 8.25, true}, grey, Qt::AlignHCenter, false}},
    {Kind::Caption, ctl::nPaprskovna, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Paprskovna"), 6480, 0, 2415, 375,
     {{"Times New Roman", 15.75, true}, grey, Qt::AlignLeft, false}},
    {Kind::ScrollBar, ctl::HScroll1, nullptr, "", 6720, 360, 1815, 255, {uiFont, std::nullopt}},
    {Kind::Button, ctl::cmdStart, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Start"), 9600, 120, 975, 480,
     {{"Times New Roman", 18, true}, std::nullopt}},
    {Kind::Button, ctl::cmdKonec, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Konec"), 10680, 120, 975, 495,
     {{"Times New Roman", 14.25, true}, std::nullopt}},
    {Kind::Label, ctl::labKlepnete, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Klepněte na tlačítko Start"), 1680, 3240, 5535, 615,
     {{"Times New Roman", 24, true}, grey, Qt::AlignHCenter}},

    // Hidden text boxes that hold the settings and a run's intermediate results.
    {Kind::TextBox, ctl::nPocet, nullptr, "nPocet", 3000, 0, 855, 285,
     {uiFont, buttonFace, Qt::AlignLeft, true, false}},
    {Kind::TextBox, ctl::nTrajektorie, nullptr, "nTrajektorie", 120, 0, 975, 285, storageBox},
    {Kind::TextBox, ctl::nSpomaleni, nullptr, "Spomaleni", 4320, 1560, 855, 285,
     {uiFont, std::nullopt, Qt::AlignLeft, true, false}},
    {Kind::TextBox, ctl::nPomer, nullptr, "nPomer", 3960, 0, 735, 285,
     {uiFont, grey, Qt::AlignHCenter, true, false}},
    {Kind::TextBox, ctl::nHorizDelka, nullptr, "nHorizDelka", 120, 3000, 975, 285, storageBox},

    // The speed frame, which only the loading uses.
    {Kind::Frame, ctl::frmAnimace, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Animace"), 1920, 2160, 1215, 1095, hiddenFrame},

    // Captions of the diagrams, shown by the first run.
    // The chart's title and axis caption sit above its top line, the ratio 3 at y 70: the title
    // box ends at the foot of its letters a pixel above the line, which a zoomed window draws
    // from half a pixel above its row; the axis caption above the label "3".
    {Kind::Caption, ctl::nDispersion, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Disperze"), 8880, 705, 1215, 330, captionBox},
    {Kind::Picture, ctl::Picture3, nullptr, "", 7560, 675, 615, 255,
     {uiFont, grey, Qt::AlignLeft, false, false}},
    {Kind::Caption, ctl::nGlobalSumVector, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Globální vektor"), 5520, 5880, 1935, 375,
     captionBox},
    {Kind::Caption, ctl::nCornu, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Cornuova spirála"), 5880, 4560, 1935, 285, captionBox},
    {Kind::Label, ctl::labZdroj, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Zdroj"), 240, 3360, 855, 735, centredCaption},
    {Kind::Label, ctl::labDetektor, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Detektor "), 2040, 1440, 975, 615, centredCaption},
    {Kind::Label, ctl::labDelkaTrasy, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Průměrná délka trasy"), 120, 3840, 1095, 855,
     centredCaption},
    {Kind::Label, ctl::labPocetZlomu, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Počet zlomů trasy"), 8040, 360, 1935, 255,
     leftCaption},
    {Kind::Label, ctl::labRadiusvektorTrasy, nullptr, QT_TRANSLATE_NOOP("controlDesigns", "Radiusvektory fotonu v koridorech"), 2520,
     7680, 3855, 375, centredCaption},
    {Kind::Label, ctl::lab0X, nullptr, "0", 1680, 4920, 255, 255, xTick},
    {Kind::Label, ctl::lab4X, nullptr, "4", 2280, 4920, 375, 255, xTick},
    {Kind::Label, ctl::lab8X, nullptr, "8", 3360, 4920, 255, 255, xTick},
    {Kind::Label, ctl::lab1Y, nullptr, "1", 2520, 0, 135, 255, yTick},
    {Kind::Label, ctl::lab3Y, nullptr, "2", 2040, 0, 135, 255, yTick},
    {Kind::Label, ctl::lab5Y, nullptr, "3", 1680, 0, 135, 255, yTick},
};

// The option buttons of the frames, frame by frame; each frame's come right after it.
const ControlDesign optionDesigns[] = {
    {Kind::Option, ctl::op1, ctl::frmPocet, "1", 120, 240, 495, 195},
    {Kind::Option, ctl::op5, ctl::frmPocet, "5", 720, 240, 375, 255},
    {Kind::Option, ctl::op10, ctl::frmPocet, "10", 1320, 240, 495, 195},
    {Kind::Option, ctl::op20, ctl::frmPocet, "20", 120, 480, 495, 195},
    {Kind::Option, ctl::op50, ctl::frmPocet, "50", 720, 480, 495, 195},
    {Kind::Option, ctl::op100, ctl::frmPocet, "100", 1320, 480, 615, 195},
    {Kind::Option, ctl::op0z, ctl::frnPocetZlomu, "0", 120, 240, 495, 255},
    {Kind::Option, ctl::op1z, ctl::frnPocetZlomu, "1", 840, 240, 495, 195},
    {Kind::Option, ctl::op2z, ctl::frnPocetZlomu, "2", 1440, 240, 495, 255},
    {Kind::Option, ctl::op3z, ctl::frnPocetZlomu, "3", 120, 480, 495, 195},
    {Kind::Option, ctl::op4z, ctl::frnPocetZlomu, "4", 840, 480, 375, 195},
    {Kind::Option, ctl::op5z, ctl::frnPocetZlomu, "5", 1440, 480, 495, 195},
    {Kind::Option, ctl::op6z, ctl::frnPocetZlomu, "6", 120, 720, 375, 195},
    {Kind::Option, ctl::op7z, ctl::frnPocetZlomu, "7", 840, 720, 495, 255},
    {Kind::Option, ctl::op8z, ctl::frnPocetZlomu, "8", 1440, 720, 375, 255},
    {Kind::Option, ctl::opCerveny, ctl::frmKmitocet, QT_TRANSLATE_NOOP("controlDesigns", "Red"), 120, 360, 855, 195,
     {uiFont, red}},
    {Kind::Option, ctl::opModry, ctl::frmKmitocet, QT_TRANSLATE_NOOP("controlDesigns", "Blue"), 120, 720, 855, 195,
     {uiFont, Canvas::rgb(192, 192, 255)}},
    {Kind::Option, ctl::opRychla, ctl::frmAnimace, QT_TRANSLATE_NOOP("controlDesigns", "Rychlá"), 120, 240, 975, 255},
    {Kind::Option, ctl::opPomalejsi, ctl::frmAnimace, QT_TRANSLATE_NOOP("controlDesigns", "Pomalejší"), 120, 480, 975, 255},
    {Kind::Option, ctl::opPomala, ctl::frmAnimace, QT_TRANSLATE_NOOP("controlDesigns", "Pomalá"), 120, 720, 975, 255},
};
// clang-format on

QFont fontOf(const FontChoice& design) {
    QFont font(classicFamily(QString::fromUtf8(design.family)));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

// The picture box of the dispersion chart's axis caption. The caption is drawn when the box is
// first painted, at the device pixels of its screen: the box is hidden at start-up, and drawing
// its glyphs then would only delay the window (by about 6 ms).
class AxisCaptionBox final : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (pixmap().isNull())
            setPixmap(QPixmap::fromImage(dispersionAxisCaption(devicePixelRatioF())));
        QLabel::paintEvent(event);
    }
};

// Qt clips a frame's caption to a label as high as its font's line, and from zoom 2 on the tail
// of the "y" of "Počet zlomů trasy" reaches a pixel below that line. The label is given two
// pixels more below; the text and the frame stay where they were.
class FrameCaptionRoom final : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel)
            return rect.adjusted(0, 0, 0, 2);
        return rect;
    }
};

QWidget* createWidget(const ControlDesign& design, QWidget* parent) {
    // The texts of the table are in Czech; the catalogue of the language installed turns them.
    const QString text = QCoreApplication::translate("controlDesigns", design.text);
    switch (design.kind) {
    case Kind::Frame: {
        auto* frame = new QGroupBox(text, parent);
        // One style for the window's frames, owned by the window.
        auto* style = parent->findChild<FrameCaptionRoom*>(QString(), Qt::FindDirectChildrenOnly);
        if (!style) {
            // A copy of the application's style (the classic look's); without one the proxy
            // would take the desktop's default.
            style = new FrameCaptionRoom(QStyleFactory::create(QApplication::style()->name()));
            style->setParent(parent);
        }
        frame->setStyle(style);
        return frame;
    }
    case Kind::Option:
        return new QRadioButton(text, parent);
    case Kind::TextBox:
    case Kind::Caption: {
        auto* box = new QLineEdit(text, parent);
        box->setFrame(design.look.border);
        box->setAlignment(design.look.alignment | Qt::AlignTop);
        // Shown from its first letter, as every text written later is (see WindowControls).
        box->setCursorPosition(0);
        if (design.kind == Kind::Caption) {
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
            box->setAcceptDrops(false);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        return box;
    }
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(design.look.alignment | Qt::AlignTop);
        return label;
    }
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::ScrollBar: {
        auto* bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(1, 4000);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setValue(1);
        // Change comes when a drag of the thumb ends, not while it moves.
        bar->setTracking(false);
        // Reached by Tab like any other control, so its arrow keys move it.
        bar->setFocusPolicy(Qt::StrongFocus);
        useClassicScrollKeys(*bar);
        // Its arrows, groove and thumb cover every pixel: nothing beneath needs painting.
        bar->setAttribute(Qt::WA_OpaquePaintEvent);
        return bar;
    }
    case Kind::Picture: {
        auto* picture = new AxisCaptionBox(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return nullptr;
}

// A box lower than its font's line shows its text raised by the difference, so that the line's
// foot, where a decimal comma has its tail, stays inside: the frequency display is 11 px for a
// 13 px line and shows "0,5". Qt keeps one pixel above a line edit's text.
void fitTextIntoBox(QLineEdit& box) {
    const QFontMetrics metrics(box.font());
    const int overflow = 1 + metrics.ascent() + metrics.descent() - box.height();
    if (!box.hasFrame() && overflow > 0)
        box.setTextMargins(0, -overflow, 0, 0);
}

void applyBackground(QWidget& widget, const ControlDesign& design) {
    if (!design.look.background)
        return;
    QPalette palette = widget.palette();
    // A text box's background lies behind its text. Buttons fill with their button colour, but
    // an option button's circle keeps the white of the text boxes.
    const QColor colour = resolveColour(*design.look.background);
    if (design.kind == Kind::TextBox || design.kind == Kind::Caption) {
        palette.setColor(QPalette::Base, colour);
    } else {
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
    }
    widget.setPalette(palette);
    // An option on its frame's own grey paints no background: its rectangle reaches up into the
    // frame's caption, and filled it cut the tail of the "y" of "Počet zlomů trasy" over "2".
    const bool onFramesGrey = design.kind == Kind::Option && *design.look.background == grey;
    widget.setAutoFillBackground(!onFramesGrey);
}

// Every control in the order it is made and reached by Tab: each frame followed by its options.
std::vector<const ControlDesign*> designsInOrder() {
    std::vector<const ControlDesign*> designs;
    for (const ControlDesign& design : controlDesigns) {
        designs.push_back(&design);
        for (const ControlDesign& option : optionDesigns)
            if (std::strcmp(option.parent, design.name) == 0)
                designs.push_back(&option);
    }
    return designs;
}

} // namespace

void buildControls(QWidget& window) {
    for (const ControlDesign* design : designsInOrder()) {
        QWidget* parent = design->parent
                              ? window.findChild<QWidget*>(QString::fromUtf8(design->parent))
                              : &window;
        QWidget* widget = createWidget(*design, parent);
        widget->setObjectName(QString::fromUtf8(design->name));
        widget->setFont(fontOf(design->look.font));
        applyBackground(*widget, *design);
        widget->setGeometry(design->left / twipsPerPixel, design->top / twipsPerPixel,
                            design->width / twipsPerPixel, design->height / twipsPerPixel);
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            fitTextIntoBox(*box);
        widget->setVisible(design->look.visible);
    }
    // The tab order starts at QT_TRANSLATE_NOOP("controlDesigns", "Start"), which has the focus
    // when the window opens.
    QWidget* previous = window.findChild<QWidget*>(QString::fromUtf8(ctl::cmdStart));
    for (const ControlDesign* design : designsInOrder()) {
        QWidget* widget = window.findChild<QWidget*>(QString::fromUtf8(design->name));
        if (widget == previous || widget->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

#include "controlDesigns.moc"
