<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Autosave</name>
    <message>
        <source>The drawing could not be saved: the disk is full.</source>
        <translation>Nie udało się zapisać rysunku: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: Murvale may not write to %1.</source>
        <translation>Nie udało się zapisać rysunku: Murvale nie ma uprawnień do zapisu w %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: the folder %1 cannot be made.</source>
        <translation>Nie udało się zapisać rysunku: nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved: %1.</source>
        <translation>Nie udało się zapisać rysunku: %1.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Chooses the white, yellow, red, blue, green, pink or orange pen.</source>
        <translation>Wybiera biały, żółty, czerwony, niebieski, zielony, różowy lub pomarańczowy pisak.</translation>
    </message>
    <message>
        <source>Starts the colour cycle, as holding the white pen does.</source>
        <translation>Uruchamia zmianę kolorów, tak jak przytrzymanie białego pisaka.</translation>
    </message>
    <message>
        <source>Clears the board.</source>
        <translation>Czyści tablicę.</translation>
    </message>
    <message>
        <source>Replays the drawing with the glow.</source>
        <translation>Odtwarza rysunek z efektem blasku.</translation>
    </message>
    <message>
        <source>Saves a picture of the board into the Pictures folder.</source>
        <translation>Zapisuje obraz tablicy w folderze Obrazy.</translation>
    </message>
    <message>
        <source>Opens the project&apos;s website.</source>
        <translation>Otwiera stronę internetową projektu.</translation>
    </message>
    <message>
        <source>Turns the sounds off or on.</source>
        <translation>Wyłącza lub włącza dźwięki.</translation>
    </message>
    <message>
        <source>Turns fullscreen on or off; Escape leaves it.</source>
        <translation>Włącza lub wyłącza pełny ekran; wychodzi się z niego klawiszem Esc.</translation>
    </message>
    <message>
        <source>Quits.</source>
        <translation>Kończy działanie Murvale.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Klawisze:</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s finished picture to &lt;file&gt;, a PNG file, and exits; no window opens.</source>
        <translation>Zapisuje gotowy obraz rysunku do &lt;file&gt;, pliku PNG, i kończy działanie; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>Writes the drawing&apos;s replay to &lt;file&gt;, a WebM or MP4 video, and exits; no window opens.</source>
        <translation>Zapisuje odtworzenie rysunku do &lt;file&gt;, filmu WebM lub MP4, i kończy działanie; żadne okno się nie otwiera.</translation>
    </message>
    <message>
        <source>The export&apos;s size in pixels, as WIDTHxHEIGHT (1280x1920 for a picture, 720x1080 for a video).</source>
        <translation>Rozmiar eksportu w pikselach, jako SZEROKOŚĆxWYSOKOŚĆ (1280x1920 dla obrazu, 720x1080 dla filmu).</translation>
    </message>
    <message>
        <source>Exports the drawing files (drawing0File, pathColorFile) in &lt;folder&gt; instead of the saved drawing.</source>
        <translation>Eksportuje pliki rysunku (drawing0File, pathColorFile) z &lt;folder&gt; zamiast zapisanego rysunku.</translation>
    </message>
    <message>
        <source>Give either --export-picture or --export-replay, not both.</source>
        <translation>Podaj --export-picture albo --export-replay, nie oba naraz.</translation>
    </message>
    <message>
        <source>--size and --drawing go with --export-picture or --export-replay.</source>
        <translation>--size i --drawing działają tylko z --export-picture lub --export-replay.</translation>
    </message>
    <message>
        <source>The file to export to has no name.</source>
        <translation>Plik eksportu nie ma nazwy.</translation>
    </message>
    <message>
        <source>The drawing folder has no name.</source>
        <translation>Folder rysunku nie ma nazwy.</translation>
    </message>
    <message>
        <source>Shows My drawings, to open, start or remove drawings.</source>
        <translation>Pokazuje „Moje rysunki”, by otwierać, zaczynać lub wyrzucać rysunki.</translation>
    </message>
    <message>
        <source>Exports the glowing picture at a large size.</source>
        <translation>Eksportuje świecący obraz w dużym rozmiarze.</translation>
    </message>
    <message>
        <source>Exports the replay as a video.</source>
        <translation>Eksportuje odtworzenie jako film.</translation>
    </message>
    <message>
        <source>Usage: murvale [options]</source>
        <translation>Użycie: murvale [opcje]</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Opens the window at &lt;factor&gt; times the board, 0.5 to 4.</source>
        <translation>Otwiera okno o wielkości &lt;factor&gt; razy tablica, od 0.5 do 4.</translation>
    </message>
    <message>
        <source>Starts silent; the stored sound setting stays.</source>
        <translation>Uruchamia się bez dźwięku; zapisane ustawienie dźwięku zostaje.</translation>
    </message>
    <message>
        <source>A finger-painting board with glowing replay.</source>
        <translation>Tablica do malowania palcem ze świecącym odtworzeniem.</translation>
    </message>
    <message>
        <source>Try &apos;murvale --help&apos; for more information.</source>
        <translation>Więcej informacji: „murvale --help”.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Invalid scale &apos;%1&apos;: give a number from 0.5 to 4.</source>
        <translation>Nieprawidłowa skala „%1”: podaj liczbę od 0.5 do 4.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Undoes the newest stroke, or a clear right after it.</source>
        <translation>Cofa ostatnią kreskę, a tuż po wyczyszczeniu – czyszczenie.</translation>
    </message>
    <message>
        <source>Redoes the stroke undone last, as holding the undo button does.</source>
        <translation>Przywraca ostatnio cofniętą kreskę, tak jak przytrzymanie przycisku cofania.</translation>
    </message>
    <message>
        <source>Prints the glowing picture, or makes a PDF of it.</source>
        <translation>Drukuje świecący obraz albo robi z niego PDF.</translation>
    </message>
    <message>
        <source>Copies the glowing picture to the clipboard.</source>
        <translation>Kopiuje świecący obraz do schowka.</translation>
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
        <translation>Nie otwarto</translation>
    </message>
    <message>
        <source>The folder %1 cannot be shown: no file manager could be started. Installing the package xdg-utils may help.</source>
        <translation>Nie można pokazać folderu %1: nie udało się uruchomić żadnego menedżera plików. Może pomóc zainstalowanie pakietu xdg-utils.</translation>
    </message>
    <message>
        <source>The page %1 cannot be opened: no web browser could be started. Installing the package xdg-utils may help.</source>
        <translation>Nie można otworzyć strony %1: nie udało się uruchomić żadnej przeglądarki. Może pomóc zainstalowanie pakietu xdg-utils.</translation>
    </message>
