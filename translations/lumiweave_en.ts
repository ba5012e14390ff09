<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>AnimationExport</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Uložit běh jako animaci</source>
        <translation>Save Run as Animation</translation>
    </message>
    <message>
        <source>Animace běhu</source>
        <translation>Animation of a Run</translation>
    </message>
    <message>
        <source>Běh trval bez přestávek:</source>
        <translation>The run took, without pauses:</translation>
    </message>
    <message>
        <source>Rychlost animace:</source>
        <translation>Animation speed:</translation>
    </message>
    <message>
        <source>Délka animace:</source>
        <translation>Animation length:</translation>
    </message>
    <message>
        <source>Odhad velikosti souboru:</source>
        <translation>Estimated file size:</translation>
    </message>
    <message>
        <source>Pokračovat…</source>
        <translation>Continue…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 (%2 snímků, poslední stojí 3 s)</source>
        <translation>%1 (%2 frames, the last one held for 3 s)</translation>
    </message>
    <message>
        <source>asi %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>Ukládám animaci…</source>
        <translation>Saving the animation…</translation>
    </message>
    <message>
        <source>Ukládám animaci</source>
        <translation>Saving the Animation</translation>
    </message>
    <message>
        <source>Ukládám animaci: snímek %1 z %2</source>
        <translation>Saving the animation: frame %1 of %2</translation>
    </message>
    <message>
        <source>Animaci se nepodařilo uložit do souboru
%1</source>
        <translation>The animation could not be saved to the file
%1</translation>
    </message>
    <message>
        <source>Animaci lze uložit jen z běhu, který doběhl do konce.</source>
        <translation>An animation can only be saved from a run that ran to its end.</translation>
    </message>
    <message>
        <source>Animace GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Animace bude mít asi %1, víc než %2. Přesto ji uložit?</source>
        <translation>The animation will be about %1, more than %2. Save it anyway?</translation>
    </message>
    <message>
        <source>cervene</source>
        <translation>red</translation>
    </message>
    <message>
        <source>modre</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>lumiweave-%1-%2-zlomu-%3-tras-%4-zpomaleni-%5-rychlost-%6.gif</source>
        <translation>lumiweave-%1-%2-kinks-%3-paths-%4-slowdown-%5-speed-%6.gif</translation>
    </message>
</context>
<context>
    <name>FrequencyCheck</name>
    <message>
        <source>&lt;p&gt;Kmitočet není číslo: běh s ním počítá jako s nulou a nenakreslí vlnu, globální řetězec ani značku disperze. Napište číslo (1 je modré světlo, 0,5 červené) nebo zvolte barvu.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The frequency is not a number: the run counts it as zero and draws no wave, no global chain and no dispersion marker. Type a number (1 is blue light, 0.5 red) or choose a colour.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>GifWriter</name>
    <message>
        <source>Chyba kodéru GIF: %1</source>
        <translation>GIF encoder error: %1</translation>
    </message>
</context>
<context>
    <name>LessonMenu</name>
    <message>
        <source>Zvětšení</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zvětšit</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zmenšit</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Původní velikost</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>Přizpůsobit obrazovce</source>
        <translation>Fit to Screen</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Okno, ovládání i kresba o 0,25 větší, nejvýše 4 a jen tak, aby se kresba vešla na obrazovku. Hodina zůstane celá.</source>
        <translation>The window, the controls and the drawing 0.25 larger, up to 4 and only as far as the drawing fits the screen. The lesson stays whole.</translation>
    </message>
    <message>
        <source>Okno, ovládání i kresba o 0,25 menší, nejméně 1. Hodina zůstane celá.</source>
        <translation>The window, the controls and the drawing 0.25 smaller, down to 1. The lesson stays whole.</translation>
    </message>
    <message>
        <source>Zvětšení 1, jako při spuštění bez --zoom. Hodina zůstane celá.</source>
        <translation>Zoom 1, as when started without --zoom. The lesson stays whole.</translation>
    </message>
    <message>
        <source>Největší zvětšení, při kterém se celá kresba vejde na tuto obrazovku (jako --zoom fit). Hodina zůstane celá.</source>
        <translation>The largest zoom at which the whole drawing fits this screen (as --zoom fit). The lesson stays whole.</translation>
    </message>
    <message>
        <source>Okno přes celou obrazovku bez záhlaví; F11 ho vrátí (mezi běhy i Esc).</source>
        <translation>The window over the whole screen without its title bar; F11 brings it back (between runs Esc too).</translation>
    </message>
    <message>
        <source>Uložit běh jako animaci…</source>
        <translation>Save Run as Animation…</translation>
    </message>
</context>
<context>
    <name>RunTable</name>
    <message>
        <source>Uložit běh jako animaci…</source>
        <translation>Save Run as Animation…</translation>
    </message>
</context>
<context>
    <name>aboutBox</name>
    <message>
        <source>&lt;h2&gt;Lumiweave %1&lt;/h2&gt;&lt;p&gt;Feynmanův obraz světla pro výuku: náhodné trasy fotonu, šipky fází, Cornuova spirála a disperze.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je svobodný software a šíří se bez jakékoli záruky.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Lumiweave %1&lt;/h2&gt;&lt;p&gt;Feynman&apos;s picture of light for the classroom: random photon paths, phase arrows, the Cornu spiral and dispersion.&lt;/p&gt;&lt;p&gt;Licence: GNU General Public License version 3 or later (GPL-3.0-or-later). The program is free software and comes without any warranty.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Qt %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>O programu Lumiweave</source>
        <translation>About Lumiweave</translation>
    </message>
</context>
<context>
    <name>commandLine</name>
    <message>
        <source>Lumiweave shows the path-integral picture of light for the classroom.</source>
        <translation>Lumiweave shows the path-integral picture of light for the classroom.</translation>
    </message>
    <message>
        <source>Scales the window, its controls, fonts and drawing by &lt;factor&gt;, a number from 1 to 4 such as 1.5 (or 1,5), for a projector; &quot;fit&quot; takes the largest factor, in steps of 0.25, at which the whole picture fits the screen.</source>
        <translation>Scales the window, its controls, fonts and drawing by &lt;factor&gt;, a number from 1 to 4 such as 1.5 (or 1,5), for a projector; &quot;fit&quot; takes the largest factor, in steps of 0.25, at which the whole picture fits the screen.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>Speaks &lt;language&gt;, cs (Czech) or en (English), whatever the locale; without it the program speaks English under an English locale and Czech under any other. Numbers follow the locale either way.</source>
        <translation>Speaks &lt;language&gt;, cs (Czech) or en (English), whatever the locale; without it the program speaks English under an English locale and Czech under any other. Numbers follow the locale either way.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>language</translation>
    </message>
    <message>
        <source>See --help.</source>
        <translation>See --help.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;. See --help.</source>
        <translation>unexpected argument &quot;%1&quot;. See --help.</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;: give %2.</source>
        <translation>unknown language &quot;%1&quot;: give %2.</translation>
    </message>
    <message>
        <source>bad zoom &quot;%1&quot;: give a number from %2 to %3 (such as 1.5) or fit.</source>
        <translation>bad zoom &quot;%1&quot;: give a number from %2 to %3 (such as 1.5) or fit.</translation>
    </message>
