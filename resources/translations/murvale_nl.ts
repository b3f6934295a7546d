<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>De tekening kon niet worden opgeslagen: de schijf is vol.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>De tekening kon niet worden opgeslagen: Murvale mag niet schrijven in %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>De tekening kon niet worden opgeslagen: de map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>De tekening kon niet worden opgeslagen: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Kiest de witte, gele, rode, blauwe, groene, roze of oranje stift.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Start de kleurenwissel, net als wanneer je de witte stift ingedrukt houdt.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Veegt het bord schoon.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Speelt de tekening opnieuw af met gloed.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Slaat een afbeelding van het bord op in de map Afbeeldingen.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Opent de website van het project.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Zet de geluiden uit of aan.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Zet volledig scherm aan of uit; met Esc ga je er weer uit.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Sluit Murvale af.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Toetsen:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Schrijft de voltooide afbeelding van de tekening naar &lt;file&gt;, een PNG-bestand, en sluit af; er opent geen venster.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Schrijft de herhaling van de tekening naar &lt;file&gt;, een WebM- of MP4-video, en sluit af; er opent geen venster.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>De grootte van de export in pixels, als BREEDTExHOOGTE (1280x1920 voor een afbeelding, 720x1080 voor een video).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Exporteert de tekenbestanden (drawing0File, pathColorFile) in &lt;folder&gt; in plaats van de opgeslagen tekening.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Geef --export-picture of --export-replay op, niet allebei.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size en --drawing horen bij --export-picture of --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>Het exportbestand heeft geen naam.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>De tekenmap heeft geen naam.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Toont ‘Mijn tekeningen’, om tekeningen te openen, te beginnen of weg te gooien.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Exporteert de gloeiende afbeelding op groot formaat.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Exporteert de herhaling als video.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Gebruik: murvale [opties]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Opent het venster op &lt;factor&gt; keer het bord, van 0.5 tot 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Start zonder geluid; de bewaarde geluidsinstelling blijft.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Een bord om met je vinger op te tekenen, met een gloeiende herhaling.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Probeer ‘murvale --help’ voor meer informatie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Ongeldige schaal ‘%1’: geef een getal van 0.5 tot 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Maakt de laatste lijn ongedaan, of het schoonvegen als dat net gebeurd is.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Zet de laatst ongedaan gemaakte lijn terug, net als wanneer je de knop voor ongedaan maken ingedrukt houdt.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Drukt de gloeiende afbeelding af, of maakt er een pdf van.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Kopieert de gloeiende afbeelding naar het klembord.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>Niet geopend</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>De map %1 kan niet worden getoond: er kon geen bestandsbeheerder worden gestart. Het pakket xdg-utils installeren kan helpen.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>De pagina %1 kan niet worden geopend: er kon geen webbrowser worden gestart. Het pakket xdg-utils installeren kan helpen.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Er is geen tekening om te exporteren: het bord is leeg.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Er is geen tekening om te exporteren: de documentenmap is niet te vinden.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Er is geen tekening om te exporteren: %1 bevat geen lijnen.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>Er is geen tekening op %1.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 is een koppeling, map, pipe of apparaat, geen tekeningbestand; Murvale volgt of opent het niet.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>De tekening %1 is beschadigd en kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Nieuwe tekening</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Op het bord</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>De tekening kon niet worden geopend: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>De tekening kon niet naar de prullenbak worden verplaatst: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Er kon geen nieuwe tekening worden begonnen: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>De tekening kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>ze kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ze is er niet meer</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 is een koppeling, die Murvale niet volgt: er worden geen bewaarde tekeningen getoond.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 is geen map: er worden geen bewaarde tekeningen getoond.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Deze export is hier niet mogelijk.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>De export is gestopt.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Er is geen opgeslagen tekening: de documentenmap is niet te vinden.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>De tekenmap %1 bestaat niet.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: bezig met exporteren, %1 van %2 klaar</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>De export kan niet letten op signalen die hem beëindigen.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>De export is gestopt door SIG%1; er is geen bestand geschreven.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Deze export is hier niet mogelijk.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Afbeelding wordt geëxporteerd…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Herhalingsvideo wordt geëxporteerd…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Geëxporteerd</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Murvale-tekening</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>De tekening wordt afgedrukt…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Deze tekening kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Bezig met kopiëren…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Niet gekopieerd</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Niet afgedrukt</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Niet gedeeld</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Niet geëxporteerd</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>De export is opgeslagen als %1 in %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-afbeeldingen (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>WebM-video’s (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>MP4-video’s (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Grote afbeelding exporteren</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Herhalingsvideo exporteren</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Kan geen afbeelding naar %1 schrijven: geef een bestandsnaam die op .png eindigt.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Kan geen video naar %1 schrijven: geef een bestandsnaam die op .webm of .mp4 eindigt.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>Een formaat van %1 kan niet: het moet tussen %2 en %3 liggen.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Een formaat van %1 kan niet: de hoogte moet anderhalf keer de breedte zijn, net als bij het bord (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Een video van %1 kan niet: een video heeft even zijden nodig, dus de breedte moet een veelvoud van 4 zijn, zoals %2 of %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 is geen formaat: schrijf de breedte en de hoogte in pixels met een x ertussen, zoals 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Een afbeelding zonder pixels kan niet worden getekend.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Er kan geen OpenGL ES 1-context worden gemaakt om de afbeelding in te tekenen.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>De OpenGL ES 1-context om de afbeelding in te tekenen kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>Het grafische stuurprogramma kan geen afbeelding van %1 pixels tekenen: %2 is het grootste.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>Het grafische stuurprogramma heeft geen geheugen voor een afbeelding van %1 pixels.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>De penseelafbeelding %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>er bestaat al een bestand met die naam</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>ze kon niet naar PNG worden omgezet</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>de tekening kon niet helemaal worden getekend</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>de afgemaakte afbeelding kon niet worden teruggelezen</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>De map voor de tekeningen van Murvale kan niet worden gevonden of aangemaakt.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>De schijf is vol</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale mag niet naar %1 schrijven.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>De map voor %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 bestaat al; het blijft zoals het is.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>De map %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>De map kan niet worden aangemaakt: hij heeft geen naam</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>In de map %1 is geen vrije naam meer over voor %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>De afbeelding is leeg</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>De afbeelding kan niet naar PNG worden omgezet: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>De afbeelding kan niet worden gemaakt: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Kan geen video naar %1 schrijven: geef een bestandsnaam die op .webm of .mp4 eindigt.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>De video kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Het bestand %1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>De afbeelding %1 kan niet worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>De afbeelding %1 kan niet worden opgeslagen. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>De video kan niet worden getekend: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>De video kan niet worden getekend: de pixels konden niet uit OpenGL worden teruggelezen.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>De video kan niet naar %1 worden geschreven: de schijf is vol.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>De video kan niet naar %1 worden geschreven: Murvale mag daar niet schrijven.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>De video kan niet worden geschreven: de map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>De video kan niet naar %1 worden geschreven: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>De afbeelding kan niet worden geschreven in %1: %2</translation>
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
        <translation>In map tonen</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Mijn tekeningen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Bezig met kopiëren…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Deze tekening kan niet worden getoond</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Terug naar het bord (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Terug naar het bord</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mijn tekeningen</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Murvale afsluiten?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Toch afsluiten en de nieuwe lijnen kwijtraken?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Verder tekenen</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Er is geen map voor afbeeldingen.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Je krabbel kon niet worden opgeslagen in de map Afbeeldingen. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mijn tekeningen</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>KLAAR</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NIET OPGESLAGEN</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Je krabbel is opgeslagen in de map “%1” als “%2” (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Je krabbel kon niet worden opgeslagen in de map “%1”. %2</translation>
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
        <translation>Witte stift (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Witte stift</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Gele stift (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Gele stift</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Rode stift (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Rode stift</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Blauwe stift (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Blauwe stift</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Groene stift (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Groene stift</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Roze stift (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Roze stift</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Oranje stift (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Oranje stift</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Laatste lijn ongedaan maken</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Bord schoonvegen (Delete)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Bord schoonvegen</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Tekening opnieuw afspelen met gloed (Spatie)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Tekening opnieuw afspelen met gloed</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Afbeelding opslaan in de map Afbeeldingen (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Afbeelding opslaan in de map Afbeeldingen</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Website van Murvale openen (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Website van Murvale openen</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Even geduld</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Tekeningen openen, nieuwe beginnen of weggooien (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mijn tekeningen</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Ongedaan maken (Ctrl+Z) — ingedrukt houden om terug te zetten</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Deze melding sluiten</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>De tekening afdrukken</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Inkt besparen: witte achtergrond</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Hier is geen printer ingesteld; kies Afdrukken naar bestand om een pdf te maken.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>De printer %1 is gestopt of niet bereikbaar; de tekening is niet afgedrukt.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>De afdruktaak kon niet worden gestart; de tekening is niet afgedrukt.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>De printer heeft de taak niet aangenomen; de tekening is niet afgedrukt.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Afbeelding opslaan in Afbeeldingen</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Grote afbeelding exporteren…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Herhalingsvideo exporteren…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Afbeelding kopiëren</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>Het venster heeft een scherm nodig, en DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) is ingesteld; zonder scherm werken murvale --export-picture BESTAND.png en --export-replay BESTAND.webm toch.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>%1 kan niet worden gelezen, maar het venster heeft het nodig (zijn afbeeldingen en geluiden staan in %2).</translation>
    </message>
</context>
</TS>
