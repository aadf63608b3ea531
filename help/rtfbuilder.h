#pragma once
// The writing half of the RTF reader: formatting state as the reader keeps it
// per group, and the builder that turns text runs, paragraph ends and table
// cells into a QTextDocument. Internal to help/.
#include <QColor>
#include <QString>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

class QTextDocument;
class QTextTable;

namespace rtf {

// Character formatting of one group. Sizes in half-points, as RTF writes them.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    int8_t vertical = 0; // 1 superscript, -1 subscript
    int font = -1;       // -1: the document's default font
    int halfPoints = 24;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;

    bool operator==(const CharState &o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && strike == o.strike &&
               hidden == o.hidden && vertical == o.vertical && font == o.font && halfPoints == o.halfPoints &&
               foreground == o.foreground && background == o.background;
    }
    bool operator!=(const CharState &o) const { return !(*this == o); }
};

enum class Align : uint8_t { Left, Center, Right, Justify };

// Paragraph formatting of one group. Lengths in twips.
struct ParaState {
    static constexpr int kMaxTabs = 16;
    Align align = Align::Left;
    bool inTable = false;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    int tabCount = 0;
    std::array<int, kMaxTabs> tabs{};

    bool operator==(const ParaState &o) const
    {
        return align == o.align && inTable == o.inTable && left == o.left && right == o.right &&
               firstLine == o.firstLine && before == o.before && after == o.after && tabCount == o.tabCount &&
               std::equal(tabs.begin(), tabs.begin() + tabCount, o.tabs.begin());
    }
    bool operator!=(const ParaState &o) const { return !(*this == o); }
};

struct Font {
    QString name;
    int charset = 1; // 1: the document's default code page
};

// Fonts and colours of the document, filled from its tables.
struct Tables {
    std::unordered_map<int, Font> fonts;
    int defaultFont = 0;
    std::vector<QColor> colors; // an invalid colour is the automatic one
};

// Writes into the document at the end, in the order the reader meets the text.
class Builder {
public:
    Builder(QTextDocument &document, const Tables &tables);
    ~Builder();
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    // Text the reader has already cleaned of characters the document keeps
    // for itself (paragraph and frame marks).
    void text(QStringView run, const CharState &cs, const ParaState &ps);
    void endParagraph(const CharState &cs, const ParaState &ps);
    void pageBreak(const CharState &cs, const ParaState &ps);
    // Table rows: the column edges of the row being defined, a cell's end and
    // the row's end.
    void defineRow() { cellEdges_ = 0; rowBorders_ = false; }
    void cellEdge(int twips);
    void rowBorders() { rowBorders_ = true; }
    void endCell(const CharState &cs, const ParaState &ps);
    void endRow();
    // Writes what is pending and gives the last paragraph its formatting.
    void finish(const ParaState &ps);

private:
    void place(const ParaState &ps);
    void flush();
    void startTable();
    void leaveTable();
    void trimRows();
    const QTextCharFormat &charFormat(const CharState &cs);
    QTextCharFormat makeCharFormat(const CharState &cs) const;
    QTextBlockFormat blockFormat(const ParaState &ps) const;
    void formatBlock(const ParaState &ps);
    void moveTo(const QTextCursor &cursor);

    static constexpr int kMaxColumns = 64;
    static constexpr int kMaxRowBatch = 4096;
    const Tables &tables_;
    // The whole reading is one edit of the document: a cursor outside an edit
    // lays out its line after every insertion, which made reading quadratic.
    QTextCursor edit_;
    bool editing_ = false;
    QTextCursor cursor_;
    QString pending_;
    CharState pendingState_;
    bool breakBefore_ = false; // the paragraph being written starts a new page
    // The formatting the current block already has, to spare setting it again.
    bool blockKnown_ = false;
    ParaState blockState_;

    // The formats of the last few character states: most text alternates
    // between a handful of them.
    static constexpr size_t kCachedFormats = 8;
    std::array<std::pair<CharState, QTextCharFormat>, kCachedFormats> formats_;
    size_t cachedFormats_ = 0;
    size_t nextFormat_ = 0;

    QTextTable *table_ = nullptr;
    int row_ = 0;
    int column_ = 0;
    bool cellEnded_ = false;
    bool rowEnded_ = false;
    std::array<int, kMaxColumns> edges_{};
    int cellEdges_ = 0;
    bool rowBorders_ = false;
};

} // namespace rtf