</context>
<context>
    <name>controlDesigns</name>
    <message>
        <source>Počet tras v koridoru</source>
        <translation>Paths per corridor</translation>
    </message>
    <message>
        <source>Počet zlomů trasy</source>
        <translation>Kinks per path</translation>
    </message>
    <message>
        <source>Kmitočet</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Paprskovna</source>
        <translation>Ray Lab</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Klepněte na tlačítko Start</source>
        <translation>Click the Start button</translation>
    </message>
    <message>
        <source>Animace</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Disperze</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Globální vektor</source>
        <translation>Global vector</translation>
    </message>
    <message>
        <source>Cornuova spirála</source>
        <translation>Cornu spiral</translation>
    </message>
    <message>
        <source>Zdroj</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Detektor </source>
        <translation>Detector </translation>
    </message>
    <message>
        <source>Průměrná délka trasy</source>
        <translation>Average path length</translation>
    </message>
    <message>
        <source>Radiusvektory fotonu v koridorech</source>
        <translation>Radius vectors in the corridors</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Rychlá</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Pomalejší</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Pomalá</source>
        <translation>Slow</translation>
    </message>
</context>
<context>
    <name>controlTooltips</name>
    <message>
        <source>Kolik tras se nakreslí v každém z 80 koridorů. Víc tras dá hladší řetězce šipek, běh ale trvá déle.</source>
        <translation>How many paths are drawn in each of the 80 corridors. More paths give smoother chains of arrows, but the run takes longer.</translation>
    </message>
    <message>
        <source>Kolikrát se každá trasa cestou od zdroje k detektoru zlomí. Bez zlomů jsou všechny trasy stejně dlouhé a jejich šipky se sčítají; čím víc zlomů, tím víc se šipky ruší.</source>
        <translation>How many times each path bends on its way from the source to the detector. Without kinks all paths are equally long and their arrows add up; the more kinks, the more the arrows cancel.</translation>
    </message>
    <message>
        <source>Barva světla. Červené světlo má dvakrát delší vlnu než modré; volba nakreslí náhled vlny nad zdrojem.</source>
        <translation>The colour of the light. Red light has a wavelength twice as long as blue; choosing one draws a preview of the wave above the source.</translation>
    </message>
    <message>
        <source>Červené světlo: kmitočet 0,5, vlnová délka 200 bodů.</source>
        <translation>Red light: frequency 0.5, wavelength 200 points.</translation>
    </message>
    <message>
        <source>Modré světlo: kmitočet 1, vlnová délka 100 bodů.</source>
        <translation>Blue light: frequency 1, wavelength 100 points.</translation>
    </message>
    <message>
        <source>Kmitočet světla: 1 je modré, 0,5 červené. Napsané jiné číslo změní šipky v koridorech; globální řetězec se pak nekreslí, ten je jen pro červené a modré světlo.</source>
        <translation>The frequency of the light: 1 is blue, 0.5 red. Any other number typed here changes the arrows in the corridors; the global chain is then not drawn, as it is only for red and blue light.</translation>
    </message>
    <message>
        <source>Zpomalení: pauza po každém koridoru, od 0,1 ms (vlevo) do 0,5 s (vpravo). Šipka posune o 1 ze 4000 kroků; dál táhněte jezdcem, nebo stiskněte Home (nejrychleji) či End (nejpomaleji).</source>
        <translation>Slowdown: a pause after each corridor, from 0.1 ms (left) to 0.5 s (right). An arrow moves it by 1 of 4000 steps; for more, drag the thumb, or press Home (fastest) or End (slowest).</translation>
    </message>
    <message>
        <source>Spustí jeden běh (také klávesa Page Down nebo F5, z kteréhokoli okna programu; Shift+F5 běh po krocích). Během běhu ho Esc zastaví a P (také B, tečka nebo Page Down) pozastaví; další P (nebo Page Up) v něm pokračuje.</source>
        <translation>Starts one run (also the Page Down or F5 key, from any window of the program; Shift+F5 a step-by-step run). During a run Esc stops it and P (also B, full stop or Page Down) pauses it; another P (or Page Up) goes on with it.</translation>
    </message>
    <message>
        <source>Ukončí program. Nic se neukládá.</source>
        <translation>Quits the program. Nothing is saved.</translation>
    </message>
</context>
<context>
    <name>finishedRuns</name>
    <message>
        <source>Běh</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Zlomy</source>
        <translation>Kinks</translation>
    </message>
    <message>
        <source>Tras v koridoru</source>
        <translation>Paths per corridor</translation>
    </message>
    <message>
        <source>Světlo</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Poměr</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>Výslednice (px)</source>
        <translation>Resultant (px)</translation>
    </message>
    <message>
        <source>Relativní pravděpodobnost</source>
        <translation>Relative probability</translation>
    </message>
    <message>
        <source>Doba kreslení (s)</source>
        <translation>Drawing time (s)</translation>
    </message>
</context>
<context>
    <name>helpText</name>
    <message>
        <source>&lt;h2&gt;Co ukazují obrázky&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Koridory&lt;/b&gt; mezi zdrojem („Zdroj“) a detektorem („Detektor“). Každý běh nakreslí