</context>
<context>
    <name>DrawingOnTheBoard</name>
    <message>
        <source>There is no drawing to export: the board is empty.</source>
        <translation>Nie ma rysunku do wyeksportowania: tablica jest pusta.</translation>
    </message>
    <message>
        <source>There is no drawing to export: the documents folder cannot be found.</source>
        <translation>Nie ma rysunku do wyeksportowania: nie można znaleźć folderu dokumentów.</translation>
    </message>
    <message>
        <source>There is no drawing to export: %1 holds no strokes.</source>
        <translation>Nie ma rysunku do wyeksportowania: %1 nie zawiera kresek.</translation>
    </message>
    <message>
        <source>There is no drawing at %1.</source>
        <translation>W %1 nie ma rysunku.</translation>
    </message>
    <message>
        <source>%1 is a link, folder, pipe or device, not a drawing file; Murvale does not follow or open it.</source>
        <translation>%1 jest dowiązaniem, folderem, potokiem lub urządzeniem, a nie plikiem rysunku; Murvale za nim nie podąża i go nie otwiera.</translation>
    </message>
    <message>
        <source>The drawing %1 is damaged and cannot be read.</source>
        <translation>Rysunek %1 jest uszkodzony i nie można go odczytać.</translation>
    </message>
</context>
<context>
    <name>DrawingTimeLabel</name>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
