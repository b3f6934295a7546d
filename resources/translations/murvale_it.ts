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
        <source>Clears the board.</source>
        <translation>Cancella la lavagna.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Riproduce il disegno con l’effetto luminoso.</translation>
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
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Scrive l’immagine finita del disegno in &lt;file&gt;, un file PNG, ed esce; non si apre alcuna finestra.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Scrive la riproduzione del disegno in &lt;file&gt;, un video WebM o MP4, ed esce; non si apre alcuna finestra.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>La dimensione dell’esportazione in pixel, come LARGHEZZAxALTEZZA (1280x1920 per un’immagine, 720x1080 per un video).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Esporta i file del disegno (drawing0File, pathColorFile) in &lt;folder&gt; invece del disegno salvato.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Indica --export-picture oppure --export-replay, non entrambi.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size e --drawing vanno usati con --export-picture o --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>Il file di esportazione non ha un nome.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>La cartella del disegno non ha un nome.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Mostra «I miei disegni», per aprire, iniziare o buttare via i disegni.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Esporta l’immagine luminosa in formato grande.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Esporta la riproduzione come video.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Uso: murvale [opzioni]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Apre la finestra a &lt;factor&gt; volte la lavagna, da 0.5 a 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Si avvia senza suoni; l’impostazione dei suoni salvata resta com’è.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Una lavagna per dipingere con le dita, con una riproduzione luminosa.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Prova «murvale --help» per saperne di più.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Scala «%1» non valida: indica un numero da 0.5 a 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Annulla l’ultimo tratto o, subito dopo aver cancellato la lavagna, la cancellazione.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Ripristina l’ultimo tratto annullato, come quando tieni premuto il pulsante Annulla.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Stampa l’immagine luminosa, o ne fa un PDF.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Copia l’immagine luminosa negli appunti.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Canc</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>Non aperto</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>Impossibile mostrare la cartella %1: non è stato possibile avviare alcun gestore di file. Installare il pacchetto xdg-utils può aiutare.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>Impossibile aprire la pagina %1: non è stato possibile avviare alcun browser web. Installare il pacchetto xdg-utils può aiutare.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Non c’è nessun disegno da esportare: la lavagna è vuota.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Non c’è nessun disegno da esportare: la cartella dei documenti non si trova.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Non c’è nessun disegno da esportare: %1 non contiene tratti.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>Non c’è nessun disegno in %1.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 è un collegamento, una cartella, una pipe o un dispositivo, non un file di disegno; Murvale non lo segue né lo apre.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>Il disegno %1 è danneggiato e non si può leggere.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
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
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 è un collegamento, che Murvale non segue: non viene mostrato nessun disegno conservato.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 non è una cartella: non viene mostrato nessun disegno conservato.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Questa esportazione non è possibile qui.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’esportazione è stata interrotta.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Non c’è alcun disegno salvato: la cartella dei documenti non si trova.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>La cartella del disegno %1 non esiste.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: esportazione in corso, %1 di %2 completati</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>L’esportazione non può sorvegliare i segnali che la terminano.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>L’esportazione è stata interrotta da SIG%1; non è stato scritto nessun file.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Questa esportazione non è possibile qui.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Esportazione dell’immagine…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Esportazione del video di riproduzione…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Esportato</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Disegno di Murvale</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Stampa del disegno…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Questo disegno non può essere letto.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copia in corso…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Non copiato</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non stampato</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non condiviso</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Non esportato</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>L’esportazione è salvata come %1 in %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Video WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Esporta immagine grande</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Esporta video di riproduzione</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Impossibile scrivere un’immagine in %1: indica un nome di file che termini con .png.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Impossibile scrivere un video in %1: indica un nome di file che termini con .webm o .mp4.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>Una dimensione di %1 non è possibile: deve essere compresa tra %2 e %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Una dimensione di %1 non è possibile: l’altezza deve essere una volta e mezza la larghezza, come per la lavagna (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Un video di %1 non è possibile: un video ha bisogno di lati pari, quindi la larghezza deve essere un multiplo di 4, come %2 o %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 non è una dimensione: scrivi larghezza e altezza in pixel con una x in mezzo, per esempio 1280x1920.</translation>
    </message>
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
    <message>
        <source>a file of that name already exists</source>
        <translation>esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>non è stato possibile convertirla in PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>non è stato possibile tracciare tutto il disegno</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>non è stato possibile rileggere l’immagine finita</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>La cartella dei disegni di Murvale non si trova e non può essere creata.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Il disco è pieno</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale non ha il permesso di scrivere in %1.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>La cartella di %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 esiste già; viene lasciato com’è.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Non è possibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Non è possibile creare la cartella: non ha un nome</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>Nella cartella %1 non c’è più un nome libero per %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>L’immagine è vuota</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Non è possibile convertire l’immagine in PNG: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>Non è possibile creare l’immagine: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Impossibile scrivere un video in %1: indica un nome di file che termini con .webm o .mp4.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>Impossibile scrivere il video: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Impossibile scrivere il file %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Non è possibile salvare l’immagine %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Non è possibile salvare l’immagine %1. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>Impossibile disegnare il video: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>Impossibile disegnare il video: non è stato possibile rileggere i pixel da OpenGL.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>Impossibile scrivere il video in %1: il disco è pieno.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>Impossibile scrivere il video in %1: Murvale non ha il permesso di scrivere lì.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>Impossibile scrivere il video: la cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>Impossibile scrivere il video in %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Non è possibile scrivere l’immagine in %1: %2</translation>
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
        <translation>Mostra nella cartella</translation>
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
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copia in corso…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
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
        <source>Stay</source>
        <translation>Continua a disegnare</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Non c’è nessuna cartella per le immagini.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Non è stato possibile salvare il tuo scarabocchio nella cartella Immagini. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>I miei disegni</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FATTO</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NON SALVATO</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Il tuo scarabocchio è stato salvato nella cartella «%1» come «%2» (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Non è stato possibile salvare il tuo scarabocchio nella cartella «%1». %2</translation>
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
        <translation>Riproduci il disegno con l’effetto luminoso (Spazio)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Riproduci il disegno con l’effetto luminoso</translation>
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
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Annulla (Ctrl+Z) — tieni premuto per ripristinare</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Chiudi questo avviso</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Stampa il disegno</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Risparmia inchiostro: sfondo bianco</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Qui non è configurata nessuna stampante; scegli «Stampa su file» per fare un PDF.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>La stampante %1 è ferma o non raggiungibile; il disegno non è stato stampato.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>Non è stato possibile avviare la stampa; il disegno non è stato stampato.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>La stampante non ha accettato il lavoro; il disegno non è stato stampato.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Salva l’immagine in Immagini</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Esporta immagine grande…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Esporta video di riproduzione…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copia immagine</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>La finestra ha bisogno di uno schermo, e né DISPLAY (X11) né WAYLAND_DISPLAY (Wayland) è impostata; senza, murvale --export-picture FILE.png e --export-replay FILE.webm funzionano comunque.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>Impossibile leggere %1, che serve alla finestra (le sue immagini e i suoi suoni sono in %2).</translation>
    </message>
</context>
</TS>
