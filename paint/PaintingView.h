#pragma once

// The board: a GL surface on which touches become live marks and recorded strokes. It owns the
// stroke record, the brush and pen state, the glow replay, undo and redo, the colour cycle and its
// sounds.

#include "BoardHost.h"
#include "BoardPainter.h"
#include "ColorFantasy.h"
#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "EAGLView.h"
#include "PenTable.h"
#include "Point.h"
#include "RedoList.h"
#include "RunLoop.h"
#include "Sound.h"
#include "SpriteBuffer.h"
#include "StrokeRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

class Bundle;
class ImageCache;

// What the board needs from the application around it; none of it is owned by the board.
struct BoardEnvironment {
    RunLoop* runLoop = nullptr;
    const Bundle* bundle = nullptr;
    ImageCache* images = nullptr;
    SoundLoader loadSound; // may be empty: the board is then silent
    DrawingFiles::DocumentsLookup documentsDirectory;
    // Device pixels per point the board's surface is first made at.
    double pixelScale = 1.0;
};

class PaintingView : public EAGLView {
    Q_OBJECT

public:
    static constexpr float kBoardWidth = BoardPainter::kBoardWidth;
    static constexpr float kBoardHeight = BoardPainter::kBoardHeight;
    // The most sprites one pass over a recorded stroke lays out, in a replay or an undo; a pass
    // runs in one go on the UI thread.
    static constexpr std::size_t kMaxSpritesPerStrokePass = BoardPainter::kMaxSpritesPerStrokePass;
    // The most presents one undo makes; each costs a read-back of the whole board.
    static constexpr std::size_t kMaxPresentsPerUndo = 512;

    PaintingView(Key key, QWidget* parent, BoardEnvironment environment);
    ~PaintingView() override;

    // Sets up the surface, the GL state, the brush, the sounds and an empty record; empty when
    // the GL surface cannot be made.
    static std::unique_ptr<PaintingView> initWithCoder(BoardEnvironment environment,
                                                       QWidget* parent = nullptr);

    // Touches, in view points with y down as the platform reports them.
    void touchesBeganWithEvent(const Touch& touch) override;
    void touchesMovedWithEvent(const Touch& touch) override;
    void touchesEndedWithEvent(const Touch& touch) override;
    void touchesCancelledWithEvent(const Touch& touch) override;

    // Segments (sprite rasterizer).
    void renderLineFromPointToPoint(Point start, Point end);
    void renderSketchLineFromPointToPoint(Point start, Point end);
    static const SpriteBuffer& renderLineBuffer() { return renderLineBuffer_; }
    static const SpriteBuffer& renderSketchLineBuffer() { return renderSketchLineBuffer_; }

    // Brushes.
    void loadPenBrush();
    void loadPenBrush5px();
    void loadGlowBrush();
    void loadEraserBrush();

    // Pens, glow passes, board colour.
    void setPen(std::int32_t pen);
    void setGlow(std::int32_t pass);
    void storeUserPenIndex(std::int32_t pen) { storedPenIndex_ = pen; }
    void setBoardColorWithIndex(std::int32_t index);
    // Clears the board to its colour and shows it at once.
    void erase();
    // The same, shown with the widget's next paint (or the first read of its picture), so that
    // erasing again before then reads the board back only once.
    void eraseAtNextFrame();

    // Colour cycle.
    void startColorFantasyTimer();
    void stopColorFantasyTimer();
    void colorFantasyFunc();
    bool isColorFantasyRunning() const { return colorFantasyTimer_.has_value(); }

    // Glow replay and undo.
    void redrawNewPath();
    void playback(PathList& list);
    void cancelReplay();
    // During a replay, the newest stroke is dropped and the replay starts again without it.
    // Right after a clear, while the board is still empty, it brings the cleared drawing back
    // with the glow replay instead.
    void undoLastStroke();
    // Puts the stroke the last undo took back into the record with its pen and shows it as it
    // was drawn (during a replay, the replay starts again with it); nothing when no undone
    // stroke is left, or while a stroke is being drawn.
    void redoLastUndo();
    const RedoList& redoList() const { return redoList_; }
    // The clear's change of the record: the path list becomes absent and the undone strokes are
    // forgotten; the drawing it held is kept for an undo right after.
    void clearDrawing();
    // Whether an undo now brings back a cleared drawing.
    bool canUndoClear() const { return clearedDrawing_ && !record_.newPathArray; }
    // Forgets the undone strokes and the cleared drawing: the board is to hold another drawing.
    void forgetUndoHistory();