</context>
<context>
    <name>DrawingsGallery</name>
    <message>
        <source>New drawing</source>
        <translation>Nowy rysunek</translation>
    </message>
    <message>
        <source>On the board</source>
        <translation>Na tablicy</translation>
    </message>
    <message>
        <source>The drawing could not be opened: %1.</source>
        <translation>Nie udało się otworzyć rysunku: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be moved to the Trash: %1.</source>
        <translation>Nie udało się przenieść rysunku do kosza: %1.</translation>
    </message>
    <message>
        <source>A new drawing could not be started: %1.</source>
        <translation>Nie udało się zacząć nowego rysunku: %1.</translation>
    </message>
    <message>
        <source>The drawing could not be saved.</source>
        <translation>Nie udało się zapisać rysunku.</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>już go nie ma</translation>
    </message>
    <message>
        <source>%1 is a link, which Murvale does not follow: no kept drawings are shown.</source>
        <translation>%1 jest dowiązaniem, za którym Murvale nie podąża: nie są pokazywane żadne zachowane rysunki.</translation>
    </message>
    <message>
        <source>%1 is not a folder: no kept drawings are shown.</source>
        <translation>%1 nie jest folderem: nie są pokazywane żadne zachowane rysunki.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Tego eksportu nie można tu wykonać.</translation>
    </message>
    <message>
        <source>The export was stopped.</source>
        <translation>Eksport został przerwany.</translation>
    </message>
    <message>
        <source>There is no saved drawing: the documents folder cannot be found.</source>
        <translation>Brak zapisanego rysunku: nie można znaleźć folderu dokumentów.</translation>
    </message>
    <message>
        <source>The drawing folder %1 does not exist.</source>
        <translation>Folder rysunku %1 nie istnieje.</translation>
    </message>
    <message>
        <source>murvale: exporting, %1 of %2 done</source>
        <translation>murvale: eksport, gotowe %1 z %2</translation>
    </message>
    <message>
        <source>The export cannot watch for signals to end it.</source>
        <translation>Eksport nie może nasłuchiwać sygnałów, które go kończą.</translation>
    </message>
    <message>
        <source>The export was stopped by SIG%1; no file was written.</source>
        <translation>Eksport został przerwany przez SIG%1; nie zapisano żadnego pliku.</translation>
    </message>
</context>
<context>
    <name>ExportController</name>
    <message>
        <source>This export cannot be made here.</source>
        <translation>Tego eksportu nie można tu wykonać.</translation>
    </message>
    <message>
        <source>Exporting the picture…</source>
        <translation>Eksportowanie obrazu…</translation>
    </message>
    <message>
        <source>Exporting the replay video…</source>
        <translation>Eksportowanie filmu z odtworzeniem…</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>Wyeksportowano</translation>
    </message>
    <message>
        <source>Murvale drawing</source>
        <translation>Rysunek Murvale</translation>
    </message>
    <message>
        <source>Printing the drawing…</source>
        <translation>Drukowanie rysunku…</translation>
    </message>
    <message>
        <source>This drawing cannot be read.</source>
        <translation>Nie można odczytać tego rysunku.</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Kopiowanie…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Not copied</source>
        <translation>Nie skopiowano</translation>
    </message>
    <message>
        <source>Not printed</source>
        <translation>Nie wydrukowano</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nie udostępniono</translation>
    </message>
    <message>
        <source>Not exported</source>
        <translation>Nie wyeksportowano</translation>
    </message>
    <message>
        <source>The export is saved as %1 in %2.</source>
        <translation>Eksport zapisano jako %1 w %2.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
    <message>
        <source>WebM videos (*.webm)</source>
        <translation>Filmy WebM (*.webm)</translation>
    </message>
    <message>
        <source>MP4 videos (*.mp4)</source>
        <translation>Filmy MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Export large picture</source>
        <translation>Eksportuj duży obraz</translation>
    </message>
    <message>
        <source>Export replay video</source>
        <translation>Eksportuj film z odtworzeniem</translation>
    </message>
</context>
<context>
    <name>ExportJobs</name>
    <message>
        <source>Cannot write a picture to %1: give a file name ending in .png.</source>
        <translation>Nie można zapisać obrazu do %1: podaj nazwę pliku kończącą się na .png.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Nie można zapisać filmu do %1: podaj nazwę pliku kończącą się na .webm lub .mp4.</translation>
    </message>
