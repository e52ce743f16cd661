// The grid against QTreeView at its best, over the same rows, and a long list against a short one.
#include "figure.h"
#include "platform/grid/standard_tree_list_ctrl.h"
#include "support/ui_driver.h"
#include "tree_view_reference.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <deque>

namespace {

using namespace tabrin::listctrl;

constexpr int kColumns = 12;
// Twelve columns of 130 make 1,560 pixels, which fits the window's width of 1,600, so every column
// is painted.
constexpr int kColumnWidth = 130;
constexpr os::Size kWindowSize{1600, 900};
constexpr int kChildrenOfALayer = 20;
constexpr int kChildrenOfABill = 4;
constexpr int kShortList = 1'000;
constexpr int kLongList = 100'000;
constexpr int kHugeList = 1'000'000;
constexpr int kSteps = 20;

// Both sides get their texts ready made.
class Texts {
public:
    // Entry n is of kind n % 4. Both the 12 columns and the 4,004 entries are multiples of 4, so a
    // column keeps its kind when the index wraps: row 334, column 0 gives 4,008 % 4,004 = 4, which
    // is again a name, as in row 0.
    Texts()
    {
        for (int n = 0; n < kCount; ++n) {
            const CString kinds[] = {CString::Format(u"现浇混凝土基础%d", n), CString::Format(u"YX%d-%d", n % 9, n),
                                     u"立方米", CString::Format(u"%.2f", n * 17.31)};
            ours_.push_back(kinds[n % std::size(kinds)]);
            qts_.push_back(QString::fromUtf16(ours_.back().GetString()));
        }
    }

    const CString& Ours(int row, int column) const { return ours_[(row * kColumns + column) % kCount]; }
    const QString& Qts(int row, int column) const { return qts_[(row * kColumns + column) % kCount]; }

private:
    static constexpr int kCount = 4004;
    std::vector<CString> ours_;
    std::vector<QString> qts_;
};

// The field of a column is one letter, from 'A' on.
struct Row : IStandardData, IStandardDatas {
    IStandardData* GetParent() const override { return parent; }
    // A row is its own list of children, hence the cast from const. A row without children answers
    // null instead of an empty list.
    IStandardDatas* GetChilds() const override { return children.empty() ? nullptr : const_cast<Row*>(this); }
    DataValue GetFieldValue(const CString& field) const override { return texts->Ours(number, field[0] - u'A'); }
    int GetCount() const override { return static_cast<int>(children.size()); }
    Row* GetRecord(int index) const override { return children[index]; }

    const Texts* texts = nullptr;
    Row* parent = nullptr;
    std::vector<Row*> children;
    int number = 0;
    // The index among its siblings, kept so that BareModel::parent can answer without searching.
    int position = 0;
};

// Layers, their bills and the bills' records.
struct Project {
    // A full layer takes 1 + 20 * (1 + 4) = 101 rows. Each loop also checks the total, so the
    // count comes out exact: 100,000 rows are 990 full layers and a last one of 10 rows.
    explicit Project(int rowCount)
    {
        while (std::ssize(rows) < rowCount) {
            Row* layer = Add(nullptr);
            for (int bills = 0; bills < kChildrenOfALayer && std::ssize(rows) < rowCount; ++bills) {
                Row* bill = Add(layer);
                for (int records = 0; records < kChildrenOfABill && std::ssize(rows) < rowCount; ++records)
                    Add(bill);
            }
        }
    }

    Row* Add(Row* parent)
    {
        // Rows point at each other, so they must not move. A deque keeps its elements in place
        // when it grows at the end; a vector would not.
        Row& row = rows.emplace_back();
        Row& holder = parent ? *parent : top;
        row.texts = &texts;
        row.parent = parent;
        row.number = static_cast<int>(rows.size());
        // Read before the row is added to its holder, so the first child gets 0. `number` is read
        // after the insertion and starts at 1.
        row.position = holder.GetCount();
        holder.children.push_back(&row);
        return &row;
    }

    Texts texts;
    Row top;
    std::deque<Row> rows;
};

class BareModel : public QAbstractItemModel {
public:
    explicit BareModel(const Project& project) : project_(project) {}

    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        // The index carries the address of its Row, from which RowAt gets back to the data.
        return createIndex(row, column, RowAt(parent).children[row]);
    }
    QModelIndex parent(const QModelIndex& child) const override
    {
        const Row* parent = RowAt(child).parent;
        // Layers have no parent row, although they are held by `top`, and so answer the invalid
        // index that Qt takes for the root. Other parents are given in column 0, as Qt models do
        // by convention.
        return parent ? createIndex(parent->position, 0, parent) : QModelIndex();
    }
    int rowCount(const QModelIndex& parent) const override { return static_cast<int>(RowAt(parent).children.size()); }
    int columnCount(const QModelIndex&) const override { return kColumns; }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Tells the view that a leaf need not be asked for children.
        return RowAt(index).children.empty() ? flags | Qt::ItemNeverHasChildren : flags;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? project_.texts.Qts(RowAt(index).number, index.column()) : QVariant();
    }

private:
    const Row& RowAt(const QModelIndex& index) const
    {
        return index.isValid() ? *static_cast<const Row*>(index.internalPointer()) : project_.top;
    }

    const Project& project_;
};

// Its rows are as tall as ours, so that a page is the same page.
class RowsOfOurHeight : public QStyledItemDelegate {
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {kColumnWidth, CListImpl::kItemHeight};
    }
};

