/*
 * Turns the program's stored colour numbers into Qt colours and back. A value with the top bit set
 * is a system colour: its low byte picks a role of the application palette in systemColor. Any
 * other value holds red, green and blue in its three low bytes.
 */
#include "platform/colors.h"

#include <QApplication>
#include <QPalette>

namespace {

// System colour numbers in the order of the classic desktop palette.
QColor systemColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 1: return palette.color(QPalette::Window);           // desktop
    case 2: case 3: return palette.color(QPalette::Highlight); // caption bars
    case 4: return palette.color(QPalette::Window);           // menu
    case 5: return palette.color(QPalette::Base);             // window
    case 6: return palette.color(QPalette::WindowText);       // window frame
    case 7: return palette.color(QPalette::WindowText);       // menu text
    case 8: return palette.color(QPalette::Text);             // window text
    case 9: return palette.color(QPalette::HighlightedText);  // caption text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 16: return palette.color(QPalette::Dark);
    case 17: return palette.color(QPalette::PlaceholderText);
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);
    case 21: return palette.color(QPalette::Shadow);
    case 22: return palette.color(QPalette::Midlight);
    case 23: return palette.color(QPalette::ToolTipText);
    case 24: return palette.color(QPalette::ToolTipBase);
    // Numbers not listed above (0, 10 to 12, 19 and anything above 24) fall back to the window
    // colour.
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    const uint32_t value = uint32_t(color);
    // Example: clBtnFace, 0x8000000F, gives system number 15, the palette's Button colour; bits 8
    // to 30 of a system value are not read.
    if (value & 0x80000000u)
        return systemColor(int(value & 0xFF));
    // Red is the low byte: clMaroon, 0x000080, gives QColor(128, 0, 0); the top byte is ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &color)
{
    // Alpha is dropped and the top bit stays clear, so the result reads back as plain RGB.
    return TColor(uint32_t(color.red()) | (uint32_t(color.green()) << 8) | (uint32_t(color.blue()) << 16));
}
