<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Infos zum Programm</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Brinkel Software</source>
        <translation>Brinkel Software</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>AidGrid</name>
    <message>
        <source>ZT</source>
        <translation>TTh</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Th</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>T</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Aufgabe:  %1 = ?</source>
        <translation>Task:  %1 = ?</translation>
    </message>
    <message>
        <source>Hilfsmittel:   Schriftliche Subtraktion</source>
        <translation>Aid:   Column subtraction</translation>
    </message>
    <message>
        <source>Hilfsmittel:   Schriftliche Addition</source>
        <translation>Aid:   Column addition</translation>
    </message>
    <message>
        <source>Hilfsmittel:   Schriftliche Multiplikation</source>
        <translation>Aid:   Long multiplication</translation>
    </message>
    <message>
        <source>Hilfsmittel:   Schriftliche Division</source>
        <translation>Aid:   Long division</translation>
    </message>
</context>
<context>
    <name>AidGridView</name>
    <message>
        <source>Rechenkästchen</source>
        <translation>Calculation grid</translation>
    </message>
    <message>
        <source>Ziffern eintippen; Pfeiltasten und Tab wechseln das Kästchen; Alt+Z übernimmt das Ergebnis</source>
        <translation>Type digits; arrow keys and Tab move to another box; Alt+Z takes the result</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
</context>
<context>
    <name>AidWindow</name>
    <message>
        <source>Hilfsmittel</source>
        <translation>Aid</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Das Ergebnis aus den Rechenkästchen übernehmen und zurück (Alt+Z)</source>
        <translation>Take the result from the grid and go back (Alt+Z)</translation>
    </message>
    <message>
        <source> Zurück</source>
        <translation> Back</translation>
    </message>
    <message>
        <source>Lachendes Gesicht</source>
        <translation>Smiling face</translation>
    </message>
    <message>
        <source>Das Ergebnis stimmt</source>
        <translation>The result is right</translation>
    </message>
    <message>
        <source>Warnung:<byte value="xd"/>
<byte value="xd"/>
Dein Ergebnis könnte falsch sein!<byte value="xd"/>
<byte value="xd"/>
Möchtest du die Rechnung noch einmal prüfen?</source>
        <translation>Warning:<byte value="xd"/>
<byte value="xd"/>
Your result may be wrong!<byte value="xd"/>
<byte value="xd"/>
Do you want to check your working again?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Aufgabenart (genau wie im Katalog, siehe --list).</source>
        <translation>Task type (exactly as in the catalogue, see --list).</translation>
    </message>
    <message>
        <source>AUFGABENART</source>
        <translation>TASKTYPE</translation>
    </message>
    <message>
        <source>Einmaleins einer Zahl: die Zahl (1 bis 20).</source>
        <translation>Times table of one number: the number (1 to 20).</translation>
    </message>
    <message>
        <source>Einmaleins mehrerer Zahlen, gemischt: die Zahlen mit Kommas getrennt, z. B. 3,4,7 (je 1 bis 20, höchstens 10).</source>
        <translation>Times tables of several numbers, mixed: the numbers separated by commas, e.g. 3,4,7 (each 1 to 20, at most 10).</translation>
    </message>
    <message>
        <source>Einmaleins einer Zahl: kleinster Faktor (1 bis 20).</source>
        <translation>Times table of one number: smallest multiplier (1 to 20).</translation>
    </message>
    <message>
        <source>Einmaleins einer Zahl: größter Faktor (5 bis 30).</source>
        <translation>Times table of one number: largest multiplier (5 to 30).</translation>
    </message>
    <message>
        <source>Startwert des Zufallsgenerators (sonst zufällig).</source>
        <translation>Seed of the random generator (random otherwise).</translation>
    </message>
    <message>
        <source>Gibt den Katalog der Aufgabenarten aus.</source>
        <translation>Prints the catalogue of task types.</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unbekannte Aufgabenart &quot;%1&quot; (siehe --list)</source>
        <translation>unknown task type &quot;%1&quot; (see --list)</translation>
    </message>
    <message>
        <source>--zahl und --zahlen schließen einander aus</source>
        <translation>--zahl and --numbers cannot be used together</translation>
    </message>
    <message>
        <source>--zahl, --zahlen, --von und --bis gehören zur Aufgabenart &quot;%1&quot;</source>
        <translation>--zahl, --numbers, --from and --to belong to the task type &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--%1 erwartet eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;</source>
        <translation>--%1 expects a whole number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>--von muss kleiner sein als --bis</source>
        <translation>--from must be less than --to</translation>
    </message>
    <message>
        <source>--seed erwartet eine nicht negative ganze Zahl, nicht &quot;%1&quot;</source>
        <translation>--seed expects a whole number of 0 or more, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>das %1. Argument ist kein gültiger UTF-8-Text</source>
        <translation>argument %1 is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>kann &quot;%1&quot; nicht schreiben: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Möchten Sie auch ein Symbol auf dem Desktop einfügen?</source>
        <translation>Do you also want an icon on the desktop?</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Auf dem Desktop wurde ein Programmsymbol mit dem Namen<byte value="xd"/>&quot;%1&quot; angelegt.<byte value="xd"/><byte value="xd"/>Du kannst das Programm zukünftig durch Klick auf dieses Symbol starten.</source>
        <translation>A program icon named<byte value="xd"/>&quot;%1&quot; was put on the desktop.<byte value="xd"/><byte value="xd"/>From now on you can start the program by clicking this icon.</translation>
    </message>
    <message>
        <source>Möchtest du ein Programmsymbol zum Starten des Programms auf dem Desktop anlegen?</source>
        <translation>Do you want a program icon on the desktop to start the program?</translation>
    </message>
    <message>
        <source>Programmsymbol konnte nicht angelegt werden.</source>
        <translation>The program icon could not be made.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>kann die Standardausgabe nicht schreiben: %1</source>
        <translation>cannot write standard output: %1</translation>
    </message>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>die Datei wird zu groß</source>
        <translation>the file grows too large</translation>
    </message>
    <message>
        <source>das Speicherkontingent ist erschöpft</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>der Datenträger ist schreibgeschützt</source>
        <translation>the device is read-only</translation>
    </message>
    <message>
        <source>der Ordner fehlt</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>dort steht schon etwas anderes als eine Datei</source>
        <translation>something other than a file is already there</translation>
    </message>
    <message>
        <source>ein symbolischer Verweis eines anderen Benutzers in einem Ordner, in den alle schreiben dürfen; ihm wird nicht gefolgt</source>
        <translation>a symbolic link of another user in a folder that everyone may write to; it is not followed</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>der Empfänger hat die Verbindung geschlossen</source>
        <translation>the reader closed the connection</translation>
    </message>
    <message>
        <source>Fehler %1 (%2)</source>
        <translation>error %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LearnNowDialog</name>
    <message>
        <source>Nach drei falschen Eingaben: die Aufgabe mit ihrem Ergebnis, 15 Sekunden lang</source>
        <translation>After three wrong answers: the task with its result, for 15 seconds</translation>
    </message>
    <message>
        <source>Lerne jetzt</source>
        <translation>Learn it now</translation>
    </message>
    <message>
        <source>Eingabe 3 x falsch!</source>
        <translation>3 wrong answers!</translation>
    </message>
    <message>
        <source>Lerne jetzt:</source>
        <translation>Learn it:</translation>
    </message>
    <message>
        <source>Aufgabe mit Ergebnis</source>
        <translation>Task with its result</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Du hast 15 Sekunden Zeit</source>
        <translation>You have 15 seconds</translation>
    </message>
    <message>
        <source>(Du hast 15 Sekunden Zeit)</source>
        <translation>(You have 15 seconds)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Weiter zur nächsten Aufgabe (beliebige Taste)</source>
        <translation>On to the next task (any key)</translation>
    </message>
