<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="hu_HU">
<context>
    <name>Announcer</name>
    <message>
        <source>A futás elindult, és szünetel.</source>
        <translation>The run has started and is paused.</translation>
    </message>
    <message>
        <source>A futás elindult.</source>
        <translation>The run has started.</translation>
    </message>
    <message>
        <source>A futás leállt.</source>
        <translation>The run has been stopped.</translation>
    </message>
    <message>
        <source>A futás véget ért.</source>
        <translation>The run has ended.</translation>
    </message>
    <message>
        <source>A futás egy lépést tesz.</source>
        <translation>The run takes one step.</translation>
    </message>
    <message>
        <source>A futás szünetel.</source>
        <translation>The run is paused.</translation>
    </message>
    <message>
        <source>A futás folytatódik.</source>
        <translation>The run goes on.</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>Minta készítése… %1%</source>
        <translation>Making the sample… %1%</translation>
    </message>
    <message>
        <source>mirtova: a szabványos kimenetre nem írható ki a minta: %1
</source>
        <translation>mirtova: the sample cannot be written to the standard output: %1
</translation>
    </message>
    <message>
        <source>mirtova: a fájl nem írható ki: „%1”
%2
</source>
        <translation>mirtova: the file cannot be written: &quot;%1&quot;
%2
</translation>
    </message>
</context>
<context>
    <name>BernoulliDemo</name>
    <message>
        <source>Kísérletek száma (m): %1</source>
        <translation>Trials (m): %1</translation>
    </message>
    <message>
        <source>Sávon kívüli trajektóriák (p ± ε): %1 / %2 = %3</source>
        <translation>Sample paths outside p ± ε: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>Relatív gyakoriság, p = %1: %2 trajektória az m = %3. kísérletig; közülük %4 végződik a p ± %5 sávon kívül.</source>
        <translation>Relative frequency, p = %1: trajectories: %2, up to trial m = %3; of them ending outside the band p ± %5: %4.</translation>
    </message>
</context>
<context>
    <name>BernoulliSettingsDialog</name>
    <message>
        <source>Bernoulli-féle nagy számok törvénye</source>
        <translation>Bernoulli&apos;s law of large numbers</translation>
    </message>
    <message>
        <source>valószínűség</source>
        <translation>probability</translation>
    </message>
    <message>
        <source>epszilon</source>
        <translation>epsilon</translation>
    </message>
    <message>
        <source>intervallum hossza</source>
        <translation>interval length</translation>
    </message>
    <message>
        <source>A valószínűség 1-nél kisebb pozitív szám!</source>
        <translation>The probability must be a positive number less than 1!</translation>
    </message>
    <message>
        <source>Az epszilon pozítív szám!</source>
        <translation>Epsilon must be a positive number!</translation>
    </message>
    <message>
        <source>Az intervallum hossza egész szám!</source>
        <translation>The interval length must be a whole number!</translation>
    </message>
    <message>
        <source>Az intervallum hossza 10 és 1000 között lehet!</source>
        <translation>The interval length must be between 10 and 1000!</translation>
    </message>
</context>
<context>
    <name>BernoulliWindow</name>
    <message>
        <source>Bernoulli-féle nagy számok törvénye</source>
        <translation>Bernoulli&apos;s law of large numbers</translation>
    </message>
    <message>
        <source>Val. szint</source>
        <translation>Line at p</translation>
    </message>
</context>
<context>
    <name>BuffonDemo</name>
    <message>
        <source>95 %-os intervallum π-re: [%1; %2]</source>
        <translation>95% interval for π: [%1, %2]</translation>
    </message>
    <message>
        <source>π benne van: %1</source>
        <translation>π inside: %1</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Leejtések száma = %1</source>
        <translation>Drops = %1</translation>
    </message>
    <message>
        <source>Vonalra esések száma = %1</source>
        <translation>Crossings = %1</translation>
    </message>
    <message>
        <source>A kettő aránya = %1</source>
        <translation>Drops / crossings (≈ π) = %1</translation>
    </message>
    <message>
        <source>Eltérés = %1</source>
        <translation>Deviation = %1</translation>
    </message>
    <message>
        <source>Párhuzamos vonalak; még nem esett tű.</source>
        <translation>Parallel lines; no needle dropped yet.</translation>
    </message>
    <message>
        <source>Párhuzamos vonalak: %1 tű, egyik sem esett vonalra.</source>
        <translation>Parallel lines: needles dropped: %1, none on a line.</translation>
    </message>
    <message>
        <source>Párhuzamos vonalak: %1 tű, ebből %2 esett vonalra; a kettő aránya %3 (π közelítése).</source>
        <translation>Parallel lines: needles dropped: %1, of them on a line: %2; their ratio %3 (an estimate of π).</translation>
    </message>
    <message>
        <source>Leejtések / vonalra esések</source>
        <translation>Drops / crossings</translation>
    </message>
</context>
<context>
    <name>BuffonWindow</name>
    <message>
        <source>Buffon-féle tűprobléma</source>
        <translation>Buffon&apos;s needle</translation>
    </message>
    <message>
        <source>Tű leejtése k-szor</source>
        <translation>Drop k needles</translation>
    </message>
    <message>
        <source>Leejtések száma</source>
        <translation>Drops</translation>
    </message>
    <message>
        <source>Vonalra esések száma</source>
        <translation>Crossings</translation>
    </message>
    <message>
        <source>A kettő aránya</source>
        <translation>Drops / crossings (≈ π)</translation>
    </message>
    <message>
        <source>Eltérés</source>
        <translation>Deviation</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mirtova: a valószínűségszámítás klasszikus törvényeinek szemléltetése élő szimulációval, és véletlen minták előállítása.</source>
        <translation>Mirtova: the classical laws of probability shown by live simulation, and random samples made.</translation>
    </message>
    <message>
        <source>A mag 0 és 4294967295 közötti egész szám (csak számjegyek).</source>
        <translation>The seed must be a whole number from 0 to 4294967295 (digits only).</translation>
    </message>
    <message>
        <source>Kiírja ezt a súgót, és kilép.</source>
        <translation>Prints this help and exits.</translation>
    </message>
    <message>
        <source>Kiírja a program változatát, és kilép.</source>
        <translation>Prints the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>A véletlen számok sorozatát az óra helyett az N magból indítja (0 és 4294967295 közötti egész szám): ugyanaz a mag és ugyanazok a kattintások ugyanazokat a képeket és mintákat adják.</source>
        <translation>Starts the random numbers from the seed N instead of the clock (a whole number from 0 to 4294967295): the same seed and the same clicks give the same pictures and samples.</translation>
    </message>
    <message>
        <source>A program nyelve: magyar (hu) vagy angol (en); erősebb a jobb gombos menü „Nyelv / Language” választásánál.</source>
        <translation>The program&apos;s language: Hungarian (hu) or English (en); overrides the choice of the right-click menu&apos;s &quot;Nyelv / Language&quot;.</translation>
    </message>
    <message>
        <source>A program ablakai a képernyőn jelennek meg; a leírást az F1 billentyű vagy a „Leírás” gomb nyitja meg.</source>
        <translation>The program&apos;s windows appear on the screen; F1 or the &quot;Description&quot; button opens the description.</translation>
    </message>
    <message>
        <source>ismeretlen kapcsoló vagy fölösleges argumentum: %1</source>
        <translation>unknown option or superfluous argument: %1</translation>
    </message>
    <message>
        <source>a --lang kapcsoló után meg kell adni a nyelvet: hu (magyar) vagy en (angol).</source>
        <translation>the --lang option needs a language: hu (Hungarian) or en (English).</translation>
    </message>
    <message>
        <source>a --seed kapcsoló után meg kell adni a magot.
