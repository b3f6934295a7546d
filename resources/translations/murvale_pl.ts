<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Nie udało się zapisać rysunku: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Nie udało się zapisać rysunku: Murvale nie ma uprawnień do zapisu w %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Nie udało się zapisać rysunku: nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Nie udało się zapisać rysunku: %1.</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Zamknąć Murvale?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Zamknąć mimo to i stracić nowe kreski?</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Zamknij mimo to</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rysuj dalej</translation>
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
        <translation>Biały pisak (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Biały pisak</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Żółty pisak (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Żółty pisak</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Czerwony pisak (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Czerwony pisak</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Niebieski pisak (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Niebieski pisak</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Zielony pisak (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zielony pisak</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Różowy pisak (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Różowy pisak</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Pomarańczowy pisak (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Pomarańczowy pisak</translation>
    </message>
    <message>
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Cofnij ostatnią kreskę (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Cofnij ostatnią kreskę</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Wyczyść tablicę (Delete)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Wyczyść tablicę</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Odtwórz rysunek z efektem blasku (Spacja)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Odtwórz rysunek z efektem blasku</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Zapisz obrazek w folderze Obrazy (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Zapisz obrazek w folderze Obrazy</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Otwórz stronę internetową Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Otwórz stronę internetową Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Proszę czekać</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Kliknij, aby zamknąć</translation>
    </message>
</context>
</TS>
