#include "TerminalText.h"

#include <QChar>
#include <algorithm>
#include <cstdlib>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The wide and full-width ranges of Unicode's East Asian Width property, where terminals give a
// character two columns: Hangul Jamo, CJK radicals to Yi (kana and ideographs among them),
// Hangul syllables, compatibility ideographs, vertical and small forms, full-width forms, and
// the supplementary ideographic planes.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int columnsOf(char32_t c) {
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
        category == QChar::Other_Format)
        return 0;
    return isWide(c) ? 2 : 1;
}

// Characters a line may not begin with, and ones it may not end with (Japanese line-breaking
// rules, which Chinese and Korean text follows too).
bool mayNotStartLine(char32_t c) {
    return QStringView(u"、。，．・：；？！）」』】〕〉》ーぁぃぅぇぉっゃゅょァィゥェォッャュョ…")
        .contains(QChar(static_cast<char16_t>(c)));
}
bool mayNotEndLine(char32_t c) {
    return QStringView(u"（「『【〔〈《").contains(QChar(static_cast<char16_t>(c)));
}

// The text in pieces that a line break may come between: Latin words with the spaces before
// them, and single wide characters (a closing mark kept with what it closes).
struct Piece {
    QString text;
    int width = 0;
    bool afterSpace = false;
};

std::vector<Piece> piecesOf(QStringView text) {
    std::vector<Piece> pieces;
    bool pendingSpace = false;
    // Whether a break may come before the next character without a space: beside a wide one.
    bool previousWide = false;
    bool previousOpens = false;
    for (const char32_t c : text.toUcs4()) {
        if (c == U' ') {
            pendingSpace = !pieces.empty();
            continue;
        }
        const bool wide = isWide(c);
        const bool mayBreakBefore = (wide || previousWide) && !mayNotStartLine(c) && !previousOpens;
        if (pieces.empty() || pendingSpace || mayBreakBefore)
            pieces.push_back({QString(), 0, pendingSpace});
        pieces.back().text += QString::fromUcs4(&c, 1);
        pieces.back().width += columnsOf(c);
        pendingSpace = false;
        previousWide = wide;
        previousOpens = mayNotEndLine(c);
    }
    return pieces;
}

} // namespace

int TerminalText::terminalWidth() {
    int width = 0;
    if (const char* columns = std::getenv("COLUMNS"))
        width = std::atoi(columns);
    winsize size{};
    if (width <= 0 && isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0)
        width = size.ws_col;
    if (width <= 0)
        width = kDefaultWidth;
    return std::max(width, kMinimumWidth);
}

int TerminalText::displayWidth(QStringView text) {
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += columnsOf(c);
    return width;
}

QStringList TerminalText::wrap(QStringView text, int width) {
    QStringList lines;
    QString line;
    int lineWidth = 0;
    for (const Piece& piece : piecesOf(text)) {
        const int spaceWidth = piece.afterSpace && !line.isEmpty() ? 1 : 0;
        if (!line.isEmpty() && lineWidth + spaceWidth + piece.width > width) {
            lines.append(line);
            line.clear();
            lineWidth = 0;
        } else if (spaceWidth) {
            line += ' ';
            lineWidth += 1;
        }
        line += piece.text;
        lineWidth += piece.width;
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines.append(line);
    return lines;
}

QString TerminalText::entry(const QString& label, const QString& text, int column, int width) {
    const QString indent(column, ' ');
    QString lead = "  " + label;
    const int leadWidth = displayWidth(lead);
    QString result;
    if (leadWidth >= column - 1) {
        result += lead + "\n";
        lead = indent;
    } else {
        lead += QString(column - leadWidth, ' ');
    }
    for (const QString& line : wrap(text, std::max(width - column, 1))) {
        result += lead + line + "\n";
        lead = indent;
    }
    return result;
}
