<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>common</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Gesamtzahl der Fragen</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>is blank, but must be a number</source>
        <translation>ist leer, muss aber eine Zahl sein</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is out of range; use a size from 10 to 60</source>
        <translation>%1 liegt außerhalb des Bereichs; erlaubt ist eine Größe von 10 bis 60</translation>
    </message>
    <message>
        <source>is %1, but a lesson needs at least 1 question</source>
        <translation>ist %1, aber eine Lektion braucht mindestens 1 Frage</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Richtige Antw.</translation>
    </message>
    <message>
        <source>Correct Ans. Sound</source>
        <translation>Ton zur richtigen Antw.</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>Falsche Antw. 1</translation>
    </message>
    <message>
        <source>Wrong Ans1. Sound</source>
        <translation>Ton zur falschen Antw. 1</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>Falsche Antw. 2</translation>
    </message>
    <message>
        <source>Wrong Ans2. Sound</source>
        <translation>Ton zur falschen Antw. 2</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>Falsche Antw. 3</translation>
    </message>
    <message>
        <source>Wrong Ans3. Sound</source>
        <translation>Ton zur falschen Antw. 3</translation>
    </message>
    <message>
        <source>is blank</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>%1 is an answer already; a learner sees two answers alike</source>
        <translation>%1 ist schon eine Antwort; ein Schüler sieht zwei gleiche Antworten</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Question Sound</source>
        <translation>Ton zur Frage</translation>
    </message>
    <message>
        <source>%1 names no file</source>
        <translation>%1 ist keine vorhandene Datei</translation>
    </message>
    <message>
        <source>is missing: the file is shorter than one record of %1 bytes</source>
        <translation>fehlt: Die Datei ist kürzer als ein Datensatz von %1 Bytes</translation>
    </message>
    <message>
        <source>no lesson file was chosen</source>
        <translation>es wurde keine Lektionsdatei gewählt</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n Frage</numerusform>
            <numerusform>%n Fragen</numerusform>
        </translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Einlesen hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson.</source>
        <translation>Ein anderes Programm hat diese Lektion geändert oder verschoben.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>A lesson file to open at once, as if chosen in the Open dialog.</source>
        <translation>Eine Lektionsdatei, die sofort geöffnet wird, als wäre sie im Öffnen-Dialog gewählt worden.</translation>
    </message>
    <message>
        <source>Only one lesson can be opened.</source>
        <translation>Es kann nur eine Lektion geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 needs a graphical desktop: no display found (DISPLAY and WAYLAND_DISPLAY are unset)</source>
        <translation>%1 braucht eine grafische Arbeitsumgebung: keine Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nicht beendet</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>ended early</source>
        <translation>vorzeitig beendet</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Learner</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>practice, %1</source>
        <translation>Übung, %1</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>the history file cannot be opened or written here</source>
        <translation>die Verlaufsdatei kann hier nicht geöffnet oder geschrieben werden</translation>
    </message>
    <message>
        <source>another program kept the history busy</source>
        <translation>ein anderes Programm hielt den Verlauf belegt</translation>
    </message>
    <message>
        <source>the history file is damaged</source>
        <translation>die Verlaufsdatei ist beschädigt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the history was written by a newer version of quizmaker</source>
        <translation>der Verlauf wurde von einer neueren Version von quizmaker geschrieben</translation>
    </message>
    <message>
        <source>the history database failed</source>
        <translation>in der Verlaufsdatenbank ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng is not installed (Debian package libespeak-ng1)</source>
        <translation>die Sprachbibliothek libespeak-ng ist nicht installiert (Debian-Paket libespeak-ng1)</translation>
    </message>
    <message>
        <source>the speech library libespeak-ng lacks %1</source>
        <translation>der Sprachbibliothek libespeak-ng fehlt %1</translation>
    </message>
    <message>
        <source>the speech library found no voice data (Debian package espeak-ng-data)</source>
        <translation>die Sprachbibliothek hat keine Stimmdaten gefunden (Debian-Paket espeak-ng-data)</translation>
    </message>
    <message numerus="yes">
        <source>is %1, but the file holds only %n question record(s)</source>
        <translation>
            <numerusform>ist %1, aber die Datei enthält nur %n Fragedatensatz</numerusform>
            <numerusform>ist %1, aber die Datei enthält nur %n Fragedatensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>Nothing on this computer could show %1. The file is saved there.</source>
        <translation>Kein Programm auf diesem Computer konnte %1 anzeigen. Die Datei ist dort gespeichert.</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>No device name given</source>
        <translation>Kein Gerätename angegeben</translation>
    </message>
    <message>
        <source>Device name holds a double quote</source>
        <translation>Gerätename enthält ein doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>Unexpected words after the device name</source>
        <translation>Unerwartete Wörter nach dem Gerätenamen</translation>
    </message>
    <message>
        <source>Play is only supported with wait</source>
        <translation>Play wird nur mit wait unterstützt</translation>
    </message>
    <message>
        <source>Sound file not found</source>
        <translation>Tondatei nicht gefunden</translation>
    </message>
    <message>
        <source>Not a WAV file</source>
        <translation>Keine WAV-Datei</translation>
    </message>
    <message>
        <source>WAV file holds no sound</source>
        <translation>WAV-Datei enthält keinen Ton</translation>
    </message>
    <message>
        <source>Sample rate or channel count not supported</source>
        <translation>Abtastrate oder Kanalzahl nicht unterstützt</translation>
    </message>
    <message>
        <source>Device already open</source>
        <translation>Gerät bereits geöffnet</translation>
    </message>
    <message>
        <source>Device not open</source>
        <translation>Gerät nicht geöffnet</translation>
    </message>
    <message>
        <source>A sound is playing</source>
        <translation>Es wird gerade ein Ton abgespielt</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Kein Soundserver</translation>
    </message>
    <message>
        <source>Playback failed</source>
        <translation>Wiedergabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Recording failed</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>slot %1 holds the control character U+%2, which the editor refuses in a lesson</source>
        <translation>Feld %1 enthält das Steuerzeichen U+%2, das der Editor in einer Lektion ablehnt</translation>
    </message>
    <message>
        <source>The disk could not be read or written</source>
        <translation>Die Platte konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>The file was written, but its folder could not be flushed to the disk: it may not survive a power cut</source>
        <translation>Die Datei wurde geschrieben, aber ihr Ordner konnte nicht auf die Platte geschrieben werden: Sie übersteht einen Stromausfall vielleicht nicht</translation>
    </message>
    <message>
        <source>The file has other names (hard links), from which a new file in its place would part it</source>
        <translation>Die Datei hat weitere Namen (harte Links), von denen eine neue Datei an ihrer Stelle sie trennen würde</translation>
    </message>
    <message>
        <source>the history file is damaged, and another program has it open</source>
        <translation>die Verlaufsdatei ist beschädigt, und ein anderes Programm hat sie geöffnet</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Lesson SHA-256</source>
        <translation>SHA-256 der Lektion</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Right answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>First answer</source>
        <translation>Erste Antwort</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Days overdue</source>
        <translation>Tage überfällig</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>That filename is illegal.</source>
        <translation>Dieser Dateiname ist ungültig.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>That device appears to be unavailable.</source>
        <translation>Dieses Gerät scheint nicht verfügbar zu sein.</translation>
    </message>
    <message>
        <source>That path doesn&apos;t exist.</source>
        <translation>Dieser Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>Can&apos;t open your file for that type of access.</source>
        <translation>Die Datei kann für diese Zugriffsart nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>That file is already open.</source>
        <translation>Diese Datei ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>This file has a nonstandard end-of-file marker,or an attempt was made to read beyond the end-of-file marker.</source>
        <translation>Diese Datei hat eine nicht standardgemäße Dateiende-Markierung, oder es wurde versucht, über die Dateiende-Markierung hinaus zu lesen.</translation>
    </message>
    <message>
        <source>The disk is not ready.</source>
        <translation>Der Datenträger ist nicht bereit.</translation>
    </message>
    <message>
        <source>Total Number of Questions is blank: 1 is kept</source>
        <translation>Gesamtzahl der Fragen ist leer: 1 wird verwendet</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is less than 1: 1 is kept</source>
        <translation>Gesamtzahl der Fragen %1 ist kleiner als 1: 1 wird verwendet</translation>
    </message>
    <message>
        <source>Total Number of Questions %1 is more than the %2: %3 is kept</source>
        <translation>Gesamtzahl der Fragen %1 übersteigt die %2 der Lektion: %3 wird verwendet</translation>
    </message>
    <message>
        <source>Font size %1 is more than %2: 45 is kept</source>
        <translation>Schriftgröße %1 ist größer als %2: 45 wird verwendet</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Richtige Antw.</translation>
    </message>
    <message>
        <source>Wrong Ans1.</source>
        <translation>Falsche Antw. 1</translation>
    </message>
    <message>
        <source>Wrong Ans2.</source>
        <translation>Falsche Antw. 2</translation>
    </message>
    <message>
        <source>Wrong Ans3.</source>
        <translation>Falsche Antw. 3</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>Record Editor</source>
        <translation>Datensatz-Editor</translation>
    </message>
    <message>
        <source>%1: Record %2 of %3</source>
        <translation>%1: Datensatz %2 von %3</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Text File  (*.txt)</source>
        <translation>Textdatei  (*.txt)</translation>
    </message>
    <message>
        <source> All Files (*.*)</source>
        <translation> Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Create File?</source>
        <translation>Datei erstellen?</translation>
    </message>
    <message>
        <source>The file %1 does not exist. Do you want to create it?</source>
        <translation>Die Datei %1 existiert nicht. Soll sie erstellt werden?</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Alt+A  Add a record after the last
