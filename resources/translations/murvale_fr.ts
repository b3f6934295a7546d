<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Le dessin n’a pas pu être enregistré&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Le dessin n’a pas pu être enregistré&#xa0;: Murvale n’a pas le droit d’écrire dans %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Le dessin n’a pas pu être enregistré&#xa0;: impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Le dessin n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Quitter Murvale&#xa0;?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Quitter quand même et perdre les nouveaux traits&#xa0;?</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Continuer à dessiner</translation>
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
        <translation>Crayon blanc (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Crayon blanc</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Crayon jaune (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Crayon jaune</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Crayon rouge (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Crayon rouge</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Crayon bleu (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Crayon bleu</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Crayon vert (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Crayon vert</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Crayon rose (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Crayon rose</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Crayon orange (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Crayon orange</translation>
    </message>
    <message>
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Annuler le dernier trait (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Annuler le dernier trait</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Effacer le tableau (Suppr)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Effacer le tableau</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Rejouer le dessin avec un effet lumineux (Espace)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Rejouer le dessin avec un effet lumineux</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Enregistrer une image dans le dossier Images (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Enregistrer une image dans le dossier Images</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Ouvrir le site web de Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Ouvrir le site web de Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Cliquer pour fermer</translation>
    </message>
</context>
</TS>
