// The reading half of the RTF reader: bytes to tokens, groups with their
// formatting state, destinations and code pages. What it reads goes to
// rtf::Builder, which writes the document.
#include "help/rtfreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "help/rtfbuilder.h"
#include "platform/cp1250.h"

using namespace rtf;

namespace {

// Word nests groups a few dozen deep; the limit bounds the memory a broken
// or hostile file can make the reader take for its group stack.
constexpr size_t kMaxDepth = 1000;
// controlWord fails on a word with more letters than this.
constexpr int kMaxWordLength = 32;
// Every length read from the file is clamped to plus or minus this many twips.
constexpr int kMaxTwips = 31680; // 22 inches, the widest page Word allows
constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kLineSeparator = 0x2028;

using CodeTable = std::array<char16_t, 256>;

// Built once, on first use, from cp1250::toUnicode for each of the 256 byte values.
const CodeTable &windows1250()
{
    static const CodeTable table = [] {
        CodeTable t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = cp1250::toUnicode(static_cast<unsigned char>(i));
        return t;
    }();
    return table;
}

// Bytes 0x80 to 0x9F take the 32 entries of high; every other byte maps to the code point of the
// same number.
const CodeTable &windows1252()
{
    static const CodeTable table = [] {
        static const char16_t high[32] = {
            0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
        };
        CodeTable t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = char16_t(i);
        for (int i = 0; i < 32; ++i)
            t[size_t(0x80 + i)] = high[i];
        return t;
    }();
    return table;
}

// The table of an 8-bit code page the reader knows, or null.
const CodeTable *codeTable(int codePage)
{
    // Only these two code pages have tables; for the others decode receives null.
    switch (codePage) {
    case 1250: return &windows1250();
    case 1252: return &windows1252();
    default: return nullptr;
    }
}

// The code page of a font's \fcharset.
int charsetCodePage(int charset, int documentCodePage)
{
    // Charset 1, the default of a font entry, and any charset not listed follow the document's
    // code page.
    switch (charset) {
    case 0: return 1252;
    case 2: return 1252; // symbol fonts: their few bullets come out close enough
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return documentCodePage;
    }
}

// A character as the document may hold it, or 0 to drop it. The document
// keeps paragraph and frame marks of its own; text must not forge them.
char16_t clean(char16_t c)
{
    // Examples: a tab stays; a CR or LF becomes a line break within the paragraph; other control
    // characters are dropped; U+2029 becomes a line break; U+FFFC and the listed noncharacters
    // become U+FFFD.
    if (c < 0x20) {
        if (c == '\t')
            return c;
        return c == '\n' || c == '\r' ? kLineSeparator : 0;
    }
    if (c == 0x2029)
        return kLineSeparator;
    if ((c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFC || c == 0xFFFE || c == 0xFFFF)
        return kReplacement;
    return c;
}

// Text goes to the builder. Skip drops everything. FontTable and ColorTable collect table entries.
enum class Dest : uint8_t { Text, Skip, FontTable, ColorTable };

enum class Kw : uint8_t {
    Skip, FontTable, ColorTable, Ansi, Mac, Pc, Pca, AnsiCpg, Deff, F, FCharset, Red, Green, Blue, Uc, U,
    B, I, Ul, UlNone, Strike, V, Super, Sub, NoSuperSub, Fs, Cf, Highlight, Plain,
    Par, Pard, Line, Tab, Page, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Tx,
    InTbl, Trowd, Cellx, Cell, Row, NestCell, NestRow, Border, Bin, Char,
};

struct KwInfo {
    Kw kw;
    char16_t ch = 0; // the character of Kw::Char
};

// Built once. Its keys view string literals, so lookups with views into the file's bytes compare
// the letters. Words missing from the map are ignored.
const std::unordered_map<std::string_view, KwInfo> &keywords()
{
    static const std::unordered_map<std::string_view, KwInfo> map = [] {
        std::unordered_map<std::string_view, KwInfo> m;
        // Destinations whose text is not part of the document.
        for (const char *name :
             {"stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl",
              "footerr", "footerf", "fldinst", "objdata", "objclass", "themedata", "colorschememapping",
              "latentstyles", "datastore", "listtable", "listoverridetable", "rsidtbl", "revtbl", "filetbl",
              "xmlnstbl", "generator", "footnote", "annotation", "atnid", "atnauthor", "shp", "shpinst",
              "nonshppict", "bkmkstart", "bkmkend", "xe", "tc", "txe", "pgdsctbl", "template", "userprops",
              "docvar", "private", "pn", "pntxta", "pntxtb", "pnseclvl", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
              "aftnsepc", "aftncn", "author", "operator", "title", "subject", "keywords", "comment", "doccomm",
              "company", "manager", "category", "hlinkbase", "buptim", "creatim", "printim", "revtim"})
            m.emplace(name, KwInfo{Kw::Skip});
        // Several words share one meaning: the underline variants, sect as a paragraph end, cb and
        // chcbpat as the background, tb as a tab stop, and all border words.
        const std::pair<const char *, Kw> words[] = {
            {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"ansi", Kw::Ansi}, {"mac", Kw::Mac},
            {"pc", Kw::Pc}, {"pca", Kw::Pca}, {"ansicpg", Kw::AnsiCpg}, {"deff", Kw::Deff}, {"f", Kw::F},
            {"fcharset", Kw::FCharset}, {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
            {"uc", Kw::Uc}, {"u", Kw::U}, {"b", Kw::B}, {"i", Kw::I}, {"ul", Kw::Ul}, {"uld", Kw::Ul},
            {"uldash", Kw::Ul}, {"uldb", Kw::Ul}, {"ulw", Kw::Ul}, {"ulth", Kw::Ul}, {"ulwave", Kw::Ul},
            {"ulnone", Kw::UlNone}, {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"v", Kw::V},
            {"super", Kw::Super}, {"sub", Kw::Sub}, {"nosupersub", Kw::NoSuperSub}, {"fs", Kw::Fs},
            {"cf", Kw::Cf}, {"highlight", Kw::Highlight}, {"cb", Kw::Highlight}, {"chcbpat", Kw::Highlight},
            {"plain", Kw::Plain}, {"par", Kw::Par}, {"sect", Kw::Par}, {"pard", Kw::Pard}, {"line", Kw::Line},
            {"tab", Kw::Tab}, {"page", Kw::Page}, {"ql", Kw::Ql}, {"qc", Kw::Qc}, {"qr", Kw::Qr},
            {"qj", Kw::Qj}, {"li", Kw::Li}, {"ri", Kw::Ri}, {"fi", Kw::Fi}, {"sb", Kw::Sb}, {"sa", Kw::Sa},
            {"tx", Kw::Tx}, {"tb", Kw::Tx}, {"intbl", Kw::InTbl}, {"trowd", Kw::Trowd}, {"cellx", Kw::Cellx},
            {"cell", Kw::Cell}, {"row", Kw::Row}, {"nestcell", Kw::NestCell}, {"nestrow", Kw::NestRow},
            {"clbrdrt", Kw::Border}, {"clbrdrb", Kw::Border}, {"clbrdrl", Kw::Border}, {"clbrdrr", Kw::Border},
            {"trbrdrt", Kw::Border}, {"trbrdrb", Kw::Border}, {"trbrdrl", Kw::Border}, {"trbrdrr", Kw::Border},
            {"trbrdrh", Kw::Border}, {"trbrdrv", Kw::Border}, {"bin", Kw::Bin},
        };
        for (const auto &[name, kw] : words)
            m.emplace(name, KwInfo{kw});
        // Words that stand for a single character.
        const std::pair<const char *, char16_t> chars[] = {
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022},   {"lquote", 0x2018},
            {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}, {"zwj", 0x200D},     {"zwnj", 0x200C},
            {"ltrmark", 0x200E}, {"rtlmark", 0x200F},
        };
        for (const auto &[name, ch] : chars)
            m.emplace(name, KwInfo{Kw::Char, ch});
        return m;
    }();
    return map;
}

// The part of the formatting that each group saves and restores. The code page, the tables and the
// skip count live in Reader instead and outlive groups.
struct State {
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1; // characters after \uN that stand in for it
};

class Reader {
public:
    // tables_ is declared before builder_, so the builder gets a reference to Tables that is
    // already constructed. p_ views data, which must outlive the reader.
    Reader(const QByteArray &data, QTextDocument &document)
        : p_(data.constData()), size_(data.size()), builder_(document, tables_)
    {
        // plainText clears and reuses this buffer for every run.
        text_.reserve(4096);
    }

    void run();

private:
    [[noreturn]] void fail(const std::string &reason) const;
    void openGroup();
    void closeGroup();
    void controlWord();
    void controlSymbol();
    void apply(const KwInfo &info, bool hasParam, int param);
    void plainText();
    void hexEscape();
    void unicode(int param);
    void character(char16_t ch);
    void sink(QStringView text);
    void semicolon();
    void commitFont();
    char16_t decode(unsigned char byte);
    const CodeTable *currentTable();
    int currentFont() const;
    int currentCodePage() const;

    const char *p_;
    qsizetype size_;
    qsizetype pos_ = 0;
    std::vector<State> stack_;
    State st_;
    Tables tables_;
    Builder builder_;
    QString text_;

    // Holds until \ansi, \mac, \pc, \pca or \ansicpg sets another code page.
    int documentCodePage_ = 1250;
    int skip_ = 0;               // characters still to skip after \uN
    char16_t highSurrogate_ = 0; // first half of a pair written as two \uN

    // The font table entry being read.
    bool fontOpen_ = false;
    int fontNumber_ = 0;
    int fontCharset_ = 1;
    QString fontName_;
    // The colour table entry being read.
    bool colorSet_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;

    // The code table of the last font asked for (the default font for text in
    // none), until the fonts or the code page change.
    int tableFont_ = INT_MIN;
    int tableCodePage_ = 0;
    const CodeTable *table_ = nullptr;
};

void Reader::fail(const std::string &reason) const
{
    // The message and the offset both give the byte position where reading stopped.
    throw ERtfError("Niepoprawny plik RTF (bajt " + std::to_string(pos_) + "): " + reason, pos_);
}

void Reader::run()
{
    while (pos_ < size_ && (p_[pos_] == ' ' || p_[pos_] == '\t' || p_[pos_] == '\r' || p_[pos_] == '\n'))
        ++pos_;
    // Leading blanks are allowed. Example: " \n{\rtf1 ..." passes, while a file of fewer than five
    // bytes after the blanks fails here.
    if (size_ - pos_ < 5 || std::string_view(p_ + pos_, 5) != "{\\rtf")
        fail("plik nie zaczyna się od „{\\rtf”, to nie jest tekst RTF.");

    while (pos_ < size_) {
        switch (p_[pos_]) {
        case '{':
            ++pos_;
            openGroup();
            break;
        case '}':
            ++pos_;
            closeGroup();
            // The first '{' pushed one state, so an empty stack means the outermost group has just
            // closed.
            if (stack_.empty()) {
                // Only blanks and the zero bytes some writers add may follow.
                for (; pos_ < size_; ++pos_) {
                    const char c = p_[pos_];
                    if (c == '}')
                        fail("nawias „}” bez pary.");
                    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0')
                        fail("tekst za końcem dokumentu.");
                }
                // st_ now holds the state from before the outermost group.
                builder_.finish(st_.para);
                return;
            }
            break;
        case '\\':
            controlWord();
            break;
        default:
            plainText();
        }
    }
    // Example: with two groups still open, the message says "2 grup".
    fail("plik kończy się przed zamknięciem " + std::to_string(stack_.size()) +
         (stack_.size() == 1 ? " grupy" : " grup") + " (brak nawiasu „}”); plik jest ucięty.");
}

void Reader::openGroup()
{
    if (stack_.size() >= kMaxDepth)
        fail("grupy zagnieżdżone głębiej niż " + std::to_string(kMaxDepth) + " poziomów.");
    stack_.push_back(st_);
    skip_ = 0;
}

void Reader::closeGroup()
{
    if (stack_.empty())
        fail("nawias „}” bez pary.");
    // A font entry with no closing ';' is still kept when its group closes.
    if (st_.dest == Dest::FontTable && fontOpen_)
        commitFont();
    // The parent's destination tells whether the group closing is the colour table itself; a last
    // colour that has components but no ';' is then added.
    if (st_.dest == Dest::ColorTable && stack_.back().dest != Dest::ColorTable && colorSet_)
        semicolon();
    st_ = stack_.back();
    stack_.pop_back();
    skip_ = 0;
}

void Reader::controlWord()
{
    ++pos_; // the backslash
    if (pos_ >= size_)
        fail("plik kończy się znakiem „\\”.");
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isLetter(p_[pos_])) {
        controlSymbol();
        return;
    }
    const qsizetype start = pos_;
    while (pos_ < size_ && isLetter(p_[pos_]))
        ++pos_;
    if (pos_ - start > kMaxWordLength)
        fail("słowo sterujące dłuższe niż " + std::to_string(kMaxWordLength) + " litery.");
    const std::string_view name(p_ + start, size_t(pos_ - start));

    bool hasParam = false;
    bool negative = false;
    long long value = 0;
    // A '-' is taken as a sign only when a digit follows it. Example: "\li-720" gives -720, while
    // "\b-" leaves the '-' for plainText.
    if (pos_ + 1 < size_ && p_[pos_] == '-' && p_[pos_ + 1] >= '0' && p_[pos_ + 1] <= '9') {
        negative = true;
        ++pos_;
    }
    const qsizetype digits = pos_;
    while (pos_ < size_ && p_[pos_] >= '0' && p_[pos_] <= '9') {
        // The check fails on the eleventh digit. Ten digits always fit in long long, and the int
        // range is checked below.
        if (pos_ - digits >= 10)
            fail("liczba przy słowie „\\" + std::string(name) + "” ma więcej niż 10 cyfr.");
        value = value * 10 + (p_[pos_] - '0');
        ++pos_;
    }
    if (pos_ > digits) {
        hasParam = true;
        if (negative)
            value = -value;
        if (value < INT_MIN || value > INT_MAX)
            fail("liczba przy słowie „\\" + std::string(name) + "” jest zbyt duża.");
    }
    // A single space after a word only ends it and is not text. Example: "\fs24 Hello" sets the
    // size and leaves "Hello".
    if (pos_ < size_ && p_[pos_] == ' ')
        ++pos_;

    const auto found = keywords().find(name);
    if (found != keywords().end() && found->second.kw == Kw::Bin) {
        // Binary data is skipped wherever it stands and never counts as text.
        if (hasParam && value > 0) {
            if (value > size_ - pos_)
                fail("dane binarne (\\bin) sięgają za koniec pliku.");
            pos_ += qsizetype(value);
        }
        return;
    }
    if (skip_ > 0) {
        --skip_;
        return;
    }
    if (found == keywords().end())
        return; // a word this reader has no use for
    apply(found->second, hasParam, int(value));
}

void Reader::controlSymbol()
{
    const char c = p_[pos_++];
    if (c == '\'') {
        hexEscape();
        return;
    }
    // \* marks the group as one whose unknown content is dropped. Since st_ is restored at '}',
    // this lasts to the group's end, and it does not use up a fallback character.
    if (c == '*') {
        st_.dest = Dest::Skip;
        return;
    }
    if (skip_ > 0) {
        --skip_;
        return;
    }
    // An escaped backslash or brace is literal. \~, \- and \_ give a no-break space, a soft hyphen
    // and a non-breaking hyphen.
    switch (c) {
    case '\\':
    case '{':
    case '}': character(char16_t(c)); break;
    case '~': character(0x00A0); break;
    case '-': character(0x00AD); break;
    case '_': character(0x2011); break;
    case '\t': character('\t'); break;
    case '\r':
    case '\n':
        // A backslash before a raw line end ends the paragraph, as \par does, but only in document
        // text.
        if (st_.dest == Dest::Text)
            builder_.endParagraph(st_.ch, st_.para);
        break;
    default: break; // index entries and the like
    }
}

void Reader::hexEscape()
{
    auto hex = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    const int high = pos_ < size_ ? hex(p_[pos_]) : -1;
    const int low = pos_ + 1 < size_ ? hex(p_[pos_ + 1]) : -1;
    // Both digits must be present. Example: \'41 gives byte 0x41, which decode passes through as
    // 'A'.
    if (high < 0 || low < 0)
        fail("po „\\'” muszą stać dwie cyfry szesnastkowe.");
    pos_ += 2;
    // The whole escape counts as one fallback character.
    if (skip_ > 0) {
        --skip_;
        return;
    }
    character(decode(static_cast<unsigned char>(high * 16 + low)));
}

void Reader::apply(const KwInfo &info, bool hasParam, int param)
{
    // A word with no number, or with a non-zero one, switches on. Example: \b sets bold and \b0
    // clears it.
    const bool on = !hasParam || param != 0;
    const auto twips = [&] { return std::clamp(param, -kMaxTwips, kMaxTwips); };
    CharState &ch = st_.ch;
    ParaState &para = st_.para;

    // Destinations change where text goes; everything else matters only
    // where text goes to the document or a table.
    switch (info.kw) {
    // Destination words are handled first. A font or colour table opened anywhere but in document
    // text is skipped.
    case Kw::Skip: st_.dest = Dest::Skip; return;
    case Kw::FontTable: st_.dest = st_.dest == Dest::Text ? Dest::FontTable : Dest::Skip; return;
    case Kw::ColorTable:
        st_.dest = st_.dest == Dest::Text ? Dest::ColorTable : Dest::Skip;
        // A ';' with no component before it adds the automatic colour, so the usual leading ';'
        // fills index 0.
        colorSet_ = false;
        return;
    default: break;
    }
    if (st_.dest == Dest::Skip)
        return;
    if (st_.dest == Dest::FontTable) {
        if (info.kw == Kw::F && hasParam) {
            if (fontOpen_)
                commitFont();
            fontOpen_ = true;
            fontNumber_ = param;
            fontCharset_ = 1;
            fontName_.clear();
        } else if (info.kw == Kw::FCharset && hasParam) {
            fontCharset_ = param;
        } else if (info.kw == Kw::U && hasParam) {
            unicode(param);
        }
        return;
    }
    if (st_.dest == Dest::ColorTable) {
        // A component without a number counts as 0.
        const int component = std::clamp(param, 0, 255);
        switch (info.kw) {
        case Kw::Red: red_ = component; colorSet_ = true; break;
        case Kw::Green: green_ = component; colorSet_ = true; break;
        case Kw::Blue: blue_ = component; colorSet_ = true; break;
        default: break;
        }
        return;
    }

    switch (info.kw) {
    case Kw::Ansi: documentCodePage_ = 1252; break;
    case Kw::Mac: documentCodePage_ = 10000; break;
    case Kw::Pc: documentCodePage_ = 437; break;
    case Kw::Pca: documentCodePage_ = 850; break;
    case Kw::AnsiCpg:
        if (hasParam)
            documentCodePage_ = param;
        break;
    case Kw::Deff:
        if (hasParam)
            tables_.defaultFont = param;
        break;
    case Kw::F:
        if (hasParam)
            ch.font = param;
        break;
    case Kw::Uc:
        if (hasParam)
            st_.uc = std::clamp(param, 0, 255);
        break;
    case Kw::U:
        if (hasParam)
            unicode(param);
        break;
    case Kw::B: ch.bold = on; break;
    case Kw::I: ch.italic = on; break;
    case Kw::Ul: ch.underline = on; break;
    case Kw::UlNone: ch.underline = false; break;
    case Kw::Strike: ch.strike = on; break;
    case Kw::V: ch.hidden = on; break;
    case Kw::Super: ch.vertical = 1; break;
    case Kw::Sub: ch.vertical = -1; break;
    case Kw::NoSuperSub: ch.vertical = 0; break;
    // Below 2 points Qt cannot size a superscript (it would be 0 points).
    case Kw::Fs: ch.halfPoints = hasParam && param > 0 ? std::clamp(param, 4, 3276) : 24; break;
    // A negative index falls back to 0, the automatic colour.
    case Kw::Cf: ch.foreground = std::max(0, param); break;
    case Kw::Highlight: ch.background = std::max(0, param); break;
    // This also resets the font to -1, the default font.
    case Kw::Plain: ch = CharState(); break;
    case Kw::Par: builder_.endParagraph(ch, para); break;
    // This also clears inTable, so text after \pard with no \intbl leaves the table.
    case Kw::Pard: para = ParaState(); break;
    case Kw::Line: character(kLineSeparator); break;
    case Kw::Tab: character('\t'); break;
    case Kw::Page: builder_.pageBreak(ch, para); break;
    case Kw::Ql: para.align = Align::Left; break;
    case Kw::Qc: para.align = Align::Center; break;
    case Kw::Qr: para.align = Align::Right; break;
    case Kw::Qj: para.align = Align::Justify; break;
    case Kw::Li: para.left = twips(); break;
    case Kw::Ri: para.right = twips(); break;
    case Kw::Fi: para.firstLine = twips(); break;
    case Kw::Sb: para.before = twips(); break;
    case Kw::Sa: para.after = twips(); break;
    case Kw::Tx:
        // At most 16 tab stops per paragraph; further ones are dropped.
        if (hasParam && para.tabCount < ParaState::kMaxTabs)
            para.tabs[size_t(para.tabCount++)] = twips();
        break;
    case Kw::InTbl: para.inTable = true; break;
    // A new row definition clears the column edges and the border flag before \cellx and border
    // words fill them again.
    case Kw::Trowd: builder_.defineRow(); break;
    case Kw::Cellx: builder_.cellEdge(twips()); break;
    case Kw::Border: builder_.rowBorders(); break;
    case Kw::Cell: builder_.endCell(ch, para); break;
    case Kw::Row: builder_.endRow(); break;
    // Nested tables are flattened: a nested cell becomes a tab and a nested row a line break.
    case Kw::NestCell: character('\t'); break;
    case Kw::NestRow: character(kLineSeparator); break;
    case Kw::Char: character(info.ch); break;
    default: break;
    }
}

void Reader::plainText()
{
    text_.clear();
    while (pos_ < size_) {
        const unsigned char byte = static_cast<unsigned char>(p_[pos_]);
        if (byte == '{' || byte == '}' || byte == '\\')
            break;
        ++pos_;
        if (byte == '\r' || byte == '\n')
            continue;
        if (skip_ > 0) {
            --skip_;
            continue;
        }
        if (st_.dest == Dest::Skip)
            continue;
        // In a table, ';' ends an entry. The text before it is sunk first so it joins the font
        // name, then semicolon commits the entry.
        if (byte == ';' && (st_.dest == Dest::FontTable || st_.dest == Dest::ColorTable)) {
            sink(text_);
            text_.clear();
            semicolon();
            continue;
        }
        if (const char16_t c = clean(decode(byte)))
            text_.append(QChar(c));
    }
    sink(text_);
}

void Reader::unicode(int param)
{
    skip_ = st_.uc;
    const int code = param < 0 ? param + 65536 : param;
    if (code < 0 || code > 0xFFFF) {
        character(kReplacement);
        return;
    }
    const auto c = char16_t(code);
    // A high surrogate waits for its low half. One that is left without a partner is written as
    // U+FFFD, by this branch or by sink.
    if (QChar::isHighSurrogate(c)) {
        if (highSurrogate_)
            character(kReplacement);
        highSurrogate_ = c;
    } else if (QChar::isLowSurrogate(c)) {
        if (highSurrogate_) {
            const char16_t pair[2] = {highSurrogate_, c};
            highSurrogate_ = 0;
            // The pair goes to sink together, so clean never sees a lone half.
            sink(QStringView(pair, 2));
        } else {
            character(kReplacement);
        }
    } else {
        character(c);
    }
}

// Characters that clean drops never reach sink.
void Reader::character(char16_t ch)
{
    if (const char16_t c = clean(ch))
        sink(QStringView(&c, 1));
}

void Reader::sink(QStringView text)
{
    if (text.isEmpty())
        return;
    if (highSurrogate_) {
        // The second half never came.
        highSurrogate_ = 0;
        const char16_t replacement = kReplacement;
        sink(QStringView(&replacement, 1));
    }
    // Colour table text and skipped text go nowhere; font table text counts only while an entry is
    // open.
    switch (st_.dest) {
    case Dest::Text: builder_.text(text, st_.ch, st_.para); break;
    case Dest::FontTable:
        if (fontOpen_)
            fontName_.append(text);
        break;
    case Dest::ColorTable:
    case Dest::Skip: break;
    }
}

void Reader::semicolon()
{
    if (st_.dest == Dest::FontTable) {
        if (fontOpen_)
            commitFont();
    } else if (st_.dest == Dest::ColorTable) {
        // An entry with no component stays invalid, the automatic colour. Components reset for the
        // next entry.
        tables_.colors.push_back(colorSet_ ? QColor(red_, green_, blue_) : QColor());
        colorSet_ = false;
        red_ = green_ = blue_ = 0;
    }
}

void Reader::commitFont()
{
    // The name is trimmed, and a later entry with the same number replaces the earlier one.
    tables_.fonts[fontNumber_] = Font{fontName_.trimmed(), fontCharset_};
    fontOpen_ = false;
    fontName_.clear();
    // Resetting the cached font makes currentTable look the code page up again.
    tableFont_ = INT_MIN; // the code page of a font may have changed
}

int Reader::currentFont() const
{
    // -1 stands for the font that \deff named.
    return st_.ch.font < 0 ? tables_.defaultFont : st_.ch.font;
}

int Reader::currentCodePage() const
{
    const auto font = tables_.fonts.find(currentFont());
    // A font missing from the table uses the document's code page.
    return font == tables_.fonts.end() ? documentCodePage_ : charsetCodePage(font->second.charset, documentCodePage_);
}

const CodeTable *Reader::currentTable()
{
    // The table is looked up again only when the font or the document's code page has changed.
    // Example: a long run in one font looks its table up once.
    if (tableFont_ != currentFont() || tableCodePage_ != documentCodePage_) {
        tableFont_ = currentFont();
        tableCodePage_ = documentCodePage_;
        table_ = codeTable(currentCodePage());
    }
    return table_;
}

char16_t Reader::decode(unsigned char byte)
{
    // Bytes below 0x80 are taken as the character of the same number, whatever the code page.
    if (byte < 0x80)
        return byte;
    if (const CodeTable *table = currentTable())
        return (*table)[byte];
    // Font names in the table may be in any code page; the document's text may not.
    if (st_.dest != Dest::Text)
        return kReplacement;
    fail("tekst w stronie kodowej " + std::to_string(currentCodePage()) +
         ", której program nie zna (zna 1250 i 1252).");
}

} // namespace

void ReadRtf(const QByteArray &data, QTextDocument &document)
{
    // The document is emptied and keeps no undo history for the load.
    document.clear();
    document.setUndoRedoEnabled(false);
    // The reader is a temporary, so when run throws, the builder's destructor still closes the
    // edit block.
    Reader(data, document).run();
}

void LoadRtfFile(const QString &path, QTextDocument &document)
{
    QFile file(path);
    // Open and read errors carry offset -1, since no byte of the file was parsed.
    if (!file.open(QIODevice::ReadOnly))
        throw ERtfError("Nie mogę otworzyć pliku „" + path.toStdString() + "”: " + file.errorString().toStdString(),
                        -1);
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ERtfError("Nie mogę odczytać pliku „" + path.toStdString() + "”: " + file.errorString().toStdString(),
                        -1);
    try {
        ReadRtf(data, document);
    } catch (const ERtfError &e) {
        // Parse errors are rethrown with the file name in front, and their byte offset is kept.
        throw ERtfError("Plik „" + QFileInfo(path).fileName().toStdString() + "”: " + e.what(), e.Offset);
    }
}
