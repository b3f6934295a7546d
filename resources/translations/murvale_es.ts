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
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Elige el lápiz blanco, amarillo, rojo, azul, verde, rosa o naranja.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Empieza el ciclo de colores, igual que mantener pulsado el lápiz blanco.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Borra la pizarra.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Repite el dibujo con un efecto brillante.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Guarda una imagen de la pizarra en la carpeta Imágenes.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Abre el sitio web del proyecto.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Quita o vuelve a poner los sonidos.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Activa o desactiva la pantalla completa; con Esc se sale de ella.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Cierra Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Escribe la imagen terminada del dibujo en &lt;file&gt;, un archivo PNG, y sale; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Escribe la repetición del dibujo en &lt;file&gt;, un vídeo WebM o MP4, y sale; no se abre ninguna ventana.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>El tamaño de la exportación en píxeles, como ANCHOxALTO (1280x1920 para una imagen, 720x1080 para un vídeo).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Exporta los archivos de dibujo (drawing0File, pathColorFile) de &lt;folder&gt; en lugar del dibujo guardado.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Indica --export-picture o --export-replay, no los dos.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size y --drawing van con --export-picture o --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>El archivo de exportación no tiene nombre.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>La carpeta del dibujo no tiene nombre.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Muestra «Mis dibujos», para abrir, empezar o tirar dibujos.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Exporta la imagen brillante en tamaño grande.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Exporta la repetición como vídeo.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Uso: murvale [opciones]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Abre la ventana a &lt;factor&gt; veces el tamaño de la pizarra, de 0.5 a 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Empieza sin sonido; el ajuste de sonido guardado no cambia.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Una pizarra para pintar con el dedo, con repetición brillante.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Prueba «murvale --help» para saber más.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Escala «%1» no válida: indica un número de 0.5 a 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Deshace el último trazo, o el borrado justo después de hacerlo.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Rehace el último trazo deshecho, igual que mantener pulsado el botón de deshacer.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Imprime la imagen brillante o hace un PDF de ella.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Copia la imagen brillante al portapapeles.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Supr</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>No abierto</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>No se puede mostrar la carpeta %1: no se pudo iniciar ningún gestor de archivos. Instalar el paquete xdg-utils puede ayudar.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>No se puede abrir la página %1: no se pudo iniciar ningún navegador web. Instalar el paquete xdg-utils puede ayudar.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>No hay ningún dibujo que exportar: la pizarra está vacía.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>No hay ningún dibujo que exportar: no se encuentra la carpeta de documentos.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>No hay ningún dibujo que exportar: %1 no contiene trazos.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>No hay ningún dibujo en %1.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 es un enlace, una carpeta, una tubería o un dispositivo, no un archivo de dibujo; Murvale no lo sigue ni lo abre.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>El dibujo %1 está dañado y no se puede leer.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Dibujo nuevo</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>En la pizarra</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>No se ha podido abrir el dibujo: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>No se ha podido mover el dibujo a la papelera: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>No se ha podido empezar un dibujo nuevo: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>No se ha podido guardar el dibujo.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ya no está</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 es un enlace, que Murvale no sigue: no se muestran dibujos guardados.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 no es una carpeta: no se muestran dibujos guardados.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Esta exportación no es posible aquí.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>La exportación se detuvo.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>No hay ningún dibujo guardado: no se encuentra la carpeta de documentos.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>La carpeta de dibujo %1 no existe.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: exportando, %1 de %2 hechos</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>La exportación no puede vigilar las señales que la terminan.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>La exportación se detuvo por SIG%1; no se escribió ningún archivo.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Esta exportación no es posible aquí.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Exportando la imagen…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Exportando el vídeo de la repetición…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Dibujo de Murvale</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Imprimiendo el dibujo…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Este dibujo no se puede leer.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copiando…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>No copiado</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>No impreso</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>No compartido</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>No exportado</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>La exportación se guardó como %1 en %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Vídeos WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Vídeos MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Exportar imagen grande</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Exportar vídeo de la repetición</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>No se puede escribir una imagen en %1: indica un nombre de archivo que termine en .png.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>No se puede escribir un vídeo en %1: indica un nombre de archivo que termine en .webm o .mp4.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>No es posible un tamaño de %1: tiene que estar entre %2 y %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>No es posible un tamaño de %1: la altura tiene que ser una vez y media la anchura, como en la pizarra (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>No es posible un vídeo de %1: un vídeo necesita lados pares, así que su ancho tiene que ser múltiplo de 4, como %2 o %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 no es un tamaño: escribe el ancho y el alto en píxeles con una x en medio, por ejemplo 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>No se puede dibujar una imagen sin píxeles.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>No se puede crear un contexto OpenGL ES 1 para dibujar la imagen.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>No se puede usar el contexto OpenGL ES 1 para dibujar la imagen.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>El controlador gráfico no puede dibujar una imagen de %1 píxeles: el máximo es %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>El controlador gráfico no tiene memoria para una imagen de %1 píxeles.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>No se puede leer la imagen del pincel %1.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>ya existe un archivo con ese nombre</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>no se ha podido convertir a PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>el dibujo no se ha podido trazar entero</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>no se ha podido volver a leer la imagen terminada</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>No se encuentra ni se puede crear la carpeta de los dibujos de Murvale.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale no tiene permiso para escribir en %1.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>La carpeta de %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 ya existe; se deja como está.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>No se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>No se puede crear la carpeta: no tiene nombre</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>En la carpeta %1 no queda ningún nombre libre para %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>La imagen está vacía</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>No se puede convertir la imagen a PNG: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>No se puede crear la imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>No se puede escribir un vídeo en %1: indica un nombre de archivo que termine en .webm o .mp4.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>No se puede escribir el vídeo: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>No se puede escribir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>No se puede guardar la imagen %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>No se puede guardar la imagen %1. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>No se puede dibujar el vídeo: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>No se puede dibujar el vídeo: no se han podido volver a leer los píxeles de OpenGL.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>No se puede escribir el vídeo en %1: el disco está lleno.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>No se puede escribir el vídeo en %1: Murvale no tiene permiso para escribir allí.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>No se puede escribir el vídeo: la carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>No se puede escribir el vídeo en %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>No se puede escribir la imagen en %1: %2</translation>
    </message>
</context>
<context>
    <name>FolderMessage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Mis dibujos</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copiando…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Este dibujo no se puede mostrar</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Volver a la pizarra (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Volver a la pizarra</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mis dibujos</translation>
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
        <source>Stay</source>
        <translation>Seguir dibujando</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>No hay ninguna carpeta de imágenes.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>No se ha podido guardar tu garabato en la carpeta Imágenes. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mis dibujos</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NO GUARDADO</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Tu garabato se ha guardado en la carpeta «%1» como «%2» (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>No se ha podido guardar tu garabato en la carpeta «%1». %2</translation>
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
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Abrir, empezar o tirar dibujos (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Mis dibujos</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Deshacer (Ctrl+Z) — mantén pulsado para rehacer</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Cerrar este aviso</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Imprimir el dibujo</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Ahorrar tinta: fondo blanco</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Aquí no hay ninguna impresora configurada; elige «Imprimir a archivo» para hacer un PDF.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>La impresora %1 está detenida o no se puede alcanzar; el dibujo no se imprimió.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>No se pudo iniciar el trabajo de impresión; el dibujo no se imprimió.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>La impresora no aceptó el trabajo; el dibujo no se imprimió.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Guardar la imagen en Imágenes</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Exportar imagen grande…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Exportar vídeo de la repetición…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>La ventana necesita una pantalla, y no está definida ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland); sin ella, murvale --export-picture ARCHIVO.png y --export-replay ARCHIVO.webm siguen funcionando.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>No se puede leer %1, que la ventana necesita (sus imágenes y sonidos están en %2).</translation>
    </message>
</context>
</TS>