80 koridorů náhodných lomených tras. V prvních koridorech se trasy vzdalují od přímky až asi
o 50 bodů, k 70. koridoru se zúží na samotnou přímku a pak se zase trochu rozevřou.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vlna nad zdrojem&lt;/b&gt; ukazuje vlnovou délku světla v jeho barvě: modré 100 bodů,
červené 200 bodů.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Radiusvektory fotonu v koridorech&lt;/b&gt; (dole). Šipky tras jednoho koridoru složené za
sebou. Blízko přímky jsou trasy skoro stejně dlouhé, šipky míří stejným směrem a řetězec je
rovný: sčítají se. V širokých koridorech se délky liší o mnoho vlnových délek, šipky míří všemi
směry a řetězec se stočí: ruší se.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Globální vektor.&lt;/b&gt; Všechny šipky běhu v jednom řetězci; zelená úsečka od jeho začátku
ke konci je výsledná šipka.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cornuova spirála.&lt;/b&gt; S 8 zlomy v modrém světle se globální řetězec stočí do spirály.
Vzdálené trasy se navzájem vyruší a výslednou šipku tvoří trasy blízko přímky. Proto se světlo
šíří přímočaře. Obě ramena spirály, dvě smyčky stočené na jejích koncích, se ukážou jen při
mnoha trasách a zlomech (100 tras, 8 zlomů); s málo trasami nebo zlomy je řetězec jen
zahnutý.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Průměrná délka trasy.&lt;/b&gt; Jeden sloupec za každý koridor, vysoký jako průměrná délka
jeho tras. Vodorovná čára je délka přímé trasy; každá lomená trasa je delší.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Disperze.&lt;/b&gt; Slovo znáte z hranolu: světlo různých barev se v něm láme různě, protože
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
dokončené běhy; běh zastavený klávesou Esc se nepočítá.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;What the pictures show&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Corridors&lt;/b&gt; between the source (“Source”) and the detector (“Detector”). Each run
draws 80 corridors of random broken paths. In the first corridors the paths stray up to about
50 points from the straight line; by the 70th corridor they narrow to the straight line itself,
and then they open a little again.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;The wave above the source&lt;/b&gt; shows the wavelength of light of its colour: blue 100
points, red 200 points.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Radius vectors in the corridors&lt;/b&gt; (at the bottom). The arrows of one corridor&apos;s paths
added one after another. Near the straight line the paths are almost equally long, the arrows
point the same way and the chain is straight: they add up. In wide corridors the lengths differ
by many wavelengths, the arrows point every which way and the chain curls up: they cancel.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Global vector.&lt;/b&gt; All the arrows of a run in one chain; the green line from its start
to its end is the resulting arrow.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Cornu spiral.&lt;/b&gt; With 8 kinks in blue light the global chain curls into a spiral. The
distant paths cancel each other out, and the resulting arrow is made by the paths near the
straight line. That is why light travels in straight lines. Both arms of the spiral, two loops
curled at its ends, show only with many paths and kinks (100 paths, 8 kinks); with few paths or
kinks the chain is only bent.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Average path length.&lt;/b&gt; One bar for each corridor, as high as the average length of its
paths. The horizontal line is the length of the straight path; every broken path is longer.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dispersion.&lt;/b&gt; You know the word from the prism: light of different colours is bent
differently in it, because it behaves according to its wavelength. Here “dispersion” means how
much the paths&apos; arrows scatter into different directions and cancel each other out. That too
depends on the colour: blue light, with its shorter wavelength, cancels more than red with the
same number of kinks. Each run adds one marker, in the column of its number of kinks (0, 4, 8
under the axis). The vertical axis, captioned “vL/L0”, carries the ratio of two lengths: L0 is
the horizontal length of the straight path from the source to the detector, and L the length of
the resulting (green) arrow of the global vector. The marker stands at the height L0/L, at least
1: when all the arrows point the same way, L is as long as L0 and the marker lies on 1; the more
the arrows cancel, the shorter L and the higher the marker (2 means a resulting arrow half as
long). The chart&apos;s horizontal lines lie at 1, 1.5, 2, 2.5 and 3; the lines 1, 2 and 3 are
labelled. The markers of earlier runs stay, so that runs can be compared. When you point at a
marker with the mouse, it shows the run&apos;s number, its settings, its ratio and the relative
probability 1/ratio² (the square of the resulting arrow; the straight path has 1). Only
finished runs get numbers; a run stopped with Esc does not count.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Ovládání&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Počet tras v koridoru&lt;/b&gt;: 1 až 100 tras v každém koridoru. Víc tras dá hladší
řetězce, běh ale trvá déle.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Počet zlomů trasy&lt;/b&gt;: 0 až 8 zlomů každé trasy.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Kmitočet&lt;/b&gt;: „Red“ (červené) nebo „Blue“ (modré) světlo; volba nakreslí náhled
vlny. Do políčka s číslem lze napsat jiný kmitočet: změní šipky v koridorech, globální řetězec
se pak nekreslí. Text, který není číslo, políčko ukáže červeně a jeho bublina řekne, co s ním běh
udělá (počítá s nulou, nenakreslí vlnu ani značku). Po běhu spuštěném z políčka přejde fokus
na Start, takže pozdě stisknuté P se do políčka nenapíše.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Posuvník&lt;/b&gt;: zpomalení, pauza po každém koridoru od 0,1 ms (vlevo) do 0,5 s
(vpravo). Šipka ho posune o 1 ze 4000 kroků; dál ho posunete tažením jezdce nebo klávesami Home
a End, když má posuvník fokus.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; spustí jeden běh, &lt;b&gt;Konec&lt;/b&gt; ukončí program, i během běhu.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Pravé tlačítko myši&lt;/b&gt; na kresbě otevře nabídku: pozastavení, zastavení a krokování
běhu, běh po krocích, uložení a zkopírování obrázku, nová hodina, tabulka běhů, uložení
a otevření hodiny, tato nápověda a informace o programu.&lt;/li&gt;
&lt;/ul&gt;</source>
        <translation>&lt;h2&gt;Controls&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Paths per corridor&lt;/b&gt;: 1 to 100 paths in each corridor. More paths give smoother