Alt+D  Delete the record shown
Alt+P, Page Up  Previous record
Alt+N, Page Down  Next record
Alt+I  Insert a question after the one shown
Alt+U, Alt+W  Move the question up, down
Alt+T  Table view, and back (Alt+R)
Ctrl+Z, Ctrl+Shift+Z  Undo, redo
Ctrl+V in the table  Paste rows from a spreadsheet
Alt+O  Open File
Alt+X  Exit
F1  These keys</source>
        <translation>Alt+A  Datensatz nach dem letzten anfügen
Alt+L  Angezeigten Datensatz löschen
Alt+Z, Bild auf  Vorheriger Datensatz
Alt+W, Bild ab  Nächster Datensatz
Alt+E  Frage nach der angezeigten einfügen
Alt+O, Alt+U  Frage nach oben, nach unten verschieben
Alt+T  Tabellenansicht und zurück (Alt+D)
Strg+Z, Strg+Umschalt+Z  Rückgängig, wiederholen
Strg+V in der Tabelle  Zeilen aus einer Tabellenkalkulation einfügen
Alt+F  Datei öffnen
Alt+B  Beenden
F1  Diese Tasten</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Can&apos;t open that file!  %1</source>
        <translation>Diese Datei kann nicht geöffnet werden!  %1</translation>
    </message>
    <message>
        <source>That file is not a lesson file.</source>
        <translation>Diese Datei ist keine Lektionsdatei.</translation>
    </message>
    <message>
        <source>Not a Whole Number of Records</source>
        <translation>Unvollständiger Datensatz</translation>
    </message>
    <message>
        <source>The last %1 bytes of %2 are not a whole record. A lesson ends so when the editor was stopped while saving; any other file is not a lesson.

Cut those %1 bytes and edit the lesson? No leaves the file as it is.</source>
        <translation>Die letzten %1 Bytes von %2 sind kein vollständiger Datensatz. So endet eine Lektion, wenn der Editor beim Speichern abgebrochen wurde; jede andere Datei ist keine Lektion.

Diese %1 Bytes abschneiden und die Lektion bearbeiten? „Nein“ lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Empty File</source>
        <translation>Leere Datei</translation>
    </message>
    <message>
        <source>The file %1 is empty. Do you want to make it a new lesson?</source>
        <translation>Die Datei %1 ist leer. Soll daraus eine neue Lektion werden?</translation>
    </message>
    <message>
        <source>Lesson Cannot Be Written</source>
        <translation>Lektion nicht beschreibbar</translation>
    </message>
    <message>
        <source>This lesson is on a read-only disk or file system, so it cannot be changed there. Copy it to a folder you can write to, then open the copy.</source>
        <translation>Diese Lektion liegt auf einem schreibgeschützten Datenträger oder Dateisystem und kann dort nicht geändert werden. Die Lektion in einen beschreibbaren Ordner kopieren und dann die Kopie öffnen.</translation>
    </message>
    <message>
        <source>You have no permission to change this lesson file. Ask its owner, or copy it to a folder of your own and open the copy.</source>
        <translation>Keine Berechtigung, diese Lektionsdatei zu ändern. Den Eigentümer fragen oder die Datei in einen eigenen Ordner kopieren und die Kopie öffnen.</translation>
    </message>
    <message>
        <source>You have no permission to create files in this folder. Choose a folder of your own for the new lesson.</source>
        <translation>Keine Berechtigung, in diesem Ordner Dateien zu erstellen. Für die neue Lektion einen eigenen Ordner wählen.</translation>
    </message>
    <message>
        <source>Lesson Changed Elsewhere</source>
        <translation>Lektion anderswo geändert</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1. The editor then opens that one.

Choose No to open the lesson as the other program left it. Your change to it here is then dropped.</source>
        <translation>Ein anderes Programm hat diese Lektion seit dem Öffnen geändert oder verschoben.

„Ja“ behält die eigene Fassung samt der gerade vorgenommenen Änderung als neue Lektion daneben: %1. Der Editor öffnet dann diese.

„Nein“ öffnet die Lektion so, wie das andere Programm sie hinterlassen hat. Die hier vorgenommene Änderung wird dann verworfen.</translation>
    </message>
    <message>
        <source>Another program has changed or moved this lesson since you opened it.

Choose Yes to keep your version, with the change you are making, as a new lesson beside it: %1.

Choose No to leave the lesson as the other program left it. Your version of it is then dropped.</source>
        <translation>Ein anderes Programm hat diese Lektion seit dem Öffnen geändert oder verschoben.

„Ja“ behält die eigene Fassung samt der gerade vorgenommenen Änderung als neue Lektion daneben: %1.

