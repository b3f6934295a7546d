<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden: Die Festplatte ist voll.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden: Murvale darf nicht in %1 schreiben.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Wählt den weißen, gelben, roten, blauen, grünen, rosa oder orangen Stift.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Startet den Farbwechsel, so wie langes Drücken auf den weißen Stift.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Wischt die Tafel ab.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Spielt die Zeichnung leuchtend noch einmal ab.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Speichert ein Bild der Tafel im Ordner „Bilder“.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Öffnet die Website des Projekts.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Schaltet die Töne aus oder ein.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Schaltet das Vollbild ein oder aus; Esc beendet es.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Beendet Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Schreibt das fertige Bild der Zeichnung in &lt;file&gt;, eine PNG-Datei, und beendet sich; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Schreibt die Wiedergabe der Zeichnung in &lt;file&gt;, ein WebM- oder MP4-Video, und beendet sich; es öffnet sich kein Fenster.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>Die Größe des Exports in Pixeln, als BREITExHÖHE (1280x1920 für ein Bild, 720x1080 für ein Video).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Exportiert die Zeichnungsdateien (drawing0File, pathColorFile) in &lt;folder&gt; statt der gespeicherten Zeichnung.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Gib entweder --export-picture oder --export-replay an, nicht beides.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size und --drawing gehören zu --export-picture oder --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>Die Datei für den Export hat keinen Namen.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>Der Zeichnungsordner hat keinen Namen.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Zeigt „Meine Zeichnungen“, um Zeichnungen zu öffnen, neu anzufangen oder wegzuwerfen.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Exportiert das leuchtende Bild in großer Größe.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Exportiert die Wiedergabe als Video.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Aufruf: murvale [Optionen]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version und beendet sich.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Öffnet das Fenster in &lt;factor&gt;-facher Größe der Tafel, 0.5 bis 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Startet ohne Töne; die gespeicherte Toneinstellung bleibt.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Eine Tafel zum Malen mit dem Finger, mit leuchtender Wiedergabe.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Mehr dazu zeigt „murvale --help“.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Ungültiger Maßstab „%1“: Gib eine Zahl von 0.5 bis 4 an.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Nimmt den letzten Strich zurück, direkt nach dem Abwischen auch das Abwischen.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Stellt den zuletzt zurückgenommenen Strich wieder her, so wie langes Drücken auf Rückgängig.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Druckt das leuchtende Bild oder macht ein PDF daraus.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Kopiert das leuchtende Bild in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Entf</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>Der Ordner %1 kann nicht angezeigt werden: Es ließ sich kein Dateimanager starten. Vielleicht hilft es, das Paket xdg-utils zu installieren.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>Die Seite %1 kann nicht geöffnet werden: Es ließ sich kein Webbrowser starten. Vielleicht hilft es, das Paket xdg-utils zu installieren.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Es gibt keine Zeichnung zum Exportieren: Die Tafel ist leer.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Es gibt keine Zeichnung zum Exportieren: Der Dokumentenordner ist nicht zu finden.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Es gibt keine Zeichnung zum Exportieren: %1 enthält keine Striche.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>Unter %1 gibt es keine Zeichnung.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 ist eine Verknüpfung, ein Ordner, eine Pipe oder ein Gerät, keine Zeichnungsdatei; Murvale folgt ihr nicht und öffnet sie nicht.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>Die Zeichnung %1 ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Neue Zeichnung</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Auf der Tafel</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>Die Zeichnung konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>Die Zeichnung konnte nicht in den Papierkorb verschoben werden: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Eine neue Zeichnung konnte nicht begonnen werden: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>Die Zeichnung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>Sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>Sie ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 ist eine Verknüpfung, der Murvale nicht folgt: Es werden keine aufbewahrten Zeichnungen gezeigt.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 ist kein Ordner: Es werden keine aufbewahrten Zeichnungen gezeigt.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Dieser Export ist hier nicht möglich.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Es gibt keine gespeicherte Zeichnung: Der Dokumentenordner ist nicht zu finden.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>Der Zeichnungsordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: Export läuft, %1 von %2 fertig</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>Der Export kann nicht auf Signale achten, die ihn beenden.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>Der Export wurde durch SIG%1 abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Dieser Export ist hier nicht möglich.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Das Bild wird exportiert…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Das Wiedergabevideo wird exportiert…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportiert</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Murvale-Zeichnung</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Die Zeichnung wird gedruckt…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Diese Zeichnung kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Wird kopiert…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Nicht kopiert</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nicht geteilt</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Nicht exportiert</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>Der Export ist als %1 in %2 gespeichert.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>WebM-Videos (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>MP4-Videos (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Großes Bild exportieren</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Wiedergabevideo exportieren</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Ein Bild kann nicht nach %1 geschrieben werden: Gib einen Dateinamen mit der Endung .png an.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Ein Video kann nicht nach %1 geschrieben werden: Gib einen Dateinamen mit der Endung .webm oder .mp4 an.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>Die Größe %1 ist nicht möglich: Erlaubt sind %2 bis %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Die Größe %1 ist nicht möglich: Die Höhe muss das Anderthalbfache der Breite sein, wie bei der Tafel (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Ein Video von %1 ist nicht möglich: Ein Video braucht gerade Seiten, also muss die Breite ein Vielfaches von 4 sein, etwa %2 oder %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 ist keine Größe: Gib Breite und Höhe in Pixeln mit einem x dazwischen an, zum Beispiel 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Ein Bild ohne Pixel kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Es lässt sich kein OpenGL-ES-1-Kontext zum Zeichnen des Bildes anlegen.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>Der OpenGL-ES-1-Kontext zum Zeichnen des Bildes ist nicht nutzbar.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>Der Grafiktreiber kann kein Bild mit %1 Pixeln zeichnen: Das größte ist %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>Der Grafiktreiber hat keinen Speicher für ein Bild mit %1 Pixeln.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>Das Pinselbild %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>Eine Datei mit diesem Namen gibt es schon</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>Es konnte nicht ins PNG-Format umgewandelt werden</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>Die Zeichnung konnte nicht vollständig gezeichnet werden</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>Das fertige Bild konnte nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>Der Ordner für Murvales Zeichnungen kann weder gefunden noch angelegt werden.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Die Festplatte ist voll</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale darf nicht nach %1 schreiben.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>Der Ordner für %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 ist bereits vorhanden und bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Der Ordner kann nicht angelegt werden: Er hat keinen Namen</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>Im Ordner %1 ist kein Name für %2 mehr frei</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Das Bild ist leer</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Das Bild kann nicht ins PNG-Format umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>Das Bild kann nicht erstellt werden: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Ein Video kann nicht nach %1 geschrieben werden: Gib einen Dateinamen mit der Endung .webm oder .mp4 an.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>Das Video kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Das Bild %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Das Bild %1 kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>Das Video kann nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>Das Video kann nicht gezeichnet werden: Die Pixel ließen sich nicht aus OpenGL zurücklesen.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>Das Video kann nicht nach %1 geschrieben werden: Die Festplatte ist voll.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>Das Video kann nicht nach %1 geschrieben werden: Murvale darf dort nicht schreiben.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>Das Video kann nicht geschrieben werden: Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>Das Video kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Das Bild kann nicht in %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FolderMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Meine Zeichnungen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Wird kopiert…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Diese Zeichnung kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Zurück zur Tafel (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Zurück zur Tafel</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meine Zeichnungen</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Murvale beenden?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Trotzdem beenden und die neuen Striche verlieren?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Weitermalen</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Es gibt keinen Ordner für Bilder.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Deine Kritzelei konnte nicht im Ordner „Bilder“ gespeichert werden. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meine Zeichnungen</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NICHT GESPEICHERT</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Deine Kritzelei wurde als „%2“ im Ordner „%1“ gespeichert (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Deine Kritzelei konnte nicht im Ordner „%1“ gespeichert werden. %2</translation>
    </message>
</context>
<context>
    <name>MurvaleWindow</name>
    <message>
        <source>Murvale</source>
        <translation>Murvale</translation>
    </message>
    <message>
        <source>White pen (W)</source>
        <translation>Weißer Stift (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Weißer Stift</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Gelber Stift (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gelber Stift</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Roter Stift (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Roter Stift</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Blauer Stift (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauer Stift</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Grüner Stift (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Grüner Stift</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Rosa Stift (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Rosa Stift</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Oranger Stift (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Oranger Stift</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Letzten Strich zurücknehmen</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Tafel abwischen (Entf)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Tafel abwischen</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Zeichnung leuchtend noch einmal abspielen (Leertaste)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Zeichnung leuchtend noch einmal abspielen</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Bild im Ordner „Bilder“ speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Bild im Ordner „Bilder“ speichern</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Murvale-Website öffnen (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Murvale-Website öffnen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Zeichnungen öffnen, neue anfangen oder wegwerfen (Strg+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meine Zeichnungen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Rückgängig (Strg+Z) — lange drücken zum Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Diesen Hinweis schließen</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Die Zeichnung drucken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Tinte sparen: weißer Hintergrund</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Hier ist kein Drucker eingerichtet; wähle „In Datei drucken“, um ein PDF zu machen.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>Der Drucker %1 ist angehalten oder nicht erreichbar; die Zeichnung wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>Der Druckauftrag konnte nicht begonnen werden; die Zeichnung wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>Der Drucker hat den Auftrag nicht angenommen; die Zeichnung wurde nicht gedruckt.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Bild in „Bilder“ speichern</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Großes Bild exportieren…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Wiedergabevideo exportieren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>Das Fenster braucht einen Bildschirm, und weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) ist gesetzt; ohne ihn funktionieren murvale --export-picture DATEI.png und --export-replay DATEI.webm trotzdem.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>%1 kann nicht gelesen werden, das Fenster braucht es aber (seine Bilder und Töne liegen in %2).</translation>
    </message>
</context>
</TS>