chains, but the run takes longer.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Kinks per path&lt;/b&gt;: 0 to 8 kinks in each path.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Frequency&lt;/b&gt;: “Red” or “Blue” light; choosing one draws a preview of the wave. Another
frequency can be typed into the box with the number: it changes the arrows in the corridors, and
the global chain is then not drawn. A text that is no number shows in red, and the box&apos;s tooltip
says what the run will do with it (count it as zero, draw no wave and no marker). After a run
started from the box the focus moves to Start, so a late P is not typed into the box.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Scroll bar&lt;/b&gt;: the slowdown, a pause after each corridor from 0.1 ms (left) to 0.5 s
(right). An arrow moves it by 1 of 4000 steps; move it further by dragging the thumb, or with the
Home and End keys when the scroll bar has the focus.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Start&lt;/b&gt; starts one run; &lt;b&gt;Quit&lt;/b&gt; ends the program, even during a run.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;The right mouse button&lt;/b&gt; on the drawing opens a menu: pausing, stopping and stepping a
run, a step-by-step run, saving and copying the picture, a new lesson, the table of runs, saving
and opening a lesson, this help and information about the program.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Krok za krokem&lt;/h2&gt;
&lt;p&gt;Pozastavený běh lze krokovat: &lt;b&gt;Page Down&lt;/b&gt; (také tlačítko „dál“ prezentačního
ovladače), &lt;b&gt;šipka vpravo&lt;/b&gt; nebo „Další trasa“ v nabídce nakreslí právě jednu další trasu se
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
(&lt;b&gt;Shift+Page Down&lt;/b&gt;) spustí běh, který čeká před první trasou. &lt;b&gt;P&lt;/b&gt; nechá běh pokračovat
bez zastavování, &lt;b&gt;Esc&lt;/b&gt; ho zastaví. Krokovaný běh skončí se stejným obrázkem, značkou
a poměrem jako tentýž běh bez krokování.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Step by step&lt;/h2&gt;
&lt;p&gt;A paused run can be stepped: &lt;b&gt;Page Down&lt;/b&gt; (also a presentation remote&apos;s “next” button),
the &lt;b&gt;right arrow&lt;/b&gt; or “Next path” in the menu draws exactly one more path with everything the
run does for it (its segments, its arrow in the corridor&apos;s chain and in the global chain, and
after a corridor&apos;s last path its bar), and the run stops again. If the run was paused in the
middle of a path, the first step finishes it. The path drawn, its two arrows (at the end of the
corridor&apos;s chain and at the end of the global chain, enlarged and ringed) and the corridor&apos;s bar
are highlighted in magenta, and a box with figures appears beside them: the corridor and the
path, the path&apos;s length in points, the arrow&apos;s phase in wavelengths and in turns, the arrow&apos;s
direction in degrees, the length of the corridor&apos;s resultant and of the global resultant so far,
and the ratio if the run ended now. The phase is counted from the path&apos;s length plus 10 points,
and each wavelength turns the arrow one turn clockwise, which is why the turns are negative. The
arrow&apos;s direction is measured as with a school protractor, anticlockwise from the straight
direction from the source to the detector: it is the number of turns times 360° without the
whole turns. If the frequency is not a number, is 0, or is so large that the phase overflows to
infinity, the box says in words what the run did. Neither the highlight nor the box is part of
the picture. “Step-by-step run” in the menu (&lt;b&gt;Shift+Page Down&lt;/b&gt;) starts a run that waits
before its first path. &lt;b&gt;P&lt;/b&gt; lets the run go on without stopping, &lt;b&gt;Esc&lt;/b&gt; stops it. A
stepped run ends with the same picture, marker and ratio as the same run without stepping.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tabulka běhů&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+T&lt;/b&gt; nebo „Tabulka běhů“ v nabídce otevře okno se všemi dokončenými běhy hodiny:
číslo běhu, zlomy, trasy v koridoru, světlo, poměr (nebo „nedefinováno“), délka výsledné šipky
v bodech, relativní pravděpodobnost 1/poměr² (druhá mocnina výsledné šipky: 8 zlomů v modrém
světle s poměrem 2,93 dá 0,12) a doba kreslení bez pauz a čekání na kroky. Tabulka se doplňuje, jak běhy končí, a Nová hodina ji vyprázdní. Klepnutím
na záhlaví sloupce se podle něj seřadí. V tabulce &lt;b&gt;Ctrl+A&lt;/b&gt; vybere všechny řádky,
&lt;b&gt;Ctrl+C&lt;/b&gt; zkopíruje záhlaví a vybrané řádky (bez výběru všechny) jako text oddělený
tabulátory, který tabulkový procesor vloží do sloupců, a &lt;b&gt;Ctrl+S&lt;/b&gt; nebo „Uložit jako CSV…“ v její nabídce
(pravé tlačítko) uloží soubor CSV: v češtině s desetinnou čárkou a středníky, v angličtině
s tečkou a čárkami.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Table of runs&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+T&lt;/b&gt; or “Table of Runs” in the menu opens a window with all the finished runs of the
lesson: the run&apos;s number, the kinks, the paths per corridor, the light, the ratio (or
“undefined”), the length of the resulting arrow in points, the relative probability 1/ratio²
(the square of the resulting arrow: 8 kinks in blue light with a ratio of 2.93 give 0.12) and
the drawing time without pauses and waits for steps. The table grows as runs end, and New Lesson
empties it. Clicking a column&apos;s heading sorts by it. In the table &lt;b&gt;Ctrl+A&lt;/b&gt; selects all
rows, &lt;b&gt;Ctrl+C&lt;/b&gt; copies the headings and the selected rows (all of them if none is selected)
as text separated by tabs, which a spreadsheet pastes into columns, and &lt;b&gt;Ctrl+S&lt;/b&gt; or “Save
as CSV…” in its menu (right button) saves a CSV file: in Czech with decimal commas and
semicolons, in English with points and commas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Uložená hodina&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+Shift+S&lt;/b&gt; nebo „Uložit hodinu…“ v nabídce uloží celou hodinu do souboru
(„Hodina Lumiweave“, přípona .lumiweave): všechny běhy a náhledy vlny v pořadí, jak proběhly,
a nastavení. &lt;b&gt;Ctrl+O&lt;/b&gt; nebo „Otevřít hodinu…“ ji otevře místo současné hodiny: obrázek,
značky, tabulka běhů i nastavení budou přesně jako při uložení a další běh pokračuje, jako by
hodina nebyla přerušena. Pomalé běhy si tak lze připravit před hodinou. Po každém dokončeném
nebo zastaveném běhu a po každém náhledu vlny se hodina sama uloží do složky dat programu
(~/.local/share/lumiweave). Když program skončí jinak než tlačítkem Konec nebo zavřením okna
(pád, výpadek proudu), při dalším spuštění se zeptá, zda neuloženou hodinu obnovit.
„Otevřít poslední hodinu“ vrátí hodinu, kterou naposledy ukončila „Nová hodina“ nebo konec
programu.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Saved lessons&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+Shift+S&lt;/b&gt; or “Save Lesson…” in the menu saves the whole lesson to a file
(“Lumiweave lesson”, ending .lumiweave): all the runs and wave previews in the order they
happened, and the settings. &lt;b&gt;Ctrl+O&lt;/b&gt; or “Open Lesson…” opens it in place of the current
lesson: the picture, the markers, the table of runs and the settings are exactly as when it was
saved, and the next run goes on as if the lesson had never been interrupted. Slow runs can so be
prepared before the lesson. After every finished or stopped run and every wave preview the
lesson is saved by itself into the program&apos;s data folder (~/.local/share/lumiweave). When the
program ends other than by the Quit button or by closing the window (a crash, a power cut), it
asks at the next start whether to restore the unsaved lesson. “Open Last Lesson” brings back the
lesson that “New Lesson” or the end of the program last closed.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Náměty na hodinu&lt;/h2&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Sčítání a rušení šipek.&lt;/b&gt; Modré světlo, 100 tras, nejprve 0 zlomů, potom 8 zlomů.
Bez zlomů míří všechny šipky stejně a značka disperze leží na 1. S 8 zlomy se šipky ruší,
objeví se Cornuova spirála a značka vystoupá.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Barva světla.&lt;/b&gt; 8 zlomů, 100 tras, jednou červené a jednou modré světlo. Červené
světlo má dvakrát delší vlnu, šipky se otáčejí pomaleji a ruší se méně: jeho značka leží
níž.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Jednotlivé trasy.&lt;/b&gt; 1 trasa v koridoru a posuvník úplně vpravo (klepněte na něj
a stiskněte End): běh trvá asi 40 sekund a každou trasu, její šipku i sloupec je vidět zvlášť.
Klávesou P běh pozastavíte, když chcete něco vysvětlit.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Krok za krokem.&lt;/b&gt; 2 zlomy, 5 tras, Shift+Page Down. Každým Page Down přibude jedna trasa
a její šipka: žáci odhadnou, kam šipka ukáže, a rámeček s čísly to potvrdí (délka trasy ve
vlnových délkách, směr šipky). Po pěti trasách koridoru se objeví jeho sloupec. Klávesou P
nechte běh doběhnout a porovnejte poměry v tabulce běhů (Ctrl+T).&lt;/li&gt;
&lt;/ol&gt;</source>
        <translation>&lt;h2&gt;Ideas for a lesson&lt;/h2&gt;