„Nein“ lässt die Lektion so, wie das andere Programm sie hinterlassen hat. Die eigene Fassung wird dann verworfen.</translation>
    </message>
    <message>
        <source>Another program has moved or removed this lesson since you opened it. Your version, with the change you are making, is saved again under its name: %1.</source>
        <translation>Ein anderes Programm hat diese Lektion seit dem Öffnen verschoben oder entfernt. Die eigene Fassung wird samt der gerade vorgenommenen Änderung wieder unter ihrem Namen gespeichert: %1.</translation>
    </message>
    <message>
        <source>%1 (edited)</source>
        <translation>%1 (bearbeitet)</translation>
    </message>
    <message>
        <source>%1 (edited %2)</source>
        <translation>%1 (bearbeitet %2)</translation>
    </message>
    <message>
        <source>There are no records less than 1.</source>
        <translation>Es gibt keine Datensätze unter 1.</translation>
    </message>
    <message>
        <source>There are no records greater than %1.</source>
        <translation>Es gibt keine Datensätze über %1.</translation>
    </message>
    <message>
        <source>About to delete file!</source>
        <translation>Datei wird gelöscht!</translation>
    </message>
    <message>
        <source>This is the last record in the file. Deleting it will delete the entire file. Record Editor will also be closed. Choose OK to delete the file.</source>
        <translation>Dies ist der letzte Datensatz der Datei. Wird er gelöscht, wird die ganze Datei gelöscht. Der Datensatz-Editor wird ebenfalls geschlossen. „OK“ löscht die Datei.</translation>
    </message>
    <message>
        <source>Sound File :</source>
        <translation>Tondatei :</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Frage </translation>
    </message>
    <message>
        <source>Correct Ans. </source>
        <translation>Richtige Antw. </translation>
    </message>
    <message>
        <source>Wrong Ans1</source>
        <translation>Falsche Antw. 1</translation>
    </message>
    <message>
        <source>Wrong Ans2</source>
        <translation>Falsche Antw. 2</translation>
    </message>
    <message>
        <source>Wrong Ans3</source>
        <translation>Falsche Antw. 3</translation>
    </message>
    <message>
        <source>Question Number:</source>
        <translation>Fragennummer:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Introduction #1</source>
        <translation>Einführung Nr. 1</translation>
    </message>
    <message>
        <source>Help #1 Text</source>
        <translation>Hilfetext Nr. 1</translation>
    </message>
    <message>
        <source>Total Number of Questions</source>
        <translation>Gesamtzahl der Fragen</translation>
    </message>
    <message>
        <source>Question Number</source>
        <translation>Fragennummer</translation>
    </message>
    <message>
        <source>Ready for the runner: %1</source>
        <translation>Bereit für den Test: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>record %1, %2</source>
        <translation>Datensatz %1, %2</translation>
    </message>
    <message>
        <source>%1 (and %2 more)</source>
        <translation>%1 (und %2 weitere)</translation>
    </message>
    <message>
        <source>Ready for the runner: %1; but %2</source>
        <translation>Bereit für den Test: %1; aber %2</translation>
    </message>
    <message>
        <source>Not ready: %1</source>
        <translation>Nicht bereit: %1</translation>
    </message>
    <message>
        <source>Only the first %1 characters are kept</source>
        <translation>Nur die ersten %1 Zeichen bleiben erhalten</translation>
    </message>
    <message>
        <source>Stored as ?: the marked characters are not in Windows-1252</source>
        <translation>Als ? gespeichert: Die markierten Zeichen gibt es in Windows-1252 nicht</translation>
    </message>
    <message>
        <source>RECORDS</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>&amp;Datensätze</translation>
    </message>
    <message>
        <source>Set Total to %1</source>
        <translation>Gesamt auf %1</translation>
    </message>
    <message>
        <source>Writes multiple-choice lessons for quizrunner.</source>
        <translation>Schreibt Multiple-Choice-Lektionen für quizrunner.</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Speak the question into its sound file</source>
        <translation>Frage in ihre Tondatei sprechen</translation>
    </message>
    <message>
        <source>Speak the correct answer into its sound file</source>
        <translation>Richtige Antwort in ihre Tondatei sprechen</translation>
    </message>
    <message>
        <source>Speak wrong answer %1 into its sound file</source>
        <translation>Falsche Antwort %1 in ihre Tondatei sprechen</translation>
    </message>
    <message>
        <source>Record the question from the microphone</source>
        <translation>Frage mit dem Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Record the correct answer from the microphone</source>
        <translation>Richtige Antwort mit dem Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Record wrong answer %1 from the microphone</source>
        <translation>Falsche Antwort %1 mit dem Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Play the question&apos;s sound file</source>
        <translation>Tondatei der Frage abspielen</translation>
    </message>
    <message>
        <source>Play the correct answer&apos;s sound file</source>
        <translation>Tondatei der richtigen Antwort abspielen</translation>
    </message>
    <message>
        <source>Play the sound file of wrong answer %1</source>
        <translation>Tondatei der falschen Antwort %1 abspielen</translation>
    </message>
    <message>
        <source>Sound file of the text above</source>
        <translation>Tondatei zum Text darüber</translation>
    </message>
    <message>
        <source>(no sound)</source>
        <translation>(kein Ton)</translation>
    </message>
    <message>
        <source>Recording level</source>
        <translation>Aufnahmepegel</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Voice that Speak speaks in</source>
        <translation>Stimme für „Sprechen“</translation>
    </message>
    <message>
        <source>There is nothing to speak: the box holds no words.</source>
        <translation>Nichts zu sprechen: Das Feld enthält keinen Text.</translation>
    </message>
    <message>
        <source>The words cannot be spoken: %1.</source>
        <translation>Der Text kann nicht gesprochen werden: %1.</translation>
    </message>
    <message>
        <source>there is no voice %1</source>
        <translation>es gibt keine Stimme %1</translation>
    </message>
    <message>
        <source>Spoken into %1.</source>
        <translation>In %1 gesprochen.</translation>
    </message>
    <message>
        <source>Recorded into %1.</source>
        <translation>In %1 aufgenommen.</translation>
    </message>
    <message>
        <source>The lesson&apos;s sound folder has no free name left for this sound.</source>
        <translation>Im Tonordner der Lektion ist kein freier Name für diesen Ton mehr übrig.</translation>
    </message>
    <message>
        <source>The sound cannot be saved as %1: %2</source>
        <translation>Der Ton kann nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>This slot names no sound file to play.</source>
        <translation>Für dieses Feld ist keine Tondatei zum Abspielen angegeben.</translation>
    </message>
    <message>
        <source>%1 cannot be played: %2.</source>
        <translation>%1 kann nicht abgespielt werden: %2.</translation>
    </message>
    <message>
        <source>There is no sound server: nothing can be played or recorded.</source>
        <translation>Kein Soundserver vorhanden: Es kann nichts abgespielt oder aufgenommen werden.</translation>
    </message>
    <message>
        <source>Recording: press Stop when done; it stops by itself after 15 seconds.</source>
        <translation>Aufnahme: Zum Beenden „Stopp“ drücken; nach 15 Sekunden endet sie von selbst.</translation>
    </message>
    <message>
        <source>The recording held only silence; nothing was saved.</source>
        <translation>Die Aufnahme enthielt nur Stille; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The recording stopped: the sound server went away or refused it.</source>
        <translation>Die Aufnahme wurde abgebrochen: Der Soundserver ist nicht mehr erreichbar oder hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>The disk could not be read or written.</source>
        <translation>Die Platte konnte nicht gelesen oder beschrieben werden.</translation>
    </message>
    <message>
        <source>This change rewrites the whole lesson %1, and a new file in its place would not keep its other names or its owner. The change was not made; the lesson is as it was.</source>
        <translation>Diese Änderung schreibt die ganze Lektion %1 neu, und eine neue Datei an ihrer Stelle würde ihre anderen Namen oder ihren Besitzer nicht behalten. Die Änderung wurde nicht vorgenommen; die Lektion ist wie zuvor.</translation>
    </message>
    <message>
        <source>%1 of record %2 holds %3 characters: %4 are kept</source>
        <translation>%1 von Datensatz %2 enthält %3 Zeichen: %4 werden behalten</translation>
    </message>
    <message>
        <source>%1 of record %2: %3</source>
        <translation>%1 von Datensatz %2: %3</translation>
    </message>
    <message>
        <source>Su&amp;ggest</source>
        <translation>Vor&amp;schlagen</translation>
    </message>
    <message>
        <source>%1; %2 holds a line break</source>
        <translation>%1; %2 enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The lesson holds %1 questions, but the total names at most %2.</source>
        <translation>Die Lektion enthält %1 Fragen, aber die Gesamtzahl nennt höchstens %2.</translation>
    </message>
