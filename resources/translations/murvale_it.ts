<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Non è stato possibile salvare il disegno: il disco è pieno.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Non è stato possibile salvare il disegno: Murvale non ha il permesso di scrivere in %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Non è stato possibile salvare il disegno: non è possibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Non è stato possibile salvare il disegno: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Sceglie il pennarello bianco, giallo, rosso, blu, verde, rosa o arancione.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Avvia il giro dei colori, come quando tieni premuto il pennarello bianco.</translation>
    </message>
    <message>
        <source>Undoes the newest stroke.</source>
        <translation>Annulla l’ultimo tratto.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Cancella la lavagna.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Fa rivedere il disegno con l’effetto luminoso.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Salva un’immagine della lavagna nella cartella Immagini.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Apre il sito web del progetto.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Disattiva o riattiva i suoni.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Attiva o disattiva lo schermo intero; con Esc si esce.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Chiude Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Nuovo disegno</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sulla lavagna</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>Non è stato possibile aprire il disegno: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>Non è stato possibile spostare il disegno nel cestino: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Non è stato possibile iniziare un nuovo disegno: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>Non è stato possibile salvare il disegno.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>non si riesce a leggerlo</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>non c’è più</translation>
    </message>
</context>
<context>
    <name>ExportSize</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>Una dimensione di %1 non è possibile: deve essere compresa tra %2 e %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Una dimensione di %1 non è possibile: l’altezza deve essere una volta e mezza la larghezza, come per la lavagna (%2).</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 non è una dimensione: scrivi larghezza e altezza in pixel con una x in mezzo, per esempio 1280x1920.</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>I miei disegni</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Questo disegno non si può mostrare</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Torna alla lavagna (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Torna alla lavagna</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>I miei disegni</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Uscire da Murvale?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Uscire comunque e perdere i nuovi tratti?</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Continua a disegnare</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Non c’è nessuna cartella per le immagini.</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>Your doodle has been saved to the Pictures folder as &quot;%1&quot;, in %2.</source>
        <translation>Il tuo scarabocchio è stato salvato nella cartella Immagini come «%1» (%2).</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NON SALVATO</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Non è stato possibile salvare il tuo scarabocchio nella cartella Immagini. %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>I miei disegni</translation>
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
        <translation>Pennarello bianco (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Pennarello bianco</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Pennarello giallo (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Pennarello giallo</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Pennarello rosso (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Pennarello rosso</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Pennarello blu (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Pennarello blu</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Pennarello verde (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Pennarello verde</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Pennarello rosa (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Pennarello rosa</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Pennarello arancione (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Pennarello arancione</translation>
    </message>
    <message>
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Annulla l’ultimo tratto (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Annulla l’ultimo tratto</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Cancella la lavagna (Canc)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Cancella la lavagna</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Rivedi il disegno con l’effetto luminoso (Spazio)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Rivedi il disegno con l’effetto luminoso</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Salva un’immagine nella cartella Immagini (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Salva un’immagine nella cartella Immagini</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Apri il sito web di Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Apri il sito web di Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Attendi un momento</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Apri, inizia o butta via i disegni (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>I miei disegni</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Fai clic per chiudere</translation>
    </message>
</context>
<context>
    <name>OffscreenRenderer</name>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Non si può disegnare un’immagine senza pixel.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Non è possibile creare un contesto OpenGL ES 1 in cui disegnare l’immagine.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>Il contesto OpenGL ES 1 in cui disegnare l’immagine non è utilizzabile.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>Il driver grafico non può disegnare un’immagine di %1 pixel: il massimo è %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>Il driver grafico non ha memoria per un’immagine di %1 pixel.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>Non è possibile leggere l’immagine del pennello %1.</translation>
    </message>
</context>
<context>
    <name>PhotoAlbum</name>
    <message>
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Non è possibile scrivere l’immagine in %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Non è possibile convertire l’immagine in PNG: %1</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Non è possibile creare la cartella: non ha un nome</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Non è possibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>Nella cartella %1 non c’è più un nome libero per %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>L’immagine è vuota</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Non è possibile salvare l’immagine %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Non è possibile salvare l’immagine %1. %2</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>non è stato possibile rileggere l’immagine finita</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>non è stato possibile convertirla in PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>non è stato possibile tracciare tutto il disegno</translation>
    </message>
</context>
</TS>
