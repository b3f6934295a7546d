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
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Continuar desenhando</translation>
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
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>Desfazer o último traço (Ctrl+Z)</translation>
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
        <translation>Repetir o desenho com um efeito brilhante (Espaço)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Repetir o desenho com um efeito brilhante</translation>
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
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>Clique para fechar</translation>
    </message>
</context>
</TS>
