#pragma once
// TPrintOptions: how the case grid lays its cells out on printer pages. The
// grid owns one; the print preview window edits it, and the settings stay for
// the next preview. Lengths are screen pixels of the page image (one page
// pixel per screen pixel in the preview); texts are Windows-1250 bytes.
#include <QString>
#include <string>

#include "platform/printer.h"

enum TBorderStyle { bsNone, bsSingle };

struct TPrintOptions {
    // Given to the printer when printing; the preview sets it from the
    // printer set-up.
    TPrinterOrientation Orientation = poPortrait;
    std::string JobTitle;
    // Centred at the top of every page.
    std::string PageTitle;
    // A picture file drawn at the top left of every page; ignored when empty
    // or when no such file exists.
    QString Logo;
    // Room below the title line.
    int PageTitleMargin = 0;
    // Left, centre and right part separated by "|"; "date", "time" and
    // "page" stand for the date, the time and the page label.
    std::string PageFooter = "date|time|page";
    // Point sizes of the title and the footer; the grid sets them from its
    // fonts when it is made.
    int HeaderSize = 10;
    int FooterSize = 7;
    std::string DateFormat = "d-mmm-yyyy";
    std::string TimeFormat = "h:nn";
    int Copies = 1;
    int FromRow = 0; // kept, not used
    int ToRow = 0;   // the last row, set by printing
    // The page (from 1, over all column bands) the preview shows.
    int PreviewPage = 1;
    // bsSingle: a frame around every printed cell.
    TBorderStyle BorderStyle = bsNone;
    // Text inset from the left edge of each printed cell.
    int Leftpadding = 2;
    int MarginBottom = 0;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
};
