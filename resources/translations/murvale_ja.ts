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
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>白・黄色・赤・青・緑・ピンク・オレンジのペンを選びます。</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>白いペンを長押ししたときのように、色が順番に変わり始めます。</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>黒板を消します。</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>絵を光らせながら再生します。</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>黒板の絵を「画像」フォルダーに保存します。</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>プロジェクトのウェブサイトを開きます。</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>音のオフとオンを切り替えます。</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>全画面表示のオンとオフを切り替えます。Esc で元に戻ります。</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Murvale を終了します。</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>絵の完成画像を &lt;file&gt;（PNG ファイル）に書き出して終了します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>絵の再生を &lt;file&gt;（WebM または MP4 の動画）に書き出して終了します。ウィンドウは開きません。</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>書き出しのサイズ（ピクセル）を 幅x高さ で指定します（画像は 1280x1920、動画は 720x1080）。</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>保存された絵の代わりに &lt;folder&gt; 内の絵のファイル（drawing0File、pathColorFile）を書き出します。</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>--export-picture と --export-replay のどちらか一方を指定してください。</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size と --drawing は --export-picture か --export-replay と一緒に使います。</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>書き出し先のファイルに名前がありません。</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>絵のフォルダーに名前がありません。</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>「わたしの絵」を表示し、絵を開いたり、新しく始めたり、捨てたりします。</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>光る絵を大きなサイズで書き出します。</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>再生のようすを動画で書き出します。</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>使い方: murvale [オプション]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>ウィンドウを黒板の &lt;factor&gt; 倍（0.5〜4）で開きます。</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>音なしで起動します。保存された音の設定は変わりません。</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>指でお絵かきできる黒板。描いた絵を光らせて再生します。</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>詳しくは「murvale --help」を実行してください。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>倍率「%1」は使えません。0.5 から 4 までの数を指定してください。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>最後に描いた線を取り消します。消去の直後なら消去を取り消します。</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>最後に取り消した線を元に戻します。取り消しボタンを長押ししたときと同じです。</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>光る絵を印刷するか、PDF にします。</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>光る絵をクリップボードにコピーします。</translation>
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
        <translation>開けませんでした</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>フォルダー %1 を表示できません：ファイルマネージャーを起動できませんでした。xdg-utils パッケージをインストールすると解決するかもしれません。</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>ページ %1 を開けません：ウェブブラウザーを起動できませんでした。xdg-utils パッケージをインストールすると解決するかもしれません。</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>書き出す絵がありません：黒板は空です。</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>書き出す絵がありません：書類フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>書き出す絵がありません：%1 には線がありません。</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>%1 に絵がありません。</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 はリンク、フォルダー、パイプまたはデバイスで、絵のファイルではありません。Murvale はたどったり開いたりしません。</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>絵 %1 は壊れていて読み込めません。</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>新しい絵</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>黒板の絵</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>絵を開けませんでした：%1。</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>絵をゴミ箱に移動できませんでした：%1。</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>新しい絵を始められませんでした：%1。</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>絵を保存できませんでした。</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>その絵は読み込めません</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>その絵はもうありません</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 はリンクです。Murvale はリンクをたどらないため、保存された絵は表示されません。</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 はフォルダーではありません。保存された絵は表示されません。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>ここではこの書き出しはできません。</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>書き出しは中止されました。</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>保存された絵がありません：書類フォルダーが見つかりません。</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>絵のフォルダー %1 はありません。</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: 書き出し中、%2 件中 %1 件完了</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>書き出しを終わらせるシグナルを見張れません。</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>書き出しは SIG%1 で中止されました。ファイルは書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>ここではこの書き出しはできません。</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>画像を書き出しています…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>再生動画を書き出しています…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>書き出し完了</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Murvale の絵</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>絵を印刷しています…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>この絵は読み込めません。</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>コピーしています…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>絵をコピー</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>コピーできませんでした</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>印刷できませんでした</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>共有できませんでした</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>書き出しできませんでした</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>%2 に %1 として保存しました。</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>WebM 動画 (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ：</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>大きな画像を書き出す</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>再生動画を書き出す</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>%1 には画像を書き出せません：末尾が .png のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>%1 には動画を書き出せません：末尾が .webm か .mp4 のファイル名を指定してください。</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>%1 の大きさにはできません：%2 から %3 までにしてください。</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>%1 の大きさにはできません：黒板（%2）と同じように、高さを幅の 1.5 倍にしてください。</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>%1 の動画はできません：動画の辺は偶数でなければならないので、幅は 4 の倍数にしてください（%2 や %3 など）。</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 は大きさではありません：幅と高さをピクセルで、間に x を入れて書いてください（例：1280x1920）。</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>ピクセルが 0 の絵は描けません。</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>絵を描くための OpenGL ES 1 コンテキストを作成できません。</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>絵を描くための OpenGL ES 1 コンテキストを使用できません。</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>グラフィックドライバーは %1 ピクセルの絵を描けません：最大は %2 です。</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>グラフィックドライバーには %1 ピクセルの絵を描くためのメモリーがありません。</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>ブラシ画像 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>同じ名前のファイルがすでにあります</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>PNG に変換できませんでした</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>絵を最後まで描けませんでした</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>完成した絵を読み込み直せませんでした</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>Murvale の絵を置くフォルダーが見つからず、作成もできません。</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale には %1 へ書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>%1 のフォルダーはありません。</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 はすでにあります。そのまま残します。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>フォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>フォルダーを作成できません：名前がありません</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>フォルダー %1 には、%2 に使える名前がもう残っていません</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>絵が空です</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>絵を PNG に変換できません：%1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>絵を作れません：%1。</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>%1 には動画を書き出せません：末尾が .webm か .mp4 のファイル名を指定してください。</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>動画を書き出せません：%1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>ファイル %1 を書き込めません：%2。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>絵 %1 を保存できません：%2。</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>絵 %1 を保存できません。%2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>動画を描画できません：%1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>動画を描画できません：OpenGL からピクセルを読み戻せませんでした。</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>%1 に動画を書き出せません：ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>%1 に動画を書き出せません：Murvale にはそこへ書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>動画を書き出せません：フォルダー %1 はありません。</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>%1 に動画を書き出せません：%2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>絵を %1 に書き込めません：%2</translation>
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
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>わたしの絵</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>コピーしています…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>絵をコピー</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>この絵は表示できません</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>黒板に戻る (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>黒板に戻る</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>わたしの絵</translation>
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
        <source>Stay</source>
        <translation>お絵かきを続ける</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>絵を保存するフォルダーがありません。</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>お絵かきを「画像」フォルダーに保存できませんでした。%1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>わたしの絵</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>それでも終了する</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>お絵かきを「%1」フォルダーに「%2」として保存しました（%3）。</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>お絵かきを「%1」フォルダーに保存できませんでした。%2</translation>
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
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>絵を開く・新しく描く・捨てる (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>わたしの絵</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>取り消す (Ctrl+Z) — 長押しでやり直す</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>このお知らせを閉じる</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>絵を印刷</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>インクを節約：白い背景</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>ここにはプリンターが設定されていません。PDF にするには「ファイルに出力」を選んでください。</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>プリンター %1 は停止しているか、つながりません。絵は印刷されませんでした。</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>印刷ジョブを開始できませんでした。絵は印刷されませんでした。</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>プリンターがジョブを受け付けませんでした。絵は印刷されませんでした。</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>絵を「画像」フォルダーに保存</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>大きな画像を書き出す…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>再生動画を書き出す…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>絵をコピー</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>ウィンドウにはディスプレイが必要ですが、DISPLAY（X11）も WAYLAND_DISPLAY（Wayland）も設定されていません。ディスプレイがなくても murvale --export-picture ファイル.png と --export-replay ファイル.webm は使えます。</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>%1 を読み込めません。ウィンドウに必要なものです（画像と音は %2 にあります）。</translation>
    </message>
</context>
</TS>
