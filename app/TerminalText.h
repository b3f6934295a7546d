#pragma once

// Plain text laid out for a terminal: widths in display columns (East Asian wide characters take
// two, combining marks none), lines wrapped at spaces in Latin text and between characters in
// Chinese, Japanese and Korean text, never inside a Latin word.

#include <QString>
#include <QStringList>
#include <QStringView>

class TerminalText {
public:
    // Narrower terminals still get this many columns: a help page cut into slivers reads worse
    // than one that wraps on the terminal's side.
    static constexpr int kMinimumWidth = 40;
    static constexpr int kDefaultWidth = 80;

    // The columns to lay text out in: COLUMNS when it holds a number, else the width of the
    // terminal on standard output, else 80; never fewer than kMinimumWidth.
    static int terminalWidth();

    // The columns the text takes on a terminal.
    static int displayWidth(QStringView text);

    // The text's lines of at most width columns each; a word wider than that keeps a line of its
    // own. Breaks are at spaces (dropped) and beside wide characters, but never before closing
    // punctuation such as 、 。 ） or after opening punctuation such as （ 「.
    static QStringList wrap(QStringView text, int width);

    // One entry of a two-column list: the label from column 2, its text from `column` on,
    // wrapped within width and continued there; a label reaching the column puts the text on
    // the next line. Every line ends with a line feed.
    static QString entry(const QString& label, const QString& text, int column, int width);
};