&lt;ol&gt;
&lt;li&gt;&lt;b&gt;Arrows adding up and cancelling.&lt;/b&gt; Blue light, 100 paths, first 0 kinks, then 8 kinks.
Without kinks all the arrows point the same way and the dispersion marker lies on 1. With 8
kinks the arrows cancel, the Cornu spiral appears and the marker climbs.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;The colour of light.&lt;/b&gt; 8 kinks, 100 paths, once red and once blue light. Red light has
a wavelength twice as long, its arrows turn more slowly and cancel less: its marker lies
lower.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Single paths.&lt;/b&gt; 1 path per corridor and the scroll bar all the way right (click it and
press End): the run takes about 40 seconds, and every path, its arrow and its bar can be seen on
their own. Pause the run with P when you want to explain something.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Step by step.&lt;/b&gt; 2 kinks, 5 paths, Shift+Page Down. Each Page Down adds one path and its
arrow: the pupils guess where the arrow will point, and the box with figures confirms it (the
path&apos;s length in wavelengths, the arrow&apos;s direction). After a corridor&apos;s five paths its bar
appears. Let the run finish with P and compare the ratios in the table of runs (Ctrl+T).&lt;/li&gt;
&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Lumiweave&lt;/h1&gt;
&lt;p&gt;Program ukazuje Feynmanův obraz světla. Foton jde od zdroje k detektoru po všech možných
trasách a každá trasa přispívá stejně dlouhou šipkou, jejíž směr se otáčí s délkou trasy: jedna
otočka na vlnovou délku. Šipky se skládají jedna za druhou. Pravděpodobnost, že foton do
detektoru dorazí, neudává délka výsledné šipky, ale její druhá mocnina (čtverec): poloviční
šipka znamená čtvrtinovou pravděpodobnost.&lt;/p&gt;
&lt;p&gt;Program mluví česky a anglicky: anglicky, je-li jazykem počítače angličtina, jinak česky.
Příkaz &lt;b&gt;lumiweave --lang en&lt;/b&gt; (nebo &lt;b&gt;--lang cs&lt;/b&gt;) zvolí jazyk bez ohledu na nastavení
počítače; čísla se píší podle nastavení počítače v obou jazycích.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Lumiweave&lt;/h1&gt;
&lt;p&gt;The program shows Feynman&apos;s picture of light. A photon goes from the source to the detector
along every possible path, and each path contributes an arrow of the same length whose direction
turns with the path&apos;s length: one turn per wavelength. The arrows are added head to tail. The
probability that the photon reaches the detector is not given by the length of the resulting
arrow but by its square: an arrow half as long means a quarter of the probability.&lt;/p&gt;
&lt;p&gt;The program speaks Czech and English: English where the computer&apos;s language is English,
Czech otherwise. The command &lt;b&gt;lumiweave --lang cs&lt;/b&gt; (or &lt;b&gt;--lang en&lt;/b&gt;) chooses the
language whatever the computer is set to; numbers are written as the computer is set in both
languages.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Zvětšení a celá obrazovka&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+Plus&lt;/b&gt; (také &lt;b&gt;Ctrl+=&lt;/b&gt; a plus na numerické klávesnici) zvětší okno, ovládání
i kresbu o 0,25, &lt;b&gt;Ctrl+Minus&lt;/b&gt; je o 0,25 zmenší, &lt;b&gt;Ctrl+0&lt;/b&gt; vrátí zvětšení 1
a „Přizpůsobit obrazovce“ v podnabídce „Zvětšení“ zvolí největší zvětšení, při kterém se celá
kresba na obrazovku vejde. Zvětšení je od 1 do 4; větší krok, než obrazovka unese, program
odmítne a řekne proč. Hodina se změnou zvětšení neztratí: obrázek se znovu nakreslí ostře, zůstanou
značky, tabulka běhů, nastavení i další běh, který bude stejný jako bez změny. Okno se na chvíli
vymění za nové se stejnou hodinou. Během běhu změna počká na jeho konec, v pozastaveném běhu ji
program odmítne. Zvolené zvětšení platí i při příštím spuštění, pokud jiné neurčí &lt;b&gt;--zoom&lt;/b&gt;.
&lt;b&gt;F11&lt;/b&gt; přepne okno na celou obrazovku bez záhlaví a zpět (i během běhu); mezi běhy ji opustí
i &lt;b&gt;Esc&lt;/b&gt;, během běhu Esc jen zastaví běh.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Zoom and full screen&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Ctrl+Plus&lt;/b&gt; (also &lt;b&gt;Ctrl+=&lt;/b&gt; and plus on the numeric keypad) makes the window, the
controls and the drawing 0.25 larger, &lt;b&gt;Ctrl+Minus&lt;/b&gt; makes them 0.25 smaller, &lt;b&gt;Ctrl+0&lt;/b&gt;
brings back zoom 1, and “Fit to Screen” in the “Zoom” submenu chooses the largest zoom at which
the whole drawing fits the screen. The zoom goes from 1 to 4; a larger step than the screen can
take is refused, with the reason. A change of zoom loses nothing of the lesson: the picture is
drawn again sharply, and the markers, the table of runs, the settings and the next run stay, the
next run the same as without the change. The window is exchanged for a moment for a new one with
the same lesson. During a run the change waits for its end; in a paused run it is refused. The
zoom chosen also holds at the next start, unless &lt;b&gt;--zoom&lt;/b&gt; says otherwise. &lt;b&gt;F11&lt;/b&gt; switches
the window to full screen without its title bar and back (during a run too); between runs
&lt;b&gt;Esc&lt;/b&gt; also leaves it, during a run Esc only stops the run.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Klávesy&lt;/h2&gt;
&lt;table cellspacing=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Mezerník&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stiskne tlačítko s fokusem (po spuštění je to
Start)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Page Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;spustí běh jako Start, ať je fokus kdekoli (tlačítko „dál“
prezentačního ovladače); běžící běh pozastaví, v pozastaveném nakreslí další trasu (krok)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Page Up&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pozastavený běh nechá pokračovat (tlačítko „zpět“ ovladače);
jinak během běhu nedělá nic&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;.&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pozastaví běh (na kresbě svítí
„Pozastaveno“); další stisk v něm pokračuje. B a tečka (tlačítko „černá obrazovka“ ovladače) se
v poli kmitočtu píší jako text&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F5&lt;/b&gt;, &lt;b&gt;Shift+F5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;spustí běh jako Start, resp. běh po krocích (ovladač
tak „spouští prezentaci“); během běhu nedělají nic&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zastaví běh; co je nakresleno, zůstane&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;šipka vpravo&lt;/b&gt;&lt;/td&gt;&lt;td&gt;v pozastaveném běhu nakreslí další trasu (krok), jako
Page Down&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+Page Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;běh po krocích: spustí běh, který čeká před první
trasou&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tabulka běhů&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Shift+S&lt;/b&gt;, &lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;uložit hodinu, otevřít hodinu&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;uloží obrázek (ovládání a kresbu) jako PNG, nebo jako JPEG či
BMP, končí-li název .jpg nebo .bmp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zkopíruje obrázek okna do schránky&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;nová hodina: úvodní obrázek, prázdný graf disperze, nastavení
zůstane&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;tato nápověda&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Plus&lt;/b&gt;, &lt;b&gt;Ctrl+Minus&lt;/b&gt;, &lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zvětší, zmenší, zvětšení 1
(mezi běhy)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F11&lt;/b&gt;&lt;/td&gt;&lt;td&gt;celá obrazovka a zpět; mezi běhy ji opustí i Esc&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Page Down, Page Up, B, tečka, F5, Shift+F5 a Esc platí v každém okně programu
(hlavní okno, tabulka běhů, nápověda, O programu), celou hodinu tak lze vést prezentačním
ovladačem; v otevřeném dialogu (uložení obrázku) patří klávesy jen jemu.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Klávesa nabídky&lt;/b&gt;&lt;/td&gt;&lt;td&gt;otevře nabídku jako pravé tlačítko myši&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;přesune fokus na další ovládací prvek&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Kliknutí a klávesy během běhu se provedou, až běh skončí; hned působí jen P, Pause, Esc,
kroky pozastaveného běhu a nabídka.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Keys&lt;/h2&gt;
&lt;table cellspacing=&quot;4&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;presses the button that has the focus (after the
start that is Start)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Page Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;starts a run as Start does, wherever the focus is (a
presentation remote&apos;s “next” button); pauses a running run, and in a paused one draws the next
path (a step)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Page Up&lt;/b&gt;&lt;/td&gt;&lt;td&gt;lets a paused run go on (the remote&apos;s “back” button); otherwise
does nothing during a run&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;P&lt;/b&gt;, &lt;b&gt;Pause&lt;/b&gt;, &lt;b&gt;B&lt;/b&gt;, &lt;b&gt;.&lt;/b&gt;&lt;/td&gt;&lt;td&gt;pauses the run (“Paused” shows on
the drawing); pressed again, goes on with it. B and the full stop (the remote&apos;s “black screen”
button) are typed as text in the frequency box&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F5&lt;/b&gt;, &lt;b&gt;Shift+F5&lt;/b&gt;&lt;/td&gt;&lt;td&gt;starts a run as Start does, or a step-by-step run
(a remote “starts the presentation” so); do nothing during a run&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Esc&lt;/b&gt;&lt;/td&gt;&lt;td&gt;stops the run; what is drawn stays&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;right arrow&lt;/b&gt;&lt;/td&gt;&lt;td&gt;in a paused run draws the next path (a step), as Page Down
does&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+Page Down&lt;/b&gt;&lt;/td&gt;&lt;td&gt;step-by-step run: starts a run that waits before its
first path&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+T&lt;/b&gt;&lt;/td&gt;&lt;td&gt;the table of runs&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Shift+S&lt;/b&gt;, &lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;save the lesson, open a lesson&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;saves the picture (the controls and the drawing) as PNG, or as
JPEG or BMP if the name ends in .jpg or .bmp&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+C&lt;/b&gt;&lt;/td&gt;&lt;td&gt;copies the window&apos;s picture to the clipboard&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+N&lt;/b&gt;&lt;/td&gt;&lt;td&gt;new lesson: the opening picture, an empty dispersion chart; the
settings stay&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Plus&lt;/b&gt;, &lt;b&gt;Ctrl+Minus&lt;/b&gt;, &lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;zoom in, zoom out, zoom 1
(between runs)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F11&lt;/b&gt;&lt;/td&gt;&lt;td&gt;full screen and back; between runs Esc leaves it too&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td colspan=&quot;2&quot;&gt;Page Down, Page Up, B, the full stop, F5, Shift+F5 and Esc work in every
window of the program (the main window, the table of runs, the help, About), so a whole lesson
can be led with a presentation remote; in an open dialog (saving the picture) the keys belong to
the dialog alone.&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Menu key&lt;/b&gt;&lt;/td&gt;&lt;td&gt;opens the menu as the right mouse button does&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;moves the focus to the next control&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;Clicks and keys made during a run are carried out when the run has ended; only P, Pause,
Esc, the steps of a paused run and the menu act at once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Animace běhu&lt;/h2&gt;
&lt;p&gt;„Uložit běh jako animaci…“ v nabídce uloží poslední dokončený běh jako animovaný obrázek GIF
(do prezentace nebo na web kurzu); v nabídce tabulky běhů (pravé tlačítko) totéž pro vybraný
běh. Zvolíte rychlost (0,25× až 4×; program ukáže délku animace a odhad velikosti souboru)
a název souboru. Animace začíná obrázkem před během, ukazuje kresbu, jak přibývala, a končí
obrázkem po běhu, který zůstane 3 s. Ovládací prvky a popisky v ní nejsou. Ukládání lze
tlačítkem Zrušit přerušit; pak žádný soubor nevznikne.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Animation of a run&lt;/h2&gt;
&lt;p&gt;“Save Run as Animation…” in the menu saves the last finished run as an animated GIF picture
(for a presentation or the course&apos;s web page); in the menu of the table of runs (right button)
it does the same for the selected run. You choose the speed (0.25× to 4×; the program shows the
animation&apos;s length and an estimate of the file&apos;s size) and the file&apos;s name. The animation starts
with the picture before the run, shows the drawing as it grew, and ends with the picture after
the run, which stays for 3 s. The controls and the captions are not in it. Saving can be
interrupted with the Cancel button; then no file is made.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>helpWindow</name>
    <message>
        <source>Nápověda – Lumiweave</source>
        <translation>Help – Lumiweave</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>largerThanScreenNotice</name>
    <message>
        <source>Okno je větší než obrazovka</source>
        <translation>The window is larger than the screen</translation>
    </message>
    <message>
        <source>Okno se na obrazovku nevejde ani bez zvětšení. Tlačítka Start a Konec mohou ležet mimo obrazovku: běh spustíte klávesou PageDown, program ukončíte zavřením okna.</source>
        <translation>The window does not fit the screen even without zoom. The Start and Quit buttons may lie off the screen: start a run with the PageDown key, and quit the program by closing the window.</translation>
    </message>
