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
</TS>
