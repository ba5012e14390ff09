// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlTooltips.h"

#include "controlNames.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

// Gives the window's controls their tooltips from one fixed table. Each row pairs a control's
// object name with a Czech text, and setControlTooltips walks the rows, finds the widget of that
// name and sets the text in the installed language. The controls must already exist under these
// names when it is called.
struct Tip {
    const char* control;
    const char* text;
};

// The texts are only marked for translation here; the lookup happens in setControlTooltips. Both
// must name the context "controlTooltips", or the catalogue finds no entry and the Czech text
// shows.
const Tip tips[] = {
    {ctl::frmPocet,
     QT_TRANSLATE_NOOP("controlTooltips",
                       "Kolik tras se nakreslí v každém z 80 koridorů. Víc tras dá hladší řetězce "
                       "šipek, běh ale trvá déle.")},
    {ctl::frnPocetZlomu,
     QT_TRANSLATE_NOOP(
         "controlTooltips",
         "Kolikrát se každá trasa cestou od zdroje k detektoru zlomí. Bez zlomů jsou všechny trasy "
         "stejně dlouhé a jejich šipky se sčítají; čím víc zlomů, tím víc se šipky ruší.")},
    {ctl::frmKmitocet,
     QT_TRANSLATE_NOOP("controlTooltips",
                       "Barva světla. Červené světlo má dvakrát delší vlnu než modré; volba "
                       "nakreslí náhled vlny nad zdrojem.")},
    {ctl::opCerveny,
     QT_TRANSLATE_NOOP("controlTooltips", "Červené světlo: kmitočet 0,5, vlnová délka 200 bodů.")},
    {ctl::opModry,
     QT_TRANSLATE_NOOP("controlTooltips", "Modré světlo: kmitočet 1, vlnová délka 100 bodů.")},
    {ctl::nKmitocet,
     QT_TRANSLATE_NOOP(
         "controlTooltips",
         "Kmitočet světla: 1 je modré, 0,5 červené. Napsané jiné číslo změní šipky v koridorech; "
         "globální řetězec se pak nekreslí, ten je jen pro červené a modré světlo.")},
    {ctl::HScroll1,
     QT_TRANSLATE_NOOP(
         "controlTooltips",
         "Zpomalení: pauza po každém koridoru, od 0,1 ms (vlevo) do 0,5 s (vpravo). Šipka posune "
         "o 1 ze 4000 kroků; dál táhněte jezdcem, nebo stiskněte Home (nejrychleji) či End "
         "(nejpomaleji).")},
    {ctl::cmdStart,
     QT_TRANSLATE_NOOP(
         "controlTooltips",
         "Spustí jeden běh (také klávesa Page Down nebo F5, z kteréhokoli okna programu; "
         "Shift+F5 běh po krocích). Během běhu ho Esc zastaví a P (také B, tečka nebo "
         "Page Down) pozastaví; další P (nebo Page Up) v něm pokračuje.")},
    {ctl::cmdKonec, QT_TRANSLATE_NOOP("controlTooltips", "Ukončí program. Nic se neukládá.")},
};

} // namespace

void setControlTooltips(QWidget& window) {
    for (const Tip& tip : tips) {
        // The search goes down through all levels, so an option button inside a frame is found
        // like a direct child of the window.
        auto* control = window.findChild<QWidget*>(QString::fromUtf8(tip.control));
        // The names come from the program itself: a miss is a programming error.
        if (!control)
            qFatal("the window has no control named %s", tip.control);
        // As rich text, a tip wraps into a few lines instead of one long one.
        control->setToolTip(QStringLiteral("<p>%1</p>")
                                .arg(QCoreApplication::translate("controlTooltips", tip.text)));
    }
}
