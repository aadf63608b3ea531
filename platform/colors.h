#pragma once
// Colours as the settings file and the windows hold them: 0x00BBGGRR, or
// 0x800000nn for system colour number nn (taken from the Qt palette).
#include <QColor>
#include <cstdint>

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = TColor(0x80000005);
constexpr TColor clWindowText = TColor(0x80000008);
constexpr TColor clBtnFace = TColor(0x8000000F);
constexpr TColor clHighlight = TColor(0x8000000D);
constexpr TColor clHighlightText = TColor(0x8000000E);
constexpr TColor clBtnShadow = TColor(0x80000010);
constexpr TColor clBtnHighlight = TColor(0x80000014);

QColor ColorToQColor(TColor color);
// The plain RGB value of a QColor (never a system colour).
TColor QColorToColor(const QColor &color);