</context>
<context>
    <name>quizlesson</name>
    <message>
        <source>the answers go A, B, C, D, but this one is %1 where %2 belongs</source>
        <translation>die Antworten folgen der Reihe A, B, C, D, aber hier steht %1, wo %2 hingehört</translation>
    </message>
    <message>
        <source>the question that starts on line %1 has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>die Frage, die in Zeile %1 beginnt, hat nach ihren Antworten keine Zeile &quot;ANSWER: X&quot;</translation>
    </message>
    <message>
        <source>this question has %1 answers, but a lesson&apos;s question has 4 (A to D)</source>
        <translation>diese Frage hat %1 Antworten, eine Frage einer Lektion hat aber 4 (A bis D)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the answers A to D</source>
        <translation>&quot;%1&quot; ist keine der Antworten A bis D</translation>
    </message>
    <message>
        <source>the question that starts here has no &quot;ANSWER: X&quot; line after its answers</source>
        <translation>die Frage, die hier beginnt, hat nach ihren Antworten keine Zeile &quot;ANSWER: X&quot;</translation>
    </message>
    <message>
        <source>this note has %1 fields, but a question is a note of 2 (front and back; the wrong answers are drawn from the other notes) or of 5 (question, correct answer, three wrong answers)</source>
        <translation>diese Notiz hat %1 Felder, eine Frage ist aber eine Notiz mit 2 (Vorder- und Rückseite; die falschen Antworten werden aus den anderen Notizen gezogen) oder mit 5 Feldern (Frage, richtige Antwort, drei falsche Antworten)</translation>
    </message>
    <message>
        <source>the quoted field that starts here has no closing quote</source>
        <translation>dem Feld in Anführungszeichen, das hier beginnt, fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>a quoted field goes on after its closing quote, but fields here are separated by %1; --separator says which character separates them</source>
        <translation>ein Feld in Anführungszeichen geht nach dem schließenden Anführungszeichen weiter, die Felder sind hier aber durch %1 getrennt; --separator gibt das Trennzeichen an</translation>
    </message>
    <message>
        <source>commas</source>
        <translation>Kommas</translation>
    </message>
    <message>
        <source>semicolons</source>
        <translation>Semikolons</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>this is not a KVTML 2 word list</source>
        <translation>dies ist keine KVTML-2-Wortliste</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) is not in Windows-1252 and would be stored as &quot;?&quot;</source>
        <translation>&quot;%1&quot; (U+%2) gibt es in Windows-1252 nicht, es würde als &quot;?&quot; gespeichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 characters long, but a field keeps %3 (a line break counts two); --truncate keeps the first %3</source>
        <translation>&quot;%1&quot; ist %2 Zeichen lang, ein Feld fasst aber %3 (ein Zeilenumbruch zählt doppelt); --truncate behält die ersten %3</translation>
    </message>
    <message>
        <source>#%1 is not a setting of a lesson; the settings are #title, #font-size, #introduction and #help</source>
        <translation>#%1 ist keine Einstellung einer Lektion; die Einstellungen sind #title, #font-size, #introduction und #help</translation>
    </message>
    <message>
        <source>this row has %1 fields, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them</source>
        <translation>diese Zeile hat %1 Felder, eine Frage hat aber 5 (Frage, richtige Antwort, drei falsche Antworten) und danach bis zu 5 Namen von Tondateien</translation>
    </message>
    <message>
        <source>this row has %1 fields separated by %2, but a question has 5 (question, correct answer, three wrong answers) and up to 5 sound-file names after them; --separator says which character separates them</source>
        <translation>diese Zeile hat %1 durch %2 getrennte Felder, eine Frage hat aber 5 (Frage, richtige Antwort, drei falsche Antworten) und danach bis zu 5 Namen von Tondateien; --separator gibt das Trennzeichen an</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Richtige Antwort</translation>
    </message>
    <message>
        <source>Wrong answer 1</source>
        <translation>Falsche Antwort 1</translation>
    </message>
    <message>
        <source>Wrong answer 2</source>
        <translation>Falsche Antwort 2</translation>
    </message>
    <message>
        <source>Wrong answer 3</source>
        <translation>Falsche Antwort 3</translation>
    </message>
    <message>
        <source>Question sound</source>
        <translation>Ton Frage</translation>
    </message>
    <message>
        <source>Correct sound</source>
        <translation>Ton richtig</translation>
    </message>
    <message>
        <source>Wrong sound 1</source>
        <translation>Ton falsch 1</translation>
    </message>
    <message>
        <source>Wrong sound 2</source>
        <translation>Ton falsch 2</translation>
    </message>
    <message>
        <source>Wrong sound 3</source>
        <translation>Ton falsch 3</translation>
    </message>
    <message>
        <source>the first row names the columns and is left out (--no-header keeps it)</source>
        <translation>die erste Zeile benennt die Spalten und wird ausgelassen (--no-header behält sie)</translation>
    </message>
    <message>
        <source>holds no questions</source>
        <translation>enthält keine Fragen</translation>
    </message>
    <message>
        <source>a lesson holds at most %1 questions, and this is question %2</source>
        <translation>eine Lektion fasst höchstens %1 Fragen, und dies ist Frage %2</translation>
    </message>
    <message>
        <source>%1 exists; --force replaces it</source>
        <translation>%1 existiert bereits; --force ersetzt die Datei</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1: ready for the runner: %2</source>
        <translation>%1: bereit für den Test: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: ready for the runner: %2 (%n warning(s))</source>
        <translation>
            <numerusform>%1: bereit für den Test: %2 (%n Warnung)</numerusform>
            <numerusform>%1: bereit für den Test: %2 (%n Warnungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>--separator takes comma, semicolon, tab or one character</source>
        <translation>--separator erwartet comma, semicolon, tab oder ein einzelnes Zeichen</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>%1: is larger than %2 bytes, too large for a lesson</source>
        <translation>%1: ist größer als %2 Bytes und damit zu groß für eine Lektion</translation>
    </message>
    <message>
        <source>is not UTF-8 and was read as Windows-1252</source>
        <translation>ist nicht UTF-8 und wurde als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>wrong answers of %1 drawn from the other entries; --seed %2 draws the same again</source>
        <translation>falsche Antworten für %1 aus den anderen Einträgen gezogen; --seed %2 zieht wieder dieselben</translation>
    </message>
    <message>
        <source>Question Number: note: is %1; import of the export makes it %2</source>
        <translation>Fragennummer: Hinweis: ist %1; ein Import des Exports macht daraus %2</translation>
    </message>
    <message>
        <source>--say takes question or answer</source>
        <translation>--say erwartet question oder answer</translation>
    </message>
    <message>
        <source>--rate takes words a minute from %1 to %2</source>
        <translation>--rate erwartet Wörter pro Minute von %1 bis %2</translation>
    </message>
    <message>
        <source>a command is missing</source>
        <translation>ein Befehl fehlt</translation>
    </message>
    <message>
        <source>check needs at least one LESSON</source>
        <translation>check braucht mindestens ein Argument LESSON</translation>
    </message>
    <message>
        <source>import needs one FILE and -o LESSON</source>
        <translation>import braucht ein Argument FILE und -o LESSON</translation>
    </message>
    <message>
        <source>export needs one LESSON</source>
        <translation>export braucht ein Argument LESSON</translation>
    </message>
    <message>
        <source>history takes options only</source>
        <translation>history nimmt nur Optionen an</translation>
    </message>
    <message>
        <source>speak needs one LESSON</source>
        <translation>speak braucht ein Argument LESSON</translation>
    </message>
    <message>
        <source>voices takes nothing more</source>
        <translation>voices nimmt keine weiteren Argumente an</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>%1: is larger than a lesson of 99 questions</source>
        <translation>%1: ist größer als eine Lektion mit 99 Fragen</translation>
    </message>
    <message>
        <source>%1: cannot speak: %2</source>
        <translation>%1: Sprechen nicht möglich: %2</translation>
    </message>
    <message>
        <source>%1: there is no voice %2; quizlesson voices lists them</source>
        <translation>%1: es gibt keine Stimme %2; quizlesson voices listet die Stimmen auf</translation>
    </message>
    <message>
        <source>Correct Ans.</source>
        <translation>Richtige Antw.</translation>
    </message>
    <message>
        <source>has nothing to speak</source>
        <translation>enthält nichts zum Sprechen</translation>
    </message>
    <message>
        <source>%1: cannot be made: %2</source>
        <translation>%1: kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3; %4 kept their sound (--force speaks them anew)</source>
        <translation>%1: %2 in %3 gesprochen; bei %4 blieb der vorhandene Ton (--force spricht sie neu)</translation>
    </message>
    <message>
        <source>%1: %2 spoken into %3</source>
        <translation>%1: %2 in %3 gesprochen</translation>
    </message>
    <message>
        <source>cannot speak: %1</source>
        <translation>Sprechen nicht möglich: %1</translation>
    </message>
    <message>
        <source>this entry needs wrong answers, but the file holds only %1 different answers; a list of at least 4 gives three wrong answers to every entry</source>
        <translation>dieser Eintrag braucht falsche Antworten, die Datei enthält aber nur %1 verschiedene Antworten; eine Liste mit mindestens 4 liefert jedem Eintrag drei falsche Antworten</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its question (--columns picks others)</source>
        <translation>dieser Eintrag hat für seine Frage keine Übersetzung %1 (--columns wählt andere)</translation>
    </message>
    <message>
        <source>this entry has no translation %1 for its answer (--columns picks others)</source>
        <translation>dieser Eintrag hat für seine Antwort keine Übersetzung %1 (--columns wählt andere)</translation>
    </message>
    <message>
        <source>--from takes csv, kvtml, anki, aiken or gift</source>
        <translation>--from erwartet csv, kvtml, anki, aiken oder gift</translation>
    </message>
    <message>
        <source>--columns takes numbers separated by commas, as 1,2,3,4,5 or 0,1</source>
        <translation>--columns erwartet durch Kommas getrennte Nummern, etwa 1,2,3,4,5 oder 0,1</translation>
    </message>
    <message>
        <source>--columns takes the columns of a CSV file from 1 (1,2,3,4,5 leaves a sixth out), or the two translations of a KVTML list&apos;s question and answer (0,1)</source>
        <translation>--columns erwartet die Spalten einer CSV-Datei ab 1 (1,2,3,4,5 lässt eine sechste aus) oder die zwei Übersetzungen für Frage und Antwort einer KVTML-Liste (0,1)</translation>
    </message>
    <message>
        <source>%1 was written, but may not survive a power cut: its folder could not be flushed to the disk</source>
        <translation>%1 wurde geschrieben, übersteht einen Stromausfall aber vielleicht nicht: Sein Ordner konnte nicht auf die Platte geschrieben werden</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>the control character U+%1 here is probably &quot;%2&quot; (U+%3), which the program that saved the file wrote as its last byte; a lesson cannot hold it (--blank-controls stores a blank)</source>
        <translation>das Steuerzeichen U+%1 hier ist wahrscheinlich &quot;%2&quot; (U+%3), von dem das Programm, das die Datei gespeichert hat, nur das letzte Byte geschrieben hat; eine Lektion kann es nicht enthalten (--blank-controls speichert ein Leerzeichen)</translation>
    </message>
    <message>
        <source>the control character U+%1 here cannot be stored in a lesson (--blank-controls stores a blank)</source>
        <translation>das Steuerzeichen U+%1 hier kann nicht in einer Lektion gespeichert werden (--blank-controls speichert ein Leerzeichen)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the name of a WAV file, but columns 6 to 10 hold the sound files of the question and its answers (--columns 1,2,3,4,5 leaves a column of notes out)</source>
        <translation>&quot;%1&quot; ist nicht der Name einer WAV-Datei, die Spalten 6 bis 10 enthalten aber die Tondateien der Frage und ihrer Antworten (--columns 1,2,3,4,5 lässt eine Spalte mit Anmerkungen aus)</translation>
    </message>
    <message>
        <source>this is a True/False question, but a lesson&apos;s question has 4 answers (A to D)</source>
        <translation>dies ist eine Wahr/Falsch-Frage, aber eine Frage einer Lektion hat 4 Antworten (A bis D)</translation>
    </message>
    <message>
        <source>a description, not a question, is left out</source>
        <translation>eine Beschreibung, keine Frage, wird ausgelassen</translation>
    </message>
    <message>
        <source>an essay question is left out; a lesson holds multiple choice only</source>
        <translation>eine Freitextfrage wird ausgelassen; eine Lektion kennt nur Multiple Choice</translation>
    </message>
    <message>
        <source>a numerical question is left out; a lesson holds multiple choice only</source>
        <translation>eine numerische Frage wird ausgelassen; eine Lektion kennt nur Multiple Choice</translation>
    </message>
    <message>
        <source>a true-false question is left out; a lesson holds multiple choice only</source>
        <translation>eine Wahr-Falsch-Frage wird ausgelassen; eine Lektion kennt nur Multiple Choice</translation>
    </message>
    <message>
        <source>a matching question is left out; a lesson holds multiple choice only</source>
        <translation>eine Zuordnungsfrage wird ausgelassen; eine Lektion kennt nur Multiple Choice</translation>
    </message>
    <message>
        <source>a short-answer question is left out; a lesson holds multiple choice only</source>
        <translation>eine Kurzantwortfrage wird ausgelassen; eine Lektion kennt nur Multiple Choice</translation>
    </message>
    <message>
        <source>a multiple-choice question of %1 answers is left out; a lesson&apos;s question has 4</source>
        <translation>eine Multiple-Choice-Frage mit %1 Antworten wird ausgelassen; eine Frage einer Lektion hat 4</translation>
    </message>
    <message>
        <source>a multiple-choice question that is not one answer right and three wrong is left out</source>
        <translation>eine Multiple-Choice-Frage, die nicht eine richtige und drei falsche Antworten hat, wird ausgelassen</translation>
    </message>
    <message>
        <source>the question&apos;s title that starts here has no closing ::</source>
        <translation>dem Titel der Frage, der hier beginnt, fehlt das schließende ::</translation>
    </message>
    <message>
        <source>the answers that start here have no closing }</source>
        <translation>den Antworten, die hier beginnen, fehlt die schließende }</translation>
    </message>
    <message>
        <source>the elements here are nested more than %1 deep; a word list needs far fewer</source>
        <translation>die Elemente sind hier tiefer als %1 Ebenen verschachtelt; eine Wortliste braucht weit weniger</translation>
    </message>
    <message>
        <source>this element has more than %1 attributes; a word list&apos;s have one or two</source>
        <translation>dieses Element hat mehr als %1 Attribute; die einer Wortliste haben eins oder zwei</translation>
    </message>
    <message>
        <source>the sound file %1 is not found and is left out</source>
        <translation>die Tondatei %1 wird nicht gefunden und ausgelassen</translation>
    </message>
    <message>
        <source>the sound file %1 cannot be read (%2) and is left out</source>
        <translation>die Tondatei %1 kann nicht gelesen werden (%2) und wird ausgelassen</translation>
    </message>
    <message>
        <source>the sound file %1 is larger than %2 bytes and is left out</source>
        <translation>die Tondatei %1 ist größer als %2 Bytes und wird ausgelassen</translation>
    </message>
    <message>
        <source>GIFT carries no sound files, so the lesson&apos;s stay behind; --to moodle-xml takes them along</source>
        <translation>GIFT trägt keine Tondateien, die der Lektion bleiben also zurück; --to moodle-xml nimmt sie mit</translation>
    </message>
    <message>
        <source>--to takes csv, gift or moodle-xml</source>
        <translation>--to erwartet csv, gift oder moodle-xml</translation>
    </message>
    <message>
        <source>Usage: quizlesson check [--strict] LESSON...
       quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                  [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]
                  [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
       quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]
       quizlesson history [--learner NAME] [--lesson LESSON]
                  [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
       quizlesson report FILE... [--csv [--raw]]
       quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]
       quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
       quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]
                  [--explain] [--force]
       quizlesson voices
       quizlesson --help | --version