</context>
<context>
    <name>ExportProgressBar</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>A size of %1 is not possible: it must be from %2 to %3.</source>
        <translation>Rozmiar %1 nie jest możliwy: musi wynosić od %2 do %3.</translation>
    </message>
    <message>
        <source>A size of %1 is not possible: the height must be one and a half times the width, as the board&apos;s %2.</source>
        <translation>Rozmiar %1 nie jest możliwy: wysokość musi być półtora raza większa niż szerokość, tak jak w tablicy (%2).</translation>
    </message>
    <message>
        <source>A video of %1 is not possible: a video needs even sides, so its width must be a multiple of 4, as %2 or %3.</source>
        <translation>Film o rozmiarze %1 nie jest możliwy: film potrzebuje parzystych boków, więc szerokość musi być wielokrotnością 4, na przykład %2 lub %3.</translation>
    </message>
    <message>
        <source>%1 is not a size: write the width and the height in pixels with an x between them, as 1280x1920.</source>
        <translation>%1 to nie rozmiar: wpisz szerokość i wysokość w pikselach, rozdzielone literą x, na przykład 1280x1920.</translation>
    </message>
    <message>
        <source>A picture of no pixels cannot be drawn.</source>
        <translation>Nie można narysować obrazu bez pikseli.</translation>
    </message>
    <message>
        <source>No OpenGL ES 1 context can be made to draw the picture in.</source>
        <translation>Nie można utworzyć kontekstu OpenGL ES 1 do narysowania obrazu.</translation>
    </message>
    <message>
        <source>The OpenGL ES 1 context to draw the picture in cannot be used.</source>
        <translation>Nie można użyć kontekstu OpenGL ES 1 do narysowania obrazu.</translation>
    </message>
    <message>
        <source>The graphics driver cannot draw a picture of %1 pixels: %2 is its largest.</source>
        <translation>Sterownik grafiki nie może narysować obrazu o rozmiarze %1 pikseli: największy możliwy to %2.</translation>
    </message>
    <message>
        <source>The graphics driver has no memory for a picture of %1 pixels.</source>
        <translation>Sterownik grafiki nie ma pamięci na obraz o rozmiarze %1 pikseli.</translation>
    </message>
    <message>
        <source>The brush image %1 cannot be read.</source>
        <translation>Nie można odczytać obrazu pędzla %1.</translation>
    </message>
    <message>
        <source>a file of that name already exists</source>
        <translation>plik o tej nazwie już istnieje</translation>
    </message>
    <message>
        <source>it could not be encoded as PNG</source>
        <translation>nie udało się go zapisać w formacie PNG</translation>
    </message>
    <message>
        <source>the drawing could not be drawn whole</source>
        <translation>nie udało się narysować całego rysunku</translation>
    </message>
    <message>
        <source>the finished picture could not be read back</source>
        <translation>nie udało się ponownie odczytać gotowego obrazu</translation>
    </message>
    <message>
        <source>The folder for the drawings of Murvale cannot be found or made.</source>
        <translation>Nie można znaleźć ani utworzyć folderu na rysunki Murvale.</translation>
    </message>
    <message>
        <source>The disk is full</source>
        <translation>Dysk jest pełny</translation>
    </message>
    <message>
        <source>Murvale may not write to %1.</source>
        <translation>Murvale nie ma prawa zapisu w %1.</translation>
    </message>
    <message>
        <source>The folder for %1 does not exist.</source>
        <translation>Folder dla %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is already there; it is left as it is.</source>
        <translation>%1 już istnieje; pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2</source>
        <translation>Nie można utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>The folder cannot be made: it has no name</source>
        <translation>Nie można utworzyć folderu: nie ma on nazwy</translation>
    </message>
    <message>
        <source>The folder %1 has no free name left for %2</source>
        <translation>W folderze %1 nie ma już wolnej nazwy dla %2</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>Obraz jest pusty</translation>
    </message>
    <message>
        <source>The picture cannot be encoded as PNG: %1</source>
        <translation>Nie można zapisać obrazu w formacie PNG: %1</translation>
    </message>
    <message>
        <source>The picture cannot be made: %1.</source>
        <translation>Nie można zrobić obrazu: %1.</translation>
    </message>
    <message>
        <source>Cannot write a video to %1: give a file name ending in .webm or .mp4.</source>
        <translation>Nie można zapisać filmu do %1: podaj nazwę pliku kończącą się na .webm lub .mp4.</translation>
    </message>
    <message>
        <source>The video cannot be written: %1</source>
        <translation>Nie można zapisać filmu: %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved: %2.</source>
        <translation>Nie można zapisać obrazu %1: %2.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be saved. %2</source>
        <translation>Nie można zapisać obrazu %1. %2</translation>
    </message>
    <message>
        <source>The video cannot be drawn: %1</source>
        <translation>Nie można narysować filmu: %1</translation>
    </message>
    <message>
        <source>The video cannot be drawn: the GL failed to read back.</source>
        <translation>Nie można narysować filmu: nie udało się odczytać pikseli z OpenGL.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: the disk is full.</source>
        <translation>Nie można zapisać filmu w %1: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: Murvale may not write there.</source>
        <translation>Nie można zapisać filmu w %1: Murvale nie ma tam prawa zapisu.</translation>
    </message>
    <message>
        <source>The video cannot be written: the folder %1 does not exist.</source>
        <translation>Nie można zapisać filmu: folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The video cannot be written to %1: %2</source>
        <translation>Nie można zapisać filmu w %1: %2</translation>
    </message>
    <message>
        <source>The picture cannot be written to %1: %2</source>
        <translation>Nie można zapisać obrazu w %1: %2</translation>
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
        <translation>Pokaż w folderze</translation>
    </message>
