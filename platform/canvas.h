#pragma once
// Canvas helpers: the drawing vocabulary shared by the screen, the print
// images and the printers, on QPainter and without widgets. Texts are
// Windows-1250 bytes, as everywhere in the program; positions are in the
// painter's units (pixels on screen, dots on a page).
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <string>
#include <string_view>

class QPainter;
class QPicture;
class TTextMeasure;

// ---- Text ---------------------------------------------------------------

// A Windows-1250 text as it is drawn: control characters show as blanks.
QString DrawnText(std::string_view text);

// The part of a text that can show in maxWidth pixels, as a QString;
// control characters (line ends, tabs) become blanks.
QString DisplayText(const std::string &text, int maxWidth);

// Fills rect with the painter's brush and writes text with the pen colour at
// (x, y) (top-left of the text), clipped to rect.
void TextRect(QPainter &p, const QRect &rect, int x, int y, const std::string &text);

// Writes text with its top-left corner at (x, y) on a transparent background.
void TextOut(QPainter &p, int x, int y, const QString &text);
// The same with the ascent of the painter's font known already.
void TextOut(QPainter &p, int x, int y, const QString &text, int ascent);
// Writes text at (x, y) like TextOut, clipped to clip.
void ClippedTextOut(QPainter &p, const QRect &clip, int x, int y, const QString &text);
// Writes text at (x, y) stretched to width by widening its blanks: the
// width left over is spread over them in whole units, the first blanks
// taking one unit more when it does not divide evenly. A text without
// blanks is written as it is.
void JustifiedTextOut(QPainter &p, const TTextMeasure &measure, int x, int y, std::string_view text,
                      int width);

// Formatted text in a rectangle.
enum TDrawTextFlag {
    dtLeft = 0,
    dtCenter = 1,
    dtRight = 2,
    dtTop = 0,
    dtVCenter = 4,
    dtBottom = 8, // the vertical flags apply to single lines only
    dtWordBreak = 16,
    dtSingleLine = 32,
};
// Draws text in rect with the flags (an or of TDrawTextFlag) on a
// transparent background, clipped to rect; gives the height of the text.
int DrawTextRect(QPainter &p, const QRect &rect, const QString &text, int flags);

// A font for a page of the given resolution: the point size becomes the pixel
// height MulDiv(points, dpi, 72). Kerning and shaping are off so that a
// text's width is the sum of its characters' widths, measured and drawn the
// same on the screen, in a recording and on the printer.
QFont PageFont(const QString &family, int points, int dpi, bool bold = false, bool italic = false,
               bool underline = false);

// The classic text metrics of a font, in pixels.
struct TTextMetric {
    int tmHeight = 0;          // ascent + descent
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0; // tmHeight less the em height
    int tmExternalLeading = 0; // the font's line gap
    int tmAveCharWidth = 0;
};
TTextMetric GetTextMetrics(const QFont &font);

// Measures Windows-1250 texts in one font from a table of character widths.
// Widths are summed in 1/64 units and rounded at the end, as Qt lays text out.
class TTextMeasure {
public:
    explicit TTextMeasure(const QFont &font);
    const QFont &Font() const { return font_; }
    int CharWidth(unsigned char ch) const { return (widths_[ch] + 32) >> 6; }
    int TextWidth(std::string_view text) const;
    // How many leading characters of text fit in maxExtent, their total width
    // not above it (the classic text-extent fit count).
    int FitCount(std::string_view text, int maxExtent) const;
    int TextHeight() const { return height_; }
    int Ascent() const { return ascent_; }

private:
    QFont font_;
    std::array<int, 256> widths_{};
    int height_ = 0;
    int ascent_ = 0;
};

// ---- Bitmaps, lines, recordings -----------------------------------------

// A copy of source in which every pixel of the transparent colour is fully
// transparent, so that drawing it leaves the background showing there.
QImage TransparentCopy(const QImage &source, QRgb transparent);
// Draws a transparent copy at (x, y), clipped to clip.
void DrawTransparent(QPainter &p, const QRect &clip, int x, int y, const QImage &image);

// A line from `from` towards `to`, the end point itself not drawn, with the
// painter's pen: a horizontal or vertical line of pen width w covers the
// band of w units centred on it.
void PenLine(QPainter &p, QPoint from, QPoint to);

// Plays a recording of pictureSize units stretched into target. A recording
// replays scaled by its device's resolution over its own, so the stretch is
// corrected for that: a page recorded in 600-dpi dots lands on target on a
// screen, in another recording and on a printer of any resolution.
void StretchPicture(QPainter &p, const QPicture &picture, QSize pictureSize, const QRectF &target);