</source>
        <translation>Aufruf: quizlesson check [--strict] LESSON...
        quizlesson import FILE -o LESSON [--from FORMAT] [--separator C] [--header|--no-header]
                   [--columns LIST] [--seed N] [--title T] [--font-size N] [--introduction T]
                   [--help-text T] [--truncate] [--blank-controls] [--strict] [--force]
        quizlesson export LESSON [--to csv|gift|moodle-xml] [-o FILE] [--raw] [--force]
        quizlesson history [--learner NAME] [--lesson LESSON]
                   [--csv | --questions | --moodle-grades [--pick best|last] | --xapi] [--raw]
        quizlesson report FILE... [--csv [--raw]]
        quizlesson due [--learner NAME] [--date YYYY-MM-DD] [--csv]
        quizlesson speak LESSON [--say question|answer] [--voice NAME] [--rate N] [--force]
        quizlesson spelling WORDS -o LESSON [--title T] [--language en|de|fr|es] [--seed N]
                   [--explain] [--force]
        quizlesson voices
        quizlesson --help | --version
</translation>
    </message>
    <message>
        <source>Checks, makes and unmakes the lesson files of quizbuilder and quizrunner.

  check      says for each LESSON whether quizrunner runs it, and if not, every reason
             as file:record:field: message; warns of what a learner would stumble on
  import     makes LESSON from a CSV file saved by a spreadsheet, one row a question:
             question, correct answer, three wrong answers, then optionally the sound
             files (.wav) of the question and of the four answers; or from a KVTML word
             list, an Anki &quot;Notes in Plain Text&quot; export, an Aiken quiz or Moodle&apos;s
             multiple-choice questions in GIFT (other kinds are left out, with a note)
  export     writes LESSON as CSV, its header as #title:, #font-size:, #introduction:
             and #help: lines (to standard output without -o); or for Moodle, as GIFT
             or Moodle XML: a multiple-choice question each in the title&apos;s category,
             Moodle XML with the sound files inside
  history    lists the runs quizrunner recorded, of one learner or of LESSON as it is now;
             as CSV with login, computer and the lesson&apos;s SHA-256 (--csv), one row per
             question asked (--questions), or the grades Moodle&apos;s gradebook imports, a
             column per lesson (--moodle-grades), or the statements kept for a
             Learning Record Store as JSON lines (--xapi)
  report     merges files of history --questions from many computers, a run in two
             files counted once, and tells per question how often it was asked, the
             share right and each wrong answer&apos;s share; --csv for a spreadsheet
  due        lists each learner&apos;s questions due on a day (today without --date): lesson,
             question, right answer, due date and days overdue; --csv for a spreadsheet
  speak      speaks each question of LESSON into a WAV file in a folder beside it,
             named after it, and names the file in the question&apos;s sound slot; a slot
             that names a file already keeps it
  spelling   makes LESSON a spoken spelling test from WORDS, a word a line, or a word, a
             comma and a sentence: three wrong spellings a word, never a word of the
             language&apos;s dictionary
  voices     lists the voices speak takes: identifier, language, name

  --strict             check: warnings fail too; import: an Aiken question that does not
                       fit refuses the whole file instead of being left out
  -o, --output FILE    the file to write
  --from FORMAT        csv, kvtml, anki, aiken or gift (told by the file&apos;s content)
  --to FORMAT          export: csv (the default), gift or moodle-xml
  --separator C        CSV: comma, semicolon, tab or the character (found from the file)
  --header, --no-header  CSV: the first row names the columns, or is a question
  --columns LIST       CSV: the columns to import, in order (1,2,3,4,5 leaves a sixth out);
                       KVTML: the translations of the question and the answer (0,1)
  --seed N             the same N draws the same wrong answers for a word list
  --title T            the lesson&apos;s title
  --font-size N        points of the question and answer texts, 10 to 60 (20)
  --introduction T     the introduction shown on request
  --help-text T        the help shown after the introduction
  --truncate           keep the first 20 characters of a longer text instead of refusing
  --blank-controls     store a blank for a control character instead of refusing it
  --date YYYY-MM-DD    due: the day to list (today)
  --language CODE      spelling: en (the default), de, fr or es, for its rules and dictionary
  --explain            spelling: a note for each word of its wrong spellings and their rules
  --pick best|last     history --moodle-grades: each lesson&apos;s best (the default) or
                       last percentage
  --raw                export, history, report: every text as it is, also one that a
                       spreadsheet would take for a formula
  --force              replace FILE if it exists; speak: speak every question anew
  --say WHAT           speak: the question (the default) or the correct answer
  --voice NAME         speak: a voice&apos;s identifier, name or language (en)
  --rate N             speak: words a minute, 80 to 450 (175)

