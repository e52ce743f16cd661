#include "platform/grid/tree_list_impl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace tabrin::listctrl;

namespace {

struct Item {
    int id;
};

// Flat rows that change by splices, as a list that follows a change of its records without a rebuild.
class SplicedTree final : public CTreeListImpl<Item> {
public:
    void Show(std::vector<Item*> rows)
    {
        firstRows_ = std::move(rows);
        Populate();
    }

    using CTreeListBase::SpliceRows;

    Item* GetTreeNodeParent(Item*) const override { return nullptr; }
    Item* GetFirstChildNode(Item*) const override { return nullptr; }
    Item* GetNextSiblingNode(Item*) const override { return nullptr; }
    bool GetTreeNodeExpand(Item*) const override { return false; }
    void SetTreeNodeExpand(Item*, bool) override {}

private:
    void UpdateVisibleNodes() override
    {
        for (Item* item : firstRows_)
            AppendRow(item);
    }

    std::vector<Item*> firstRows_;
};

class TreeRows : public testing::Test {
protected:
    TreeRows()
    {
        for (int row = 0; row < 400; ++row)
            shown.push_back(New());
        tree.Show(shown);
    }

    Item* New() { return &items.emplace_back(Item{static_cast<int>(items.size())}); }

    void Splice(int row, int removed, std::vector<Item*> inserted)
    {
        for (int gone = row; gone < row + removed; ++gone)
            gone_.push_back(shown[gone]);
        shown.erase(shown.begin() + row, shown.begin() + row + removed);
        shown.insert(shown.begin() + row, inserted.begin(), inserted.end());
        tree.SpliceRows(row, removed, {reinterpret_cast<void* const*>(inserted.data()), inserted.size()});
    }

    // Every shown item is found in its row, and every item that has gone in none. The rows are asked for from both
    // ends in turn, far enough apart for the list to index them.
    void ExpectRowsFound() const
    {
        const auto count = static_cast<int>(std::ssize(shown));
        ASSERT_EQ(tree.GetItemCount(), count);
        for (int step = 0; step < count; ++step) {
            const int row = step % 2 == 0 ? step / 2 : count - 1 - step / 2;
            ASSERT_EQ(tree.GetNodeRow(shown[row]), row) << "item " << shown[row]->id;
        }
        for (const Item* item : gone_) {
            if (std::ranges::find(shown, item) == shown.end()) {
                ASSERT_EQ(tree.GetNodeRow(item), kNone) << "item " << item->id;
            }
        }
    }

    std::deque<Item> items;
    std::vector<Item*> shown;
    SplicedTree tree;

private:
    std::vector<const Item*> gone_;
};

// The rows are looked up often enough to be indexed, and each splice then moves the rows below it.
TEST_F(TreeRows, RowsAreFoundAfterEachSmallOrLargeSplice)
{
    ExpectRowsFound();
    Item* moved = shown[30];
    const struct {
        const char* what;
        int row;
        int removed;
        int inserted;
    } splices[] = {
        {"an insertion", 10, 0, 3},           {"a removal", 50, 2, 0},
        {"rows replaced by fewer", 0, 5, 2},  {"an insertion at the end", 398, 0, 1},
        {"a removal of the last", 398, 1, 0}, {"a large replacement, which is indexed anew", 100, 200, 30},
    };
    for (const auto& splice : splices) {
        SCOPED_TRACE(splice.what);
        std::vector<Item*> inserted;
        for (int count = 0; count < splice.inserted; ++count)
            inserted.push_back(New());
        Splice(splice.row, splice.removed, std::move(inserted));
        ExpectRowsFound();
    }

    SCOPED_TRACE("a row moved lower");
    const auto from = static_cast<int>(std::ranges::find(shown, moved) - shown.begin());
    Splice(from, 1, {});
    Splice(from + 5, 0, {moved});
    ExpectRowsFound();
}

TEST_F(TreeRows, ManySplicesInARowKeepTheRowsFound)
{
    ExpectRowsFound();
    for (int splice = 0; splice < 40; ++splice) {
        SCOPED_TRACE(splice);
        Splice((splice * 37) % 350, splice % 3, {New(), New()});
        ExpectRowsFound();
    }
}

} // namespace
