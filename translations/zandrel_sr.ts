<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_Latn">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Zandrel Redid   </source>
        <translation>M i r b e k i   </translation>
    </message>
    <message>
        <source>Graphics: Brosk</source>
        <translation>Graphics: Brosk</translation>
    </message>
</context>
<context>
    <name>GameOver</name>
    <message>
        <source>                 New game ?</source>
        <translation>                 Nova igra ?</translation>
    </message>
    <message>
        <source>This game is already in Hall of Fame!</source>
        <translation>Ova igra je vec uneta u listu najboljih rezultata!</translation>
    </message>
</context>
<context>
    <name>GreetingWindow</name>
    <message>
        <source>        Hi !</source>
        <translation>        Hi !</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>  Help</source>
        <translation>  Uputstvo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Dzoker</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Duh</translation>
    </message>
    <message>
        <source>Boxer</source>
        <translation>Bokser</translation>
    </message>
    <message>
        <source>Align five or more chicken of the same color<byte value="xd"/>
in vertical, horizontal or diagonal lines. <byte value="xd"/>
<byte value="xd"/>
Mouse left button click<byte value="xd"/>
    - Select chicken or target field<byte value="xd"/>
Mouse right button click<byte value="xd"/>
    - Select super chicken<byte value="xd"/>
    - Click again to rotate through super chicken<byte value="xd"/>
<byte value="xd"/>
SCORING:<byte value="xd"/>
<byte value="xd"/>
5 in line - 10<byte value="xd"/>
6 in line - 15<byte value="xd"/>
7 in line - 20<byte value="xd"/>
8 in line - 30<byte value="xd"/>
9 in line - 40<byte value="xd"/>
10 in line - 50<byte value="xd"/>
<byte value="xd"/>
BONUS<byte value="xd"/>
<byte value="xd"/>
Build several lines in consecutive turns<byte value="xd"/>
to get the bonus. The first line scores<byte value="xd"/>
as usual, the second is doubled,<byte value="xd"/>
the third is tripled and so on.<byte value="xd"/>
<byte value="xd"/>
CLEAN TIME:<byte value="xd"/>
<byte value="xd"/>
After every 500 points you collected,<byte value="xd"/>
you got 10 seconds clear time, click<byte value="xd"/>
on any chicken to remove it from board.<byte value="xd"/>
<byte value="xd"/>
SUPER CHICKEN:<byte value="xd"/>
<byte value="xd"/>
JOKER<byte value="xd"/>
     Multicolor chicken<byte value="xd"/>
PILOT<byte value="xd"/>
     Pilot jumps over other chicken.<byte value="xd"/>
     Target: Empty field<byte value="xd"/>
GHOST<byte value="xd"/>
     Ghost jumps over other chicken.<byte value="xd"/>
     Removes all chicken around.<byte value="xd"/>
     Target: Empty or chicken field<byte value="xd"/>
BOXER<byte value="xd"/>
     Boxer makes his path through chicken.<byte value="xd"/>
     Removes all chicken on it&apos;s path.<byte value="xd"/>
     Target: Empty or chicken field<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
CHEAT MODE KEYWORDS:<byte value="xd"/>
<byte value="xd"/>
SUPERCHICK<byte value="xd"/>
CLEARALL<byte value="xd"/>
CLEAR1, CLEAR2, CLEAR3, CLEAR4<byte value="xd"/>
CLEAR5, CLEAR6, CLEAR7, CLEAR8<byte value="xd"/>
</source>
        <translation>Poredjaj pet ili vise pilica iste boje<byte value="xd"/>
vertikalno, horizontalno ili dijagonalno. <byte value="xd"/>
<byte value="xd"/>
Klik levim tasterom misa<byte value="xd"/>
    - Selekcija pileta ili praznog polja<byte value="xd"/>
Klik desnim tasterom misa<byte value="xd"/>
    - Selekcija super pilica<byte value="xd"/>
    - Klikni vise puta da bi rotirao super pilice<byte value="xd"/>
<byte value="xd"/>
BODOVANJE:<byte value="xd"/>
<byte value="xd"/>
5 u redu - 10<byte value="xd"/>
6 u redu - 15<byte value="xd"/>
7 u redu - 20<byte value="xd"/>
8 u redu - 30<byte value="xd"/>
9 u redu - 40<byte value="xd"/>
10 u redu - 50<byte value="xd"/>
<byte value="xd"/>
BONUS<byte value="xd"/>
<byte value="xd"/>
Ako napravis nekoliko linija pilica za redom<byte value="xd"/>
dobijes bonus. Prva linija se boduje <byte value="xd"/>
standardno, druga se duplira,<byte value="xd"/>
treca - puta 3, i tako dalje.<byte value="xd"/>
<byte value="xd"/>
BRISANJE:<byte value="xd"/>
<byte value="xd"/>
Posle svakih 500 poena koje sakupis,<byte value="xd"/>
dobijes 10 sekundi da pobrises pilice. <byte value="xd"/>
Klikni na bilo koje pile <byte value="xd"/>
i ono ce biti obrisano sa table.<byte value="xd"/>
<byte value="xd"/>
SUPER DAZURA:<byte value="xd"/>
<byte value="xd"/>
DZOKER<byte value="xd"/>
     Zamenjuje pile bilo koje boje<byte value="xd"/>