Exit status: 0 when every lesson runs, 1 when one would be refused or cannot be
written, 2 when the command line is wrong, 3 when a file was written but its folder
could not be flushed to the disk, so that it may not survive a power cut, 4 when
import wrote the lesson but left questions of the file out (each is listed).
</source>
        <translation>Prüft, erstellt und zerlegt die Lektionsdateien von quizbuilder und quizrunner.

  check      sagt für jede LESSON, ob quizrunner sie ausführt, und wenn nicht, jeden
             Grund als Datei:Datensatz:Feld: Meldung; warnt vor dem, worüber ein
             Schüler stolpern würde
  import     erstellt LESSON aus einer CSV-Datei einer Tabellenkalkulation, eine Zeile
             je Frage: Frage, richtige Antwort, drei falsche Antworten, dann wahlweise
             die Tondateien (.wav) der Frage und der vier Antworten; oder aus einer
             KVTML-Wortliste, einem Anki-Export &quot;Notes in Plain Text&quot;, einem
             Aiken-Quiz oder Moodles Multiple-Choice-Fragen in GIFT (andere Arten
             werden mit einem Hinweis ausgelassen)
  export     schreibt LESSON als CSV, den Kopf als Zeilen #title:, #font-size:,
             #introduction: und #help: (ohne -o auf die Standardausgabe); oder für
             Moodle als GIFT oder Moodle XML: je Frage eine Multiple-Choice-Frage in
             der Kategorie des Titels, Moodle XML mit den Tondateien darin
  history    listet die von quizrunner aufgezeichneten Durchgänge auf, die eines
             Schülers oder die von LESSON in ihrem jetzigen Stand; als CSV mit Login,
             Computer und der SHA-256 der Lektion (--csv), eine Zeile je gestellter
             Frage (--questions), die Noten, die Moodles Bewertungsübersicht
             importiert, eine Spalte je Lektion (--moodle-grades), oder die für einen
             Learning Record Store bereitgehaltenen Aussagen als JSON-Zeilen (--xapi)
  report     führt Dateien von history --questions vieler Computer zusammen, ein
             Durchgang in zwei Dateien zählt einmal, und nennt je Frage, wie oft sie
             gestellt wurde, den Anteil richtiger und jeder falschen Antwort; --csv
             für eine Tabellenkalkulation
  due        listet die an einem Tag fälligen Fragen jedes Schülers auf (ohne --date heute):
             Lektion, Frage, richtige Antwort, Fälligkeit und Tage im Verzug; --csv für eine
             Tabellenkalkulation
  speak      spricht jede Frage von LESSON in eine WAV-Datei in einem nach ihr
             benannten Ordner daneben und trägt die Datei als Ton der Frage ein; ein
             Eintrag, der schon eine Datei nennt, bleibt erhalten
  spelling   macht aus WORDS (ein Wort je Zeile, oder ein Wort, ein Komma und ein Satz)
             einen gesprochenen Rechtschreibtest LESSON: drei falsche Schreibweisen je Wort,
             nie ein Wort aus dem Wörterbuch der Sprache
  voices     listet die Stimmen auf, die speak kennt: Kennung, Sprache, Name

  --strict             check: auch Warnungen lassen die Prüfung scheitern; import: eine
                       Aiken-Frage, die nicht passt, lehnt die ganze Datei ab, statt
                       ausgelassen zu werden
  -o, --output FILE    die zu schreibende Datei
  --from FORMAT        csv, kvtml, anki, aiken oder gift (sonst am Inhalt der Datei
                       erkannt)
  --to FORMAT          export: csv (Vorgabe), gift oder moodle-xml
  --separator C        CSV: comma, semicolon, tab oder das Zeichen (sonst aus der
                       Datei ermittelt)
  --header, --no-header  CSV: die erste Zeile benennt die Spalten oder ist eine Frage
  --columns LIST       CSV: die zu importierenden Spalten in ihrer Reihenfolge (1,2,3,4,5
                       lässt eine sechste aus); KVTML: die Übersetzungen für Frage und
                       Antwort (0,1)
  --seed N             gleiches N, gleiche falsche Antworten für eine Wortliste
  --title T            der Titel der Lektion
  --font-size N        Punktgröße der Frage- und Antworttexte, 10 bis 60 (20)
  --introduction T     die Einführung, die auf Wunsch gezeigt wird
  --help-text T        die Hilfe, die nach der Einführung gezeigt wird
  --truncate           die ersten 20 Zeichen eines längeren Textes behalten, statt ihn
                       abzulehnen
  --blank-controls     für ein Steuerzeichen ein Leerzeichen speichern, statt es abzulehnen
  --date YYYY-MM-DD    due: der aufzulistende Tag (heute)
  --language CODE      spelling: en (Vorgabe), de, fr oder es, für Regeln und Wörterbuch
  --explain            spelling: zu jedem Wort ein Hinweis auf seine falschen Schreibweisen
                       und ihre Regeln
  --pick best|last     history --moodle-grades: je Lektion der beste (Vorgabe) oder
                       der letzte Prozentwert
  --raw                export, history, report: jeden Text, wie er ist, auch einen, den eine
                       Tabellenkalkulation für eine Formel hielte
  --force              FILE ersetzen, falls vorhanden; speak: jede Frage neu sprechen
  --say WHAT           speak: die Frage (Vorgabe) oder die richtige Antwort
  --voice NAME         speak: Kennung, Name oder Sprache einer Stimme (en)
  --rate N             speak: Wörter pro Minute, 80 bis 450 (175)

Exit-Status: 0, wenn jede Lektion läuft, 1, wenn eine abgelehnt würde oder nicht
geschrieben werden kann, 2, wenn die Befehlszeile falsch ist, 3, wenn eine Datei
geschrieben wurde, ihr Ordner aber nicht auf die Platte geschrieben werden konnte, sodass
sie einen Stromausfall vielleicht nicht übersteht, 4, wenn import die Lektion geschrieben,
aber Fragen der Datei ausgelassen hat (jede wird aufgeführt).
</translation>
    </message>
    <message>
        <source>report needs one or more files written by quizlesson history --questions</source>
        <translation>report braucht eine oder mehrere Dateien, die quizlesson history --questions geschrieben hat</translation>
    </message>
    <message>
        <source>%1: line %2 is not a line of quizlesson history --questions</source>
        <translation>%1: Zeile %2 ist keine Zeile von quizlesson history --questions</translation>
    </message>
    <message>
        <source>The files hold no question asked in a run.</source>
        <translation>Die Dateien enthalten keine in einem Durchgang gestellte Frage.</translation>
    </message>
    <message>
        <source>%1, record %2: %3 (right answer: %4)</source>
        <translation>%1, Datensatz %2: %3 (richtige Antwort: %4)</translation>
    </message>
    <message>
        <source>asked: %1, right: %2%</source>
        <translation>gestellt: %1, richtig: %2%</translation>
    </message>
    <message>
        <source>Everybody answers it right.</source>
        <translation>Alle beantworten sie richtig.</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <translation>%1: %2%</translation>
    </message>
    <message>
        <source>%1: %2%, a wrong answer hardly anybody chooses</source>
        <translation>%1: %2%, eine falsche Antwort, die kaum jemand wählt</translation>
    </message>
    <message>
        <source>no answer: %1%</source>
        <translation>keine Antwort: %1%</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Gestellt</translation>
    </message>
    <message>
        <source>Right (%)</source>
        <translation>Richtig (%)</translation>
    </message>
    <message>
        <source>Everybody right</source>
        <translation>Alle richtig</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Chosen (%)</source>
        <translation>Gewählt (%)</translation>
    </message>
    <message>
        <source>Hardly chosen</source>
        <translation>Kaum gewählt</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(keine Antwort)</translation>
    </message>
    <message>
        <source>--pick takes best or last, not %1</source>
        <translation>--pick nimmt best oder last, nicht %1</translation>
    </message>
    <message>
        <source>history takes one of --csv, --questions, --moodle-grades and --xapi</source>
        <translation>history nimmt nur eine von --csv, --questions, --moodle-grades und --xapi</translation>
    </message>
    <message>
        <source>due takes options only</source>
        <translation>due nimmt nur Optionen</translation>
    </message>
    <message>
        <source>--date takes a day as YYYY-MM-DD, such as 2026-12-22</source>
        <translation>--date nimmt einen Tag als JJJJ-MM-TT, etwa 2026-12-22</translation>
    </message>
    <message>
        <source>spelling needs one WORDS file and -o LESSON</source>
        <translation>spelling braucht eine Datei WORDS und -o LESSON</translation>
    </message>
    <message>
        <source>--language takes en, de, fr or es</source>
        <translation>--language nimmt en, de, fr oder es</translation>
    </message>
    <message>
        <source>%1 holds %2 words, and a lesson holds at most %3 questions: split the list into lists of %3 words or fewer</source>
        <translation>%1 enthält %2 Wörter, eine Lektion aber höchstens %3 Fragen: Teilen Sie die Liste in Listen von höchstens %3 Wörtern</translation>
    </message>
    <message>
        <source>holds no words</source>
        <translation>enthält keine Wörter</translation>
    </message>
    <message>
        <source>the line has no word before its comma</source>
        <translation>die Zeile hat kein Wort vor ihrem Komma</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters of an answer</source>
        <translation>%1 ist länger als die %2 Zeichen einer Antwort</translation>
    </message>
    <message>
        <source>there is no dictionary of the language %1 at %2, so a wrong spelling could be a real word: install the package %3</source>
        <translation>es gibt kein Wörterbuch der Sprache %1 unter %2, also könnte eine falsche Schreibung ein echtes Wort sein: Installieren Sie das Paket %3</translation>
    </message>
    <message>
        <source>Which is right?</source>
        <translation>Was ist richtig?</translation>
    </message>
    <message>
        <source>only %1 of the %2 wrong spellings of %3 could be made; the rest of its row is blank</source>
        <translation>nur %1 der %2 falschen Schreibungen von %3 ließen sich bilden; der Rest der Zeile ist leer</translation>
    </message>
    <message>
        <source>the wrong spellings of %1: %2</source>
        <translation>die falschen Schreibungen von %1: %2</translation>
    </message>