</context>
<context>
    <name>GalleryGrid</name>
    <message>
        <source>My drawings</source>
        <translation>Moje rysunki</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Copying…</source>
        <translation>Kopiowanie…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
</context>
<context>
    <name>GalleryTile</name>
    <message>
        <source>This drawing cannot be shown</source>
        <translation>Nie można pokazać tego rysunku</translation>
    </message>
</context>
<context>
    <name>GalleryView</name>
    <message>
        <source>Back</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Back to the board (Escape)</source>
        <translation>Wróć do tablicy (Esc)</translation>
    </message>
    <message>
        <source>Back to the board</source>
        <translation>Wróć do tablicy</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Moje rysunki</translation>
    </message>
</context>
<context>
    <name>MurvaleAppDelegate</name>
    <message>
        <source>Quit Murvale?</source>
        <translation>Zakończyć Murvale?</translation>
    </message>
    <message>
        <source>Quit anyway and lose the new strokes?</source>
        <translation>Zakończyć mimo to i stracić nowe kreski?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rysuj dalej</translation>
    </message>
    <message>
        <source>There is no picture folder.</source>
        <translation>Nie ma folderu na obrazy.</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to the Pictures folder. %1</source>
        <translation>Nie udało się zapisać twojego rysunku w folderze Obrazy. %1</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Moje rysunki</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>GOTOWE</translation>
    </message>
    <message>
        <source>NOT SAVED</source>
        <translation>NIE ZAPISANO</translation>
    </message>
    <message>
        <source>Quit anyway</source>
        <translation>Zakończ mimo to</translation>
    </message>
    <message>
        <source>Your doodle has been saved to your “%1” folder as “%2”, in %3.</source>
        <translation>Twój rysunek został zapisany w folderze „%1” jako „%2” (%3).</translation>
    </message>
    <message>
        <source>Your doodle could not be saved to your “%1” folder. %2</source>
        <translation>Nie udało się zapisać twojego rysunku w folderze „%1”. %2</translation>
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
        <translation>Biały pisak (W)</translation>
    </message>
    <message>
        <source>White pen</source>
        <translation>Biały pisak</translation>
    </message>
    <message>
        <source>Yellow pen (Y)</source>
        <translation>Żółty pisak (Y)</translation>
    </message>
    <message>
        <source>Yellow pen</source>
        <translation>Żółty pisak</translation>
    </message>
    <message>
        <source>Red pen (R)</source>
        <translation>Czerwony pisak (R)</translation>
    </message>
    <message>
        <source>Red pen</source>
        <translation>Czerwony pisak</translation>
    </message>
    <message>
        <source>Blue pen (B)</source>
        <translation>Niebieski pisak (B)</translation>
    </message>
    <message>
        <source>Blue pen</source>
        <translation>Niebieski pisak</translation>
    </message>
    <message>
        <source>Green pen (G)</source>
        <translation>Zielony pisak (G)</translation>
    </message>
    <message>
        <source>Green pen</source>
        <translation>Zielony pisak</translation>
    </message>
    <message>
        <source>Pink pen (P)</source>
        <translation>Różowy pisak (P)</translation>
    </message>
    <message>
        <source>Pink pen</source>
        <translation>Różowy pisak</translation>
    </message>
    <message>
        <source>Orange pen (O)</source>
        <translation>Pomarańczowy pisak (O)</translation>
    </message>
    <message>
        <source>Orange pen</source>
        <translation>Pomarańczowy pisak</translation>
    </message>
    <message>
        <source>Undo the last stroke</source>
        <translation>Cofnij ostatnią kreskę</translation>
    </message>
    <message>
        <source>Clear the board (Delete)</source>
        <translation>Wyczyść tablicę (Delete)</translation>
    </message>
    <message>
        <source>Clear the board</source>
        <translation>Wyczyść tablicę</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow (Space)</source>
        <translation>Odtwórz rysunek z efektem blasku (Spacja)</translation>
    </message>
    <message>
        <source>Replay the drawing with the glow</source>
        <translation>Odtwórz rysunek z efektem blasku</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder (Ctrl+S)</source>
        <translation>Zapisz obraz w folderze Obrazy (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save a picture to the Pictures folder</source>
        <translation>Zapisz obraz w folderze Obrazy</translation>
    </message>
    <message>
        <source>Open the Murvale website (F1)</source>
        <translation>Otwórz stronę internetową Murvale (F1)</translation>
    </message>
    <message>
        <source>Open the Murvale website</source>
        <translation>Otwórz stronę internetową Murvale</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <source>Open, start and remove drawings (Ctrl+O)</source>
        <translation>Otwórz, zacznij lub wyrzuć rysunek (Ctrl+O)</translation>
    </message>
    <message>
        <source>My drawings</source>
        <translation>Moje rysunki</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z) — hold to redo</source>
        <translation>Cofnij (Ctrl+Z) — przytrzymaj, aby przywrócić</translation>
    </message>
