<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Não foi possível salvar o desenho: o disco está cheio.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Não foi possível salvar o desenho: o Murvale não tem permissão para gravar em %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Não foi possível salvar o desenho: não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Não foi possível salvar o desenho: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Escolhe a caneta branca, amarela, vermelha, azul, verde, rosa ou laranja.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Começa a troca de cores, como quando você segura a caneta branca.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Limpa o quadro.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Reproduz o desenho com um efeito brilhante.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Salva uma imagem do quadro na pasta Imagens.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Abre o site do projeto.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Desliga ou liga os sons.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Liga ou desliga a tela cheia; Esc sai dela.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Fecha o Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Grava a imagem pronta do desenho em &lt;file&gt;, um arquivo PNG, e sai; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Grava a reprodução do desenho em &lt;file&gt;, um vídeo WebM ou MP4, e sai; nenhuma janela é aberta.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>O tamanho da exportação em pixels, como LARGURAxALTURA (1280x1920 para uma imagem, 720x1080 para um vídeo).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Exporta os arquivos de desenho (drawing0File, pathColorFile) em &lt;folder&gt; em vez do desenho salvo.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Informe --export-picture ou --export-replay, não ambos.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size e --drawing acompanham --export-picture ou --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>O arquivo de exportação não tem nome.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>A pasta do desenho não tem nome.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Mostra “Meus desenhos”, para abrir, começar ou jogar fora desenhos.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Exporta a imagem brilhante em tamanho grande.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Exporta a reprodução como vídeo.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Uso: murvale [opções]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Abre a janela com &lt;factor&gt; vezes o tamanho do quadro, de 0.5 a 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Começa sem som; a configuração de som salva continua a mesma.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Um quadro para pintar com o dedo, com reprodução brilhante.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Experimente “murvale --help” para saber mais.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Escala “%1” inválida: informe um número de 0.5 a 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Desfaz o último traço, ou a limpeza logo depois de feita.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Refaz o último traço desfeito, como quando você segura o botão de desfazer.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Imprime a imagem brilhante, ou faz um PDF dela.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Copia a imagem brilhante para a área de transferência.</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>the key</comment>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DesktopOpener</name>
    <message>
        <source>Not opened</source>
        <translation>Não aberto</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>Não é possível mostrar a pasta %1: nenhum gerenciador de arquivos pôde ser iniciado. Instalar o pacote xdg-utils pode ajudar.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>Não é possível abrir a página %1: nenhum navegador pôde ser iniciado. Instalar o pacote xdg-utils pode ajudar.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Não há nenhum desenho para exportar: o quadro está vazio.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Não há nenhum desenho para exportar: a pasta de documentos não foi encontrada.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Não há nenhum desenho para exportar: %1 não contém traços.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>Não há nenhum desenho em %1.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 é um link, uma pasta, um pipe ou um dispositivo, não um arquivo de desenho; o Murvale não o segue nem o abre.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>O desenho %1 está danificado e não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Novo desenho</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>No quadro</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>Não foi possível abrir o desenho: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>Não foi possível mover o desenho para a lixeira: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Não foi possível começar um novo desenho: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>Não foi possível salvar o desenho.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>não é possível lê-lo</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>ele não está mais lá</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 é um link, que o Murvale não segue: nenhum desenho guardado é mostrado.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 não é uma pasta: nenhum desenho guardado é mostrado.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Esta exportação não é possível aqui.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>A exportação foi interrompida.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Não há desenho salvo: a pasta de documentos não foi encontrada.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>A pasta de desenho %1 não existe.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: exportando, %1 de %2 concluídos</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>A exportação não consegue vigiar os sinais que a encerram.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>A exportação foi interrompida por SIG%1; nenhum arquivo foi gravado.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Esta exportação não é possível aqui.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Exportando a imagem…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Exportando o vídeo de reprodução…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Exportado</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Desenho do Murvale</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Imprimindo o desenho…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Este desenho não pode ser lido.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Copiando…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Não copiado</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Não impresso</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Não compartilhado</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Não exportado</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>A exportação foi salva como %1 em %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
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
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Exportar imagem grande</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Exportar vídeo de reprodução</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Não é possível gravar uma imagem em %1: informe um nome de arquivo terminado em .png.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Não é possível gravar um vídeo em %1: informe um nome de arquivo terminado em .webm ou .mp4.</translation>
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
        <translation>Um tamanho de %1 não é possível: ele precisa ficar entre %2 e %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Um tamanho de %1 não é possível: a altura precisa ser uma vez e meia a largura, como no quadro (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Um vídeo de %1 não é possível: um vídeo precisa de lados pares, então a largura precisa ser múltipla de 4, como %2 ou %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 não é um tamanho: escreva a largura e a altura em pixels com um x no meio, por exemplo 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Não é possível desenhar uma imagem sem pixels.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Não é possível criar um contexto OpenGL ES 1 para desenhar a imagem.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>Não é possível usar o contexto OpenGL ES 1 para desenhar a imagem.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>O driver gráfico não consegue desenhar uma imagem de %1 pixels: o máximo é %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>O driver gráfico não tem memória para uma imagem de %1 pixels.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>Não é possível ler a imagem do pincel %1.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>já existe um arquivo com esse nome</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>não foi possível convertê-la para PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>não foi possível traçar o desenho inteiro</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>não foi possível ler de novo a imagem pronta</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>A pasta dos desenhos do Murvale não foi encontrada e não pode ser criada.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>O disco está cheio</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>O Murvale não tem permissão para gravar em %1.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>A pasta de %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 já existe; ele é mantido como está.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Não é possível criar a pasta: ela não tem nome</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>A pasta %1 não tem mais nenhum nome livre para %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>A imagem está vazia</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Não é possível converter a imagem para PNG: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>Não é possível criar a imagem: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Não é possível gravar um vídeo em %1: informe um nome de arquivo terminado em .webm ou .mp4.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>Não é possível gravar o vídeo: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Não é possível gravar o arquivo %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Não é possível salvar a imagem %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Não é possível salvar a imagem %1. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>Não é possível desenhar o vídeo: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>Não é possível desenhar o vídeo: não foi possível ler de novo os pixels do OpenGL.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>Não é possível gravar o vídeo em %1: o disco está cheio.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>Não é possível gravar o vídeo em %1: o Murvale não tem permissão para gravar lá.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>Não é possível gravar o vídeo: a pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>Não é possível gravar o vídeo em %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Não é possível gravar a imagem em %1: %2</translation>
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
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Meus desenhos</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a lixeira</translation>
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
        <translation>Copiar imagem</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Este desenho não pode ser mostrado</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Voltar para o quadro (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Voltar para o quadro</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meus desenhos</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Sair do Murvale?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Sair mesmo assim e perder os traços novos?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Continuar desenhando</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Não há nenhuma pasta de imagens.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Não foi possível salvar seu rabisco na pasta Imagens. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meus desenhos</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NÃO SALVO</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Seu rabisco foi salvo na pasta “%1” como “%2” (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Não foi possível salvar seu rabisco na pasta “%1”. %2</translation>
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
        <translation>Caneta branca (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Caneta branca</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Caneta amarela (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Caneta amarela</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Caneta vermelha (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Caneta vermelha</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Caneta azul (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Caneta azul</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Caneta verde (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Caneta verde</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Caneta rosa (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Caneta rosa</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Caneta laranja (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Caneta laranja</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Desfazer o último traço</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Limpar o quadro (Delete)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Limpar o quadro</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Reproduzir o desenho com um efeito brilhante (Espaço)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Reproduzir o desenho com um efeito brilhante</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Salvar uma imagem na pasta Imagens (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Salvar uma imagem na pasta Imagens</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Abrir o site do Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Abrir o site do Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Aguarde um momento</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Abrir, começar ou jogar fora desenhos (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Meus desenhos</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Desfazer (Ctrl+Z) — segure para refazer</translation>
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
        <translation>Fechar este aviso</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Imprimir o desenho</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Economizar tinta: fundo branco</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Nenhuma impressora está configurada aqui; escolha “Imprimir em arquivo” para fazer um PDF.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>A impressora %1 está parada ou não pode ser alcançada; o desenho não foi impresso.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>O trabalho de impressão não pôde ser iniciado; o desenho não foi impresso.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>A impressora não aceitou o trabalho; o desenho não foi impresso.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Salvar imagem em Imagens</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Exportar imagem grande…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Exportar vídeo de reprodução…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>A janela precisa de uma tela, e nem DISPLAY (X11) nem WAYLAND_DISPLAY (Wayland) está definida; sem ela, murvale --export-picture ARQUIVO.png e --export-replay ARQUIVO.webm continuam funcionando.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>Não é possível ler %1, do qual a janela precisa (as imagens e os sons dela estão em %2).</translation>
    </message>
</context>
</TS>
