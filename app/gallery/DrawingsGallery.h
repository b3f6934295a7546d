#pragma once

// The "My drawings" gallery over the board: shown with the container's fade, it lists the new
// drawing, the drawing on the board and the kept drawings newest first, and carries out what is
// chosen there through the drawing library, keeping the board's drawing before anything replaces
// it. Escape or the back button returns to the board unchanged. Leaving the gallery gives the
// keyboard focus back to the widget that had it before (the board, or a panel button).

#include "DrawingLibrary.h"
#include "Failure.h"
#include "GalleryTile.h"
#include "GalleryView.h"
#include "RunLoop.h"
#include "SaveResult.h"
#include "ThumbnailMaker.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TransitionView;

class DrawingsGallery : public QObject {
    Q_OBJECT

public:
    static constexpr double kFadeSeconds = 0.5;
    // The tile the focus starts on: the drawing on the board.
    static constexpr int kCurrentTile = 1;

    // What the gallery needs of the board it covers.
    // A save of the board's strokes as the gallery's opening waits for it: its result, and
    // whether it put a drawing into drawings/ on the way.
    struct BoardSaved {
        SaveResult result;
        bool touchedKeptDrawings = false;
    };

    struct Board {
        std::function<SaveResult()> save; // writes the board's strokes to the files now
        // The same save in two halves, so that the opening lists the kept drawings while the
        // files are written: hands the strokes over and gives what waits for them. May be empty.
        std::function<std::function<BoardSaved()>()> beginSave;
        std::function<void()> clear;                     // wipes the board and its record
        std::function<void()> loadAndReplay;             // reads the files and runs the glow replay
        std::function<qreal()> pixelScale;               // device pixels per scene unit
        std::function<void(const QString&)> tell;        // shows a problem to the user
        std::function<QString(const Failure&)> describe; // words a failed save
        // Print or copy a tile's drawing, named as its tile; an empty folder is the board's.
        std::function<void(const std::filesystem::path&, const QString&)> print;
        std::function<void(const std::filesystem::path&)> copy;
    };

    DrawingsGallery(TransitionView& container, RunLoop& runLoop, DrawingLibrary library,
                    std::shared_ptr<const ThumbnailMaker> maker, Board board,
                    QObject* parent = nullptr);
    ~DrawingsGallery() override;

    // The time the tiles' "Today" and "Yesterday" are told from; now when empty.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // Saves the board's drawing, then fades the gallery in over the board.
    void show();
    // Fades back to the board.
    void back();
    bool isShown() const { return view_ != nullptr; }
    GalleryView* view() const { return view_; }

    // A tile chosen in the gallery: a new drawing, the board's drawing, or a kept one.
    void open(int index);
    // Drags a tile's drawing out as its picture (TileDrag); returns when the drop is done.
    void drag(int index);
    // Print and copy of a tile's drawing, through the board's commands.
    void print(int index);
    void copy(int index);
    // While a copy is made, the tiles' menus say so.
    void setCopying(bool copying);
    // Moves a tile's drawing to the trash; the board's drawing is kept there and the board
    // starts anew.
    void remove(int index);

private:
    // The tile at index that stands for a drawing; null for none or the new drawing.
    const GalleryTile* drawingTile(int index) const;
    std::vector<GalleryTile> tiles() const;
    void startNew();
    bool saveBoard();
    // False, having told why, for a save that failed.
    bool saved(const SaveResult& result) const;
    std::optional<std::vector<GalleryTile>> savedAndListed();
    void tell(const QString& problem) const;
    // Says why drawings/ is not listed, when it is a link or not a folder.
    void tellKeptFolderProblem() const;
    void refresh(int focus);
    QString reason(const Failure& failure) const;
    void replaceWithFade(GalleryView* oldView, GalleryView* newView);

    TransitionView& container_;
    RunLoop& runLoop_;
    DrawingLibrary library_;
    std::shared_ptr<const ThumbnailMaker> maker_;
    Board board_;
    std::function<QDateTime()> clock_;
    QPointer<GalleryView> view_;
    bool copying_ = false;
    // What had the keyboard focus before the gallery took it.
    QPointer<QWidget> focusBefore_;
    // The view last taken out, kept until its fade is over or the next one goes, as it may still
    // be in one of its own event handlers when it is taken out.
    std::unique_ptr<GalleryView> retired_;
};
