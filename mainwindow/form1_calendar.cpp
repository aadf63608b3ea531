// TForm1: the calendar command and what the calendar reads of the list.
#include "mainwindow/form1.h"

#include <array>

void TForm1::nmuKalendarzClick()
{
    if (!CalendarBrowser)
        return;
    // Shown beside the main window, which stays usable.
    if (CalendarBrowser->isMinimized())
        CalendarBrowser->showNormal();
    else
        CalendarBrowser->show();
    CalendarBrowser->raise();
    CalendarBrowser->activateWindow();
}

void TForm1::ForEachListedCase(
    const std::function<void(std::string_view termin, std::string_view klient, std::string_view sprawa)> &visit) const
{
    // The user may have dragged the columns about: they are found by their
    // headers, not by their places.
    const std::array<std::string, 3> headers = {CaseListHeaders[2], CaseListHeaders[3], CaseListHeaders[4]};
    std::array<int, 3> cols = {-1, -1, -1};
    for (int col = 0; col < G1->ColCount(); ++col)
        for (size_t i = 0; i < headers.size(); ++i)
            if (G1->Cells(col, 0) == headers[i])
                cols[i] = col;
    if (cols[0] < 0)
        return;
    for (int row = G1->FixedRows(); row < G1->RowCount(); ++row)
        visit(G1->Cells(cols[0], row), cols[1] < 0 ? std::string_view() : std::string_view(G1->Cells(cols[1], row)),
              cols[2] < 0 ? std::string_view() : std::string_view(G1->Cells(cols[2], row)));
}