</context>
<context>
    <name>LearningState</name>
    <message>
        <source>Die Datei des Lernstands kann nicht gelesen werden.</source>
        <translation>The learning record file cannot be read.</translation>
    </message>
    <message>
        <source>Der Lernstand stammt von einer neueren Version des Programms.</source>
        <translation>The learning record comes from a newer version of the program.</translation>
    </message>
    <message>
        <source>Das Lernstand-Modul (numerilo-record.so) fehlt oder passt nicht zu diesem Programm.</source>
        <translation>The learning record module (numerilo-record.so) is missing or does not fit this program.</translation>
    </message>
    <message>
        <source>Der Lernstand kann nicht angezeigt und gedruckt werden: Das Druckmodul (numerilo-print.so) fehlt oder passt nicht zu diesem Programm.<byte value="xd"/>Bitte installieren Sie BKS Numerilo neu.</source>
        <translation>The progress page cannot be shown or printed: the print module (numerilo-print.so) is missing or does not fit this program.<byte value="xd"/>Please reinstall BKS Numerilo.</translation>
    </message>
    <message>
        <source>Kleines Einmaleins</source>
        <translation>Small times table</translation>
    </message>
    <message>
        <source>selten sofort richtig</source>
        <translation>rarely right first time</translation>
    </message>
    <message>
        <source>immer</source>
        <translation>always</translation>
    </message>
    <message>
        <source>noch nicht geübt</source>
        <translation>not practised yet</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Die schwersten Aufgaben</source>
        <translation>The hardest tasks</translation>
    </message>
    <message>
        <source>Keine – prima!</source>
        <translation>None – well done!</translation>
    </message>
    <message>
        <source>Sofort richtig an den letzten 30 Übungstagen</source>
        <translation>Right first time on the last 30 days of practice</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Nach Aufgabenart</source>
        <translation>By task type</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Task type</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Sofort richtig</source>
        <translation>First try</translation>
    </message>
    <message>
        <source>Zeit je Aufgabe</source>
        <translation>Time per task</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Stand: %1</source>
        <translation>As of %1</translation>
    </message>
    <message>
        <source>Lernstand der Klasse</source>
        <translation>Class progress</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Schwerste Aufgabenart</source>
        <translation>Hardest task type</translation>
    </message>
    <message>
        <source>Schwerste Aufgaben</source>
        <translation>Hardest tasks</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Noch keine Aufgaben aufgezeichnet.</source>
        <translation>No tasks recorded yet.</translation>
    </message>
    <message>
        <source>%1 mal %2</source>
        <translation>%1 times %2</translation>
    </message>
    <message>
        <source>%1: noch nicht geübt</source>
        <translation>%1: not practised yet</translation>
    </message>
    <message>
        <source>%1: %2 mal geübt, %3 mal sofort richtig</source>
        <translation>%1: practised: %2, right first time: %3</translation>
    </message>
    <message>
        <source>, schwer</source>
        <translation>, hard</translation>
    </message>
    <message>
        <source>%1 %2 %3 = %4   (%5)</source>
        <translation>%1 %2 %3 = %4   (%5)</translation>
    </message>
    <message>
        <source>1-mal daneben</source>
        <translation>missed once</translation>
    </message>
    <message>
        <source>%1-mal daneben</source>
        <translation>missed %1 times</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>1 Serie</source>
        <translation>1 round</translation>
    </message>
    <message>
        <source>%1 Serien</source>
        <translation>%1 rounds</translation>
    </message>
    <message>
        <source>1 Aufgabe</source>
        <translation>1 task</translation>
    </message>
    <message>
        <source>%1 Aufgaben</source>
        <translation>%1 tasks</translation>
    </message>
    <message>
        <source>%1, %2, davon %3 beim ersten Versuch richtig</source>
        <translation>%1, %2, %3 of them right first time</translation>
    </message>
