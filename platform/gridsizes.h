#pragma once
// The widths of a grid's columns or the heights of its rows. A size of 0
// hides its row or column. Besides the sizes it answers "the next (previous)
// shown index from here" in logarithmic time, so that a grid with many hidden
// rows finds its positions without walking over them.
//
// While every size is the default nothing is stored per index: a list of
// 100,000 rows of one height costs nothing.
#include <algorithm>
#include <cstddef>
#include <vector>

// Moves element from to position to, shifting the ones between by one.
template <typename T>
void MoveElement(std::vector<T> &v, int from, int to)
{
    if (from < to)
        std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
    else
        std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
}

class GridSizes {
public:
    int Count() const { return count_; }
    int Default() const { return default_; }
    // Sets the default and gives every index that size.
    void SetDefault(int size);
    // Whether every index has the default size.
    bool Uniform() const { return sizes_.empty(); }
    int Size(int index) const { return sizes_.empty() ? default_ : sizes_[size_t(index)]; }
    void SetSize(int index, int size);

    // New indices at the end get the default size.
    void Resize(int count);
    // count indices of the default size before index at (at may be Count()).
    void Insert(int at, int count);
    // Removes indices first .. last.
    void Erase(int first, int last);
    // Moves the size at from to to; the ones between shift by one.
    void Move(int from, int to);

    // The first shown index >= index (Count() when none), the last shown
    // index <= index (-1 when none).
    int NextShown(int index) const;
    int PrevShown(int index) const;

private:
    void materialize();
    void rebuild() const;
    // Shown indices among the first n.
    int shownBefore(int n) const;
    // The index of the k-th shown one (k from 1).
    int kthShown(int k) const;

    int count_ = 0;
    int default_ = 0;
    std::vector<int> sizes_; // empty while all are the default
    // A Fenwick tree over "shown" (size > 0), rebuilt after a structural change.
    mutable std::vector<int> tree_;
    mutable bool treeValid_ = false;
    mutable int highBit_ = 0;
};
