<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>No se ha podido guardar el dibujo: el disco está lleno.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>No se ha podido guardar el dibujo: Murvale no tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>No se ha podido guardar el dibujo: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>No se ha podido guardar el dibujo: %1.</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>¿Salir de Murvale?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>¿Salir de todos modos y perder los trazos nuevos?</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Seguir dibujando</translation>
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
        <translation>Lápiz blanco (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Lápiz blanco</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Lápiz amarillo (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Lápiz amarillo</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Lápiz rojo (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Lápiz rojo</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Lápiz azul (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Lápiz azul</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Lápiz verde (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Lápiz verde</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Lápiz rosa (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Lápiz rosa</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Lápiz naranja (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Lápiz naranja</translation>
    </message>
    <message>
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Deshacer el último trazo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Deshacer el último trazo</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Borrar la pizarra (Supr)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Borrar la pizarra</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Repetir el dibujo con un efecto brillante (Espacio)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Repetir el dibujo con un efecto brillante</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Guardar una imagen en la carpeta Imágenes (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Guardar una imagen en la carpeta Imágenes</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Abrir el sitio web de Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Abrir el sitio web de Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Un momento, por favor</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Haz clic para cerrar</translation>
    </message>
</context>
</TS>