PILOT<byte value="xd"/>
     Pilot moze da preskoci pilice.<byte value="xd"/>
     Moze da doskoci samo na prazno polje.<byte value="xd"/>
DUH<byte value="xd"/>
     Duh moze da preskoci pilice.<byte value="xd"/>
     Kad doskoci rastera pilice oko sebe.<byte value="xd"/>
     Moze da doskoci na bilo koje polje.<byte value="xd"/>
BOKSER<byte value="xd"/>
     Bokser ce napraviti prolaz kroz pilice.<byte value="xd"/>
     Obrisace sve pilice na svom putu.<byte value="xd"/>
     Moze da doskoci na bilo koje polje.<byte value="xd"/>
<byte value="xd"/>
<byte value="xd"/>
RECI ZA VARANJE:<byte value="xd"/>
<byte value="xd"/>
SUPERCHICK<byte value="xd"/>
CLEARALL<byte value="xd"/>
CLEAR1, CLEAR2, CLEAR3, CLEAR4<byte value="xd"/>
CLEAR5, CLEAR6, CLEAR7, CLEAR8<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
KEYBOARD:<byte value="xd"/>
<byte value="xd"/>
Arrows - move the cursor over the board<byte value="xd"/>
Space or Enter - as the left mouse button<byte value="xd"/>
Shift+Space or Shift+Enter<byte value="xd"/>
    - as the right mouse button<byte value="xd"/>
F2, F3, F4 - give the chicken under the cursor<byte value="xd"/>
    the Pilot, the Ghost, the Boxer<byte value="xd"/>
F5 - re-draw the next three<byte value="xd"/>
F1 - this help<byte value="xd"/>
Ctrl+Q - exit<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
TASTATURA:<byte value="xd"/>
<byte value="xd"/>
Strelice - pomeraju kursor po tabli<byte value="xd"/>
Razmak ili Enter - kao levi taster misa<byte value="xd"/>
Shift+Razmak ili Shift+Enter<byte value="xd"/>
    - kao desni taster misa<byte value="xd"/>
F2, F3, F4 - piletu pod kursorom daju<byte value="xd"/>
    Pilota, Duha, Boksera<byte value="xd"/>
F5 - ponovo izvuci sledeca tri<byte value="xd"/>
F1 - ovo uputstvo<byte value="xd"/>
Ctrl+Q - kraj<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>  High Scores</source>
        <translation>  Najbolji Rezultati</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>Send your Highscore to Zandrel Redid website</source>
        <translation>Poslajite vas najbolji rezultat na web sajt Mirbeka</translation>
    </message>
    <message>
        <source>Connecting to </source>
        <translation>Uspostavljanje veze sa </translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vase ime</translation>
    </message>
    <message>
        <source>Rank %1: %2</source>
        <translation>Mesto %1: %2</translation>
    </message>
</context>
<context>
    <name>InvadersWindow</name>
    <message>
        <source>  Zandrel Invaders</source>
        <translation>  Zavadere</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivo</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Kraj igre</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Igra</translation>
    </message>
    <message>
        <source>&amp;Invaders</source>
        <translation>&amp;Zavadere</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Podesavanje</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Uputstvo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nova igra</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Snimi igru</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Ucitaj igru</translation>
    </message>
    <message>
        <source>&amp;High scores</source>
        <translation>&amp;Lista naboljih rezultata</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kraj</translation>
    </message>
    <message>
        <source>&amp;Animation Speed</source>
        <translation>&amp;Brzina prikazivanja</translation>
    </message>
    <message>
        <source>Sound &amp;Fx</source>
        <translation>&amp;Muzicki efekti</translation>
    </message>
    <message>
        <source>&amp;Footprints</source>
        <translation>&amp;Prikazi tragove</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Demo tabla</translation>
    </message>
    <message>
        <source>Score list a&amp;ddress...</source>
        <translation>&amp;Adresa liste rezultata...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jezik</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Srpski</source>
        <translation>&amp;Srpski</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Izgled</translation>
    </message>
    <message>
        <source>&amp;Farmyard</source>
        <translation>&amp;Dvoriste</translation>
    </message>
    <message>
        <source>&amp;Night</source>
        <translation>&amp;Noc</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Visok kontrast</translation>
    </message>
    <message>
        <source>&amp;Publish Highscore</source>
        <translation>&amp;Posalji Najboli Rezultat</translation>
    </message>
    <message>
        <source>&amp;Highscore Page</source>
        <translation>&amp;Najbolji Rezultati na mrezi</translation>
    </message>
    <message>
        <source>&amp;Dombrelo Home Page</source>
        <translation>&amp;Dombrelo Home Page</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source> Zandrel Redid</source>
        <translation> M i r b e k i</translation>
    </message>
    <message>
        <source>Game %1</source>
        <translation>Igra %1</translation>
    </message>
    <message>
        <source>Saving current game will overwrite old saved game.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Snimanje tekuce igre ce prepisati ranije snimljenu igru.<byte value="xd"/>
