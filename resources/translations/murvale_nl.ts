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
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Murvale afsluiten?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Toch afsluiten en de nieuwe strepen kwijtraken?</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Verder tekenen</translation>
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
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Laatste streep ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Laatste streep ongedaan maken</translation>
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
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Klik om te sluiten</translation>
    </message>
</context>
</TS>