</context>
<context>
    <name>NoticeLine</name>
    <message>
        <source>Notice</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Dismiss this notice</source>
        <translation>Zamknij to powiadomienie</translation>
    </message>
</context>
<context>
    <name>PicturePrint</name>
    <message>
        <source>Print the drawing</source>
        <translation>Drukuj rysunek</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Save ink: white background</source>
        <translation>Oszczędzaj tusz: białe tło</translation>
    </message>
    <message>
        <source>No printer is set up here; choose Print to File to make a PDF.</source>
        <translation>Nie skonfigurowano tu żadnej drukarki; wybierz Drukuj do pliku, aby zrobić PDF.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped or cannot be reached; the drawing was not printed.</source>
        <translation>Drukarka %1 jest zatrzymana lub nieosiągalna; rysunek nie został wydrukowany.</translation>
    </message>
    <message>
        <source>The print job could not be started; the drawing was not printed.</source>
        <translation>Nie udało się rozpocząć zadania drukowania; rysunek nie został wydrukowany.</translation>
    </message>
    <message>
        <source>The printer did not take the job; the drawing was not printed.</source>
        <translation>Drukarka nie przyjęła zadania; rysunek nie został wydrukowany.</translation>
    </message>
</context>
<context>
    <name>SaveButtonMenu</name>
    <message>
        <source>Save picture to Pictures</source>
        <translation>Zapisz obraz w Obrazach</translation>
    </message>
    <message>
        <source>Export large picture…</source>
        <translation>Eksportuj duży obraz…</translation>
    </message>
    <message>
        <source>Export replay video…</source>
        <translation>Eksportuj film z odtworzeniem…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <translation>Kopiuj obraz</translation>
    </message>
</context>
<context>
    <name>StartRequirements</name>
    <message>
        <source>The window needs a display, and neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; without one, murvale --export-picture FILE.png and --export-replay FILE.webm still work.</source>
        <translation>Okno potrzebuje ekranu, a nie ustawiono ani DISPLAY (X11), ani WAYLAND_DISPLAY (Wayland); bez ekranu murvale --export-picture PLIK.png i --export-replay PLIK.webm nadal działają.</translation>
    </message>
    <message>
        <source>Cannot read %1, which the window needs (its images and sounds are in %2).</source>
        <translation>Nie można odczytać %1, a okno tego potrzebuje (jego obrazy i dźwięki są w %2).</translation>
    </message>
</context>
</TS>
