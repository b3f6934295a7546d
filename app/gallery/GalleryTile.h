#pragma once

// One tile of the gallery: what it stands for (a new drawing, the drawing on the board, or a
// kept one), its label of one or two lines, the drawing's name, and its look: a placeholder until
// its picture comes, the picture, or a "cannot be shown" sign for a drawing that cannot be read.
// The label is written at least as large as the desktop's tooltips, in a strip at the tile's
// foot that holds two lines.

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

class QPainter;

class GalleryTile {
public:
    enum class Kind { NewDrawing, Current, Kept };
    enum class Look { Placeholder, Picture, CannotBeShown };

    // name is the drawing's name, for a file or a print job; the label's when empty.
    GalleryTile(Kind kind, QStringList lines, std::filesystem::path folder = {}, QString name = {});

    // A folder's name as a label: control, format (bidirectional overrides among them) and line
    // or paragraph separators shown as U+FFFD, so a name can neither break the label's line nor
    // reorder the text around it.
    static QString labelFor(const QString& name);

    Kind kind() const { return kind_; }
    // The label's lines as one line of text, for reading aloud.
    QString label() const { return lines().join(QLatin1Char(' ')); }
    const QStringList& lines() const;
    // The lines written when first asked for, as the tooltip is: a gallery of thousands of
    // drawings formats dates and times only for the tiles it shows.
    void setLines(std::function<QStringList()> write) {
        writeLines_ = std::move(write);
        lines_.reset();
    }
    const QString& name() const { return name_; }
    // Rich text shown when the pointer rests on the tile; empty for none. It is written when first
    // asked for: a gallery of thousands of drawings shows its first frame without writing them all.
    QString toolTip() const;
    void setToolTip(std::function<QString()> write) {
        writeToolTip_ = std::move(write);
        toolTip_.reset();
    }
    // Where the tile's pair lives; empty for a new drawing.
    const std::filesystem::path& folder() const { return folder_; }
    Look look() const { return look_; }
    const QImage& picture() const { return picture_; }
    // A null picture is the sign that the drawing cannot be shown.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return kind_ == Kind::NewDrawing || look_ != Look::Placeholder; }

    // Draws the tile into rect, in scene units; pictures are shown at their device pixels.
    void paint(QPainter& painter, const QRectF& rect, bool focused) const;

    // The label's font: the given one at the tooltips' pixel size, or 12 px when they are smaller.
    static QFont labelFont(const QFont& base);
    // Where the label's lines are written in a tile of that rect, for a label in that font.
    static QRectF labelRect(const QRectF& tile, const QFont& font);

private:
    void paintBody(QPainter& painter, const QRectF& rect) const;
    void paintLabel(QPainter& painter, const QRectF& rect) const;

    Kind kind_;
    std::function<QStringList()> writeLines_;
    mutable std::optional<QStringList> lines_;
    QString name_;
    std::function<QString()> writeToolTip_;
    mutable std::optional<QString> toolTip_;
    std::filesystem::path folder_;
    Look look_ = Look::Placeholder;
    QImage picture_;
};
