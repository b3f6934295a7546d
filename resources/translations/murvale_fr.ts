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
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Choisit le crayon blanc, jaune, rouge, bleu, vert, rose ou orange.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Lance le défilement des couleurs, comme un appui long sur le crayon blanc.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Efface le tableau.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Rejoue le dessin avec un effet lumineux.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Enregistre une image du tableau dans le dossier Images.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Ouvre le site web du projet.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Coupe ou remet les sons.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Active ou désactive le plein écran&#xa0;; Échap permet d’en sortir.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Quitte Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Écrit l’image finie du dessin dans &lt;file&gt;, un fichier PNG, puis quitte&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Écrit le dessin rejoué dans &lt;file&gt;, une vidéo WebM ou MP4, puis quitte&#xa0;; aucune fenêtre ne s’ouvre.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>La taille de l’export en pixels, sous la forme LARGEURxHAUTEUR (1280x1920 pour une image, 720x1080 pour une vidéo).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Exporte les fichiers de dessin (drawing0File, pathColorFile) de &lt;folder&gt; au lieu du dessin enregistré.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Indique --export-picture ou --export-replay, pas les deux.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size et --drawing s’emploient avec --export-picture ou --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>Le fichier d’export n’a pas de nom.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>Le dossier du dessin n’a pas de nom.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Affiche «&#xa0;Mes dessins&#xa0;», pour ouvrir, commencer ou jeter des dessins.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Exporte l’image lumineuse en grand format.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Exporte le dessin rejoué en vidéo.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Utilisation&#xa0;: murvale [options]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Ouvre la fenêtre à &lt;factor&gt; fois la taille du tableau, de 0.5 à 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Démarre sans son&#xa0;; le réglage du son enregistré reste tel quel.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Un tableau pour peindre avec les doigts, qui rejoue le dessin en lumière.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Pour en savoir plus, essaie «&#xa0;murvale --help&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Échelle «&#xa0;%1&#xa0;» invalide&#xa0;: donne un nombre de 0.5 à 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Annule le dernier trait, ou l’effacement juste après celui-ci.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Rétablit le dernier trait annulé, comme un appui long sur le bouton Annuler.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Imprime l’image lumineuse, ou en fait un PDF.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Copie l’image lumineuse dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Suppr</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>Non ouvert</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>Le dossier %1 ne peut pas être affiché&#xa0;: aucun gestionnaire de fichiers n’a pu être lancé. Installer le paquet xdg-utils peut aider.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>La page %1 ne peut pas être ouverte&#xa0;: aucun navigateur web n’a pu être lancé. Installer le paquet xdg-utils peut aider.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Il n’y a aucun dessin à exporter&#xa0;: le tableau est vide.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Il n’y a aucun dessin à exporter&#xa0;: le dossier des documents est introuvable.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Il n’y a aucun dessin à exporter&#xa0;: %1 ne contient aucun trait.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>Il n’y a aucun dessin à %1.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 est un lien, un dossier, un tube ou un périphérique, pas un fichier de dessin&#xa0;; Murvale ne le suit pas et ne l’ouvre pas.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>Le dessin %1 est endommagé et ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Nouveau dessin</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Sur le tableau</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>Le dessin n’a pas pu être ouvert&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>Le dessin n’a pas pu être mis à la corbeille&#xa0;: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Impossible de commencer un nouveau dessin&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>Le dessin n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il est illisible</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>il n’est plus là</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 est un lien, que Murvale ne suit pas&#xa0;: aucun dessin conservé n’est affiché.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 n’est pas un dossier&#xa0;: aucun dessin conservé n’est affiché.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Cet export n’est pas possible ici.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>L’export a été interrompu.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Il n’y a pas de dessin enregistré&#xa0;: le dossier des documents est introuvable.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>Le dossier de dessin %1 n’existe pas.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale&#xa0;: export en cours, %1 sur %2 faits</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>L’export ne peut pas surveiller les signaux qui l’arrêtent.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>L’export a été interrompu par SIG%1&#xa0;; aucun fichier n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Cet export n’est pas possible ici.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Export de l’image…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Export de la vidéo du dessin rejoué…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exporté</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Dessin Murvale</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Impression du dessin…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Ce dessin ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copie en cours…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Non copié</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Non exporté</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>L’export est enregistré sous %1 dans %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Vidéos WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Vidéos MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Exporter une grande image</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Exporter la vidéo du dessin rejoué</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Impossible d’écrire une image dans %1&#xa0;: donne un nom de fichier qui se termine par .png.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Impossible d’écrire une vidéo dans %1&#xa0;: donne un nom de fichier qui se termine par .webm ou .mp4.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>La taille %1 n’est pas possible&#xa0;: elle doit aller de %2 à %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>La taille %1 n’est pas possible&#xa0;: la hauteur doit valoir une fois et demie la largeur, comme pour le tableau (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Une vidéo de %1 n’est pas possible&#xa0;: une vidéo a besoin de côtés pairs, sa largeur doit donc être un multiple de 4, comme %2 ou %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 n’est pas une taille&#xa0;: écris la largeur et la hauteur en pixels, séparées par un x, par exemple 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Impossible de dessiner une image sans aucun pixel.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Impossible de créer un contexte OpenGL ES 1 pour y dessiner l’image.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>Le contexte OpenGL ES 1 prévu pour dessiner l’image est inutilisable.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>Le pilote graphique ne peut pas dessiner une image de %1 pixels&#xa0;: sa limite est %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>Le pilote graphique n’a pas assez de mémoire pour une image de %1 pixels.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>Impossible de lire l’image de pinceau %1.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>elle n’a pas pu être convertie en PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>le dessin n’a pas pu être tracé en entier</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>l’image terminée n’a pas pu être relue</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>Le dossier des dessins de Murvale est introuvable et ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale n’a pas le droit d’écrire dans %1.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>Le dossier de %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 existe déjà&#xa0;; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Impossible de créer le dossier&#xa0;: il n’a pas de nom</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>Le dossier %1 n’a plus de nom libre pour %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>L’image est vide</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Impossible de convertir l’image en PNG&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>L’image ne peut pas être créée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Impossible d’écrire une vidéo dans %1&#xa0;: donne un nom de fichier qui se termine par .webm ou .mp4.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>La vidéo ne peut pas être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Le fichier %1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Impossible d’enregistrer l’image %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Impossible d’enregistrer l’image %1. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>La vidéo ne peut pas être dessinée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>La vidéo ne peut pas être dessinée&#xa0;: les pixels n’ont pas pu être relus depuis OpenGL.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>La vidéo ne peut pas être écrite dans %1&#xa0;: le disque est plein.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>La vidéo ne peut pas être écrite dans %1&#xa0;: Murvale n’a pas le droit d’y écrire.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>La vidéo ne peut pas être écrite&#xa0;: le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>La vidéo ne peut pas être écrite dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Impossible d’écrire l’image dans %1&#xa0;: %2</translation>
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
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Mes dessins</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copie en cours…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Ce dessin ne peut pas être affiché</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Revenir au tableau (Échap)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Revenir au tableau</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mes dessins</translation>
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
        <source>Stay</source>
        <translation>Continuer à dessiner</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Il n’y a pas de dossier d’images.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Ton gribouillage n’a pas pu être enregistré dans le dossier Images. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mes dessins</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NON ENREGISTRÉ</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Ton gribouillage a été enregistré dans le dossier «&#xa0;%1&#xa0;» sous le nom «&#xa0;%2&#xa0;» (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Ton gribouillage n’a pas pu être enregistré dans le dossier «&#xa0;%1&#xa0;». %2</translation>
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
        <translation>Un instant</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Ouvrir, commencer ou jeter des dessins (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mes dessins</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Annuler (Ctrl+Z) — maintiens appuyé pour rétablir</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Fermer cet avis</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Imprimer le dessin</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Économiser l’encre&#xa0;: fond blanc</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Aucune imprimante n’est configurée ici&#xa0;; choisis «&#xa0;Imprimer dans un fichier&#xa0;» pour faire un PDF.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>L’imprimante %1 est arrêtée ou injoignable&#xa0;; le dessin n’a pas été imprimé.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>La tâche d’impression n’a pas pu démarrer&#xa0;; le dessin n’a pas été imprimé.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>L’imprimante n’a pas accepté la tâche&#xa0;; le dessin n’a pas été imprimé.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Enregistrer l’image dans Images</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Exporter une grande image…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Exporter la vidéo du dessin rejoué…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copier l’image</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>La fenêtre a besoin d’un écran, et ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n’est défini&#xa0;; sans écran, murvale --export-picture FICHIER.png et --export-replay FICHIER.webm fonctionnent quand même.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>Impossible de lire %1, dont la fenêtre a besoin (ses images et ses sons sont dans %2).</translation>
    </message>
</context>
</TS>