</context>
<context>
    <name>runner</name>
    <message>
        <source>Quellora W95 Ver. 2.00</source>
        <extracomment>The program&apos;s name and version; keep it.</extracomment>
        <translation>Quellora W95 Ver. 2.00</translation>
    </message>
    <message>
        <source>The fastest way to create multiple choice tests and lessons.</source>
        <translation>Der schnellste Weg zu Multiple-Choice-Tests und -Lektionen.</translation>
    </message>
    <message>
        <source>The purpose of this program is to allow one to prepare and run a lesson or test  for themselves or their children in vocabulary, spelling, antonym, synonym, math, or languages....</source>
        <translation>Mit diesem Programm lassen sich Lektionen oder Tests für sich selbst oder die eigenen Kinder vorbereiten und durchführen: Wortschatz, Rechtschreibung, Gegenteile, Synonyme, Mathematik oder Sprachen....</translation>
    </message>
    <message>
        <source>1- After selecting the Quillmark icon a window will appear.  The window will allow you to create or select an existing *.txt file.  Select an existing *.txt file or create your own.  A window will appear that will allow you to enter the number of questions; default is one, title, introduction and help of your lesson.  You can enter between one and fifty questions per lesson.  Enter the title of the lesson you are creating and the font size you desire.</source>
        <translation>1- Nach dem Auswählen des Quillmark-Symbols erscheint ein Fenster.  Darin lässt sich eine *.txt-Datei erstellen oder eine vorhandene auswählen.  Eine vorhandene *.txt-Datei auswählen oder eine eigene erstellen.  Dann erscheint ein Fenster für die Anzahl der Fragen (Vorgabe ist eine), den Titel, die Einführung und die Hilfe der Lektion.  Eine Lektion kann eine bis fünfzig Fragen haben.  Den Titel der neuen Lektion und die gewünschte Schriftgröße eingeben.</translation>
    </message>
    <message>
        <source>Each field (question, answer, intrduction or help) can have up to 20 characters maximum. On Quellora lesson screen, point and click over the blue area to activate the introduction and help (reminder where to get help and introduction).</source>
        <translation>Jedes Feld (Frage, Antwort, Einführung oder Hilfe) kann höchstens 20 Zeichen lang sein. Im Lektionsfenster von Quellora auf die blaue Fläche klicken, um Einführung und Hilfe aufzurufen (zur Erinnerung: dort gibt es Hilfe und Einführung).</translation>
    </message>
    <message>
        <source>2- Select the add icon.  If you are creating a new lesson select the add icon to begin adding your questions and responses.  If it is an existing lesson then select the previous or next icons to move within the lesson.  If you select the delete icon it will delete the current question (screen currently displayed).</source>
        <translation>2- „Anfügen“ wählen.  Bei einer neuen Lektion mit „Anfügen“ beginnen, die Fragen und Antworten einzugeben.  Bei einer vorhandenen Lektion mit „Zurück“ und „Weiter“ durch die Lektion blättern.  „Löschen“ löscht die aktuelle Frage (den gerade angezeigten Bildschirm).</translation>
    </message>
    <message>
        <source>3- Enter your total number of questions.  Default is 1.</source>
        <translation>3- Die Gesamtzahl der Fragen eingeben.  Vorgabe ist 1.</translation>
    </message>
    <message>
        <source>4- Enter the one correct and three incorrect responses to your. The first answer alway a correct answer; Each run, the software will randomly displays them in different location.</source>
        <translation>4- Die eine richtige und die drei falschen Antworten zur Frage eingeben. Die erste Antwort ist immer die richtige; bei jedem Durchgang zeigt das Programm die Antworten in zufälliger Reihenfolge an.</translation>
    </message>
    <message>
        <source>5- Click the add  icon.  Then proceed to the next question and repeat the previous steps.  When you have entered all questions and responses select the exit icon.  You should have returned to the Windows 95.</source>
        <translation>5- Auf „Anfügen“ klicken.  Dann zur nächsten Frage gehen und die Schritte wiederholen.  Wenn alle Fragen und Antworten eingegeben sind, „Beenden“ wählen.  Danach erscheint wieder Windows 95.</translation>
    </message>
    <message>
        <source>6- Select the Quellora icon to begin a lesson.  The open data file window should appear.  To begin your lesson select the previously created text file from Quillmark and following the screen.</source>
        <translation>6- Zum Starten einer Lektion das Quellora-Symbol wählen.  Das Fenster „Datendatei öffnen“ erscheint.  Die zuvor mit Quillmark erstellte Textdatei wählen und den Anweisungen auf dem Bildschirm folgen.</translation>
    </message>
    <message>
        <source>Getting a copy of this help for your reference by using NotePad to open and print the readme.txt</source>
        <translation>Eine Kopie dieser Hilfe zum Nachschlagen: readme.txt mit NotePad öffnen und ausdrucken.</translation>
    </message>
    <message>
        <source>QUELLORA</source>
        <extracomment>The program&apos;s name; keep it.</extracomment>
        <translation>QUELLORA</translation>
    </message>
    <message>
        <source>There is no data file or there is a problem in data file!</source>
        <translation>Es gibt keine Datendatei, oder mit der Datendatei stimmt etwas nicht!</translation>
    </message>
    <message>
        <source>Multiple Choice Test #1</source>
        <translation>Multiple-Choice-Test Nr. 1</translation>
    </message>
    <message>
        <source>WELCOME   TO   QUELLORA VER. 2.00</source>
        <extracomment>QUELLORA is the program&apos;s name; keep it.</extracomment>
        <translation>WILLKOMMEN   BEI   QUELLORA VER. 2.00</translation>
    </message>
    <message>
        <source>Title picture: a chalkboard reading Multiple Choice, above four answer tiles A to D</source>
        <translation>Titelbild: eine Tafel mit der Aufschrift Multiple Choice über vier Antwortfeldern A bis D</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Helps</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Learner</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>&amp;New learner...</source>
        <translation>&amp;Neuer Schüler...</translation>
    </message>
    <message>
        <source>N&amp;obody</source>
        <translation>Nie&amp;mand</translation>
    </message>
    <message>
        <source>Who is taking the test?</source>
        <translation>Wer macht den Test?</translation>
    </message>
    <message>
        <source>A learner&apos;s name has at most %1 characters.</source>
        <translation>Ein Schülername hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Open Data File</source>
        <translation>Datendatei öffnen</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Multiple Choice</source>
        <translation>Multiple Choice</translation>
    </message>
    <message>
        <source>Lessons  •  Tests  •  Certificates</source>
        <translation>Lektionen  •  Tests  •  Urkunden</translation>
    </message>
    <message>
        <source>Runs a multiple-choice lesson as a test.</source>
        <translation>Führt eine Multiple-Choice-Lektion als Test durch.</translation>
    </message>
    <message>
        <source>HOW MANY QUESTIONS DO YOU WANT TO DO? UPTO %1</source>
        <translation>WIE VIELE FRAGEN MÖCHTEST DU MACHEN? BIS ZU %1</translation>
    </message>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>Question # %1</source>
        <translation>Frage Nr. %1</translation>
    </message>
    <message>
        <source>&amp;NEXT QUESTION</source>
        <translation>&amp;NÄCHSTE FRAGE</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>&amp;ENDE</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>YOU MADE %1%, YOUR GRADE IS:</source>
        <translation>DU HAST %1% ERREICHT, DEINE NOTE IST:</translation>
    </message>
    <message>
        <source>TOTAL TIME ELAPSED : %1</source>
        <translation>BENÖTIGTE ZEIT : %1</translation>
    </message>
    <message>
        <source>TOTAL NUMBER OF QUESTION : %1</source>
        <translation>ANZAHL DER FRAGEN : %1</translation>
    </message>
    <message>
        <source>TODAY&apos;S DATE : %1</source>
        <translation>DATUM : %1</translation>
    </message>
    <message>
        <source>PLEASE ENTER YOUR NAME FOR THE CERTIFICATE</source>
        <translation>BITTE GIB DEINEN NAMEN FÜR DIE URKUNDE EIN</translation>
    </message>
    <message>
        <source>ENTER YOUR NAME</source>
        <translation>DEIN NAME</translation>
    </message>
    <message>
        <source>Do you want to run another session?</source>
        <translation>Möchtest du noch einen Durchgang machen?</translation>
    </message>
    <message>
        <source>This run could not be recorded in the history. The results above are not affected.</source>
        <translation>Dieser Durchgang konnte nicht im Verlauf gespeichert werden. Die Ergebnisse oben sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All lessons</source>
        <translation>Alle Lektionen</translation>
    </message>
    <message>
        <source>Most missed in this lesson</source>
        <translation>Häufigste Fehler in dieser Lektion</translation>
    </message>
    <message>
        <source>Choose a lesson to see its most missed questions.</source>
        <translation>Eine Lektion wählen, um ihre häufigsten Fehler zu sehen.</translation>
    </message>
    <message>
        <source>Missed in this run</source>
        <translation>Fehler in diesem Durchgang</translation>
    </message>
    <message>
        <source>%1: %2 (%3×)</source>
        <translation>%1: %2 (%3×)</translation>
    </message>
    <message>
        <source>&amp;Practise these</source>
        <translation>&amp;Diese üben</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export the runs shown as CSV</source>
        <translation>Angezeigte Durchgänge als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The runs could not be saved as %1.</source>
        <translation>Die Durchgänge konnten nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;Remove learner&apos;s history...</source>
        <translation>Schülerverlauf &amp;entfernen...</translation>
    </message>
    <message>
        <source>Remove every run of %1 from the history? This cannot be undone.</source>
        <translation>Alle Durchgänge von %1 aus dem Verlauf entfernen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The history cannot be opened now.</source>
        <translation>Der Verlauf kann gerade nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Nothing was missed in this run, so there is nothing to practise.</source>
        <translation>In diesem Durchgang gab es keine Fehler, also gibt es nichts zu üben.</translation>
    </message>
    <message>
        <source>The lesson %1 is no longer there, so its questions cannot be practised.</source>
        <translation>Die Lektion %1 ist nicht mehr vorhanden, daher können ihre Fragen nicht geübt werden.</translation>
    </message>
    <message>
        <source>The lesson %1 was changed since this run, so the missed questions may no longer be in it.</source>
        <translation>Die Lektion %1 wurde seit diesem Durchgang geändert, daher sind die falsch beantworteten Fragen vielleicht nicht mehr darin.</translation>
    </message>
    <message>
        <source>MISSED QUESTIONS</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>Nothing missed</source>
        <translation>Keine Fehler</translation>
    </message>
    <message>
        <source>PRACTISE &amp;MISSED</source>
        <translation>NOCH&amp;MAL ÜBEN</translation>
    </message>
    <message>
        <source>Asks just the missed questions again. Key: M</source>
        <translation>Stellt nur die falsch beantworteten Fragen noch einmal. Taste: M</translation>
    </message>
    <message>
        <source>Nothing was missed, so there is nothing to practise. Key: M</source>
        <translation>Keine Fehler, also gibt es nichts zu üben. Taste: M</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Urkunde</translation>
    </message>
    <message>
        <source>there is no printer</source>
        <translation>es ist kein Drucker vorhanden</translation>
    </message>
    <message>
        <source>the printer did not answer</source>
        <translation>der Drucker hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the printer %1 is stopped</source>
        <translation>der Drucker %1 ist angehalten</translation>
    </message>
    <message>
        <source>the printer %1 does not accept jobs</source>
        <translation>der Drucker %1 nimmt keine Aufträge an</translation>
    </message>
    <message>
        <source>the printer %1 did not take it</source>
        <translation>der Drucker %1 hat den Auftrag nicht angenommen</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It was saved as %2</source>
        <translation>Die Urkunde konnte nicht gedruckt werden: %1.