Da li zelite da nastavite?</translation>
    </message>
    <message>
        <source>Do you want to cancel current game ?</source>
        <translation>Da li zelite da prekinete tekucu igru ?</translation>
    </message>
    <message>
        <source>Error: Game is not saved!</source>
        <translation>Greska: Igra nije snimljena!</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ise&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obrisi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Pomeri ovde</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Leva ivica</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Vrh</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Desna ivica</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dno</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Strana levo</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Strana gore</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Strana desno</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Strana dole</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Pomeri levo</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Pomeri gore</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Pomeri desno</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Pomeri dole</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Opozovi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponovi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ise&amp;ci</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiraj &amp;adresu veze</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Nalepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obrisi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izaberi sve</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>An error occurred in communicating with the host computer.</source>
        <translation>Greska u komunikaciji sa serverom.</translation>
    </message>
    <message>
        <source>Check internet connection!</source>
        <translation>Proverite vezu sa internetom!</translation>
    </message>
    <message>
        <source>Your high score is alredy on the list.<byte value="xd"/>
 Make new one.</source>
        <translation>Vas najbolji rezultat je vec na listi.<byte value="xd"/>
Probaj da napravis novi.</translation>
    </message>
    <message>
        <source>Sorry, but you score is not high enough to reach first 100 High Scores list. </source>
        <translation>Zao nam je, ali vas najbolji rezultat nije dovoljan da udjes na listu 100 najboljih rezultata. </translation>
    </message>
    <message>
        <source>Congratulation !!!<byte value="xd"/>
You get </source>
        <translation>Cestitiamo !!!<byte value="xd"/>
Osvojili ste </translation>
    </message>
    <message>
        <source>. place on 100 High Scores list.</source>
        <translation>. mesto na listi 100 najboljih rezultata.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You are the BEST !!!!!</source>
        <translation><byte value="xd"/>
Ti si NAJBOLJI !!!!!</translation>
    </message>
    <message>
        <source>The server refused the connection.</source>
        <translation>Server je odbio vezu.</translation>
    </message>
    <message>
        <source>The server was not found.</source>
        <translation>Server nije pronadjen.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Server je prekinuo vezu.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Server nije odgovorio na vreme.</translation>
    </message>
    <message>
        <source>The server sent the request on to another site.</source>
        <translation>Server je uputio zahtev na drugi sajt.</translation>
    </message>
    <message>
        <source>The secure connection failed.</source>
        <translation>Zasticena veza nije uspostavljena.</translation>
    </message>
    <message>
        <source>The proxy server failed.</source>
        <translation>Greska proksi servera.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be read.</source>
        <translation>Odgovor servera nije citljiv.</translation>
    </message>
    <message>
        <source>The network failed.</source>
        <translation>Greska na mrezi.</translation>
    </message>
    <message>
        <source>   Info</source>
        <translation>   Info</translation>
    </message>
</context>
<context>
    <name>ScoreListAddress</name>
    <message>
        <source>Score list address</source>
        <translation>Adresa liste rezultata</translation>
    </message>
    <message>
        <source>The address of the score list (http:// or https://):</source>
        <translation>Adresa liste rezultata (http:// ili https://):</translation>
    </message>
    <message>
        <source>This is not an http or https address.</source>
        <translation>Ovo nije http ili https adresa.</translation>
    </message>
    <message>
        <source>The address could not be stored.</source>
        <translation>Adresa nije sacuvana.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>red</source>
        <translation>crveno</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>plavo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zeleno</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>zuto</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ljubicasto</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narandzasto</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>tirkizno</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>roze</translation>
    </message>
    <message>
        <source>white</source>
        <translation>belo</translation>
    </message>
    <message>
        <source>joker</source>
        <translation>dzoker</translation>
    </message>
    <message>
        <source> chicken</source>
        <translation> pile</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prazno</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>kamen</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>Duh</translation>
    </message>
    <message>
        <source>Boxer</source>
        <translation>Bokser</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>izabrano</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>red %1, kolona %2: %3</translation>
    </message>
    <message>
        <source>Next three</source>
        <translation>Sledeca tri</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Rezultat</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>%1 stock</source>
        <translation>%1 u zalihi</translation>
    </message>
    <message>
        <source>On the board, %1</source>
        <translation>Na tabli, %1</translation>
    </message>
    <message>
        <source>Clean time left</source>
        <translation>Preostalo vreme ciscenja</translation>
    </message>
    <message>
        <source>Re-draw the next three</source>
        <translation>Ponovo izvuci sledeca tri</translation>
    </message>
</context>
<context>
    <name>SpeedWindow</name>
    <message>
        <source>  Animation Speed</source>
        <translation>  Brzina prikazivanja</translation>
    </message>
    <message>
        <source>Dance time</source>
        <translation>Vreme cupkanja</translation>
    </message>
    <message>
        <source>Walk speed</source>
        <translation>Brzina kretanja</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standardno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
</TS>