</context>
<context>
    <name>lessonFile</name>
    <message>
        <source>V souboru hodiny chybí pole „%1“.</source>
        <translation>The lesson file lacks the field “%1”.</translation>
    </message>
    <message>
        <source>Pole „%1“ v souboru hodiny má špatný typ: čekal se %2.</source>
        <translation>The field “%1” in the lesson file has the wrong type: expected %2.</translation>
    </message>
    <message>
        <source>Pole „%1“ v souboru hodiny má hodnotu %2 mimo rozsah: čekalo se %3.</source>
        <translation>The field “%1” in the lesson file has the value %2, out of range: expected %3.</translation>
    </message>
    <message>
        <source>objekt { … }</source>
        <translation>an object { … }</translation>
    </message>
    <message>
        <source>text v uvozovkách</source>
        <translation>a text in quotes</translation>
    </message>
    <message>
        <source>true nebo false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>číslo od %1 do %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>celé číslo</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>celé číslo od %1 do %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>&quot;red&quot; nebo &quot;blue&quot;</source>
        <translation>&quot;red&quot; or &quot;blue&quot;</translation>
    </message>
    <message>
        <source>dlouhou %1 znaků</source>
        <translation>%1 characters long</translation>
    </message>
    <message>
        <source>text nejvýše %1 znaků</source>
        <translation>a text of at most %1 characters</translation>
    </message>
    <message>
        <source>1, 5, 10, 20, 50 nebo 100</source>
        <translation>1, 5, 10, 20, 50 or 100</translation>
    </message>
    <message>
        <source>16 šestnáctkových číslic</source>
        <translation>16 hexadecimal digits</translation>
    </message>
    <message>
        <source>&quot;finished&quot; nebo &quot;stopped&quot;</source>
        <translation>&quot;finished&quot; or &quot;stopped&quot;</translation>
    </message>
    <message>
        <source>Soubor hodiny je neúplný: končí uprostřed (znak %1 z %2). Zřejmě nebyl uložen celý; čekal se úplný text JSON.</source>
        <translation>The lesson file is incomplete: it ends in the middle (character %1 of %2). It was probably not saved whole; a complete JSON text was expected.</translation>
    </message>
    <message>
        <source>Soubor není hodina Lumiweave: není to platný text JSON (%1 na znaku %2).</source>
        <translation>The file is not a Lumiweave lesson: it is not valid JSON text (%1 at character %2).</translation>
    </message>
    <message>
        <source>Soubor hodiny je prázdný; čekal se text JSON s hodinou Lumiweave.</source>
        <translation>The lesson file is empty; a JSON text with a Lumiweave lesson was expected.</translation>
    </message>
    <message>
        <source>Soubor není hodina Lumiweave: čekal se objekt JSON s polem „program“: &quot;Lumiweave&quot;.</source>
        <translation>The file is not a Lumiweave lesson: a JSON object with the field “program”: &quot;Lumiweave&quot; was expected.</translation>
    </message>
    <message>
        <source>Soubor hodiny má formát verze %1 z novějšího Lumiweave; tento program otevře verzi nejvýše %2.</source>
        <translation>The lesson file has format version %1 from a newer Lumiweave; this program opens versions up to %2.</translation>
    </message>
    <message>
        <source>pole [ … ]</source>
        <translation>an array [ … ]</translation>
    </message>
    <message>
        <source>Hodina má %1 záznamů (běhů a náhledů vlny); program jich překreslí nejvýše %2.</source>
        <translation>The lesson has %1 entries (runs and wave previews); the program redraws at most %2.</translation>
    </message>
    <message>
        <source>objekt s polem „run“ nebo „preview“</source>
        <translation>an object with the field “run” or “preview”</translation>
    </message>