Sie wurde gespeichert als %2</translation>
    </message>
    <message>
        <source>The certificate could not be printed: %1.

It could not be saved in %2 either.</source>
        <translation>Die Urkunde konnte nicht gedruckt werden: %1.

Sie konnte auch nicht in %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>Le&amp;sson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>CERTIFICATE</source>
        <translation>URKUNDE</translation>
    </message>
    <message>
        <source>This certificate is awarded to</source>
        <translation>Diese Urkunde erhält</translation>
    </message>
    <message>
        <source>for the lesson</source>
        <translation>für die Lektion</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Time taken: %1</source>
        <translation>Dauer: %1</translation>
    </message>
    <message>
        <source>Questions: %1</source>
        <translation>Fragen: %1</translation>
    </message>
    <message>
        <source>Print a certificate with a name: F2 or %1</source>
        <extracomment>%1 is the PRINT button&apos;s caption.</extracomment>
        <translation>Urkunde mit Namen drucken: F2 oder %1</translation>
    </message>
    <message>
        <source>%1: right</source>
        <translation>%1: richtig</translation>
    </message>
    <message>
        <source>%1: wrong, try again</source>
        <translation>%1: falsch, versuch es noch einmal</translation>
    </message>
    <message>
        <source>%1 is learning</source>
        <translation>%1 lernt</translation>
    </message>
    <message>
        <source>Who is learning?</source>
        <translation>Wer lernt?</translation>
    </message>
    <message>
        <source>Choose who is learning: a click, Space or Return.</source>
        <translation>Wählen, wer lernt: ein Klick, Leertaste oder Eingabetaste.</translation>
    </message>
    <message>
        <source>The history file was damaged. It was kept as %1, and a new history was started.</source>
        <translation>Die Verlaufsdatei war beschädigt. Sie wurde als %1 aufbewahrt, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
    <message>
        <source>The history file %1 is damaged, but another runner has it open, so it was left as it is.</source>
        <translation>Die Verlaufsdatei %1 ist beschädigt, aber ein anderes Testprogramm hat sie geöffnet, daher wurde sie so gelassen, wie sie ist.</translation>
    </message>
    <message>
        <source>The history file %1 was written by a newer version of the runner. Its runs can be seen, but no run is recorded in it.</source>
        <translation>Die Verlaufsdatei %1 wurde von einer neueren Version des Testprogramms geschrieben. Ihre Durchgänge können angesehen werden, aber es wird kein Durchgang darin aufgezeichnet.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%1: %2%</source>
        <extracomment>A run&apos;s point on the progress chart, for a screen reader: its date and percentage.</extracomment>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>Choose a learner and a lesson to see their progress.</source>
        <translation>Einen Lernenden und eine Lektion wählen, um den Fortschritt zu sehen.</translation>
    </message>
    <message>
        <source>This learner has not finished this lesson yet.</source>
        <translation>Dieser Lernende hat diese Lektion noch nicht beendet.</translation>
    </message>
    <message>
        <source>Choose a run to see the questions it missed.</source>
        <translation>Einen Durchgang wählen, um seine Fehler zu sehen.</translation>
    </message>
    <message>
        <source>MISSED AGAIN IN THIS PRACTICE</source>
        <translation>IN DIESER ÜBUNG WIEDER FALSCH</translation>
    </message>
    <message>
        <source>%1: %2 (skipped)</source>
        <translation>%1: %2 (übersprungen)</translation>
    </message>
    <message>
        <source>%1: %2 (you chose: %3)</source>
        <translation>%1: %2 (deine Wahl: %3)</translation>
    </message>
    <message>
        <source>%1, right answer %2, skipped</source>
        <translation>%1, richtige Antwort %2, übersprungen</translation>
    </message>
    <message>
        <source>%1, right answer %2, you chose %3</source>
        <translation>%1, richtige Antwort %2, deine Wahl %3</translation>
    </message>
    <message>
        <source>Teacher</source>
        <extracomment>Under the line a teacher signs on.</extracomment>
        <translation>Lehrkraft</translation>
    </message>
    <message>
        <source>Parent</source>
        <extracomment>Under the line a parent signs on.</extracomment>
        <translation>Eltern</translation>
    </message>
    <message>
        <source>The certificate went to the printer %1.</source>
        <translation>Die Urkunde ging an den Drucker %1.</translation>
    </message>
    <message>
        <source>The certificate is saved as %1.</source>
        <translation>Die Urkunde ist gespeichert als %1.</translation>
    </message>
    <message numerus="yes">
        <source>PRACTICE OF %n MISSED QUESTION(S)</source>
        <translation>
            <numerusform>ÜBUNG VON %n FEHLER</numerusform>
            <numerusform>ÜBUNG VON %n FEHLERN</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Scanning...</source>
        <translation>&amp;Scannen...</translation>
    </message>
    <message>
        <source>How many seconds should the focus stay on each control while %1 scans? From 0.5 to 5, in steps of 0.5; empty for no scanning.</source>
        <translation>Wie viele Sekunden soll der Fokus auf jedem Bedienelement bleiben, wenn %1 scannt? Von 0.5 bis 5, in Schritten von 0.5; leer für kein Scannen.</translation>
    </message>
    <message>
        <source>The focus can stay from 0.5 to 5 seconds on each control, in steps of 0.5, such as 1.5.</source>
        <translation>Der Fokus kann 0.5 bis 5 Sekunden auf jedem Bedienelement bleiben, in Schritten von 0.5, etwa 1.5.</translation>
    </message>
    <message>
        <source>The history could not keep this pace, so scanning stays as it was.</source>
        <translation>Der Verlauf konnte dieses Tempo nicht speichern, daher bleibt das Scannen, wie es war.</translation>
    </message>
    <message>
        <source>Scans while the program runs: the focus moves by itself every SECONDS (0.5 to 5, in steps of 0.5), and Space or Return chooses.</source>
        <translation>Scannt, solange das Programm läuft: Der Fokus wandert alle SEKUNDEN von selbst weiter (0,5 bis 5, in Schritten von 0,5), und Leertaste oder Eingabe wählt.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>The value of the option --scan, in capitals as the help shows it.</extracomment>
        <translation>SEKUNDEN</translation>
    </message>
    <message>
        <source>--scan takes seconds from 0.5 to 5 in steps of 0.5, such as 1.5.</source>
        <translation>--scan nimmt Sekunden von 0.5 bis 5 in Schritten von 0.5, etwa 1.5.</translation>
    </message>
    <message>
        <source>Question %1 of %2: %3. %4</source>
        <extracomment>%1 is the question&apos;s number, %2 the number asked, %3 the question, %4 its four answers.</extracomment>
        <translation>Frage %1 von %2: %3. %4</translation>
    </message>
    <message>
        <source>You made %1%, your grade is %2; questions missed: %3</source>
        <translation>Du hast %1% erreicht, deine Note ist %2; verpasste Fragen: %3</translation>
    </message>
    <message>
        <source>TODAY&apos;S WORDS</source>
        <translation>WÖRTER VON HEUTE</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Words (%1)</source>
        <translation>&amp;Wörter von heute (%1)</translation>
    </message>
    <message>
        <source>&amp;TYPE THE MISSED</source>
        <translation>VERPASSTE &amp;TIPPEN</translation>
    </message>
    <message>
        <source>Type each missed answer until it is right (T).</source>
        <translation>Tippe jede verpasste Antwort, bis sie stimmt (T).</translation>
    </message>
    <message>
        <source>Type the answer and press Return. Alt+Q plays the question&apos;s sound; Escape leaves.</source>
        <translation>Tippe die Antwort und drücke die Eingabetaste. Alt+Q spielt den Ton der Frage; Escape beendet.</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>Hear the question (Alt+Q)</source>
        <translation>Frage anhören (Alt+Q)</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Almost: it is %1.</source>
        <translation>Fast: Es heißt %1.</translation>
    </message>
    <message>
        <source>Not quite: it is %1.</source>
        <translation>Nicht ganz: Es heißt %1.</translation>
    </message>
    <message>
        <source>Press Return to go on.</source>
        <translation>Drücke die Eingabetaste, um weiterzumachen.</translation>
    </message>
</context>
</TS>
