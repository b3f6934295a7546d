<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>絵を保存できませんでした：ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>絵を保存できませんでした：Murvale には %1 に書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>絵を保存できませんでした：フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>絵を保存できませんでした：%1。</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Murvale を終了しますか？</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>新しい線は消えてしまいますが、終了しますか？</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>それでも終了する</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>お絵かきを続ける</translation>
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
        <translation>白いペン (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>白いペン</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>黄色いペン (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>黄色いペン</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>赤いペン (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>赤いペン</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>青いペン (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>青いペン</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>緑のペン (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>緑のペン</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>ピンクのペン (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>ピンクのペン</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>オレンジのペン (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>オレンジのペン</translation>
    </message>
    <message>
        <source>Undo the last stroke (Ctrl+Z)</source>
        <translation>最後の線を取り消す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>最後の線を取り消す</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>黒板を消す (Delete)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>黒板を消す</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>絵を光らせながら再生する (スペース)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>絵を光らせながら再生する</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>「画像」フォルダーに絵を保存する (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>「画像」フォルダーに絵を保存する</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Murvale のウェブサイトを開く (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Murvale のウェブサイトを開く</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>お待ちください</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Click to dismiss</source>
        <translation>クリックすると閉じます</translation>
    </message>
</context>
</TS>
