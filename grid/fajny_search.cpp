// TFajny: searching the cells for a text, with the position remembered
// between searches.
#include "grid/fajny.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/cp1250.h"

namespace {

inline unsigned char asciiUpper(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// needle is already upper-cased when fold is set.
inline bool equalAt(const char *text, std::string_view needle, bool fold)
{
    if (!fold)
        return std::memcmp(text, needle.data(), needle.size()) == 0;
    for (size_t i = 0; i < needle.size(); ++i)
        if (asciiUpper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(needle[i]))
            return false;
    return true;
}

// Whether needle occurs in text; with fold, the ASCII letters of text are
// compared in upper case (needle must already be). A search through every cell
// of a long case list spends its time here, so candidates are found 16 bytes
// at a time by the needle's first and last bytes, without copying the text.
bool contains(std::string_view text, std::string_view needle, bool fold)
{
    const size_t n = text.size(), m = needle.size();
    if (m == 0 || m > n)
        return false;
    // Setting bit 0x20 of a text byte finds a letter in either case; it also
    // pairs a few other bytes, which the full comparison then rejects.
    const auto first = static_cast<unsigned char>(needle[0]);
    const auto last = static_cast<unsigned char>(needle[m - 1]);
    const unsigned char firstMask = fold && first >= 'A' && first <= 'Z' ? 0x20 : 0;
    const unsigned char lastMask = fold && last >= 'A' && last <= 'Z' ? 0x20 : 0;
    const unsigned char firstKey = first | firstMask, lastKey = last | lastMask;
    const char *data = text.data();
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i firstKeys = _mm_set1_epi8(static_cast<char>(firstKey));
    const __m128i lastKeys = _mm_set1_epi8(static_cast<char>(lastKey));
    const __m128i firstMasks = _mm_set1_epi8(static_cast<char>(firstMask));
    const __m128i lastMasks = _mm_set1_epi8(static_cast<char>(lastMask));
    for (; i + m - 1 + 16 <= n; i += 16) {
        const __m128i heads = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i)), firstMasks);
        const __m128i tails =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i + m - 1)), lastMasks);
        unsigned bits = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(heads, firstKeys), _mm_cmpeq_epi8(tails, lastKeys))));
        while (bits) {
            const unsigned k = unsigned(__builtin_ctz(bits));
            if (equalAt(data + i + k, needle, fold))
                return true;
            bits &= bits - 1;
        }
    }
#endif
    for (; i + m <= n; ++i)
        if ((static_cast<unsigned char>(data[i]) | firstMask) == firstKey &&
            (static_cast<unsigned char>(data[i + m - 1]) | lastMask) == lastKey && equalAt(data + i, needle, fold))
            return true;
    return false;
}

} // namespace

void TFajny::startSearch(const std::string &text)
{
    searchText_ = text;
    searchMore_ = true;
    searchExists_ = true;
    searchNext_ = 0;
    // An empty area has no cell to examine: without this the first cell
    // examined would lie outside the grid.
    if (searchFirstRow_ > searchLastRow_ || searchFirstCol_ > searchLastCol_)
        searchMore_ = false;
}

bool TFajny::FindFirst(const std::string &text, bool rowWise, int &aCol, int &aRow)
{
    searchRowWise_ = rowWise;
    searchFirstRow_ = useFixed_ == hfNot ? SavedFixedRows() : 0;
    searchFirstCol_ = useFixed_ == hfNot ? SavedFixedCols() : 0;
    searchLastRow_ = RowCount() - 1;
    searchLastCol_ = ColCount() - 1;
    startSearch(text);
    return FindNext(aCol, aRow);
}

bool TFajny::FindFirstInRow(const std::string &text, int inRow, int &aCol, int &aRow)
{
    searchRowWise_ = true;
    searchFirstRow_ = searchLastRow_ = inRow;
    searchFirstCol_ = useFixed_ == hfNot ? SavedFixedCols() : 0;
    searchLastCol_ = ColCount() - 1;
    startSearch(text);
    return FindNext(aCol, aRow);
}

bool TFajny::FindFirstInCol(const std::string &text, int inCol, int &aCol, int &aRow)
{
    searchRowWise_ = false;
    searchFirstCol_ = searchLastCol_ = inCol;
    searchFirstRow_ = useFixed_ == hfNot ? SavedFixedRows() : 0;
    searchLastRow_ = RowCount() - 1;
    startSearch(text);
    return FindNext(aCol, aRow);
}