%1</source>
        <translation>the --seed option needs a seed.
%1</translation>
    </message>
    <message>
        <source>a --lang kapcsoló csak egyszer adható meg.</source>
        <translation>the --lang option can be given only once.</translation>
    </message>
    <message>
        <source>ismeretlen nyelv: „%1”. A választható nyelvek: hu (magyar) és en (angol).</source>
        <translation>unknown language: &quot;%1&quot;. The languages: hu (Hungarian) and en (English).</translation>
    </message>
    <message>
        <source>a --seed kapcsoló csak egyszer adható meg.</source>
        <translation>the --seed option can be given only once.</translation>
    </message>
    <message>
        <source>érvénytelen véletlen mag: „%1”.
%2</source>
        <translation>invalid random seed: &quot;%1&quot;.
%2</translation>
    </message>
    <message>
        <source>mirtova: %1
A kapcsolók listája: mirtova --help
</source>
        <translation>mirtova: %1
The list of options: mirtova --help
</translation>
    </message>
    <message>
        <source>A szemléltető ablakok billentyűi: Enter vagy Szóköz – a fókuszban lévő gomb; Esc – a futás leállítása; F2 – mérőszámok; F3 – menet; F5 – szünet vagy folytatás; F6 – egy lépés; F7 – lassabb; F8 – gyorsabb; Ctrl+C, Ctrl+S – az ábra másolása, mentése; Ctrl+Shift+C – az ábra leírásának másolása; Shift+F10 vagy Menü – az ábra menüje.</source>
        <translation>Keys in the law windows: Enter or Space – the focused button; Esc – stop the run; F2 – readout; F3 – course; F5 – pause or resume; F6 – one step; F7 – slower; F8 – faster; Ctrl+C, Ctrl+S – copy, save the picture; Ctrl+Shift+C – copy the picture&apos;s description; Shift+F10 or Menu – the picture&apos;s menu.</translation>
    </message>
    <message>
        <source>A TÖRVÉNY ábráját készíti el, ablak megjelenítése nélkül, úgy, ahogy az ablaka rajzolná: a beállító párbeszédablak mezőit a --set értékeivel tölti ki, a párbeszédablak saját ellenőrzéseivel állítja be, majd a --runs minden k értékére egyszer megnyomja a futtató gombot. A törvények és mezőik listája alább.</source>
        <translation>Draws the picture of the law LAW without showing a window, as its window would draw it: fills the settings dialog&apos;s fields with the values of --set, sets it up through the dialog&apos;s own checks, then presses the run button once for each k of --runs. The laws and their fields are listed below.</translation>
    </message>
    <message>
        <source>TÖRVÉNY</source>
        <translation>LAW</translation>
    </message>
    <message>
        <source>NÉV=ÉRTÉK</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>A futtató gomb megnyomásai, mindegyik a maga k értékével, vesszővel elválasztva (például 10,100).</source>
        <translation>The presses of the run button, each with its own k, separated by commas (for example 10,100).</translation>
    </message>
    <message>
        <source>Az ablak mérete képpontban, amelyben az ábra készül (alapértelmezés: 1366x768; legalább 640x480, legfeljebb 7680x4320).</source>
        <translation>The size in pixels of the window the picture is drawn in (default: 1366x768; at least 640x480, at most 7680x4320).</translation>
    </message>
    <message>
        <source>SZxM</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>A mérőszámok táblája is rákerül az ábrára (mint az F2 billentyűvel).</source>
        <translation>Puts the readout table on the picture too (as the F2 key does).</translation>
    </message>
    <message>
        <source>Ebbe a fájlba menti az ábrát PNG-képként.</source>
        <translation>Saves the picture into this file as a PNG picture.</translation>
    </message>
    <message>
        <source>FÁJL.png</source>
        <translation>FILE.png</translation>
    </message>
    <message>
        <source>ELOSZLÁS</source>
        <translation>DIST</translation>
    </message>
    <message>
        <source>A mintaelemek száma (a --sample mellett kötelező).</source>
        <translation>The sample size (required with --sample).</translation>
    </message>
    <message>
        <source>Ebbe a fájlba írja a mintát (alapértelmezés: a szabványos kimenet).</source>
        <translation>Writes the sample into this file (default: the standard output).</translation>
    </message>
    <message>
        <source>FÁJL</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ÉRTÉK…</source>
        <translation>VALUE…</translation>
    </message>
    <message>
        <source>A törvények (--law) és mezőik (--set NÉV=ÉRTÉK):
%1</source>
        <translation>The laws (--law) and their fields (--set NAME=VALUE):
%1</translation>
    </message>
    <message>
        <source>Az eloszlások (--sample) és paramétereik, sorrendben:
%1</source>
        <translation>The distributions (--sample) and their parameters, in order:
%1</translation>
    </message>
    <message>
        <source>Hibás törvény, mező vagy érték esetén a program a párbeszédablak vagy az ablak saját üzenetét írja ki, 2-es kóddal lép ki, és nem ír fájlt; ha a kimenet nem írható, megmondja, miért, és 1-es kóddal lép ki.</source>
        <translation>With a wrong law, field or value the program writes the message of the dialog or window itself, ends with code 2 and writes no file; when the output cannot be written, it says why and ends with code 1.</translation>
    </message>
    <message>
        <source>ismeretlen törvény: „%1”. A választható törvények: %2.</source>
        <translation>unknown law: &quot;%1&quot;. The laws: %2.</translation>
    </message>
    <message>
        <source>a(z) „%1” törvénynek nincsenek beállításai, a --set kapcsoló nem adható meg hozzá.</source>
        <translation>the law &quot;%1&quot; has no settings; --set cannot be given for it.</translation>
    </message>
    <message>
        <source>a --set kapcsoló értéke NÉV=ÉRTÉK alakú, nem „%1”.</source>
        <translation>the --set option takes NAME=VALUE, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>a(z) „%1” törvénynek nincs „%2” nevű mezője. A mezői: %3.</source>
        <translation>the law &quot;%1&quot; has no field named &quot;%2&quot;. Its fields: %3.</translation>
    </message>
    <message>
        <source>a(z) „%1” mező kétszer kapott értéket.</source>
        <translation>the field &quot;%1&quot; was given a value twice.</translation>
    </message>
    <message>
        <source>a(z) „%1” mező értéke nem lehet „%2”. A választható értékek: %3.</source>
        <translation>the field &quot;%1&quot; cannot be &quot;%2&quot;. The values: %3.</translation>
    </message>
    <message>
        <source>a(z) „%1” törvény ablakának nincs futtató gombja (a beállítás maga futtatja), a --runs kapcsoló nem adható meg hozzá.</source>
        <translation>the window of the law &quot;%1&quot; has no run button (the setup runs the law); --runs cannot be given for it.</translation>
    </message>
    <message>
        <source>érvénytelen méret: „%1”. A méret SZÉLESSÉGxMAGASSÁG képpontban, legalább %2x%3, legfeljebb %4x%5 (például 1366x768).</source>
        <translation>invalid size: &quot;%1&quot;. The size is WIDTHxHEIGHT in pixels, at least %2x%3, at most %4x%5 (for example 1366x768).</translation>
    </message>
    <message>
        <source>ismeretlen eloszlás: „%1”. A választható eloszlások: %2.</source>
        <translation>unknown distribution: &quot;%1&quot;. The distributions: %2.</translation>
    </message>
    <message>
        <source>a --sample mellett a --count kapcsolóval meg kell adni a mintaelemek számát.</source>
        <translation>--sample needs the sample size, given with --count.</translation>
    </message>
    <message>
        <source>a --%1 kapcsoló csak egyszer adható meg.</source>
        <translation>the --%1 option can be given only once.</translation>
    </message>
    <message>
        <source>a --law és a --sample kapcsoló közül csak az egyik adható meg.</source>
        <translation>only one of --law and --sample can be given.</translation>
    </message>
    <message>
        <source>a --%1 kapcsoló csak a --law mellett adható meg.</source>
        <translation>the --%1 option can be given only with --law.</translation>
    </message>
    <message>
        <source>a --%1 kapcsoló csak a --sample mellett adható meg.</source>
        <translation>the --%1 option can be given only with --sample.</translation>
    </message>
    <message>
        <source>A beállító párbeszédablak NÉV nevű mezőjébe az ÉRTÉK szöveget írja (többször is megadható); a számokat a program nyelvének tizedesjelével kell írni.</source>
        <translation>Writes the text VALUE into the field named NAME of the settings dialog (may be given several times); numbers are written with the decimal mark of the program&apos;s language.</translation>
    </message>
    <message>
        <source>ELOSZLÁS eloszlású mintát készít: ugyanazt a szöveget, amelyet a mintagenerálás ablaka a vágólapra tesz, a fejlécsorokkal együtt; a paraméterek (PARAM…) az ablak mezőinek sorrendjében követik. Az eloszlások és paramétereik listája alább.</source>
        <translation>Makes a sample of the distribution DIST: the same text that the sample window puts on the clipboard, its header lines included; the parameters (PARAM…) follow in the order of the window&apos;s fields. The distributions and their parameters are listed below.</translation>
    </message>
    <message>
        <source>Példa – ábra egy diára: mirtova --law galton --set p=0,5 --set n=20 --runs 100,1000 --seed 7 --size 1920x1080 --picture galton.png</source>
        <translation>Example – a picture for a slide: mirtova --law galton --set p=0.5 --set n=20 --runs 100,1000 --seed 7 --size 1920x1080 --picture galton.png</translation>
    </message>
    <message>
        <source>Példa – házi feladat: minden hallgató saját mintát kap, a hallgató számával mint véletlen maggal: for n in 101 102 103; do mirtova --sample normal 10 2 --count 50 --seed $n --output minta-$n.txt; done</source>
        <translation>Example – homework: every student gets a sample of their own, with the student&apos;s number as the random seed: for n in 101 102 103; do mirtova --sample normal 10 2 --count 50 --seed $n --output sample-$n.txt; done</translation>
    </message>
    <message>
        <source>a(z) „%1” eloszlás paraméterei, ebben a sorrendben: %2 (most megadott paraméterek száma: %3).</source>
        <translation>the parameters of the distribution &quot;%1&quot;, in this order: %2 (parameters given now: %3).</translation>
    </message>
    <message>
        <source>Ebbe a fájlba rögzíti a futásokat animált GIF-képként, úgy, ahogy a „Futás rögzítése…” menüpont rögzítené őket.</source>
        <translation>Records the runs into this file as an animated GIF, as the “Record run…” menu entry would.</translation>
    </message>
    <message>
        <source>FÁJL.gif</source>
        <translation>FILE.gif</translation>
    </message>
    <message>
        <source>a --law mellett a --picture vagy az --animation kapcsolóval meg kell adni a kép fájlját.</source>
        <translation>--law needs the picture&apos;s file, given with --picture or --animation.</translation>
    </message>
