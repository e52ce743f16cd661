// 工程量查找: lists the bills and records of the consumption view that match a text, and leads to the one clicked.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "controls/list/standard_list_ctrl.h"
#include "platform/editing/control_styles.h"
#include "platform/editing/node_filter.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/icons.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "quantity_editor/search/search_text.h"
#include "quantity_editor/side_window.h"

using namespace rcp::swt;
using namespace rcp::swt::layout;
using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;
using trelvo::share_ptr;

namespace {

// The starting width; the height comes from the workbench and from the top of the consumption
// list.
constexpr int kWindowWidth = 461;
// Names stop giving up room here, even if the columns together then become wider than the style
// made them.
constexpr int kLeastNameWidth = 60;

// Names the column style of the results. A project that is no estimate is settled first; among
// estimates, either the configuration or the phase is enough to make it a rough one.
CString ResultStyleOf(const IBillProject& project)
{
    const IBillOption& option = project.GetOption();
    if (!option.IsEstimate())
        return u"工程量清单工程量查找";
    const bool isRoughEstimate = option.GetProjectInfo(ProjectInfoEnum::Configuration) == u"Nerova规约" ||
                                 bill::toolkit::CPrjInfoToolkit::BillProjectIsGYSPhase(&project);
    return isRoughEstimate ? u"概预算Nerova工程量查找" : u"工程量查找";
}

// The results. Its rows are the consumption list's own, so it must let go of them when that is filled anew.
class CQuantitySearchCtrl final : public billcontrol::AtlStandardListCtrl {
public:
    CQuantitySearchCtrl(ParentRef parent, IBillEditorPart& editor) : AtlStandardListCtrl(parent)
    {
        InitializeColumn(editor.GetListEditConfig()->GetStyleDefine(ResultStyleOf(*editor.GetBillProject())));
        // Noted before any fit, because every later fit starts from these widths and not from
        // those the last search left behind.
        for (int column = 0; column < GetColumnCount(); ++column)
            styleWidths_.push_back(GetColumnWidth(column));
        SetControlStyle(std::make_unique<CWorkViewControlStyle>(KeyOf(WastageEditEnum::Name)));
        SetImageList(CSingleImageLoader::GetStandardImageList());
        SetSingleSelect(true);
        SetBorder(true);
    }

    void ApplyFilter(const CBillNodeAdapters& rows, IBillNodeFilter& filter)
    {
        std::vector<IStandardData*> matches;
        rows.ForEachRow([&](CBillNodeAdapter& row) {
            if (!filter.Rejects(*row.GetBillNode()))
                matches.push_back(&row);
        });
        ShowRecords(std::move(matches));
    }

    // An empty list lets go of all rows. The fit then finds no numbers, so each number column
    // falls back to its style width.
    void ShowRecords(std::vector<IStandardData*> records)
    {
        DeleteAllItems();
        SetRecords(std::move(records));
        FitNumbers();
    }

private:
    // A number is never shortened: its column grows to the widest one found, and the names give up the room.
    void FitNumbers()
    {
        const int name = GetColumnIndex(u"名称");
        const std::vector<int> widest = WidestNumbers(name);
        // With style widths of 80 for a number and 200 for the name, a widest number of 110 makes
        // grown 30 and leaves the name 170. Had the name only 80, it would get 60 and not 50.
        int grown = 0;
        for (int column = 0; column < GetColumnCount(); ++column) {
            if (column == name)
                continue;
            const int width = std::max(styleWidths_[column], widest[column]);
            grown += width - styleWidths_[column];
            SetColumnWidth(column, width);
        }
        if (name >= 0)
            SetColumnWidth(name, std::max(kLeastNameWidth, styleWidths_[name] - grown));
    }

    // For each column but the names, 0 when it holds anything but numbers. The rows are read one after the other, each
    // once, and a column is given up at its first text that is not a number.
    std::vector<int> WidestNumbers(int name) const
    {
        struct Column {
            bool numeric = true;
            int widest = 0;
        };
        std::vector<Column> columns(static_cast<size_t>(GetColumnCount()));
        // Names never count as numbers, even if all those found happen to be digits.
        if (name >= 0)
            columns[static_cast<size_t>(name)].numeric = false;
        for (int row = 0; row < GetItemCount(); ++row) {
            for (int index = 0; index < GetColumnCount(); ++index) {
                Column& column = columns[static_cast<size_t>(index)];
                if (!column.numeric)
                    continue;
                const CString text = GetItemShownText(row, index, GetItemFlags(row, index));
                // An empty cell says nothing about its column. One with nothing but empty cells
                // stays numeric with a width of 0, which changes nothing.
                if (text.IsEmpty())
                    continue;
                column.numeric = trelvo::commkit::CStringToolkit::ParseNumber(text).has_value();
                // Measured in the cell's own font, plus what the cell needs besides its text.
                if (column.numeric)
                    column.widest = std::max(column.widest, GetItemFont(row, index).GetTextWidth(text) +
                                                                GetItemOtherWidth(row, index));
            }
        }
        std::vector<int> widths;
        widths.reserve(columns.size());
        for (const Column& column : columns)
            widths.push_back(column.numeric ? column.widest : 0);
        return widths;
    }