bool TFajny::matchesSearch(const std::string &text) const
{
    if (searchSubstring_)
        return contains(text, searchText_, keyType_ == soString);
    const size_t pos = size_t(std::max(keyPos_, 1) - 1);
    const std::string_view key = pos >= text.size() || keyLen_ <= 0
                                     ? std::string_view()
                                     : std::string_view(text).substr(pos, size_t(keyLen_));
    return keyType_ == soString ? cp1250::sameText(key, searchText_) : key == searchText_;
}

// Which cell of the search area is the k-th in search order.
TFajny::SearchCell TFajny::searchCellAt(int64_t k) const
{
    const int64_t across = searchRowWise_ ? searchLastCol_ - searchFirstCol_ + 1 : searchLastRow_ - searchFirstRow_ + 1;
    const int outer = int(k / across), inner = int(k % across);
    if (searchRowWise_)
        return {searchFirstCol_ + inner, searchFirstRow_ + outer};
    return {searchFirstCol_ + outer, searchFirstRow_ + inner};
}

// The first match among the cells from..to - 1 of the area in search order,
// or -1.
//
// A loaded list's texts lie where the database library's sorter left room for
// them, not one after another in row order, so reading them in the grid's
// order would wait on memory at every long text. The text of the cell a few
// rows further down the same column is asked for ahead of time, so that it is
// there when the search comes to it; twice as far ahead, the string that holds
// the text, so that its address is at hand.
int64_t TFajny::scanForMatch(int64_t from, int64_t to) const
{
    constexpr int kRowsAhead = 6;
    SearchCell cell = searchCellAt(from);
    for (int64_t k = from; k < to; ++k) {
#if defined(__GNUC__)
        __builtin_prefetch(&Cells(cell.col, cell.row + 2 * kRowsAhead));
        const std::string &ahead = Cells(cell.col, cell.row + kRowsAhead);
        const char *data = ahead.data();
        const size_t size = std::min<size_t>(ahead.size(), 4096);
        for (size_t at = 0; at < size; at += 64)
            __builtin_prefetch(data + at);
#endif
        if (matchesSearch(Cells(cell.col, cell.row)))
            return k;
        if (searchRowWise_) {
            if (++cell.col > searchLastCol_) {
                cell.col = searchFirstCol_;
                ++cell.row;
            }
        } else if (++cell.row > searchLastRow_) {
            cell.row = searchFirstRow_;
            ++cell.col;
        }
    }
    return -1;
}

// The first match from cell from on, or -1. A search through a long list
// waits on memory far more than it computes, so a large area is shared out in
// blocks, in order, among a few threads: a block is taken only while no match
// has been found before it, and the earliest match any thread finds is the
// answer, the one a search cell by cell would give. The cells are only read;
// the grid does nothing else until the threads are done.
int64_t TFajny::findMatchFrom(int64_t from, int64_t to) const
{
    constexpr int64_t kParallelCells = int64_t(1) << 18;
    constexpr int64_t kBlock = int64_t(1) << 14;
    const unsigned threads = std::min(4u, std::thread::hardware_concurrency());
    if (to - from < kParallelCells || threads < 2)
        return scanForMatch(from, to);

    std::atomic<int64_t> next{from};
    std::atomic<int64_t> found{to};
    const auto work = [&] {
        for (;;) {
            const int64_t block = next.fetch_add(kBlock);
            if (block >= to || block >= found.load())
                return;
            const int64_t hit = scanForMatch(block, std::min(block + kBlock, to));
            if (hit >= 0) {
                int64_t earliest = found.load();
                while (hit < earliest && !found.compare_exchange_weak(earliest, hit)) {
                }
                return;
            }
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (unsigned i = 1; i < threads; ++i)
            helpers.emplace_back(work);
    } catch (const std::system_error &) {
        // Fewer threads than hoped: those there are, and this one, do it all.
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
    return found.load() < to ? found.load() : -1;
}

bool TFajny::FindNext(int &aCol, int &aRow)
{
    if (!searchMore_) {
        aCol = aRow = -1;
        return false;
    }
    if (keyType_ == soString && searchSubstring_)
        for (char &c : searchText_)
            c = char(asciiUpper(static_cast<unsigned char>(c)));
    const int64_t total = int64_t(searchLastRow_ - searchFirstRow_ + 1) * (searchLastCol_ - searchFirstCol_ + 1);
    const int64_t hit = findMatchFrom(searchNext_, total);
    if (hit < 0) {
        searchMore_ = false;
        aCol = aRow = -1;
        return false;
    }
    const SearchCell cell = searchCellAt(hit);
    aCol = cell.col;
    aRow = cell.row;
    searchNext_ = hit + 1;
    searchMore_ = searchNext_ < total;
    return true;
}