</context>
<context>
    <name>DecayDemo</name>
    <message>
        <source>Lépések száma (t): %1</source>
        <translation>Steps (t): %1</translation>
    </message>
    <message>
        <source>Megmaradt hányad N(t) / N(0): %1 (elméleti: %2)</source>
        <translation>Fraction left N(t) / N(0): %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>Első lépés, amikor legfeljebb a fele maradt: %1 (elméleti felezési idő: %2)</source>
        <translation>First step with at most half left: %1 (theoretical half-life: %2)</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>Atommagok bomlása, p = %1, N(0) = %2: %3 lépés után %4 atommag maradt, a kezdeti mennyiség %5 része.</source>
        <translation>Decay of nuclei, p = %1, N(0) = %2: after steps: %3, nuclei left: %4, a share of %5 of the initial amount.</translation>
    </message>
</context>
<context>
    <name>DecaySettingsDialog</name>
    <message>
        <source>Atommagok bomlásának exponenciális törvénye</source>
        <translation>Exponential law of radioactive decay</translation>
    </message>
    <message>
        <source>bomlás valószínűsége</source>
        <translation>decay probability</translation>
    </message>
    <message>
        <source>atommagok száma</source>
        <translation>number of nuclei</translation>
    </message>
    <message>
        <source>A valószínűség 1-nél kisebb pozitív szám!</source>
        <translation>The probability must be a positive number less than 1!</translation>
    </message>
    <message>
        <source>A kísérletek száma 10 és 100000 közötti egész!</source>
        <translation>The number of nuclei must be a whole number from 10 to 100000!</translation>
    </message>
    <message>
        <source>A bomlás valószínűsége ennyi atommaghoz túl kicsi: a szimuláció túl sokáig tartana!</source>
        <translation>The decay probability is too small for so many nuclei: the simulation would take too long!</translation>
    </message>
</context>
<context>
    <name>DecayWindow</name>
    <message>
        <source>Atommagok bomlásának exponenciális törvénye</source>
        <translation>Exponential law of radioactive decay</translation>
    </message>
    <message>
        <source>Elméleti görbe</source>
        <translation>Theoretical curve</translation>
    </message>
</context>
<context>
    <name>FrequencyWindow</name>
    <message>
        <source>Gyakoriság eloszlása</source>
        <translation>Distribution of the number of successes</translation>
    </message>
</context>
<context>
    <name>GaltonWindow</name>
    <message>
        <source>Bolyongás (Galton-deszka)</source>
        <translation>Random walk (Galton board)</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LargeNumbersDemo</name>
    <message>
        <source>Csebisev-korlát: %1</source>
        <translation>Chebyshev bound: %1</translation>
    </message>
    <message>
        <source>Normális közelítés: %1</source>
        <translation>Normal approximation: %1</translation>
    </message>
    <message>
        <source>Csebisev-korlát: nincs, a várható érték nem létezik</source>
        <translation>Chebyshev bound: none, the expected value does not exist</translation>
    </message>
    <message>
        <source>Valószínűség (az átlag is Cauchy-eloszlású): %1</source>
        <translation>Probability (the mean is Cauchy too): %1</translation>
    </message>
    <message>
        <source>Trajektóriák száma: %1</source>
        <translation>Sample paths: %1</translation>
    </message>
</context>
<context>
    <name>LargeNumbersWindow</name>
    <message>
        <source>Következő int.</source>
        <translation>Next interval</translation>
    </message>
    <message>
        <source>Nagyítás</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>k trajektória</source>
        <translation>k sample paths</translation>
    </message>
    <message>
        <source>A k értéke 1-nél nagyobb egész!</source>
        <translation>k must be a whole number greater than 1!</translation>
    </message>
</context>
<context>
    <name>LawWindow</name>
    <message>
        <source>Kép másolása</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Mérőszámok</source>
        <translation>Readout</translation>
    </message>
    <message>
        <source>Szünet</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Egy lépés</source>
        <translation>One step</translation>
    </message>
    <message>
        <source>Lassabban</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Gyorsabban</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Folytatás</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Sebesség</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>A kép mentése nem sikerült:
%1
%2</source>
        <translation>The picture could not be saved:
%1
%2</translation>
    </message>
    <message>
        <source>Beállítás</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Másik törvény</source>
        <translation>Other law</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>A k értéke pozitív egész!</source>
        <translation>k must be a positive whole number!</translation>
    </message>
    <message>
        <source>A mappa nem létezik.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>A fájl nem hozható létre (nincs írási jog ebben a mappában?).</source>
        <translation>The file cannot be created (no write permission in this folder?).</translation>
    </message>
    <message>
        <source>A kép nem írható ki (megtelt a lemez?).</source>
        <translation>The picture cannot be written (is the disk full?).</translation>
    </message>
    <message>
        <source>Megtelt a lemez.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>A fájl nem írható ki (megtelt a lemez, vagy nincs írási jog?).</source>
        <translation>The file cannot be written (disk full, or no write permission?).</translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-kép (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Leírás másolása</source>
        <translation>Copy description</translation>
    </message>
    <message>
        <source>Ábra</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Menet</source>
        <translation>Course</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Véletlen mag…</source>
        <translation>Random seed…</translation>
    </message>
    <message>
        <source>Bernoulli-féle nagy számok törvénye</source>
        <translation>Bernoulli&apos;s law of large numbers</translation>
    </message>
    <message>
        <source>Nagy számok gyenge törvénye</source>
        <translation>Weak law of large numbers</translation>
    </message>
    <message>
        <source>Gyakoriság eloszlása</source>
        <translation>Distribution of the number of successes</translation>
    </message>
    <message>
        <source>Bolyongás (Galton-deszka)</source>
        <translation>Random walk (Galton board)</translation>
    </message>
    <message>
        <source>Moivre–Laplace-tétel</source>
        <translation>De Moivre–Laplace theorem</translation>
    </message>
    <message>
        <source>Atommagok bomlásának exponenciális törvénye</source>
        <translation>Exponential law of radioactive decay</translation>
    </message>
    <message>
        <source>Integrálás Monte Carlo módszerrel</source>
        <translation>Monte Carlo integration</translation>
    </message>
    <message>
        <source>Buffon-féle tűprobléma</source>
        <translation>Buffon&apos;s needle</translation>
    </message>
    <message>
        <source>A matematikai statisztika alaptörvénye</source>
        <translation>Fundamental theorem of statistics (Glivenko–Cantelli)</translation>
    </message>
    <message>
        <source>Demonstrálás</source>
        <translation>Demonstrate</translation>
    </message>
    <message>
        <source>Mintagenerálás</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Leírás</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>MoivreLaplaceWindow</name>
    <message>
        <source>Moivre–Laplace-tétel</source>
        <translation>De Moivre–Laplace theorem</translation>
    </message>
</context>
<context>
    <name>MonteCarloDemo</name>
    <message>
        <source>Az intervallumban vannak értelmezési tartományon kívüli pontok!</source>
        <translation>The interval has points outside the domain!</translation>
    </message>
    <message>
        <source>Az intervallumban a függvény vagy az integrál értéke túl nagy!</source>
        <translation>The function or the integral is too large on the interval!</translation>
    </message>
    <message>
        <source>Az intervallum a hosszához képest túl messze van a 0-tól!</source>
        <translation>The interval is too far from 0 for its length!</translation>
    </message>
    <message>
        <source>Az intervallum túl hosszú!</source>
        <translation>The interval is too long!</translation>
    </message>
    <message>
        <source>Az intervallum túl rövid!</source>
        <translation>The interval is too short!</translation>
    </message>
    <message>
        <source>Standard hiba a találati arányból: %1</source>
        <translation>Standard error from the hit ratio: %1</translation>
    </message>
    <message>
        <source>Tényleges hiba: %1</source>
        <translation>Actual error: %1</translation>
    </message>
    <message>
        <source>Tényleges hiba / standard hiba: %1</source>
        <translation>Actual error / standard error: %1</translation>
    </message>
    <message>
        <source>Pontok száma = %1</source>
        <translation>Points = %1</translation>
    </message>
    <message>
        <source>Integrálközelítő érték = %1</source>
        <translation>Integral estimate = %1</translation>
    </message>
    <message>
        <source>Hiba = %1</source>
        <translation>Error = %1</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>A függvény grafikonja a [%1; %2] intervallumon; még nincs pont.</source>
        <translation>The graph of the function over [%1; %2]; no points yet.</translation>
    </message>
    <message>
        <source>A függvény grafikonja a [%1; %2] intervallumon: %3 pont, ebből %4 a grafikon alatt; az integrál közelítése %5.</source>
        <translation>The graph of the function over [%1; %2]: points: %3, of them under the graph: %4; the integral estimate is %5.</translation>
    </message>
    <message>
        <source>Az integrál közelítése</source>
        <translation>Integral estimate</translation>
    </message>
</context>
<context>
    <name>MonteCarloSettingsDialog</name>
    <message>
        <source>Integrálás Monte Carlo módszerrel</source>
        <translation>Monte Carlo integration</translation>
    </message>
    <message>
        <source>integrálás alsó végpontja</source>
        <translation>lower limit of integration</translation>
    </message>
    <message>
        <source>integrálás felső végpontja</source>
        <translation>upper limit of integration</translation>
    </message>
    <message>
        <source>Az alsó végpont kisebb mint a felső!</source>
        <translation>The lower limit must be less than the upper one!</translation>
    </message>
</context>
<context>
    <name>MonteCarloWindow</name>
    <message>
        <source>Integrálás Monte Carlo módszerrel</source>
        <translation>Monte Carlo integration</translation>
    </message>
    <message>
        <source>k darab kísérlet</source>
        <translation>Throw k points</translation>
    </message>
    <message>
        <source>függvény</source>
        <translation>function</translation>
    </message>
    <message>
        <source>Kísérletek száma</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>Integrál</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Hiba</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>RunPace</name>
    <message>
        <source>Teljes sebesség</source>
        <translation>Full speed</translation>
    </message>
    <message>
        <source>%1 lépés/s</source>
        <translation>%1 steps/s</translation>
    </message>
    <message>
        <source>Szünet (F5: folytatás, F6: egy lépés)</source>
        <translation>Paused (F5: resume, F6: one step)</translation>
    </message>
    <message>
        <source>Sebesség: %1 (F5: szünet)</source>
        <translation>Speed: %1 (F5: pause)</translation>
    </message>
</context>
<context>
    <name>RunRecorder</name>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>A futás rögzítése folyamatban</source>
        <translation>Recording the run</translation>
    </message>
    <message>
        <source>Rögzítés leállítása</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Futás rögzítése…</source>
        <translation>Record run…</translation>
    </message>
    <message>
        <source>A futás rögzítése már folyamatban van: %1</source>
        <translation>A run is already being recorded: %1</translation>
    </message>
    <message>
        <source>A futás rögzítése nem sikerült:
%1
%2</source>
        <translation>The run could not be recorded:
%1
%2</translation>
    </message>
    <message>
        <source>Futás rögzítése</source>
        <translation>Record run</translation>
    </message>
    <message>
        <source>GIF-animáció (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>A futás rögzítése elérte a felső határát (%1 képkocka vagy %2 MB), ezért leállt. Az addig rögzített futás ebben a fájlban van:
%3</source>
        <translation>The recording reached its limit (%1 frames or %2 MB) and stopped. The run recorded so far is in this file:
%3</translation>
    </message>
</context>
<context>
    <name>SampleWindow</name>
    <message>
        <source>Mintagenerálás</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Minta készítése…</source>
        <translation>Making the sample…</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A minta nem fér el a memóriában! Adjon meg kisebb mintaelemszámot!</source>
        <translation>The sample does not fit in memory! Enter a smaller sample size!</translation>
    </message>
    <message>
        <source>A mintaelemek száma pozitív egész!</source>
        <translation>The sample size must be a positive whole number!</translation>
    </message>
    <message>
        <source>minta:
 
%1</source>
        <extracomment>The heading over the sample; %1 is the sample&apos;s values, one per line.</extracomment>
        <translation>sample:
 
%1</translation>
    </message>
    <message>
        <source>mintaelemek száma =</source>
        <extracomment>The caption left of the sample size&apos;s field</extracomment>
        <translation>sample size =</translation>
    </message>
    <message>
        <source>binomiális</source>
        <translation>binomial</translation>
    </message>
    <message>
        <source>lehetséges értékek (mindegyik új sorba):</source>
        <extracomment>The caption over the box where the possible values are typed</extracomment>
        <translation>possible values (one per line):</translation>
    </message>
    <message>
        <source>diszkrét egyenletes</source>
        <translation>discrete uniform</translation>
    </message>
    <message>
        <source>hipergeometrikus</source>
        <translation>hypergeometric</translation>
    </message>
    <message>
        <source>geometriai</source>
        <translation>geometric</translation>
    </message>
    <message>
        <source>egyenletes</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>szigma =</source>
        <extracomment>The caption left of the sigma field</extracomment>
        <translation>sigma =</translation>
    </message>
    <message>
        <source>normális</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>khi-négyzet</source>
        <translation>chi-square</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Student&apos;s t</translation>
    </message>
    <message>
        <source>mintaelemek száma</source>
        <translation>sample size</translation>
    </message>
    <message>
        <source>lehetséges értékek (mindegyik új sorba)</source>
        <translation>possible values (one per line)</translation>
    </message>
    <message>
        <source>szigma</source>
        <translation>sigma</translation>
    </message>
    <message>
        <source>Az n értéke pozitív egész!</source>
        <translation>n must be a positive whole number!</translation>
    </message>
    <message>
        <source>A p értéke 1-nél kisebb pozitív szám!</source>
        <translation>p must be a positive number less than 1!</translation>
    </message>
    <message>
        <source>Binomiális eloszlású minta elemszáma = %1</source>
        <translation>Binomial sample, size = %1</translation>
    </message>
    <message>
        <source>A binomiális eloszlású minta a vágólapon van!</source>
        <translation>The binomial sample is on the clipboard!</translation>
    </message>
    <message>
        <source>A lambda értéke pozitív szám!</source>
        <translation>Lambda must be a positive number!</translation>
    </message>
    <message>
        <source>A lambda értéke legfeljebb 1000000000 lehet!</source>
        <translation>Lambda must be at most 1000000000!</translation>
    </message>
    <message>
        <source>Poisson-eloszlású minta elemszáma = %1</source>
        <translation>Poisson sample, size = %1</translation>
    </message>
    <message>
        <source>A Poisson-eloszlású minta a vágólapon van!</source>
        <translation>The Poisson sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Adja meg a lehetséges értékeket!</source>
        <translation>Enter the possible values!</translation>
    </message>
    <message>
        <source>Diszkrét egyenletes eloszlású minta elemszáma = %1</source>
        <translation>Discrete uniform sample, size = %1</translation>
    </message>
    <message>
        <source>Lehetséges értékek:
%1</source>
        <extracomment>%1 is the possible values as typed, one per line</extracomment>
        <translation>Possible values:
%1</translation>
    </message>
    <message>
        <source>A diszkrét egyenletes eloszlású minta a vágólapon van!</source>
        <translation>The discrete uniform sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Az N értéke pozitív egész!</source>
        <translation>N must be a positive whole number!</translation>
    </message>
    <message>
        <source>Az M értéke N-től kisebb pozitív egész!</source>
        <translation>M must be a positive whole number less than N!</translation>
    </message>
    <message>
        <source>Az n értéke N-től kisebb pozitív egész!</source>
        <translation>n must be a positive whole number less than N!</translation>
    </message>
    <message>
        <source>Hipergeometrikus eloszlású minta elemszáma = %1</source>
        <translation>Hypergeometric sample, size = %1</translation>
    </message>
    <message>
        <source>A hipergeometrikus eloszlású minta a vágólapon van!</source>
        <translation>The hypergeometric sample is on the clipboard!</translation>
    </message>
    <message>
        <source>A p értéke nem lehet kisebb 0,0000001-nél!</source>
        <translation>p must not be less than 0.0000001!</translation>
    </message>
    <message>
        <source>Geometriai eloszlású minta elemszáma = %1</source>
        <translation>Geometric sample, size = %1</translation>
    </message>
    <message>
        <source>A geometriai eloszlású minta a vágólapon van!</source>
        <translation>The geometric sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Az a értéke egy szám!</source>
        <translation>a must be a number!</translation>
    </message>
    <message>
        <source>A b értéke a-nál nagyobb szám!</source>
        <translation>b must be a number greater than a!</translation>
    </message>
    <message>
        <source>Egyenletes eloszlású minta elemszáma = %1</source>
        <translation>Uniform sample, size = %1</translation>
    </message>
    <message>
        <source>Az egyenletes eloszlású minta a vágólapon van!</source>
        <translation>The uniform sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Az m értéke egy szám!</source>
        <translation>m must be a number!</translation>
    </message>
    <message>
        <source>A szigma értéke pozitív szám!</source>
        <translation>Sigma must be a positive number!</translation>
    </message>
    <message>
        <source>Normális eloszlású minta elemszáma = %1</source>
        <translation>Normal sample, size = %1</translation>
    </message>
    <message>
        <source>szigma = %1</source>
        <translation>sigma = %1</translation>
    </message>
    <message>
        <source>A normális eloszlású minta a vágólapon van!</source>
        <translation>The normal sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Az n pozitív egész!</source>
        <translation>n must be a positive whole number!</translation>
    </message>
    <message>
        <source>A lambda pozitív szám!</source>
        <translation>Lambda must be a positive number!</translation>
    </message>
    <message>
        <source>Gamma eloszlású minta elemszáma = %1</source>
        <translation>Gamma sample, size = %1</translation>
    </message>
    <message>
        <source>A gamma eloszlású minta a vágólapon van!</source>
        <translation>The gamma sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Khi-négyzet eloszlású minta elemszáma = %1</source>
        <translation>Chi-square sample, size = %1</translation>
    </message>
    <message>
        <source>A khi-négyzet eloszlású minta a vágólapon van!</source>
        <translation>The chi-square sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Student eloszlású minta elemszáma = %1</source>
        <translation>Student&apos;s t sample, size = %1</translation>
    </message>
    <message>
        <source>A Student eloszlású minta a vágólapon van!</source>
        <translation>The Student&apos;s t sample is on the clipboard!</translation>
    </message>
    <message>
        <source>Az m pozitív egész!</source>
        <translation>m must be a positive whole number!</translation>
    </message>
    <message>
        <source>F(n,m)-eloszlású minta elemszáma = %1</source>
        <translation>F(n,m) sample, size = %1</translation>
    </message>
    <message>
        <source>Az F-eloszlású minta a vágólapon van!</source>
        <translation>The F sample is on the clipboard!</translation>
    </message>
</context>
<context>
    <name>SeedDialog</name>
    <message>
        <source>Véletlen mag</source>
        <translation>Random seed</translation>
    </message>
    <message>
        <source>Jelenlegi mag: %1</source>
        <translation>Current seed: %1</translation>
    </message>
    <message>
        <source>Új mag:</source>
        <extracomment>The caption left of the field for the new seed</extracomment>
        <translation>New seed:</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A véletlen mag 0 és 4294967295 közötti egész szám, csak számjegyekkel!</source>
        <translation>The random seed must be a whole number from 0 to 4294967295, digits only!</translation>
    </message>
</context>
<context>
    <name>SeriesDemo</name>
    <message>
        <source>Sorozatok száma: %1</source>
        <translation>Series: %1</translation>
    </message>
    <message>
        <source>A sikerek számának átlaga: %1 (elméleti: %2)</source>
        <translation>Mean number of successes: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>A sikerek számának szórása: %1 (elméleti: %2)</source>
        <translation>Std. deviation of successes: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>A végső helyzetek átlaga: %1 (elméleti: %2)</source>
        <translation>Mean final position: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>A végső helyzetek szórása: %1 (elméleti: %2)</source>
        <translation>Std. deviation of final positions: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>A standardizált értékek átlaga: %1 (elméleti: %2)</source>
        <translation>Mean of standardized values: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>A standardizált értékek szórása: %1 (elméleti: %2)</source>
        <translation>Std. deviation of standardized values: %1 (theoretical: %2)</translation>
    </message>
    <message>
        <source>Legnagyobb eltérés a normális sűrűségtől: %1</source>
        <translation>Largest deviation from the normal density: %1</translation>
    </message>
    <message>
        <source>Kísérletsorozatok száma: %1</source>
        <translation>Series of trials: %1</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>Sikerek száma, p = %1, n = %2: %3 sorozat sikerszámainak relatív gyakoriságai a binomiális eloszlás valószínűségei mellett.</source>
        <translation>Number of successes, p = %1, n = %2: the relative frequencies of the success counts of %3 series beside the probabilities of the binomial distribution.</translation>
    </message>
    <message>
        <source>Bolyongás, p = %1, n = %2: %3 bolyongás végső helyzeteinek relatív gyakoriságai az elméleti eloszlás valószínűségei mellett.</source>
        <translation>Random walk, p = %1, n = %2: the relative frequencies of the final positions of %3 walks beside the probabilities of the theoretical distribution.</translation>
    </message>
    <message>
        <source>Standardizált sikerszám, p = %1, n = %2: %3 sorozat standardizált értékeinek hisztogramja a standard normális sűrűségfüggvény mellett.</source>
        <translation>Standardised number of successes, p = %1, n = %2: the histogram of the standardised values of %3 series beside the standard normal density.</translation>
    </message>
    <message>
        <source>Sikerek száma, p = %1, n = %2: még nincs sorozat.</source>
        <translation>Number of successes, p = %1, n = %2: no series yet.</translation>
    </message>
    <message>
        <source>Bolyongás, p = %1, n = %2: még nincs bolyongás.</source>
        <translation>Random walk, p = %1, n = %2: no walk yet.</translation>
    </message>
    <message>
        <source>Standardizált sikerszám, p = %1, n = %2: még nincs sorozat.</source>
        <translation>Standardised number of successes, p = %1, n = %2: no series yet.</translation>
    </message>
    <message>
        <source>Sikerek száma, p = %1, n = %2: eddig %3 sorozat; a sikerek száma %4 és %5 között, átlaga %6; az utolsó sorozat sikereinek száma %7.</source>
        <translation>Number of successes, p = %1, n = %2: series so far: %3; successes from %4 to %5, mean %6; successes in the last series: %7.</translation>
    </message>
    <message>
        <source>Bolyongás, p = %1, n = %2: eddig %3 bolyongás; a végső helyzetek %4 és %5 között, átlaguk %6; az utolsó bolyongás végső helyzete %7.</source>
        <translation>Random walk, p = %1, n = %2: walks so far: %3; final positions from %4 to %5, mean %6; the last walk ends at %7.</translation>
    </message>
    <message>
        <source>Standardizált sikerszám, p = %1, n = %2: eddig %3 sorozat; a standardizált értékek %4 és %5 között, átlaguk %6; az utolsó sorozat standardizált értéke %7.</source>
        <translation>Standardised number of successes, p = %1, n = %2: series so far: %3; standardised values from %4 to %5, mean %6; the last series ends at %7.</translation>
    </message>
    <message>
        <source>A sikerek számának átlaga</source>
        <translation>Mean number of successes</translation>
    </message>
    <message>
        <source>A végső helyzetek átlaga</source>
        <translation>Mean final position</translation>
    </message>
    <message>
        <source>A standardizált értékek szórása</source>
        <translation>Std. deviation of standardized values</translation>
    </message>
</context>
<context>
    <name>SeriesSettingsDialog</name>
    <message>
        <source>Gyakoriság eloszlása</source>
        <translation>Distribution of the number of successes</translation>
    </message>
    <message>
        <source>valószínűség</source>
        <translation>probability</translation>
    </message>
    <message>
        <source>kísérletek száma</source>
        <translation>number of trials</translation>
    </message>
    <message>
        <source>A valószínűség 1-nél kisebb pozitív szám!</source>
        <translation>The probability must be a positive number less than 1!</translation>
    </message>
    <message>
        <source>A kísérletek száma 5 és 1000 közötti egész!</source>
        <translation>The number of trials must be a whole number from 5 to 1000!</translation>
    </message>
</context>
<context>
    <name>SeriesWindow</name>
    <message>
        <source>k darab sorozat</source>
        <translation>k series</translation>
    </message>
    <message>
        <source>Eloszlás</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Kísérletsorozatok száma</source>
        <translation>Series of trials</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Ábrázolás</source>
        <translation>Plot</translation>
    </message>
</context>
<context>
    <name>StatisticsDemo</name>
    <message>
        <source>Binomiális eloszlás (n = 5, p = 0,4)</source>
        <translation>Binomial distribution (n = 5, p = 0.4)</translation>
    </message>
    <message>
        <source>Egyenletes eloszlás [0;1] intervallumon</source>
        <translation>Uniform distribution on [0, 1]</translation>
    </message>
    <message>
        <source>Exponenciális eloszlás (lambda = 1)</source>
        <translation>Exponential distribution (lambda = 1)</translation>
    </message>
    <message>
        <source>Standard Cauchy-eloszlás</source>
        <translation>Standard Cauchy distribution</translation>
    </message>
    <message>
        <source>Mintaelemek száma (n): %1</source>
        <translation>Sample size (n): %1</translation>
    </message>
    <message>
        <source>Legnagyobb eltérés az oszlopokon (Dn): %1</source>
        <translation>Largest deviation at the columns (Dn): %1</translation>
    </message>
    <message>
        <source>√n · Dn: %1 (Kolmogorov-féle 95 %-os pont: %2)</source>
        <translation>√n · Dn: %1 (Kolmogorov 95% point: %2)</translation>
    </message>
    <message>
        <source>Mintaelemek száma = %1</source>
        <translation>Sample size = %1</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>Az eloszlásfüggvény grafikonja; még nincs mintaelem.</source>
        <translation>The graph of the distribution function; no sample elements yet.</translation>
    </message>
    <message>
        <source>Az eloszlásfüggvény és a tapasztalati eloszlásfüggvény %1 mintaelemből; legnagyobb eltérésük az oszlopokon %2, √n · Dn = %3.</source>
        <translation>The distribution function and the empirical distribution function of sample elements: %1; their largest gap over the columns %2, √n · Dn = %3.</translation>
    </message>
</context>
<context>
    <name>StatisticsSettingsDialog</name>
    <message>
        <source>A matematikai statisztika alaptörvénye</source>
        <translation>Fundamental theorem of statistics (Glivenko–Cantelli)</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>A matematikai statisztika alaptörvénye</source>
        <translation>Fundamental theorem of statistics (Glivenko–Cantelli)</translation>
    </message>
    <message>
        <source>k új mintaelem</source>
        <translation>Add k values</translation>
    </message>
    <message>
        <source>Mintaelemek száma</source>
        <translation>Sample size</translation>
    </message>
    <message>
        <source>Eloszlás</source>
        <translation>Distribution</translation>
    </message>
</context>
<context>
    <name>WeakLawDemo</name>
    <message>
        <source>Mintaelemek száma (m): %1</source>
        <translation>Sample size (m): %1</translation>
    </message>
    <message>
        <source>Sávon kívüli trajektóriák (0 ± ε): %1 / %2 = %3</source>
        <translation>Sample paths outside 0 ± ε: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Sávon kívüli trajektóriák (μ ± ε): %1 / %2 = %3</source>
        <translation>Sample paths outside μ ± ε: %1 / %2 = %3</translation>
    </message>
    <message>
        <source>Még nincs ábra.</source>
        <translation>Nothing drawn yet.</translation>
    </message>
    <message>
        <source>Mintaátlagok Cauchy-eloszlásból, amelynek nincs várható értéke: %1 trajektória az n = %2. elemig.</source>
        <translation>Sample means from the Cauchy distribution, which has no expected value: trajectories: %1, up to element n = %2.</translation>
    </message>
    <message>
        <source>Mintaátlagok, várható érték %1: %2 trajektória az n = %3. elemig; közülük %4 végződik a várható érték ± %5 sávon kívül.</source>
        <translation>Sample means, expected value %1: trajectories: %2, up to element n = %3; of them %4 end outside the band expected value ± %5.</translation>
    </message>
</context>
<context>
    <name>WeakLawSettingsDialog</name>
    <message>
        <source>Nagy számok gyenge törvénye</source>
        <translation>Weak law of large numbers</translation>
    </message>
    <message>
        <source>epszilon</source>
        <translation>epsilon</translation>
    </message>
    <message>
        <source>intervallum hossza</source>
        <translation>interval length</translation>
    </message>
    <message>
        <source>Binomiális eloszlás</source>
        <translation>Binomial distribution</translation>
    </message>
    <message>
        <source>Egyenletes eloszlás</source>
        <translation>Uniform distribution</translation>
    </message>
    <message>
        <source>Exponenciális eloszlás</source>
        <translation>Exponential distribution</translation>
    </message>
    <message>
        <source>Normális eloszlás</source>
        <translation>Normal distribution</translation>
    </message>
    <message>
        <source>Standard Cauchy-eloszlás</source>
        <translation>Standard Cauchy distribution</translation>
    </message>
    <message>
        <source>szigma =</source>
        <extracomment>The caption left of the sigma field</extracomment>
        <translation>sigma =</translation>
    </message>
    <message>
        <source>y tengely: [-h,h]</source>
        <translation>y axis: [-h, h]</translation>
    </message>
    <message>
        <source>Az epszilon pozitív szám!</source>
        <translation>Epsilon must be a positive number!</translation>
    </message>
    <message>
        <source>Az intervallum hossza 10 és 1000000 közötti egész!</source>
        <translation>The interval length must be a whole number from 10 to 1000000!</translation>
    </message>
    <message>
        <source>Az a értéke kisebb mint b!</source>
        <translation>a must be less than b!</translation>
    </message>
    <message>
        <source>A lambda pozitív szám!</source>
        <translation>Lambda must be a positive number!</translation>
    </message>
    <message>
        <source>A szigma pozitív szám!</source>
        <translation>Sigma must be a positive number!</translation>
    </message>
    <message>
        <source>Az m tetszőleges szám!</source>
        <translation>m must be a number!</translation>
    </message>
    <message>
        <source>A p értéke 1-nél kisebb pozitív szám!</source>
        <translation>p must be a positive number less than 1!</translation>
    </message>
    <message>
        <source>Az r értéke 2 és 10 közötti egész!</source>
        <translation>r must be a whole number from 2 to 10!</translation>
    </message>
    <message>
        <source>A h értéke pozitív szám!</source>
        <translation>h must be a positive number!</translation>
    </message>
</context>
<context>
    <name>WeakLawWindow</name>
    <message>
        <source>Standard Cauchy eloszlás</source>
        <translation>Standard Cauchy distribution</translation>
    </message>
    <message>
        <source>Egyenletes eloszlás [%1; %2] intervallumon</source>
        <translation>Uniform distribution on [%1, %2]</translation>
    </message>
    <message>
        <source>Exponenciális eloszlás (lambda=%1)</source>
        <translation>Exponential distribution (lambda=%1)</translation>
    </message>
    <message>
        <source>Normális eloszlás (m=%1; szigma=%2)</source>
        <translation>Normal distribution (m=%1, sigma=%2)</translation>
    </message>
    <message>
        <source>Binomiális eloszlás (r rend=%1; p paraméter=%2)</source>
        <translation>Binomial distribution (number of trials r=%1, p=%2)</translation>
    </message>
    <message>
        <source>Nagy számok gyenge törvénye</source>
        <translation>Weak law of large numbers</translation>
    </message>
    <message>
        <source>Várható érték</source>
        <translation>Expected value</translation>
    </message>
</context>
</TS>
