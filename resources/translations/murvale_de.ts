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
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Weitermalen</translation>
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
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Letzten Strich zurücknehmen (Strg+Z)</translation>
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
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Zum Schließen klicken</translation>
    </message>
</context>
</TS>
