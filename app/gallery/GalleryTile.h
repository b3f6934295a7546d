#pragma once

// One tile of the gallery: what it stands for (a new drawing, the drawing on the board, or a
// kept one), its label, and its look: a placeholder until its picture comes, the picture, or a
// "cannot be shown" sign for a drawing that cannot be read.

#include <QImage>
#include <QString>
#include <filesystem>

class QPainter;
class QRectF;

class GalleryTile {
public:
    enum class Kind { NewDrawing, Current, Kept };
    enum class Look { Placeholder, Picture, CannotBeShown };

    GalleryTile(Kind kind, QString label, std::filesystem::path folder = {});

    // A folder's name as a label: control, format (bidirectional overrides among them) and line
    // or paragraph separators shown as U+FFFD, so a name can neither break the label's line nor
    // reorder the text around it.
    static QString labelFor(const QString& name);

    Kind kind() const { return kind_; }
    const QString& label() const { return label_; }
    // Where the tile's pair lives; empty for a new drawing.
    const std::filesystem::path& folder() const { return folder_; }
    Look look() const { return look_; }
    const QImage& picture() const { return picture_; }
    // A null picture is the sign that the drawing cannot be shown.
    void setPicture(const QImage& picture);
    bool hasPicture() const { return kind_ == Kind::NewDrawing || look_ != Look::Placeholder; }

    // Draws the tile into rect, in scene units; pictures are shown at their device pixels.
    void paint(QPainter& painter, const QRectF& rect, bool focused) const;

private:
    void paintBody(QPainter& painter, const QRectF& rect) const;
    void paintLabel(QPainter& painter, const QRectF& rect) const;

    Kind kind_;
    QString label_;
    std::filesystem::path folder_;
    Look look_ = Look::Placeholder;
    QImage picture_;
};
