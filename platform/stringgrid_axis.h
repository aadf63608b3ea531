#pragma once
// Positions along one axis of a TStringGrid (private to its .cpp files).
// Every answer walks from the fixed cells and then from the first scrolled
// cell forward, stopping at the edge of the view, so its cost depends on what
// is on screen, never on the number of rows.
#include <utility>

#include "platform/stringgrid.h"

#include <vector>

struct TStringGrid::Axis {
    // A shown cell: its index, start coordinate and extent.
    struct Span {
        int index;
        int pos;
        int extent;
    };

    const TStringGrid *grid = nullptr;
    bool vertical = false;
    int count = 0;  // ColCount / RowCount
    int fixed = 0;  // FixedCols / FixedRows
    int first = 0;  // LeftCol / TopRow
    int line = 0;   // pixels of grid line after each shown cell
    int view = 0;   // viewport width / height

    int extent(int i) const { return vertical ? grid->RowHeights(i) : grid->ColWidths(i); }

    int fixedExtent() const
    {
        int pos = 0;
        for (int i = 0; i < fixed; ++i)
            if (const int e = extent(i); e > 0)
                pos += e + line;
        return pos;
    }

    // Start of cell i in the view, or -1 when no part of it is in view.
    int start(int i) const
    {
        if (i < 0 || i >= count || extent(i) <= 0)
            return -1;
        int pos = 0;
        if (i < fixed) {
            for (int j = 0; j < i; ++j)
                if (const int e = extent(j); e > 0)
                    pos += e + line;
            return pos < view ? pos : -1;
        }
        if (i < first)
            return -1;
        pos = fixedExtent();
        for (int j = first; j < i; ++j) {
            if (pos >= view)
                return -1;
            if (const int e = extent(j); e > 0)
                pos += e + line;
        }
        return pos < view ? pos : -1;
    }

    // The shown cell at a coordinate; the line after a cell belongs to it.
    int at(int coord) const
    {
        if (coord < 0 || coord >= view)
            return -1;
        int pos = 0;
        // The fixed cells, then the scrolled ones from the first shown.
        for (const auto &[from, to] : {std::pair{0, fixed}, std::pair{first, count}}) {
            for (int i = from; i < to && pos < view; ++i) {
                const int e = extent(i);
                if (e <= 0)
                    continue;
                if (coord < pos + e + line)
                    return i;
                pos += e + line;
            }
        }
        return -1;
    }

    // The last scrolled cell wholly in view (first - 1 when there is none).
    int lastFullyShown() const
    {
        int pos = fixedExtent();
        int last = first - 1;
        for (int i = first; i < count; ++i) {
            const int e = extent(i);
            if (e <= 0)
                continue;
            if (pos + e > view)
                break;
            pos += e + line;
            last = i;
        }
        return last;
    }

    // The smallest first cell that puts cell i wholly in view (i itself when
    // it is larger than the view).
    int firstToShow(int i) const
    {
        const int avail = view - fixedExtent();
        int used = 0;
        int result = i;
        for (int j = i; j >= fixed; --j) {
            const int e = extent(j);
            if (e <= 0)
                continue;
            if (j != i && used + e > avail)
                break;
            used += e + line;
            result = j;
        }
        return result;
    }

    // The fixed cells, then the scrolled ones up to the edge of the view.
    std::vector<Span> shown() const
    {
        std::vector<Span> out;
        int pos = 0;
        for (int i = 0; i < fixed && pos < view; ++i)
            if (const int e = extent(i); e > 0) {
                out.push_back({i, pos, e});
                pos += e + line;
            }
        for (int i = first; i < count && pos < view; ++i)
            if (const int e = extent(i); e > 0) {
                out.push_back({i, pos, e});
                pos += e + line;
            }
        return out;
    }

    // The largest first cell that still fills the view, counted from the end.
    int maxFirst() const
    {
        const int avail = view - fixedExtent();
        int used = 0;
        int result = -1;
        for (int i = count - 1; i >= fixed; --i) {
            const int e = extent(i);
            if (e <= 0)
                continue;
            if (used + e > avail)
                return result < 0 ? i : result;
            used += e + line;
            result = i;
        }
        return fixed; // everything fits
    }
};