struct QtView {
    explicit QtView(const Project& project) : model(project)
    {
        // Spares the view from asking for the height of each row.
        view.setUniformRowHeights(true);
        view.setItemDelegate(&delegate);
        view.header()->setDefaultSectionSize(kColumnWidth);
        view.resize(kWindowSize.width, kWindowSize.height);
        view.show();
        // Handles the events of showing the window now, so that they do not fall into a timed
        // part.
        os::Application::ProcessPendingEvents();
    }

    void Fill()
    {
        view.setModel(&model);
        view.expandAll();
        view.repaint();
    }
    void TurnPage()
    {
        view.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // repaint() paints at once; update() would leave the painting to the event loop, after the
        // clock has stopped.
        view.viewport()->repaint();
    }

    // Members are destroyed in reverse order, so the view goes before the model and the delegate
    // that it points to.
    BareModel model;
    RowsOfOurHeight delegate;
    QTreeView view;
};

struct OurView : CStandardTreeListCtrl {
    explicit OurView(const Project& shown) : project(shown)
    {
        frame.Create(nullptr);
        frame.SetClientSize(kWindowSize);
        Create(&frame);
        SetBounds(os::Rect::At({}, kWindowSize));
        // The fields run from 'A' to 'L', the letters that Row::GetFieldValue turns back into
        // columns 0 to 11.
        for (char16_t field = u'A'; field < u'A' + kColumns; ++field)
            AppendColumnField({.fieldName = CString(field), .width = kColumnWidth}, CellFormat::Text, CellFlags::None);
        frame.Show();
        os::Application::ProcessPendingEvents();
    }

    // New roots are expanded.
    void Fill()
    {
        SetRootNodes(&project.top);
        Repaint();
    }
    void TurnPage()
    {
        // Each step goes on from where the last one stopped, across rounds too.
        SetTopItem(GetTopItem() + GetPageSize());
        Repaint();
    }
    void PressDown()
    {
        OnKeyDown({os::Key::Down});
        Repaint();
    }
    // Rows from all over the list.
    void FindRows()
    {
        // One call makes 20,000 lookups whatever the list's length, over 20 evenly spread rows: 0,
        // 5,000 up to 95,000 in the long list, and 0, 50 up to 950 in the short one.
        for (int lookup = 0; lookup < kShortList * kSteps; ++lookup) {
            const size_t row = lookup % kSteps * (project.rows.size() / kSteps);
            benchmark::DoNotOptimize(GetNodeRow(&project.rows[row]));
        }
    }

    const Project& project;
    os::Frame frame;
};

template <class View>
Round Filling(const Project& project)
{
    // Every round builds a new view untimed, so that each fill is a first one. The project is only
    // referred to and has to outlive the round.
    return [&project] {
        View view(project);
        return Milliseconds([&] { view.Fill(); });
    };
}

// The mean of several steps.
template <class View, class Step>
Round Stepping(View& view, Step step)
{
    // The view is filled once, untimed, when the round is made. All rounds then work on this same
    // view, which has to outlive them, and continue from the state it was left in.
    view.Fill();
    os::Application::ProcessPendingEvents();
    return [&view, step] {
        return Milliseconds([&] {
                   for (int n = 0; n < kSteps; ++n)
                       (view.*step)();
               }) /
               kSteps;
    };
}

Measurement FirstPaint(int rowCount)
{
    // Comes before any view is built, since Qt needs its application object before the first
    // widget.
    StartApplication();
    const Project project(rowCount);
    return SideBySide(Filling<OurView>(project), Filling<QtView>(project));
}

Measurement ScrollPage()
{
    StartApplication();
    const Project project(kLongList);
    OurView ours(project);
    QtView qts(project);
    return SideBySide(Stepping(ours, &OurView::TurnPage), Stepping(qts, &QtView::TurnPage));
}

template <class Step>
Measurement LongAgainstShort(Step step)
{
    StartApplication();
    const Project longProject(kLongList);
    const Project shortProject(kShortList);
    OurView longList(longProject);
    OurView shortList(shortProject);
    const Round longRound = Stepping(longList, step);
    const Round shortRound = Stepping(shortList, step);
    // Selected only now, because Stepping has just filled the lists. The arrow key moves on from
    // here: 7 rounds of 20 steps take the short list from row 500 to 640, so it does not reach its
    // end.
    longList.SelectItem(kLongList / 2);
    shortList.SelectItem(kShortList / 2);
    return SideBySide(longRound, shortRound);
}

// The first three figures set our grid against Qt's view; the others set our long list against our
// short one, so their ratio shows how the cost grows with the number of rows.
const Figure kFigures[] = {
    {"grid.first_paint_100k", 1.0, [] { return FirstPaint(kLongList); }},
    {"grid.first_paint_1m", 1.0, [] { return FirstPaint(kHugeList); }},
    {"grid.scroll_page", 1.0, ScrollPage},
    {"grid.paint_100k_to_1k", 1.5, [] { return LongAgainstShort(&OurView::Repaint); }},
    {"grid.arrow_key_100k_to_1k", 1.5, [] { return LongAgainstShort(&OurView::PressDown); }},
    {"grid.find_row_100k_to_1k", 1.5, [] { return LongAgainstShort(&OurView::FindRows); }},
};

} // namespace

Round FillingTreeView(int rowCount)
{
    // The returned round outlives this call, so it owns the project itself, through a shared
    // pointer because std::function requires a copyable callable. The application has to be
    // started by the caller, as it is not started here.
    return [project = std::make_shared<const Project>(rowCount)] { return Filling<QtView>(*project)(); };
}
