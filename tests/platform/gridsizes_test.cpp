/*
 * Tests GridSizes, a list of sizes with a default where a size of 0 marks a hidden entry.
 * NextShown and PrevShown find the nearest shown index at or after, or at or before, a given one.
 * A long random edit sequence is mirrored on a plain vector and checked against linear scans, and
 * a second test covers lists whose sizes all equal the default.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gridsizes.h"

namespace {

// The answers a plain scan over the sizes gives.
int scanNext(const std::vector<int> &sizes, int i)
{
    // The start is clamped to 0. If nothing at or after it is shown, the result is the count, one
    // past the end.
    for (i = std::max(i, 0); i < int(sizes.size()); ++i)
        if (sizes[size_t(i)] > 0)
            return i;
    return int(sizes.size());
}

int scanPrev(const std::vector<int> &sizes, int i)
{
    // The start is clamped to the last index, and -1 means nothing at or before it is shown.
    for (i = std::min(i, int(sizes.size()) - 1); i >= 0; --i)
        if (sizes[size_t(i)] > 0)
            return i;
    return -1;
}

} // namespace

// Random edits of every kind, each followed by queries that must agree with
// a scan of a plain vector edited the same way.
TEST(GridSizes, ShownLookupsAgreeWithAScanThroughEveryKindOfChange)
{
    // The fixed seed makes every run identical, so a failing step and index can be reproduced.
    std::mt19937 random(7);
    GridSizes sizes;
    sizes.SetDefault(20);
    sizes.Resize(300);
    std::vector<int> model(300, 20);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    for (int step = 0; step < 3000; ++step) {
        const int n = int(model.size());
        switch (pick(8)) {
        case 0:
        case 1:
        case 2: { // hiding is the common change
            const int i = pick(n);
            // One change in three sets a nonzero size of 15 instead of hiding the entry.
            const int size = pick(3) == 0 ? 15 : 0;
            sizes.SetSize(i, size);
            model[size_t(i)] = size;
            break;
        }
        case 3: {
            // The position may equal the count, which appends, and the count may be 0.
            const int at = pick(n + 1), count = pick(4);
            sizes.Insert(at, count);
            model.insert(model.begin() + at, size_t(count), 20);
            break;
        }
        case 4:
            // The list is only cut when it has more than 10 entries. The last index is clamped,
            // and the range from first to last is erased inclusively.
            if (n > 10) {
                const int first = pick(n), last = std::min(n - 1, first + pick(5));
                sizes.Erase(first, last);
                model.erase(model.begin() + first, model.begin() + last + 1);
            }
            break;
        case 5: {
            const int from = pick(n), to = pick(n);
            // The entry is taken out first and then inserted at to, counted in the shortened list,
            // and the model does the same.
            sizes.Move(from, to);
            const int v = model[size_t(from)];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, v);
            break;
        }
        case 6: {
            // The list grows or shrinks by up to 3 but never drops below one entry. New entries
            // take the default of 20.
            const int count = std::max(1, n + pick(7) - 3);
            sizes.Resize(count);
            model.resize(size_t(count), 20);
            break;
        }
        default:
            break;
        }
        ASSERT_EQ(sizes.Count(), int(model.size()));
        for (int q = 0; q < 5; ++q) {
            // Queries run from -1 to one past the end, so the clamping at both ends is exercised
            // too.
            const int i = pick(int(model.size()) + 2) - 1;
            ASSERT_EQ(sizes.NextShown(i), scanNext(model, i)) << "step " << step << " index " << i;
            ASSERT_EQ(sizes.PrevShown(i), scanPrev(model, i)) << "step " << step << " index " << i;
        }
    }
    for (int i = 0; i < int(model.size()); ++i)
        ASSERT_EQ(sizes.Size(i), model[size_t(i)]);
}

// With a default of 0, all five entries are hidden: NextShown gives the count, 5, and PrevShown
// gives -1. Changing the default to 12 then shows every entry at once. A size equal to the default
// keeps the list uniform, while a size of 0 breaks that.
TEST(GridSizes, UniformSizesNeedNoStorage)
{
    GridSizes sizes;
    sizes.SetDefault(0);
    sizes.Resize(5);
    EXPECT_EQ(sizes.NextShown(0), 5);
    EXPECT_EQ(sizes.PrevShown(4), -1);
    sizes.SetDefault(12);
    EXPECT_TRUE(sizes.Uniform());
    EXPECT_EQ(sizes.NextShown(3), 3);
    sizes.SetSize(3, 12); // the same size stores nothing
    EXPECT_TRUE(sizes.Uniform());
    sizes.SetSize(3, 0);
    EXPECT_FALSE(sizes.Uniform());
    EXPECT_EQ(sizes.NextShown(3), 4);
    EXPECT_EQ(sizes.PrevShown(3), 2);
}
