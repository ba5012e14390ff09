// SPDX-License-Identifier: GPL-3.0-or-later

#include "helpText.h"

#include <QCoreApplication>

// Builds the whole help as one HTML text by translating a fixed list of Czech sections and joining
// them in list order. Each section is marked for the translation tools where it stands and looked
// up only when the function runs, so the catalogue must be installed before the call. The Czech
// text is itself the lookup key: changing a letter, a tag or even a line break inside a section
// detaches its existing translation until the catalogue is updated. The context "helpText" has to
// be the same in the marking and in the lookup. Nothing is cached, so each call builds the text
// anew.
QString helpHtml() {
    // One piece to a section, each translated whole, so a translator sees a section at a time.
    const char* const sections[] = {
        QT_TRANSLATE_NOOP("helpText", R"(<h1>Lumiweave</h1>
<p>Program ukazuje Feynmanův obraz světla. Foton jde od zdroje k detektoru po všech možných
trasách a každá trasa přispívá stejně dlouhou šipkou, jejíž směr se otáčí s délkou trasy: jedna
otočka na vlnovou délku. Šipky se skládají jedna za druhou. Pravděpodobnost, že foton do
detektoru dorazí, neudává délka výsledné šipky, ale její druhá mocnina (čtverec): poloviční
šipka znamená čtvrtinovou pravděpodobnost.</p>
<p>Program mluví česky a anglicky: anglicky, je-li jazykem počítače angličtina, jinak česky.
Příkaz <b>lumiweave --lang en</b> (nebo <b>--lang cs</b>) zvolí jazyk bez ohledu na nastavení
počítače; čísla se píší podle nastavení počítače v obou jazycích.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Co ukazují obrázky</h2>
<ul>
<li><b>Koridory</b> mezi zdrojem („Zdroj“) a detektorem („Detektor“). Každý běh nakreslí
80 koridorů náhodných lomených tras. V prvních koridorech se trasy vzdalují od přímky až asi
o 50 bodů, k 70. koridoru se zúží na samotnou přímku a pak se zase trochu rozevřou.</li>
<li><b>Vlna nad zdrojem</b> ukazuje vlnovou délku světla v jeho barvě: modré 100 bodů,
červené 200 bodů.</li>
<li><b>Radiusvektory fotonu v koridorech</b> (dole). Šipky tras jednoho koridoru složené za
sebou. Blízko přímky jsou trasy skoro stejně dlouhé, šipky míří stejným směrem a řetězec je
rovný: sčítají se. V širokých koridorech se délky liší o mnoho vlnových délek, šipky míří všemi
směry a řetězec se stočí: ruší se.</li>
<li><b>Globální vektor.</b> Všechny šipky běhu v jednom řetězci; zelená úsečka od jeho začátku
ke konci je výsledná šipka.</li>
<li><b>Cornuova spirála.</b> S 8 zlomy v modrém světle se globální řetězec stočí do spirály.
Vzdálené trasy se navzájem vyruší a výslednou šipku tvoří trasy blízko přímky. Proto se světlo
šíří přímočaře. Obě ramena spirály, dvě smyčky stočené na jejích koncích, se ukážou jen při
mnoha trasách a zlomech (100 tras, 8 zlomů); s málo trasami nebo zlomy je řetězec jen
zahnutý.</li>
<li><b>Průměrná délka trasy.</b> Jeden sloupec za každý koridor, vysoký jako průměrná délka
jeho tras. Vodorovná čára je délka přímé trasy; každá lomená trasa je delší.</li>
<li><b>Disperze.</b> Slovo znáte z hranolu: světlo různých barev se v něm láme různě, protože
se chová podle své vlnové délky. Tady „disperze“ znamená, jak moc se šipky tras rozptýlí do
různých směrů a navzájem vyruší. I to záleží na barvě: modré světlo s kratší vlnou se při
stejném počtu zlomů ruší víc než červené. Za každý běh přibude jedna značka, ve sloupci podle
počtu zlomů (0, 4, 8 pod osou). Svislá osa s popiskem „vL/L0“ nese poměr dvou délek:
L0 je vodorovná délka přímé trasy od zdroje k detektoru a L délka výsledné (zelené) šipky
globálního vektoru. Značka stojí ve výšce L0/L, nejméně 1: když všechny šipky míří stejně,
je L stejně dlouhá jako L0 a značka leží na 1; čím víc se šipky ruší, tím je L kratší a značka
výš (2 znamená poloviční výslednou šipku). Vodorovné čáry grafu leží na hodnotách 1; 1,5; 2;
2,5 a 3, popsané jsou čáry 1, 2 a 3. Značky dřívějších běhů zůstávají, takže lze porovnávat.
Když na značku najedete myší, ukáže se číslo běhu, jeho nastavení, poměr a relativní
pravděpodobnost 1/poměr² (druhá mocnina výsledné šipky, přímá trasa má 1). Čísla dostávají jen
dokončené běhy; běh zastavený klávesou Esc se nepočítá.</li>
</ul>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Ovládání</h2>
<ul>
<li><b>Počet tras v koridoru</b>: 1 až 100 tras v každém koridoru. Víc tras dá hladší
řetězce, běh ale trvá déle.</li>
<li><b>Počet zlomů trasy</b>: 0 až 8 zlomů každé trasy.</li>
<li><b>Kmitočet</b>: „Red“ (červené) nebo „Blue“ (modré) světlo; volba nakreslí náhled
vlny. Do políčka s číslem lze napsat jiný kmitočet: změní šipky v koridorech, globální řetězec
se pak nekreslí. Text, který není číslo, políčko ukáže červeně a jeho bublina řekne, co s ním běh
udělá (počítá s nulou, nenakreslí vlnu ani značku). Po běhu spuštěném z políčka přejde fokus
na Start, takže pozdě stisknuté P se do políčka nenapíše.</li>
<li><b>Posuvník</b>: zpomalení, pauza po každém koridoru od 0,1 ms (vlevo) do 0,5 s
(vpravo). Šipka ho posune o 1 ze 4000 kroků; dál ho posunete tažením jezdce nebo klávesami Home
a End, když má posuvník fokus.</li>
<li><b>Start</b> spustí jeden běh, <b>Konec</b> ukončí program, i během běhu.</li>
<li><b>Pravé tlačítko myši</b> na kresbě otevře nabídku: pozastavení, zastavení a krokování
běhu, běh po krocích, uložení a zkopírování obrázku, nová hodina, tabulka běhů, uložení
a otevření hodiny, tato nápověda a informace o programu.</li>
</ul>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Krok za krokem</h2>
<p>Pozastavený běh lze krokovat: <b>Page Down</b> (také tlačítko „dál“ prezentačního
ovladače), <b>šipka vpravo</b> nebo „Další trasa“ v nabídce nakreslí právě jednu další trasu se
vším, co k ní běh dělá (její úsečky, její šipku v řetězci koridoru i v globálním řetězci a po
poslední trase koridoru jeho sloupec), a běh se zase zastaví. Byl-li běh pozastaven uprostřed
trasy, první krok ji dokončí. Nakreslená trasa, její dvě šipky (na konci řetězce koridoru a na
konci globálního řetězce, zvětšené a v kroužku) a sloupec koridoru se zvýrazní fialově a vedle
se ukáže rámeček s čísly: koridor a trasa, délka trasy v bodech, fáze šipky ve vlnových délkách
a v otáčkách, směr šipky ve stupních, délka výslednice koridoru a globální výslednice zatím
a poměr, kdyby běh skončil teď. Fáze se počítá z délky trasy zvětšené o 10 bodů a každá vlnová
délka otočí šipku o jednu otáčku po směru hodinových ručiček, proto jsou otáčky záporné. Směr
šipky se měří jako školním úhloměrem, proti směru hodinových ručiček od přímého směru ze zdroje
do detektoru: je to počet otáček krát 360° bez celých otáček. Není-li kmitočet číslo, je-li 0
nebo tak velký, že fáze přeteče do nekonečna, rámeček řekne slovy, co běh udělal. Zvýraznění
ani rámeček nejsou součástí obrázku. „Běh po krocích“ v nabídce
(<b>Shift+Page Down</b>) spustí běh, který čeká před první trasou. <b>P</b> nechá běh pokračovat
bez zastavování, <b>Esc</b> ho zastaví. Krokovaný běh skončí se stejným obrázkem, značkou
a poměrem jako tentýž běh bez krokování.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Tabulka běhů</h2>
<p><b>Ctrl+T</b> nebo „Tabulka běhů“ v nabídce otevře okno se všemi dokončenými běhy hodiny:
číslo běhu, zlomy, trasy v koridoru, světlo, poměr (nebo „nedefinováno“), délka výsledné šipky
v bodech, relativní pravděpodobnost 1/poměr² (druhá mocnina výsledné šipky: 8 zlomů v modrém
světle s poměrem 2,93 dá 0,12) a doba kreslení bez pauz a čekání na kroky. Tabulka se doplňuje, jak běhy končí, a Nová hodina ji vyprázdní. Klepnutím
na záhlaví sloupce se podle něj seřadí. V tabulce <b>Ctrl+A</b> vybere všechny řádky,
<b>Ctrl+C</b> zkopíruje záhlaví a vybrané řádky (bez výběru všechny) jako text oddělený
tabulátory, který tabulkový procesor vloží do sloupců, a <b>Ctrl+S</b> nebo „Uložit jako CSV…“ v její nabídce
(pravé tlačítko) uloží soubor CSV: v češtině s desetinnou čárkou a středníky, v angličtině
s tečkou a čárkami.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Zvětšení a celá obrazovka</h2>
<p><b>Ctrl+Plus</b> (také <b>Ctrl+=</b> a plus na numerické klávesnici) zvětší okno, ovládání
i kresbu o 0,25, <b>Ctrl+Minus</b> je o 0,25 zmenší, <b>Ctrl+0</b> vrátí zvětšení 1
a „Přizpůsobit obrazovce“ v podnabídce „Zvětšení“ zvolí největší zvětšení, při kterém se celá
kresba na obrazovku vejde. Zvětšení je od 1 do 4; větší krok, než obrazovka unese, program
odmítne a řekne proč. Hodina se změnou zvětšení neztratí: obrázek se znovu nakreslí ostře, zůstanou
značky, tabulka běhů, nastavení i další běh, který bude stejný jako bez změny. Okno se na chvíli
vymění za nové se stejnou hodinou. Během běhu změna počká na jeho konec, v pozastaveném běhu ji
program odmítne. Zvolené zvětšení platí i při příštím spuštění, pokud jiné neurčí <b>--zoom</b>.
<b>F11</b> přepne okno na celou obrazovku bez záhlaví a zpět (i během běhu); mezi běhy ji opustí
i <b>Esc</b>, během běhu Esc jen zastaví běh.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Animace běhu</h2>
<p>„Uložit běh jako animaci…“ v nabídce uloží poslední dokončený běh jako animovaný obrázek GIF
(do prezentace nebo na web kurzu); v nabídce tabulky běhů (pravé tlačítko) totéž pro vybraný
běh. Zvolíte rychlost (0,25× až 4×; program ukáže délku animace a odhad velikosti souboru)
a název souboru. Animace začíná obrázkem před během, ukazuje kresbu, jak přibývala, a končí
obrázkem po běhu, který zůstane 3 s. Ovládací prvky a popisky v ní nejsou. Ukládání lze
tlačítkem Zrušit přerušit; pak žádný soubor nevznikne.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Uložená hodina</h2>
<p><b>Ctrl+Shift+S</b> nebo „Uložit hodinu…“ v nabídce uloží celou hodinu do souboru
(„Hodina Lumiweave“, přípona .lumiweave): všechny běhy a náhledy vlny v pořadí, jak proběhly,
a nastavení. <b>Ctrl+O</b> nebo „Otevřít hodinu…“ ji otevře místo současné hodiny: obrázek,
značky, tabulka běhů i nastavení budou přesně jako při uložení a další běh pokračuje, jako by
hodina nebyla přerušena. Pomalé běhy si tak lze připravit před hodinou. Po každém dokončeném
nebo zastaveném běhu a po každém náhledu vlny se hodina sama uloží do složky dat programu
(~/.local/share/lumiweave). Když program skončí jinak než tlačítkem Konec nebo zavřením okna
(pád, výpadek proudu), při dalším spuštění se zeptá, zda neuloženou hodinu obnovit.
„Otevřít poslední hodinu“ vrátí hodinu, kterou naposledy ukončila „Nová hodina“ nebo konec
programu.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Klávesy</h2>
<table cellspacing="4">
<tr><td><b>Mezerník</b>, <b>Enter</b></td><td>stiskne tlačítko s fokusem (po spuštění je to
Start)</td></tr>
<tr><td><b>Page Down</b></td><td>spustí běh jako Start, ať je fokus kdekoli (tlačítko „dál“
prezentačního ovladače); běžící běh pozastaví, v pozastaveném nakreslí další trasu (krok)</td></tr>
<tr><td><b>Page Up</b></td><td>pozastavený běh nechá pokračovat (tlačítko „zpět“ ovladače);
jinak během běhu nedělá nic</td></tr>
<tr><td><b>P</b>, <b>Pause</b>, <b>B</b>, <b>.</b></td><td>pozastaví běh (na kresbě svítí
„Pozastaveno“); další stisk v něm pokračuje. B a tečka (tlačítko „černá obrazovka“ ovladače) se
v poli kmitočtu píší jako text</td></tr>
<tr><td><b>F5</b>, <b>Shift+F5</b></td><td>spustí běh jako Start, resp. běh po krocích (ovladač
tak „spouští prezentaci“); během běhu nedělají nic</td></tr>
<tr><td><b>Esc</b></td><td>zastaví běh; co je nakresleno, zůstane</td></tr>
<tr><td><b>šipka vpravo</b></td><td>v pozastaveném běhu nakreslí další trasu (krok), jako
Page Down</td></tr>
<tr><td><b>Shift+Page Down</b></td><td>běh po krocích: spustí běh, který čeká před první
trasou</td></tr>
<tr><td><b>Ctrl+T</b></td><td>tabulka běhů</td></tr>
<tr><td><b>Ctrl+Shift+S</b>, <b>Ctrl+O</b></td><td>uložit hodinu, otevřít hodinu</td></tr>
<tr><td><b>Ctrl+S</b></td><td>uloží obrázek (ovládání a kresbu) jako PNG, nebo jako JPEG či
BMP, končí-li název .jpg nebo .bmp</td></tr>
<tr><td><b>Ctrl+C</b></td><td>zkopíruje obrázek okna do schránky</td></tr>
<tr><td><b>Ctrl+N</b></td><td>nová hodina: úvodní obrázek, prázdný graf disperze, nastavení
zůstane</td></tr>
<tr><td><b>F1</b></td><td>tato nápověda</td></tr>
<tr><td><b>Ctrl+Plus</b>, <b>Ctrl+Minus</b>, <b>Ctrl+0</b></td><td>zvětší, zmenší, zvětšení 1
(mezi běhy)</td></tr>
<tr><td><b>F11</b></td><td>celá obrazovka a zpět; mezi běhy ji opustí i Esc</td></tr>
<tr><td colspan="2">Page Down, Page Up, B, tečka, F5, Shift+F5 a Esc platí v každém okně programu
(hlavní okno, tabulka běhů, nápověda, O programu), celou hodinu tak lze vést prezentačním
ovladačem; v otevřeném dialogu (uložení obrázku) patří klávesy jen jemu.</td></tr>
<tr><td><b>Klávesa nabídky</b></td><td>otevře nabídku jako pravé tlačítko myši</td></tr>
<tr><td><b>Tab</b></td><td>přesune fokus na další ovládací prvek</td></tr>
</table>
<p>Kliknutí a klávesy během běhu se provedou, až běh skončí; hned působí jen P, Pause, Esc,
kroky pozastaveného běhu a nabídka.</p>)"),
        QT_TRANSLATE_NOOP("helpText", R"(<h2>Náměty na hodinu</h2>
<ol>
<li><b>Sčítání a rušení šipek.</b> Modré světlo, 100 tras, nejprve 0 zlomů, potom 8 zlomů.
Bez zlomů míří všechny šipky stejně a značka disperze leží na 1. S 8 zlomy se šipky ruší,
objeví se Cornuova spirála a značka vystoupá.</li>
<li><b>Barva světla.</b> 8 zlomů, 100 tras, jednou červené a jednou modré světlo. Červené
světlo má dvakrát delší vlnu, šipky se otáčejí pomaleji a ruší se méně: jeho značka leží
níž.</li>
<li><b>Jednotlivé trasy.</b> 1 trasa v koridoru a posuvník úplně vpravo (klepněte na něj
a stiskněte End): běh trvá asi 40 sekund a každou trasu, její šipku i sloupec je vidět zvlášť.
Klávesou P běh pozastavíte, když chcete něco vysvětlit.</li>
<li><b>Krok za krokem.</b> 2 zlomy, 5 tras, Shift+Page Down. Každým Page Down přibude jedna trasa
a její šipka: žáci odhadnou, kam šipka ukáže, a rámeček s čísly to potvrdí (délka trasy ve
vlnových délkách, směr šipky). Po pěti trasách koridoru se objeví jeho sloupec. Klávesou P
nechte běh doběhnout a porovnejte poměry v tabulce běhů (Ctrl+T).</li>
</ol>)"),
    };
    // Collects an HTML fragment without html or body elements. Every section closes the tags it
    // opens, so the pieces can simply follow one another; a list or table left open in one would
    // swallow the next. The first section carries the h1 title and the later ones start with h2.
    // Figures in the sections are plain text, not computed, and have to be kept in step with the
    // code by hand: the 3 s hold of an animation is lastFrameCentiseconds, 300 hundredths, and the
    // example ratio 2,93 gives 1 / 8.58, about 0,12, by the formula in runSortKey.
    QString html;
    // Walks the array itself, so a section added to it appears in the help without a count or an
    // end marker to update. The lookup gets a variable, which the tool that collects texts cannot
    // read; that is why every literal in the array needs its own QT_TRANSLATE_NOOP, which leaves
    // the string unchanged and only makes it visible to that tool. When the catalogue has no entry
    // for a section, translate returns the source text, so that section alone shows in Czech among
    // translated ones. The line feed added after each piece is mere white space between HTML
    // blocks.
    for (const char* section : sections)
        html += QCoreApplication::translate("helpText", section) + u'\n';
    // The text is returned as markup, so whatever shows it has to treat it as HTML. Sections and
    // translations go in unescaped because their tags must work; a literal < or & in either has to
    // be written as an entity. No value from a run or from the user is inserted, so the result
    // depends only on the sections and the installed catalogue.
    return html;
}