</context>
<context>
    <name>LearningStateWindow</name>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Kleines Einmaleins</source>
        <translation>Small times table</translation>
    </message>
    <message>
        <source>Einmaleins-Karte</source>
        <translation>Times table map</translation>
    </message>
    <message>
        <source>Jede Zelle: wie oft geübt und wie oft sofort richtig; schwere Aufgaben sind schraffiert</source>
        <translation>Each cell: how often practised and how often right first time; hard tasks are hatched</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>rot: selten sofort richtig, grün: immer sofort richtig, grau: noch nicht geübt, schraffiert: schwer</source>
        <translation>red: rarely right first time, green: always right first time, grey: not practised yet, hatched: hard</translation>
    </message>
    <message>
        <source>Sofort richtig an den letzten 30 Übungstagen</source>
        <translation>Right first time on the last 30 days of practice</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Die schwersten Aufgaben</source>
        <translation>The hardest tasks</translation>
    </message>
    <message>
        <source>Nach Aufgabenart</source>
        <translation>By task type</translation>
    </message>
    <message>
        <source>Hier ist noch nichts aufgezeichnet. Sobald du Aufgaben rechnest, siehst du hier, was du schon gut kannst und was du noch üben kannst.</source>
        <translation>Nothing has been recorded here yet. As soon as you work out some tasks, you will see here what you can already do well and what you can still practise.</translation>
    </message>
    <message>
        <source>Eine Serie aus deinen schweren Aufgaben</source>
        <translation>A round of your hard tasks</translation>
    </message>
    <message>
        <source>Schwere Aufgaben üben</source>
        <translation>Practise hard tasks</translation>
    </message>
    <message>
        <source>Den Lernstand als Seite drucken</source>
        <translation>Print your progress as a page</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>LernstandTool</name>
    <message>
        <source>Noch keine Aufgaben aufgezeichnet.</source>
        <translation>No tasks recorded yet.</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4 beim ersten Versuch richtig, Zeit im Median %5</source>
        <translation>%1: %2, %3, %4 right first time, median time %5</translation>
    </message>
    <message>
        <source>Schwere Aufgaben: %1</source>
        <translation>Hard tasks: %1</translation>
    </message>
    <message>
        <source>kein Lernstand unter &quot;%1&quot;: die Datei fehlt</source>
        <translation>no learning record at &quot;%1&quot;: the file is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist kein Lernstand</source>
        <translation>&quot;%1&quot; is not a learning record</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stammt von einer neueren Programmversion (Lernstand Version %2, dieses Werkzeug kennt bis %3)</source>
        <translation>&quot;%1&quot; comes from a newer version of the program (learning record version %2, this tool knows up to %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>&quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>im Ordner &quot;%1&quot; liegt kein Lernstand (*.sqlite)</source>
        <translation>the folder &quot;%1&quot; holds no learning record (*.sqlite)</translation>
    </message>
    <message>
        <source>, am schwersten: %1</source>
        <translation>, hardest: %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>Zeigt den Lernstand eines Kindes: ohne Optionen eine kurze Übersicht je Aufgabenart (Serien, Aufgaben, Anteil beim ersten Versuch richtig, Zeit im Median), mit --csv jede aufgezeichnete Aufgabe als Zeile, mit --pdf den Lernstand als A4-Seite.
Mit --klasse die Lernstände einer Klasse (jede --datei, ein Ordner für seine *.sqlite-Dateien): mit --pdf eine Übersicht mit einer Zeile je Kind, dann die Seite jedes Kindes; mit --csv die Zeilen der Übersicht.
Der Lernstand liegt in %1; das Programm schreibt ihn, dieses Werkzeug liest ihn nur, auch während das Programm läuft.</source>
        <translation>Shows a child&apos;s learning record: without options a short summary for each task type (rounds, tasks, share right first time, median time), with --csv every recorded task as a line, with --pdf the record as an A4 page.
With --class the records of a class (each --file, a folder for its *.sqlite files): with --pdf an overview with a line for each child, then each child&apos;s page; with --csv the lines of the overview.
The learning record is kept in %1; the program writes it, this tool only reads it, also while the program runs.</translation>
    </message>
    <message>
        <source>$XDG_DATA_HOME/numerilo/lernstand.sqlite</source>
        <translation>$XDG_DATA_HOME/numerilo/lernstand.sqlite</translation>
    </message>
    <message>
        <source>Jede Aufgabe als Zeile (UTF-8, durch Kommas getrennt), mit der Kopfzeile %1; mit --klasse eine Zeile je Kind, mit der Kopfzeile %2.</source>
        <translation>Every task as a line (UTF-8, separated by commas), with the header %1; with --class a line for each child, with the header %2.</translation>
    </message>
    <message>
        <source>Der Lernstand als A4-Seite im PDF-Format, wie das Programm ihn druckt (verlangt -o).</source>
        <translation>The learning record as an A4 page in PDF format, as the program prints it (needs -o).</translation>
    </message>
    <message>
        <source>Die Lernstände einer Klasse: jede --datei ist ein Kind, ein Ordner steht für alle *.sqlite-Dateien darin.</source>
        <translation>The records of a class: each --file is a child, a folder stands for all the *.sqlite files in it.</translation>
    </message>
    <message>
        <source>Liest diesen Lernstand statt des eigenen (etwa eine Kopie); mit --klasse mehrfach, auch ein Ordner.</source>
        <translation>Reads this record instead of your own (a copy, for instance); with --class more than once, or a folder.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Der Name des Kindes auf der Seite von --pdf.</source>
        <translation>The child&apos;s name on the page of --pdf.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Schreibt in diese Datei statt auf die Standardausgabe (- für die Standardausgabe).</source>
        <translation>Writes into this file instead of standard output (- for standard output).</translation>
    </message>
    <message>
        <source>--csv und --pdf schließen einander aus</source>
        <translation>--csv and --pdf cannot be used together</translation>
    </message>
    <message>
        <source>die Ausgabedatei fehlt (-o DATEI.pdf)</source>
        <translation>the output file is missing (-o FILE.pdf)</translation>
    </message>
    <message>
        <source>--klasse braucht die Lernstände: --datei DATEI (mehrfach) oder --datei ORDNER</source>
        <translation>--class needs the records: --file FILE (more than once) or --file FOLDER</translation>
    </message>
    <message>
        <source>nichts geschrieben, %1 nicht gelesen:
  %2</source>
        <translation>nothing written, %1 not read:
  %2</translation>
    </message>
    <message>
        <source>ein Lernstand wurde</source>
        <translation>one record was</translation>
    </message>
    <message>
        <source>%1 Lernstände wurden</source>
        <translation>%1 records were</translation>
    </message>
    <message>
        <source>--datei mehrfach gibt es nur mit --klasse</source>
        <translation>--file more than once only works with --class</translation>
    </message>
    <message>
        <source>kein Lernstand: weder XDG_DATA_HOME noch HOME ist gesetzt</source>
        <translation>no learning record: neither XDG_DATA_HOME nor HOME is set</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Aufgabe lesen, Ergebnis eintippen und mit der Eingabetaste prüfen</source>
        <translation>Read the task, type the answer and check it with Enter</translation>
    </message>
    <message>
        <source>BKS Numerilo (F)</source>
        <translation>BKS Numerilo (F)</translation>
    </message>
    <message>
        <source>BKS Numerilo</source>
        <translation>BKS Numerilo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm-Einstellungen (Taste F4)</source>
        <translation>Program settings (F4 key)</translation>
    </message>
    <message>
        <source>Programm-Einstellungen</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Programminfo</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Programminfo anzeigen (Taste F1)</source>
        <translation>About the program (F1 key)</translation>
    </message>
    <message>
        <source>Programminfo anzeigen</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Reihe abschließen: Zusammenfassung, dann neue Aufgaben, Aufgabenblatt oder Ende (Taste F10)</source>
        <translation>Finish the round: summary, then new tasks, worksheet or quit (F10 key)</translation>
    </message>
    <message>
        <source>Aufgabenart auswählen</source>
        <translation>Choose a task type</translation>
    </message>
    <message>
        <source>Eine andere Aufgabenart wählen (Taste F2)</source>
        <translation>Choose another task type (F2 key)</translation>
    </message>
    <message>
        <source>Aufgabenart, zum Wechseln anklicken (Taste F2)</source>
        <translation>Task type, click to change it (F2 key)</translation>
    </message>
    <message>
        <source>Fragezeichen</source>
        <translation>Question mark</translation>
    </message>
    <message>
        <source>Bild: Fragezeichen, solange das Ergebnis fehlt, Ameise, wenn es richtig ist</source>
        <translation>Picture: a question mark until the answer is given, an ant when it is right</translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben bisher</source>
        <translation>Number of tasks so far</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Ergebnis eintippen und mit der Eingabetaste prüfen</source>
        <translation>Type the answer and check it with Enter</translation>
    </message>
    <message>
        <source>Richtiges Ergebnis</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfsmittel zum schriftlichen Rechnen anzeigen (Taste F3)</source>
        <translation>Show the aid for written calculation (F3 key)</translation>
    </message>
    <message>
        <source>Hilfsmitteln anzeigen</source>
        <translation>Show the aid</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ergebnis prüfen (Eingabetaste)</source>
        <translation>Check the answer (Enter key)</translation>
    </message>
    <message>
        <source>Ergebnis prüfen</source>
        <translation>Check the answer</translation>
    </message>
    <message>
        <source>Meldung</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>zur nächsten Aufgabe (Eingabetaste)</source>
        <translation>on to the next task (Enter key)</translation>
    </message>
    <message>
        <source>zur nächsten Aufgabe</source>
        <translation>on to the next task</translation>
    </message>
    <message>
        <source> Weiter</source>
        <translation> Next</translation>
    </message>
    <message>
        <source>Lernstand</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Lernstand anzeigen: was schon gut klappt und was noch schwer ist (Taste F5)</source>
        <translation>Show progress: what is going well and what is still hard (F5 key)</translation>
    </message>
    <message>
        <source>Lernstand anzeigen</source>
        <translation>Show progress</translation>
    </message>
</context>
<context>
    <name>ModulePreview</name>
    <message>
        <source>Die Druckvorschau konnte nicht geöffnet werden.</source>
        <translation>The print preview could not be opened.</translation>
    </message>
    <message>
        <source>Das Aufgabenblatt kann nicht angezeigt und gedruckt werden: Das Druckmodul (numerilo-print.so) fehlt oder passt nicht zu diesem Programm.<byte value="xd"/>Bitte installieren Sie BKS Numerilo neu.</source>
        <translation>The worksheet cannot be shown or printed: the print module (numerilo-print.so) is missing or does not fit this program.<byte value="xd"/>Please reinstall BKS Numerilo.</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message>
        <source>die Namensdatei &quot;%1&quot;</source>
        <translation>the names file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden (keine Berechtigung)</source>
        <translation>%1 cannot be read (permission denied)</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>Zeile %1 der Namensdatei &quot;%2&quot; ist kein gültiger UTF-8-Text</source>
        <translation>line %1 of the names file &quot;%2&quot; is not valid UTF-8 text</translation>
    </message>
    <message>
        <source>%1 enthält keinen Namen</source>
        <translation>%1 holds no name</translation>
    </message>
    <message>
        <source>%1 enthält %2 Namen, höchstens %3 sind erlaubt</source>
        <translation>%1 holds %2 names, at most %3 are allowed</translation>
    </message>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist ein Ordner, keine Textdatei</source>
        <translation>%1 is a folder, not a text file</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Namensliste (mehr als 1 MiB)</source>
        <translation>%1 is too large for a list of names (more than 1 MiB)</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Bitte Namen eingeben</source>
        <translation>Please enter your name</translation>
    </message>
    <message>
        <source>Dein Name:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dein Name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Der Name steht oben auf dem Aufgabenblatt</source>
        <translation>The name goes at the top of the worksheet</translation>
    </message>
</context>
<context>
    <name>NumberRangeDialog</name>
    <message>
        <source>Einmaleins einer Zahl</source>
        <translation>Times table of one number</translation>
    </message>
    <message>
        <source>Mit Tab ein Feld wählen, mit den Pfeiltasten ändern, mit der Eingabetaste weiter</source>
        <translation>Tab chooses a field, the arrow keys change it, Enter goes on</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Please choose</translation>
    </message>
    <message>
        <source>Einmaleins der Zahl</source>
        <translation>Times table of</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten ändern</source>
        <translation>Change it with the arrow keys</translation>
    </message>
    <message>
        <source>Zahlenbereich:</source>
        <translation>Range:</translation>
    </message>
    <message>
        <source>Zahlenbereich von</source>
        <translation>Range from</translation>
    </message>
    <message>
        <source>Kleinste Malzahl</source>
        <translation>Smallest multiplier</translation>
    </message>
    <message>
        <source>mal die gewählte Zahl</source>
        <translation>times the chosen number</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Zahlenbereich bis</source>
        <translation>Range to</translation>
    </message>
    <message>
        <source>Größte Malzahl</source>
        <translation>Largest multiplier</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Auswahl übernehmen (Eingabetaste)</source>
        <translation>Take the choice (Enter key)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Numerilo</source>
        <translation>Numerilo</translation>
    </message>
    <message>
        <source>Programm-Einstellungen</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source> Sound einschalten</source>
        <translation> Sound on</translation>
    </message>
    <message>
        <source>Jede gelöste Aufgabe wird im Lernstand gespeichert</source>
        <translation>Every solved task is kept in the learning record</translation>
    </message>
    <message>
        <source> Lernstand aufzeichnen</source>
        <translation> Keep a learning record</translation>
    </message>
    <message>
        <source>Programmsymbol auf Desktop</source>
        <translation>Program icon on the desktop</translation>
    </message>
    <message>
        <source>Programmsymbol
zum Starten des Programms anlegen</source>
        <translation>Make a program icon
to start the program</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Lernstand löschen</source>
        <translation>Delete learning record</translation>
    </message>
    <message>
        <source>Alle aufgezeichneten Aufgaben löschen</source>
        <translation>Delete all recorded tasks</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Password</name>
    <message>
        <source>Warnung: jeder darf die Datei ändern</source>
        <translation>warning: everyone may change the file</translation>
    </message>
    <message>
        <source>Warnung: jeder darf im Ordner %1 schreiben und die Datei ersetzen</source>
        <translation>warning: everyone may write in the folder %1 and replace the file</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>größer als %1 KiB</source>
        <translation>larger than %1 KiB</translation>
    </message>
    <message>
        <source>die Datei kann nicht gelesen werden</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Bitte Kennwort eingeben</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>Programmkennwort</source>
        <translation>Program password</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>der Hash ist zu aufwendig</source>
        <translation>the hash is too costly</translation>
    </message>
    <message>
        <source>die Parameter des yescrypt-Hashes werden nicht verstanden</source>
        <translation>the parameters of the yescrypt hash are not understood</translation>
    </message>
    <message>
        <source>yescrypt mit N = 2^%1, r = %2; höchstens 2^%3 und %4</source>
        <translation>yescrypt with N = 2^%1, r = %2; at most 2^%3 and %4</translation>
    </message>
    <message>
        <source>die Parameter des scrypt-Hashes werden nicht verstanden</source>
        <translation>the parameters of the scrypt hash are not understood</translation>
    </message>
    <message>
        <source>scrypt mit N = 2^%1, r = %2, p = %3</source>
        <translation>scrypt with N = 2^%1, r = %2, p = %3</translation>
    </message>
    <message>
        <source>SHA-crypt mit mehr als %1 Runden</source>
        <translation>SHA-crypt with more than %1 rounds</translation>
    </message>
    <message>
        <source>die Rundenzahl des SHA-crypt-Hashes wird nicht verstanden</source>
        <translation>the rounds of the SHA-crypt hash are not understood</translation>
    </message>
    <message>
        <source>die Kosten des bcrypt-Hashes werden nicht verstanden</source>
        <translation>the cost of the bcrypt hash is not understood</translation>
    </message>
    <message>
        <source>bcrypt mit Kosten %1; höchstens %2</source>
        <translation>bcrypt with cost %1; at most %2</translation>
    </message>
    <message>
        <source>ein Hash-Verfahren mit unbekanntem Aufwand</source>
        <translation>a hash method of unknown cost</translation>
    </message>
    <message>
        <source>%1: jedes Kennwort wird abgelehnt</source>
        <translation>%1: every password is refused</translation>
    </message>
    <message>
        <source>die Datei ist leer</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>die Datei beginnt mit einer Byte-Reihenfolge-Marke (BOM)</source>
        <translation>the file begins with a byte order mark (BOM)</translation>
    </message>
    <message>
        <source>die Datei ist kein UTF-8-Text</source>
        <translation>the file is not UTF-8 text</translation>
    </message>
    <message>
        <source>Zeile %1 wird nicht verstanden</source>
        <translation>line %1 is not understood</translation>
    </message>
    <message>
        <source>Kennwort steht mehrmals in der Datei</source>
        <translation>Kennwort appears more than once in the file</translation>
    </message>
    <message>
        <source>Zeilen %1 und %2</source>
        <translation>lines %1 and %2</translation>
    </message>
    <message>
        <source>die Datei hat keinen Abschnitt [Programm]</source>
        <translation>the file has no section [Programm]</translation>
    </message>
    <message>
        <source>kein Schlüssel Kennwort im Abschnitt [Programm]: es wird kein Kennwort abgefragt</source>
        <translation>no key Kennwort in the section [Programm]: no password is asked for</translation>
    </message>
    <message>
        <source>der Wert von Kennwort ist kein gültiger Kennwort-Hash</source>
        <translation>the value of Kennwort is not a valid password hash</translation>
    </message>
    <message>
        <source>Gesperrt, denn die Kennwortdatei ist fehlerhaft: %1</source>
        <translation>Locked, as the password file is faulty: %1</translation>
    </message>
    <message>
        <source>sie kann nicht gelesen werden</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>Programmkennwort</source>
        <translation>Program password</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Druckvorschau schließen (ESC)</source>
        <translation>Close the print preview (Esc)</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Das Aufgabenblatt drucken</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <source>Vorherige Seite</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>vorherige Seite</source>
        <translation>previous page</translation>
    </message>
    <message>
        <source>Nächste Seite</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>nächste Seite</source>
        <translation>next page</translation>
    </message>
    <message>
        <source>Zoom 100 %</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Die Seite in Originalgröße zeigen</source>
        <translation>Show the page at its actual size</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom Seitenbreite</source>
        <translation>Zoom to page width</translation>
    </message>
    <message>
        <source>Die Seite so breit wie das Fenster zeigen</source>
        <translation>Show the page as wide as the window</translation>
    </message>
    <message>
        <source>Zoom ganze Seite</source>
        <translation>Zoom to whole page</translation>
    </message>
    <message>
        <source>Die ganze Seite im Fenster zeigen</source>
        <translation>Show the whole page in the window</translation>
    </message>
    <message>
        <source>Seitenübersicht</source>
        <translation>Page overview</translation>
    </message>
    <message>
        <source>Kleine Bilder aller Seiten</source>
        <translation>Small pictures of all pages</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Page view</translation>
    </message>
    <message>
        <source>Vorschau der gedruckten Seite</source>
        <translation>Preview of the printed page</translation>
    </message>
    <message>
        <source>Statuszeile</source>
        <translation>Status bar</translation>
    </message>
</context>
<context>
    <name>QtPageCanvas</name>
    <message>
        <source>kann &quot;%1&quot; nicht als PDF anlegen</source>
        <translation>cannot create &quot;%1&quot; as a PDF</translation>
    </message>
    <message>
        <source>kann &quot;%1&quot; nicht schreiben: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Standardausgabe</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>SeriesCourse</name>
    <message>
        <source>Eingabe falsch!   -  Bitte noch mal nachrechnen!</source>
        <translation>Wrong answer!   -  Please work it out again!</translation>
    </message>
    <message>
        <source>Eingabe wieder falsch!   -  Letzte Chance!</source>
        <translation>Wrong again!   -  Last chance!</translation>
    </message>
    <message numerus="yes">
        <source>Du hast %n Aufgabe(n) bearbeitet<byte value="xd"/>
und %1 davon gelöst.</source>
        <translation>
            <numerusform>You worked on %n task<byte value="xd"/>
and solved %1 of them.</numerusform>
            <numerusform>You worked on %n tasks<byte value="xd"/>
and solved %1 of them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SeriesEndDialog</name>
    <message>
        <source>Zusammenfassung der Reihe und wie es weitergeht</source>
        <translation>Summary of the round and what comes next</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Zusammenfassung</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source> Was nun?</source>
        <translation> What next?</translation>
    </message>
    <message>
        <source>Neue Aufgaben</source>
        <translation>New tasks</translation>
    </message>
    <message>
        <source>Eine neue Reihe derselben Aufgabenart</source>
        <translation>A new round of the same task type</translation>
    </message>
    <message>
        <source> Neue Aufgaben</source>
        <translation> New tasks</translation>
    </message>
    <message>
        <source>Aufgabenblatt ausdrucken</source>
        <translation>Print a worksheet</translation>
    </message>
    <message>
        <source>Die Aufgaben dieser Reihe als Blatt drucken, danach neue Aufgaben</source>
        <translation>Print this round&apos;s tasks as a sheet, then new tasks</translation>
    </message>
    <message>
        <source> Aufgabenblatt ausdrucken</source>
        <translation> Print a worksheet</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source> Programm beenden</source>
        <translation> Quit the program</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auswahl bestätigen (Eingabetaste)</source>
        <translation>Confirm the choice (Enter key)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>keine Sperrdatei im Laufzeitordner möglich; ein zweiter Start wird nicht erkannt</source>
        <translation>no lock file possible in the runtime folder; a second start is not noticed</translation>
    </message>
    <message>
        <source>kein Block für die Fensterkennung (%1); das Programm läuft ohne ihn</source>
        <translation>no block for the window&apos;s identifier (%1); the program runs without it</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>mal</source>
        <translation>times</translation>
    </message>
    <message>
        <source>geteilt durch</source>
        <translation>divided by</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>gleich</source>
        <translation>equals</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>BKS Numerilo: Rechnen üben für die Grundschule.
Außer diesen Optionen wertet das Programm keine Befehlszeile aus.</source>
        <translation>BKS Numerilo: arithmetic practice for primary school.
The program reads no command line other than these options.</translation>
    </message>
</context>
<context>
    <name>TaskType</name>
    <message>
        <source>Schwere Aufgaben</source>
        <translation>Hard tasks</translation>
    </message>
    <message>
        <source>Einmaleins</source>
        <translation>Times tables</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren</source>
        <translation>Adding and subtracting</translation>
    </message>
    <message>
        <source>Dividieren</source>
        <translation>Dividing</translation>
    </message>
    <message>
        <source>Multiplizieren</source>
        <translation>Multiplying</translation>
    </message>
    <message>
        <source>Gemischte Aufgaben</source>
        <translation>Mixed tasks</translation>
    </message>
    <message>
        <source>Kleines Einmaleins</source>
        <translation>Small times table</translation>
    </message>
    <message>
        <source>Großes Einmaleins</source>
        <translation>Large times table</translation>
    </message>
    <message>
        <source>Zehner-Einmaleins</source>
        <translation>Times table of tens</translation>
    </message>
    <message>
        <source>Einmaleins einer Zahl</source>
        <translation>Times table of one number</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 10</source>
        <translation>Adding and subtracting to 10</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 20 ohne Zehnerübergang</source>
        <translation>Adding and subtracting to 20 without bridging ten</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 20</source>
        <translation>Adding and subtracting to 20</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 100 mit Zehnerzahl</source>
        <translation>Adding and subtracting tens to 100</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 100 ohne Zehnerübergang</source>
        <translation>Adding and subtracting to 100 without bridging ten</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 100</source>
        <translation>Adding and subtracting to 100</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 1000</source>
        <translation>Adding and subtracting to 1000</translation>
    </message>
    <message>
        <source>Addieren und Subtrahieren bis 10000</source>
        <translation>Adding and subtracting to 10000</translation>
    </message>
    <message>
        <source>Dividieren bis 100</source>
        <translation>Dividing to 100</translation>
    </message>
    <message>
        <source>Dividieren bis 1000 durch einstellige Zahl</source>
        <translation>Dividing to 1000 by a one-digit number</translation>
    </message>
    <message>
        <source>Dividieren bis 1000 durch zweistellige Zahl</source>
        <translation>Dividing to 1000 by a two-digit number</translation>
    </message>
    <message>
        <source>Dividieren durch Zehnerzahl</source>
        <translation>Dividing by tens</translation>
    </message>
    <message>
        <source>Multiplizieren bis 1000 mit einstelliger Zahl</source>
        <translation>Multiplying to 1000 by a one-digit number</translation>
    </message>
    <message>
        <source>Multiplizieren bis 1000 mit zweistelliger Zahl</source>
        <translation>Multiplying to 1000 by a two-digit number</translation>
    </message>
    <message>
        <source>Multiplizieren bis 1000000</source>
        <translation>Multiplying to 1000000</translation>
    </message>
    <message>
        <source>Gemischte Aufgaben bis 100</source>
        <translation>Mixed tasks to 100</translation>
    </message>
    <message>
        <source>Gemischte Aufgaben bis 1000</source>
        <translation>Mixed tasks to 1000</translation>
    </message>
    <message>
        <source>Einmaleins der Zahl %1 (%2 bis %3)</source>
        <translation>Times table of %1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Einmaleins der Zahlen %1 (%2 bis %3)</source>
        <translation>Times tables of %1 (%2 to %3)</translation>
    </message>
    <message>
        <source>Einmaleins der Zahl</source>
        <translation>Times table of</translation>
    </message>
    <message>
        <source>Einmaleins der Zahlen</source>
        <translation>Times tables of</translation>
    </message>
</context>
<context>
    <name>TaskTypeDialog</name>
    <message>
        <source>Aufgabenart auswählen</source>
        <translation>Choose a task type</translation>
    </message>
    <message>
        <source>Aufgabenarten</source>
        <translation>Task types</translation>
    </message>
    <message>
        <source>Mit den Pfeiltasten eine Aufgabenart wählen, mit der Eingabetaste bestätigen</source>
        <translation>Choose a task type with the arrow keys, confirm it with Enter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Gewählte Aufgabenart übernehmen (Eingabetaste)</source>
        <translation>Take the chosen task type (Enter key)</translation>
    </message>
    <message numerus="yes">
        <source>Schwere Aufgaben üben (%n Aufgabe(n))</source>
        <translation>
            <numerusform>Practise hard tasks (%n task)</numerusform>
            <numerusform>Practise hard tasks (%n tasks)</numerusform>
        </translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Task type</translation>
    </message>
</context>
<context>
    <name>TimesNumbers</name>
    <message>
        <source>--zahlen erwartet eine Liste von Zahlen wie 3,4,7, nicht &quot;%1&quot;</source>
        <translation>--numbers expects a list of numbers such as 3,4,7, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--zahlen erwartet ganze Zahlen von %1 bis %2, nicht &quot;%3&quot;</source>
        <translation>--numbers expects whole numbers from %1 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--zahlen nennt die Zahl %1 mehr als einmal</source>
        <translation>--numbers names the number %1 more than once</translation>
    </message>
    <message>
        <source>--zahlen erlaubt höchstens %1 Zahlen, nicht %2</source>
        <translation>--numbers allows at most %1 numbers, not %2</translation>
    </message>
</context>
<context>
    <name>WorksheetLayout</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message numerus="yes">
        <source>Du hast %n Aufgabe(n) am Computer gelöst. Bitte füll die restlichen Felder von Hand aus!</source>
        <translation>
            <numerusform>You solved %n task on the computer. Please fill in the other boxes by hand!</numerusform>
            <numerusform>You solved %n tasks on the computer. Please fill in the other boxes by hand!</numerusform>
        </translation>
    </message>
    <message>
        <source>Herzlichen Glückwunsch. Du hast alle Aufgaben am Computer gelöst!</source>
        <translation>Well done! You solved every task on the computer!</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer sheet</translation>
    </message>
    <message>
        <source>Aufgabenblatt</source>
        <translation>Worksheet</translation>
    </message>
</context>
<context>
    <name>numerilo-aufgaben</name>
    <message>
        <source>Gibt Rechenaufgaben aus, eine Aufgabe je Zeile.</source>
        <translation>Prints arithmetic tasks, one task per line.</translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben (Vorgabe 40).</source>
        <translation>Number of tasks (default 40).</translation>
    </message>
    <message>
        <source>--count erwartet eine ganze Zahl von 0 bis 1000000, nicht &quot;%1&quot;</source>
        <translation>--count expects a whole number from 0 to 1000000, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>numerilo-aufgabenblatt</name>
    <message>
        <source>Warnung: &quot;%1&quot; enthält Zeichen, die keine installierte Schrift zeigen kann; sie erscheinen als leere Kästchen</source>
        <translation>warning: &quot;%1&quot; has characters that no installed font can show; they appear as empty boxes</translation>
    </message>
    <message>
        <source>die Ausgabedatei &quot;%1&quot; ist die Namensdatei; sie bleibt, wie sie war</source>
        <translation>the output file &quot;%1&quot; is the names file; it is left as it was</translation>
    </message>
    <message>
        <source>der %1. Name der Namensdatei beginnt mit einem Zeichen von mehr als %2 Bytes</source>
        <translation>name %1 of the names file begins with a character of more than %2 bytes</translation>
    </message>
    <message>
        <source>der %1. Name ist länger, als ein Blatt zeigen kann; er wird nach %2 Bytes gekürzt</source>
        <translation>name %1 is longer than a sheet can show; it is cut after %2 bytes</translation>
    </message>
    <message>
        <source>Startwert %1 (mit --seed %1 entstehen dieselben Blätter wieder, mit --loesung die passenden Lösungsblätter)</source>
        <translation>seed %1 (--seed %1 makes the same sheets again, and with --solution the matching answer sheets)</translation>
    </message>
    <message>
        <source>Blatt %1 von %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Schreibt das Aufgabenblatt einer neuen Serie von 40 Aufgaben als PDF-Datei.</source>
        <translation>Writes the worksheet of a new round of 40 tasks as a PDF file.</translation>
    </message>
    <message>
        <source>Name des Kindes auf dem Blatt (sonst eine Schreiblinie).</source>
        <translation>The child&apos;s name on the sheet (otherwise a line to write it on).</translation>
    </message>
    <message>
        <source>Ein Blatt je Kind einer Klasse, jedes mit eigenen Aufgaben: Textdatei (UTF-8) mit einem Namen je Zeile, höchstens 100.</source>
        <translation>One sheet for each child of a class, each with its own tasks: a text file (UTF-8) with one name per line, at most 100.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Lösungsblatt: alle Ergebnisse stehen auf dem Blatt.</source>
        <translation>Answer sheet: every result is printed on the sheet.</translation>
    </message>
    <message>
        <source>Die ersten K Aufgaben gelten als am Computer gelöst (0 bis 40).</source>
        <translation>The first K tasks count as solved on the computer (0 to 40).</translation>
    </message>
    <message>
        <source>Die PDF-Datei, die geschrieben wird (Pflicht; - für die Standardausgabe).</source>
        <translation>The PDF file to write (required; - for standard output).</translation>
    </message>
    <message>
        <source>die Ausgabedatei fehlt (-o DATEI.pdf)</source>
        <translation>the output file is missing (-o FILE.pdf)</translation>
    </message>
    <message>
        <source>--name und --namen schließen einander aus</source>
        <translation>--name and --names cannot be used together</translation>
    </message>
    <message>
        <source>--geloest erwartet eine ganze Zahl von 0 bis %1, nicht &quot;%2&quot;</source>
        <translation>--geloest expects a whole number from 0 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--name beginnt mit einem Zeichen von mehr als %1 Bytes</source>
        <translation>--name begins with a character of more than %1 bytes</translation>
    </message>
</context>
<context>
    <name>numerilo-kennwort</name>
    <message>
        <source>Liest das Programmkennwort von der Standardeingabe (an einem Terminal zweimal, ohne
Anzeige) und gibt die Zeilen für /etc/xdg/numerilo/numerilo.conf aus, mit -o in
diese Datei. Beispiel:
  sudo numerilo-kennwort -o /etc/xdg/numerilo/numerilo.conf</source>
        <translation>Reads the program password from standard input (twice on a terminal, without
showing it) and prints the lines for /etc/xdg/numerilo/numerilo.conf, with -o into
that file. Example:
  sudo numerilo-kennwort -o /etc/xdg/numerilo/numerilo.conf</translation>
    </message>
    <message>
        <source>unerwartetes Argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Programmkennwort: </source>
        <translation>Program password: </translation>
    </message>
    <message>
        <source>Kennwort wiederholen: </source>
        <translation>Repeat the password: </translation>
    </message>
    <message>
        <source>die beiden Eingaben stimmen nicht überein; nichts ausgegeben</source>
        <translation>the two entries do not match; nothing written</translation>
    </message>
    <message>
        <source>das Kennwort ist länger als %1 Bytes</source>
        <translation>the password is longer than %1 bytes</translation>
    </message>
    <message>
        <source>kein Kennwort gelesen</source>
        <translation>no password read</translation>
    </message>
    <message>
        <source>kein Kennwort eingegeben; nichts ausgegeben (ohne Kennwort: die Datei löschen)</source>
        <translation>no password entered; nothing written (for no password: delete the file)</translation>
    </message>
    <message>
        <source>das Kennwort ist kein UTF-8-Text (der Kennwortdialog könnte es nie treffen); nichts ausgegeben</source>
        <translation>the password is not UTF-8 text (the password dialog could never match it); nothing written</translation>
    </message>
    <message>
        <source>das System verschlüsselt Kennwörter bis %1 Bytes; dieses ist länger</source>
        <translation>the system hashes passwords of up to %1 bytes; this one is longer</translation>
    </message>
    <message>
        <source>das System kann das Kennwort nicht verschlüsseln</source>
        <translation>the system cannot hash the password</translation>
    </message>
    <message>
        <source>kann &quot;%1&quot; nicht schreiben: %2</source>
        <translation>cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Schreibt die Zeilen in diese Datei, erst wenn beide Eingaben übereinstimmen; eine Datei, die dort steht, bleibt sonst, wie sie war.</source>
        <translation>Writes the lines into this file only once both entries match; a file already there stays as it was otherwise.</translation>
    </message>
    <message>
        <source>DATEI</source>
        <translation>FILE</translation>
    </message>
</context>
<context>
    <name>numerilo::AboutDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>numerilo::AidWindow</name>
    <message>
        <source>Löse schwierige Aufgaben durch schriftliches Addieren oder Subtrahieren.
Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.</source>
        <translation>Solve hard tasks by column addition or subtraction.
Use the grid on the screen or a sheet of paper next to the computer.</translation>
    </message>
    <message>
        <source>Löse schwierige Aufgaben durch schriftliches Multiplizieren.
Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.</source>
        <translation>Solve hard tasks by long multiplication.
Use the grid on the screen or a sheet of paper next to the computer.</translation>
    </message>
    <message>
        <source>Löse schwierige Aufgaben durch schriftliches Dividieren.
Benutze die Rechenkästchen am Bildschirm oder ein Blatt Papier neben dem Computer.</source>
        <translation>Solve hard tasks by long division.
Use the grid on the screen or a sheet of paper next to the computer.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>numerilo::LearningStateWindow</name>
    <message>
        <source>Der Lernstand kann gerade nicht gelesen werden.</source>
        <translation>The learning record cannot be read just now.</translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation>Task type</translation>
    </message>
    <message>
        <source>Serien</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>Aufgaben</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Sofort richtig</source>
        <translation>First try</translation>
    </message>
    <message>
        <source>Zeit je Aufgabe</source>
        <translation>Time per task</translation>
    </message>
    <message>
        <source>Keine – prima!</source>
        <translation>None – well done!</translation>
    </message>
</context>
<context>
    <name>numerilo::MainWindow</name>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Richtig! %1 %2. Weiter</source>
        <translation>Right! %1 %2. Next</translation>
    </message>
    <message>
        <source>Ameise: richtig!</source>
        <translation>Ant: right!</translation>
    </message>
    <message>
        <source>Fragezeichen</source>
        <translation>Question mark</translation>
    </message>
</context>
<context>
    <name>numerilo::MapLegend</name>
    <message>
        <source>selten sofort richtig</source>
        <translation>rarely right first time</translation>
    </message>
    <message>
        <source>immer</source>
        <translation>always</translation>
    </message>
    <message>
        <source>noch nicht geübt</source>
        <translation>not practised yet</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
</context>
<context>
    <name>numerilo::NumberRangeDialog</name>
    <message>
        <source>mal %1</source>
        <translation>times %1</translation>
    </message>
    <message>
        <source>Einmaleins der Zahl %1, Zahlenbereich von %2 mal %1 bis %3 mal %1</source>
        <translation>Times table of %1, range from %2 times %1 to %3 times %1</translation>
    </message>
</context>
<context>
    <name>numerilo::OptionsDialog</name>
    <message>
        <source>Die Einstellung „Lernstand aufzeichnen“ konnte nicht gespeichert werden. Sie gilt bis zum Programmende.</source>
        <translation>The setting “Keep a learning record” could not be saved. It holds until the program ends.</translation>
    </message>
    <message>
        <source>Den Lernstand wirklich löschen?
Alle aufgezeichneten Aufgaben gehen verloren.</source>
        <translation>Really delete the learning record?
All recorded tasks will be lost.</translation>
    </message>
    <message>
        <source>Der Lernstand konnte nicht gelöscht werden: %1</source>
        <translation>The learning record could not be deleted: %1</translation>
    </message>
</context>
<context>
    <name>numerilo::PageThumbnails</name>
    <message>
        <source>Seite %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>numerilo::PreviewWindow</name>
    <message>
        <source>Seitenzähler</source>
        <translation>Page counter</translation>
    </message>
    <message>
        <source>Titel des Druckauftrags</source>
        <translation>Title of the print job</translation>
    </message>
    <message>
        <source>Seite 1 von %1</source>
        <translation>Page 1 of %1</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Das Aufgabenblatt konnte nicht gedruckt werden.</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>numerilo::SeriesEndDialog</name>
    <message>
        <source>Gewählt: %1. Auswahl bestätigen (Eingabetaste)</source>
        <translation>Chosen: %1. Confirm the choice (Enter key)</translation>
    </message>
</context>
<context>
    <name>numerilo::TrendChart</name>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2%</translation>
    </message>
    <message>
        <source>Noch keine Übungstage</source>
        <translation>No days of practice yet</translation>
    </message>
    <message>
        <source>Anteil sofort richtig je Übungstag: %1</source>
        <translation>Share right first time on each day of practice: %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
</TS>