    // The record and its files.
    // A replay's reload compares what it reads with the path list dropped here: the undone
    // strokes stay only when the files gave back the same drawing.
    void resetnewPathArray();
    bool writeApplicationDataToFile(const PathList& list, std::string_view fileName);
    bool writeApplicationDataToFile(const ColorList& list, std::string_view fileName);
    SaveResult saveDrawingToFile(std::string_view fileName);
    // The record as the files may hold it, to be written from another thread.
    DrawingSnapshot drawingSnapshot() const;
    void loadDrawingFromFile(std::string_view fileName);

    // Sound hooks.
    void playTickSound();
    void playPickChalkSound();

    void setCanDraw(bool canDraw) { canDraw_ = canDraw; }
    Point location() const { return location_; }
    void setLocation(Point location) { location_ = location; }
    Point previousLocation() const { return previousLocation_; }
    void setPreviousLocation(Point location) { previousLocation_ = location; }

    StrokeRecord& record() { return record_; }
    const StrokeRecord& record() const { return record_; }
    const PathList& replayPathArray() const { return replayPathArray_; }

    // The host that moves the panel and shows progress; not owned.
    BoardHost* mainAppDelegate() const { return mainAppDelegate_; }
    void setMainAppDelegate(BoardHost* host) { mainAppDelegate_ = host; }

    // Pen and board state; only the board's own messages change it, so the GL state follows.
    std::int32_t penIndex() const { return penIndex_; }
    std::int32_t storedPenIndex() const { return storedPenIndex_; }
    float currentR() const { return painter_.currentR(); }
    float currentG() const { return painter_.currentG(); }
    float currentB() const { return painter_.currentB(); }
    float currentA() const { return painter_.currentA(); }
    bool isEraser() const { return painter_.isEraser(); }
    bool isReplaying() const { return isReplaying_; }
    std::int32_t clearColorIndex() const { return clearColorIndex_; }
    bool canDraw() const { return canDraw_; }
    bool firstTouch() const { return firstTouch_; }
    GLuint brushTexture() const { return painter_.brushTexture(); }
    // The GL drawing the board shares with the offscreen renderer.
    const BoardPainter& painter() const { return painter_; }

    double colorFantasyTimeInterval() const { return colorFantasyTimeInterval_; }
    float cyclicFreq() const { return cyclicFreq_; }
    const RollingColor& rollingColor() const { return rollingColor_; }

    Sound* tickSound() const { return tickSound_.get(); }
    Sound* eraseSound() const { return eraseSound_.get(); }
    Sound* pickChalkSound() const { return pickChalkSound_.get(); }
    Sound* pickEraserSound() const { return pickEraserSound_.get(); }

private:
    void clearBoard();
    bool setUp();
    void loadSounds();
    std::unique_ptr<Sound> loadSound(const char* name);
    void loadBrush(Brush brush);
    BoardPainter::Surface paintSurface();
    Point boardPoint(QPointF viewPoint) const;
    void undoDuringReplay();
    void undoClear();
    void eraseNewestStroke();
    void showRedoneStroke(const UndoneStroke& redone);
    Rect eraserArea(const StrokeBytes& stroke) const;
    void boardWasRedrawn() { redoList_.forgetPixels(); }
    void scheduleNextPlayback(double delay);
    void surfacePixelScaleDidChange() override;

    static SpriteBuffer renderLineBuffer_;
    static SpriteBuffer renderSketchLineBuffer_;

    BoardEnvironment environment_;
    DrawingFiles files_;
    StrokeRecord record_;
    PathList replayPathArray_;
    RedoList redoList_;
    // The drawing the last clear took away, until a stroke or another drawing makes it final.
    std::optional<DrawingSnapshot> clearedDrawing_;
    // The path list a replay's reload dropped, until the reload has read the files.
    std::optional<PathList> replacedPaths_;
    Point location_;
    Point previousLocation_;
    BoardPainter painter_;

    std::int32_t penIndex_ = 0;
    std::int32_t storedPenIndex_ = 0;
    bool isReplaying_ = false;
    std::int32_t clearColorIndex_ = 0;
    bool canDraw_ = false;
    bool firstTouch_ = false;
    BoardHost* mainAppDelegate_ = nullptr;

    std::optional<RunLoop::TimerId> colorFantasyTimer_;
    double colorFantasyTimeInterval_ = 0.0;
    float cyclicFreq_ = 0.0f;
    RollingColor rollingColor_;

    std::unique_ptr<Sound> tickSound_;
    std::unique_ptr<Sound> eraseSound_;
    std::unique_ptr<Sound> pickChalkSound_;
    std::unique_ptr<Sound> pickEraserSound_;
};
