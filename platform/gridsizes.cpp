/*
 * Keeps each index's size lazily: while sizes_ is empty every index has default_, and materialize
 * stores one entry per index only once a single size leaves the default. A Fenwick tree beside it
 * counts shown indices (size > 0). rebuild builds it whole when NextShown or PrevShown needs it.
 * SetSize patches it while it is valid, and every structural change or new default marks it stale.
 * Both searches count the shown indices before the start with shownBefore, then find the wanted
 * one by rank with kthShown.
 */
#include "platform/gridsizes.h"

#include <algorithm>

void GridSizes::SetDefault(int size)
{
    default_ = size;
    sizes_.clear();
    sizes_.shrink_to_fit();
    treeValid_ = false;
}

void GridSizes::materialize()
{
    if (sizes_.empty() && count_ > 0)
        sizes_.assign(size_t(count_), default_);
}

void GridSizes::SetSize(int index, int size)
{
    // Comparing through Size first keeps a uniform list unmaterialized when the new size equals
    // the default.
    if (Size(index) == size)
        return;
    materialize();
    const bool wasShown = sizes_[size_t(index)] > 0;
    sizes_[size_t(index)] = size;
    const bool shown = size > 0;
    if (!treeValid_ || wasShown == shown)
        return;
    const int delta = shown ? 1 : -1;
    // This is a Fenwick update at the 1-based position index + 1, and i & (~i + 1) is the lowest
    // set bit of i.
    for (size_t i = size_t(index) + 1; i < tree_.size(); i += i & (~i + 1))
        tree_[i] += delta;
}

void GridSizes::Resize(int count)
{
    if (!sizes_.empty())
        sizes_.resize(size_t(count), default_);
    count_ = count;
    treeValid_ = false;
}

void GridSizes::Insert(int at, int count)
{
    if (!sizes_.empty())
        sizes_.insert(sizes_.begin() + at, size_t(count), default_);
    count_ += count;
    treeValid_ = false;
}

void GridSizes::Erase(int first, int last)
{
    if (!sizes_.empty())
        sizes_.erase(sizes_.begin() + first, sizes_.begin() + last + 1);
    count_ -= last - first + 1;
    treeValid_ = false;
}

void GridSizes::Move(int from, int to)
{
    if (sizes_.empty() || from == to)
        return;
    MoveElement(sizes_, from, to);
    treeValid_ = false;
}

void GridSizes::rebuild() const
{
    tree_.assign(size_t(count_) + 1, 0);
    for (int i = 1; i <= count_; ++i) {
        tree_[size_t(i)] += sizes_[size_t(i - 1)] > 0 ? 1 : 0;
        // Each node passes its finished sum to its parent i + lowbit(i), so the tree is built in
        // one pass instead of count_ updates.
        const int parent = i + (i & -i);
        if (parent <= count_)
            tree_[size_t(parent)] += tree_[size_t(i)];
    }
    highBit_ = 1;
    while (highBit_ * 2 <= count_)
        highBit_ *= 2;
    treeValid_ = true;
}

int GridSizes::shownBefore(int n) const
{
    int sum = 0;
    for (int i = n; i > 0; i -= i & -i)
        sum += tree_[size_t(i)];
    return sum;
}

int GridSizes::kthShown(int k) const
{
    int pos = 0;
    // It descends by powers of two and steps over each block whose count is still below k. For
    // sizes 5, 0, 0, 7 and k = 2 it steps to 2 (k becomes 1), then to 3, giving index 3.
    for (int step = highBit_; step > 0; step /= 2)
        if (pos + step <= count_ && tree_[size_t(pos + step)] < k) {
            pos += step;
            k -= tree_[size_t(pos)];
        }
    return pos; // 0-based: the (pos + 1)-th position holds it
}

int GridSizes::NextShown(int index) const
{
    index = std::max(index, 0);
    if (index >= count_)
        return count_;
    if (sizes_.empty())
        return default_ > 0 ? index : count_;
    if (sizes_[size_t(index)] > 0)
        return index;
    if (!treeValid_)
        rebuild();
    const int k = shownBefore(index) + 1;
    if (k > shownBefore(count_))
        return count_;
    return kthShown(k);
}

int GridSizes::PrevShown(int index) const
{
    index = std::min(index, count_ - 1);
    if (index < 0)
        return -1;
    if (sizes_.empty())
        return default_ > 0 ? index : -1;
    if (sizes_[size_t(index)] > 0)
        return index;
    if (!treeValid_)
        rebuild();
    // The index itself is hidden here, so the count up to it is the rank of the last shown one
    // before it.
    const int k = shownBefore(index + 1);
    return k == 0 ? -1 : kthShown(k);
}