    // By column index, as the style set them. Filled once by the constructor.
    std::vector<int> styleWidths_;
};

// A typed text becomes the filter, which stays until the next typed search. Search can therefore
// run again whenever the rows change or the window returns, without the user typing anything.
class CQuantitySearchView final : public SideWindow {
public:
    explicit CQuantitySearchView(ConsumptionContext& owner)
        : SideWindow(owner.View().getEditorSite()->getWorkbenchWindow(), u"工程量查找", kWindowWidth, u"Ctrl+F"),
          owner_(owner)
    {}

    // Applies the last search to the rows as they are now. A hidden window only drops its results.
    void Search()
    {
        // The consumption rows may be replaced before the window was ever shown, when there are no
        // widgets to fill yet.
        if (!getShell())
            return;
        // The results must go even while hidden, since they point to rows that may just have been
        // replaced. The filter stays, so showing the window finds them again.
        if (!filter_ || !IsShown()) {
            results_->ShowRecords({});
            status_->setText({});
            return;
        }
        results_->ApplyFilter(owner_.List().GetRows(), *filter_);
        // Lets a redraw tell whether these results are still current: searched at count 12, a
        // redraw at 12 does nothing and one at 13 searches again.
        searchedChange_ = owner_.Project()->GetChangeCount();
        status_->setText(trelvo::commkit::DataConvert::Long2Text(results_->GetItemCount()) + u"条工程量资源被找到");
    }

    void SearchIfChanged()
    {
        if (searchedChange_ != owner_.Project()->GetChangeCount())
            Search();
    }

    bool HasFocus() const { return IsShown() && getShell()->containsFocus(); }

private:
    const os::Window& Beside() const override { return owner_.List(); }

    ControlPtr CreateWindowContents(const CompositePtr& parent) override
    {
        const auto contents = createChild<Composite>(parent);
        contents->useLayout<GridLayout>(2);
        GridData wholeRow(GridData::FILL_HORIZONTAL), rest(GridData::FILL_BOTH);
        wholeRow.horizontalSpan = rest.horizontalSpan = 2;

        CreateSearchRow(contents);
        results_ = createChild<CQuantitySearchCtrl>(contents, owner_.Editor());
        results_->setLayoutData(rest);
        results_->onSelected([this] { OnResultSelected(); });
        // A click on the row that is already selected changes no selection, but should still lead
        // to its bill again.
        results_->addListener(SWT::AtlListCtrlMouseClick, [this](event::Event&) { OnResultSelected(); });
        status_ = createChild<Label>(contents);
        status_->setLayoutData(wholeRow);
        return contents;
    }

    void CreateSearchRow(const CompositePtr& parent)
    {
        box_ = createChild<CATLSearchText>(parent);
        box_->SetHint(u"编码/名称/规格/首字母");
        box_->setLayoutData(GridData(GridData::FILL_HORIZONTAL));
        box_->addListener(SWT::Selection, [this](event::Event& event) {
            // Getting the keyboard changes no text, so it starts no search. The actions are told
            // all the same, because HasFocus now answers differently. Enter and clearing both
            // search.
            if (event.detail != CSearchText::kFocused)
                SearchTypedText();
            NotifyActions();
        });

        const auto button = createChild<Button>(parent);
        button->setText(u"查询");
        button->onSelected([this] {
            SearchTypedText();
            NotifyActions();
        });
    }

    void OnShown() override
    {
        // Closing may have dropped the results, and the project may have changed meanwhile, so the
        // kept filter is applied again before the user types.
        Search();
        box_->BeginTyping();
    }

    void SearchTypedText()
    {
        // A text of blanks counts as none: the filter goes, and Search then empties the list and
        // the status line.
        const CString text = box_->GetSearchText().Trimmed();
        filter_ = text.IsEmpty()
                      ? nullptr
                      : CBillNodeFilterFactory::GetFilterObject(CBillNodeFilterFactory::kQuantityFilter, text);
        Search();
    }

    void OnResultSelected()
    {
        // The row leads to its bill node, and the owner selects that; a row without a node leads
        // nowhere.
        if (IBillNode* node = NodeOfRow(results_->GetRecord(results_->GetSelectedItem())))
            owner_.SelectNode(node);
        NotifyActions();
    }

    ConsumptionContext& owner_;
    // Null while nothing is sought.
    std::unique_ptr<IBillNodeFilter> filter_;
    // The project's change count at the last search that really ran; emptying the results leaves
    // it alone.
    std::uint64_t searchedChange_ = 0;
    share_ptr<CATLSearchText> box_;
    share_ptr<CQuantitySearchCtrl> results_;
    share_ptr<Label> status_;
};

// Ties the window to the life of the consumption view, whose events it passes on.
class QuantitySearch final : public ConsumptionConcern {
public:
    explicit QuantitySearch(ConsumptionContext& context) : ConsumptionConcern(context), window_(context) {}

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(
            CommandId::ToggleQuantitySearch, [this] { return window_.IsShown(); },
            [this] { window_.Show(!window_.IsShown()); });
    }

    // Only hides the window, so the typed text and the filter are still there when it is shown
    // again.
    void OnDeactivated() override { window_.close(); }
    // The contents refer to the context and to its rows, so they must go before those do.
    void OnDisposing() override { window_.DisposeContents(); }
    // Not left to the change count: the old rows are gone even if the project did not change.
    void OnRowsReplaced() override { window_.Search(); }
    void OnRedraw() override { window_.SearchIfChanged(); }
    bool HoldsKeyboard() const override { return window_.HasFocus(); }

private:
    CQuantitySearchView window_;
};

const RegisterConcern<QuantitySearch> kRegistration;

} // namespace