</context>
<context>
    <name>lessonFiles</name>
    <message>
        <source>Uložit hodinu</source>
        <translation>Save Lesson</translation>
    </message>
    <message>
        <source>Otevřít hodinu</source>
        <translation>Open Lesson</translation>
    </message>
    <message>
        <source>Hodina Lumiweave (*.lumiweave)</source>
        <translation>Lumiweave lesson (*.lumiweave)</translation>
    </message>
    <message>
        <source>Soubor má %1 bajtů; hodina Lumiweave má nejvýše %2 bajtů.</source>
        <translation>The file has %1 bytes; a Lumiweave lesson has at most %2 bytes.</translation>
    </message>
    <message>
        <source>Hodinu nelze uložit</source>
        <translation>Cannot save the lesson</translation>
    </message>
    <message>
        <source>Hodinu se nepodařilo uložit do souboru
%1</source>
        <translation>The lesson could not be saved to the file
%1</translation>
    </message>
    <message>
        <source>Hodinu nelze otevřít</source>
        <translation>Cannot open the lesson</translation>
    </message>
    <message>
        <source>Hodinu ze souboru
%1
nelze otevřít; hodina zůstává, jak byla.</source>
        <translation>The lesson in the file
%1
cannot be opened; the lesson stays as it was.</translation>
    </message>
    <message>
        <source>hodina-%1.lumiweave</source>
        <translation>lesson-%1.lumiweave</translation>
    </message>
</context>
<context>
    <name>lessonKeeping</name>
    <message>
        <source>Obnovit neuloženou hodinu z %1?</source>
        <translation>Restore the unsaved lesson from %1?</translation>
    </message>
    <message>
        <source>Obnovit hodinu</source>
        <translation>Restore Lesson</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hodinu nelze obnovit</source>
        <translation>Cannot restore the lesson</translation>
    </message>
    <message>
        <source>Neuloženou hodinu nelze obnovit.</source>
        <translation>The unsaved lesson cannot be restored.</translation>
    </message>
    <message>
        <source>Hodinu nelze otevřít</source>
        <translation>Cannot open the lesson</translation>
    </message>
    <message>
        <source>Poslední hodinu nelze otevřít.</source>
        <translation>The last lesson cannot be opened.</translation>
    </message>
    <message>
        <source>Žádná poslední hodina zatím není uložena.</source>
        <translation>No last lesson has been saved yet.</translation>
    </message>
</context>
<context>
    <name>lessonMenu</name>
    <message>
        <source>Spustit běh</source>
        <translation>Start a run</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Zastavit běh</source>
        <translation>Stop the run</translation>
    </message>
    <message>
        <source>Další trasa</source>
        <translation>Next path</translation>
    </message>
    <message>
        <source>Běh po krocích</source>
        <translation>Step-by-step run</translation>
    </message>
    <message>
        <source>Uložit obrázek…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Kopírovat obrázek</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Nová hodina</source>
        <translation>New Lesson</translation>
    </message>
    <message>
        <source>Tabulka běhů</source>
        <translation>Table of Runs</translation>
    </message>
    <message>
        <source>Uložit hodinu…</source>
        <translation>Save Lesson…</translation>
    </message>
    <message>
        <source>Otevřít hodinu…</source>
        <translation>Open Lesson…</translation>
    </message>
    <message>
        <source>Otevřít poslední hodinu</source>
        <translation>Open Last Lesson</translation>
    </message>
    <message>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>lightReading</name>
    <message>
        <source>modré</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>červené</source>
        <translation>red</translation>
    </message>
    <message>
        <source>kmitočet %1</source>
        <translation>frequency %1</translation>
    </message>
</context>
<context>
    <name>markerRecords</name>
    <message>
        <source>Běh %1: %2, %3, %4, poměr %5, relativní pravděpodobnost %6</source>
        <translation>Run %1: %2, %3, %4, ratio %5, relative probability %6</translation>
    </message>
    <message numerus="yes">
        <source>%n zlomů</source>
        <translation>
            <numerusform>%n kink</numerusform>
            <numerusform>%n kinks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tras</source>
        <translation>
            <numerusform>%n path</numerusform>
            <numerusform>%n paths</numerusform>
        </translation>
    </message>
    <message>
        <source>světlo</source>
        <translation>light</translation>
    </message>
</context>
<context>
    <name>markerTooltips</name>
    <message numerus="yes">
        <source>… a dalších %n běhů</source>
        <translation>
            <numerusform>… and one more run</numerusform>
            <numerusform>… and %n more runs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pauseNotice</name>
    <message>
        <source>Pozastaveno</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>pokračovat: P</source>
        <translation>continue: P</translation>
    </message>
</context>
<context>
    <name>ratioReading</name>
    <message>
        <source>nedefinováno</source>
        <translation>undefined</translation>
    </message>
</context>
<context>
    <name>runTable</name>
    <message>
        <source>Uložit jako CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Tabulka běhů</source>
        <translation>Table of Runs</translation>
    </message>
    <message>
        <source>Vybrat vše</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Uložit jako CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Tabulka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Tabulku se nepodařilo uložit do souboru
%1</source>
        <translation>The table could not be saved to the file
%1</translation>
    </message>
    <message>
        <source>lumiweave-behy-%1.csv</source>
        <translation>lumiweave-runs-%1.csv</translation>
    </message>
</context>
<context>
    <name>savedFile</name>
    <message>
        <source>složka</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>znakové zařízení</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>blokové zařízení</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>pojmenovaná roura (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>soket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>zvláštní soubor</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>Pod tímto názvem je %1, ne obyčejný soubor; nahrazují se jen obyčejné soubory.</source>
        <translation>This name holds %1, not a regular file; only regular files are replaced.</translation>
    </message>
</context>
<context>
    <name>stepOverlay</name>
    <message>
        <source>Fáze: kmitočet „%1“ není číslo, běh počítá s nulou: šipka se neotáčí</source>
        <translation>Phase: the frequency “%1” is not a number, the run counts with zero: the arrow does not turn</translation>
    </message>
    <message>
        <source>Fáze: kmitočet 0 nemá vlnovou délku, šipka se neotáčí</source>
        <translation>Phase: frequency 0 has no wavelength, the arrow does not turn</translation>
    </message>
    <message>
        <source>Fáze: nekonečno (kmitočet %1 je příliš velký), běh kreslí šipku vpravo</source>
        <translation>Phase: infinite (frequency %1 is too large), the run draws the arrow to the right</translation>
    </message>
    <message>
        <source>Fáze: %1 px = %2 vlnové délky, šipka se otočí o %3 otáčky</source>
        <translation>Phase: %1 px = %2 wavelengths, the arrow turns by %3 turns</translation>
    </message>
    <message>
        <source>PgDown nebo šipka vpravo: další trasa</source>
        <translation>PgDown or right arrow: next path</translation>
    </message>
    <message>
        <source>P: pokračovat bez zastavení, Esc: zastavit</source>
        <translation>P: go on without stopping, Esc: stop</translation>
    </message>
    <message>
        <source>Běh po krocích: první trasa je na řadě</source>
        <translation>Step-by-step run: the first path is next</translation>
    </message>
    <message>
        <source>žádná (kmitočet není červený ani modrý)</source>
        <translation>none (the frequency is neither red nor blue)</translation>
    </message>
    <message>
        <source>Koridor %1, trasa %2 z %3</source>
        <translation>Corridor %1, path %2 of %3</translation>
    </message>
    <message>
        <source>Délka trasy: %1 px, pro fázi o 10 px víc: %2 px</source>
        <translation>Path length: %1 px, for the phase 10 px more: %2 px</translation>
    </message>
    <message>
        <source>Směr šipky: %1° (proti hodinovým ručičkám od směru zdroj → detektor)</source>
        <translation>Arrow direction: %1° (anticlockwise from the direction source → detector)</translation>
    </message>
    <message>
        <source>Výslednice koridoru: %1 px</source>
        <translation>Corridor resultant: %1 px</translation>
    </message>
    <message>
        <source>Globální výslednice: %1</source>
        <translation>Global resultant: %1</translation>
    </message>
    <message>
        <source>Poměr zatím: %1</source>
        <translation>Ratio so far: %1</translation>
    </message>
</context>
<context>
    <name>windowPicture</name>
    <message>
        <source>Uložit obrázek</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Obrázek se nepodařilo uložit do souboru
%1</source>
        <translation>The picture could not be saved to the file
%1</translation>
    </message>
    <message>
        <source> nebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Obrázek %1, jinak se přidá .png (%2)</source>
        <translation>%1 picture, otherwise .png is added (%2)</translation>
    </message>
</context>
<context>
    <name>windowTitle</name>
    <message>
        <source>Lumiweave  - %1</source>
        <translation>Lumiweave  - %1</translation>
    </message>
    <message>
        <source> (pozastaveno)</source>
        <translation> (paused)</translation>
    </message>
</context>
<context>
    <name>zoomChange</name>
    <message>
        <source>Zvětšení</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zvětšení nelze změnit: %1</source>
        <translation>Cannot change the zoom: %1</translation>
    </message>
    <message>
        <source>Zvětšení nelze změnit: program se nepodařilo spustit.</source>
        <translation>Cannot change the zoom: the program could not be started.</translation>
    </message>
    <message>
        <source>Zvětšení se nepodařilo změnit: program s novým zvětšením neotevřel okno. Hodina zůstává, jak byla.</source>
        <translation>The zoom could not be changed: the program at the new zoom did not open its window. The lesson stays as it was.</translation>
    </message>
    <message>
        <source>Během pozastaveného běhu nelze zvětšení změnit. Nechte běh doběhnout (P) nebo jej zastavte (Esc) a zkuste to znovu.</source>
        <translation>The zoom cannot be changed during a paused run. Let the run finish (P) or stop it (Esc), then try again.</translation>
    </message>
    <message>
        <source>Větší zvětšení než %1 program nemá.</source>
        <translation>The program has no zoom larger than %1.</translation>
    </message>
    <message>
        <source>Zvětšení %1 se na tuto obrazovku nevejde: kresba by přesáhla její okraj. Největší zvětšení, které se vejde, je %2.</source>
        <translation>Zoom %1 does not fit this screen: the drawing would reach beyond its edge. The largest zoom that fits is %2.</translation>
    </message>
    <message>
        <source>Menší zvětšení než %1 program nemá: Qt ovládací prvky pod tuto velikost nezmenší, jen je ořízne.</source>
        <translation>The program has no zoom smaller than %1: Qt does not shrink the controls below this size, it only cuts them off.</translation>
    </message>
</context>
</TS>
