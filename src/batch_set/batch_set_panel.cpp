/*
 * Shows grouped rows in a sortable tree beside a column of options, and applies the chosen options
 * to the ticked rows. Marks live in the rows, not in the tree, so RefreshTree can replace the
 * adapters after a sort, a tick or a new filter without losing them. Update turns the chosen
 * options into changes, checks them and hands them with the rows to an applier made for the kind.
 * The derived control adds filters, which narrow the rows shown and take no part in the changes.
 * The rows belong to whoever called SetRows.
 */
#include "batch_set/batch_set_panel.h"

#include "frame/activator.h"
#include "frame/input_checks.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/services/main_module_service.h"
#include "platform/toolkit/layout/layouts.h"

#include <algorithm>
#include <regex>

using namespace VrQdProjectLib;
using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;

namespace {

constexpr int kCheckColumn = 0;
// The digits after the point that a value edit takes, as IsTypedBatchValue does.
constexpr int kValueDecimals = 3;
// The two directions of a header sort; the first click on a column sorts upwards.
enum SortDirection { Downwards = 1, Upwards = 2 };

// The options whose value is a number by which a price or a quantity is divided or multiplied.
constexpr std::u16string_view kDivisors[] = {batch_option::kQuantityFactor, batch_option::kBudgetPriceFactor,
                                             batch_option::kPriceFactor, batch_option::kMarketPriceFactor};
// The four divisors and four further factors. CheckChanges requires a number for each of these
// that is chosen, while an empty rate from the list below is let through.
constexpr std::u16string_view kNumericOptions[] = {batch_option::kQuantityFactor, batch_option::kBudgetPriceFactor,
                                                   batch_option::kPriceFactor,    batch_option::kMarketPriceFactor,
                                                   batch_option::kRationFactor,   batch_option::kLabourFactor,
                                                   batch_option::kMaterialFactor, batch_option::kMachineFactor};
// The rates that are stored as typed; left empty they are 0.
constexpr std::u16string_view kRateOptions[] = {batch_option::kLossRate, batch_option::kFreightRate};

bool IsAmong(const CString& name, std::span<const std::u16string_view> names)
{
    return std::ranges::find(names, std::u16string_view(name)) != names.end();
}

bool IsPage(int flag, std::initializer_list<bpBillItemTypeEnum> pages)
{
    return std::ranges::any_of(pages, [flag](bpBillItemTypeEnum page) { return flag == static_cast<int>(page); });
}

bool IsBuildingPage(int flag)
{
    using enum bpBillItemTypeEnum;
    return IsPage(flag, {Building, BuildingMeasures, BuildingClearing});
}

// Reads the text through a short-lived adapter, so that a sort goes by what the adapter gives for
// the column's field. The adapter's constructor takes a row that is not const, hence the cast;
// only a read follows.
CString SortText(const IBatchSetWastNode& row, const CString& field)
{
    return CBatchSetWastAdapter(const_cast<IBatchSetWastNode&>(row), nullptr).GetFieldValue(field).ToText();
}

} // namespace

// Judges text that is still being typed, so unfinished forms pass: an empty text, “-”, “12.” and
// “-0.125” are accepted, “1.2345”, “+1” and “1e3” are not. Passing here does not make the text a
// number; CheckChanges tests that later.
bool IsTypedBatchValue(const CString& text)
{
    static const std::regex pattern(R"(-?[0-9]*(\.[0-9]{0,3})?)");
    return std::regex_match(text.ToUtf8(), pattern);
}

CBatchSetCompositeCtrlBase::CBatchSetCompositeCtrlBase(ParentRef parent, BatchSetKind kind, IBillProject& project,
                                                       std::vector<BatchSetOptionItem> options,
                                                       CPrjCmdCaclNoWait& executor, int pageFlag)
    : Composite(parent, SWT::NONE), kind_(kind), project_(project), pageFlag_(pageFlag), options_(std::move(options)),
      executor_(executor)
{}

CBatchSetCompositeCtrlBase::~CBatchSetCompositeCtrlBase() = default;

// The controls are made here and not in the constructor, because CreateControls needs the derived
// object: it calls the overridden CreateOptionGroups, and CreateOption reads rateOption_ and
// listsStartAtFirst_, which the derived constructor sets.
void CBatchSetCompositeCtrlBase::createWidget()
{
    Composite::createWidget();
    CreateControls();
}

void CBatchSetCompositeCtrlBase::CreateControls()
{
    useLayout<layout::GridLayout>(2);
    // The second argument makes this control the tree's sort handler, which brings header sorts to
    // SortByColumn.
    tree_ = createChild<CSortTreeCtrl>(this, *this);
    tree_->setLayoutData(layout::GridData(layout::GridData::FILL_BOTH));
    tree_->ShowHeaderSort(true);
    tree_->addListener(SWT::AtlListCtrlEndEdit,
                       [this](event::Event& event) { OnCellModified(*event.getListNotify()); });
    tree_->addListener(SWT::AtlListCtrlMouseClick,
                       [this](event::Event& event) { OnListClick(*event.getListNotify()); });

    const auto side = createChild<Composite>(this);
    layout::GridData place(layout::GridData::FILL_VERTICAL);
    place.verticalAlignment = SWT::FILL;
    side->setLayoutData(place);
    side->useLayout<layout::GridLayout>(1)->setMargins(0);
    // The group that comes back is the one holding the real options, so the update button ends up
    // below them and not below the filters.
    Composite& group = CreateOptionGroups(*side);

    update_ = createChild<Button>(&group, SWT::PUSH);
    update_->setText(u"更新(&R)");
    layout::GridData foot(layout::GridData::FILL_HORIZONTAL);
    // Spans both columns of the group's grid, the radio buttons' and the controls'. Grabbing the
    // spare height pushes the button to the foot of the group.
    foot.horizontalSpan = 2;
    foot.verticalAlignment = SWT::BOTTOM;
    foot.grabExcessVerticalSpace = true;
    update_->setLayoutData(foot);
    // Stays off until EnableUpdateButton finds a ticked row and a chosen option.
    update_->setEnabled(false);
    update_->onSelected([this] { Update(); });
    SetTitleAndColumns();
}

Group& CBatchSetCompositeCtrlBase::MakeGroup(Composite& side, const CString& text)
{
    const auto group = createChild<Group>(&side);
    layout::GridData place(layout::GridData::FILL_BOTH);
    place.verticalAlignment = SWT::FILL;
    group->setLayoutData(place);
    group->setThemeClass(u"group");
    group->setText(text);
    group->useLayout<layout::GridLayout>(2);
    return *group;
}

Composite& CBatchSetCompositeCtrlBase::CreateOptionGroups(Composite& side)
{
    // The caption comes from the first option, read before an option may be removed below. An
    // empty list gives a group without a caption.
    Group& group = MakeGroup(side, options_.empty() ? CString() : options_.front().group);
    // Supervised materials are no matter of building work.
    if (IsBuildingPage(pageFlag_)) {
        const auto supervised =
            std::ranges::find_if(options_, [](const BatchSetOptionItem& item) { return item.name == u"监造物料"; });
        // Removed before the loop below, so that here an entry and its option item have the same
        // index. ResetOptions reads both lists by one index.
        if (supervised != options_.end())
            options_.erase(supervised);
    }
    for (const BatchSetOptionItem& item : options_)
        entries_.push_back(CreateOption(group, item, false));
    ConnectOptionButtons();
    return group;
}

// Makes one radio button and, beside it, the controls named in the item's `controlKinds`. The
// result holds null for a list or edit that the item does not ask for, so its users test both
// pointers.
BatchSetOptionEntry CBatchSetCompositeCtrlBase::CreateOption(Composite& group, const BatchSetOptionItem& item,
                                                             bool isFilter)
{
    BatchSetOptionEntry entry;
    entry.radio = createChild<Button>(&group, SWT::RADIO);
    entry.radio->setText(item.name);
    // Level with the first line of its controls, where the rate of a conversion stands on a second line.
    layout::GridData top;
    top.verticalAlignment = SWT::TOP;
    entry.radio->setLayoutData(top);
    if (item.name == rateOption_)
        entry.radio->setToolTipText(vrqd::toolkit::CConfigToolkit::LoadTipConfig(item.name));

    const auto controls = createChild<Composite>(&group);
    controls->setLayoutData(layout::GridData(layout::GridData::FILL_HORIZONTAL));
    const auto grid = controls->useLayout<layout::GridLayout>(2);
    grid->setMargins(0);

    std::vector<CString> kinds;
    // The kinds are separated by commas and built in that order: 系数编辑框 gives a list and an edit,
    // 编辑框 an edit, 下拉框 a list. An unknown word adds no control.
    SplitText(item.controlKinds, u',', kinds);
    const auto makeList = [&](const CString& text) {
        entry.list = createChild<Combo>(controls, SWT::READ_ONLY);
        entry.list->setItems(item.choices);
        entry.list->setText(text);
        // Lists and edits start disabled; OnOptionSelected, or for a filter its own handler,
        // enables them with their radio button.
        entry.list->setEnabled(false);
    };
    const auto makeEdit = [&] {
        if (item.name == rateOption_) {
            createChild<Label>(controls, SWT::LEFT)->setText(u"增值税率(%)：");
            grid->numColumns = 2;
        }
        entry.edit = createChild<Text>(controls, SWT::BORDER);
        entry.edit->setText(item.defaultText);
        numberFilters_.emplace_back(EditFlags::Decimal, kValueDecimals).SubclassWindow(*entry.edit->getTextBox());
        layout::GridData width;
        width.widthHint = 60;
        entry.edit->setLayoutData(width);
        entry.edit->setEnabled(false);
        // The last accepted text, shared by the copies of the listener below. It starts with the
        // default, which is set before the listener is attached.
        auto typed = std::make_shared<CString>(item.defaultText);
        Text* edit = entry.edit.get();
        const bool isRate = item.name == rateOption_;
        // Puts back the last accepted text when a change does not fit. With “1.234” in the field,
        // typing a 5 gives “1.2345”, which is refused, and “1.234” returns. For the rate a lone
        // “-” is emptied at once, so a minus sign cannot be typed as its first character.
        entry.edit->addListener(SWT::Modify, [edit, typed, isRate](event::Event&) {
            const CString text = edit->getText();
            if (isRate && text == u"-")
                edit->setText({});
            else if (!IsTypedBatchValue(text))
                edit->setText(*typed);
            else
                *typed = text;
        });
    };
    for (const CString& kind : kinds) {
        if (kind == u"系数编辑框") {
            makeList(item.choices.empty() ? CString() : item.choices.front());
            makeEdit();
        } else if (kind == u"编辑框") {
            makeEdit();
        } else if (kind == u"下拉框" && isFilter) {
            // The empty item lifts the filter.
            makeList({});
            // makeList has already filled in the choices; they are taken out again so that the
            // empty item can stand first, at index 0.
            entry.list->removeAll();
            entry.list->add({});
            for (const CString& choice : item.choices)
                entry.list->add(choice);
            entry.list->select(0);
        } else if (kind == u"下拉框") {
            const CString first = item.choices.empty() ? CString() : item.choices.front();
            // A configured default wins over the first choice unless the control asks for its
            // lists to start at the first.
            makeList(!item.defaultText.IsEmpty() && !listsStartAtFirst_ ? item.defaultText : first);
        }
    }
    // The rate stands under its mode.
    if (item.name == rateOption_ && entry.list) {
        layout::GridData across;
        across.horizontalSpan = 2;
        entry.list->setLayoutData(across);
    }
    return entry;
}

void CBatchSetCompositeCtrlBase::ConnectOptionButtons()
{
    // The entry is captured by value. The handler thus does not depend on where entries_ keeps its
    // elements, which may move when the vector grows.
    for (const BatchSetOptionEntry& entry : entries_)
        entry.radio->onSelected([this, entry] { OnOptionSelected(entry); });
}

// The text is the name under which SetTitleAndColumns looks up the column layout, not a caption on
// the screen. Changing a word here without the matching layout name would make the lookup miss.
CString CBatchSetCompositeCtrlBase::GetTitle() const
{
    using enum bpBillItemTypeEnum;
    const IBillOption& option = project_.GetOption();
    const bpBillSpeTypeEnum speciality = option.GetSpeciality();
    const bool maintenance = option.KeepsParts();
    switch (kind_) {
    case BatchSetKind::Rations:
        // The nuclear case is tested first. The second needs a new build, a building page and a
        // substation or power plant together; quotas that meet neither use the layout for line
        // works.
        if (speciality == bpBillSpeTypeEnum::Nuclear && IsPage(pageFlag_, {Installation, InstallationMeasures}))
            return u"批量设置核电安装定额";
        if (option.GetQuality() == bpProjectQuality::NewBuild && IsBuildingPage(pageFlag_) &&
            (speciality == bpBillSpeTypeEnum::Substation || speciality == bpBillSpeTypeEnum::PowerPlant))
            return u"批量设置变电定额";
        return u"批量设置线路定额";
    case BatchSetKind::MainMaterials: return u"批量设置主材";
    case BatchSetKind::Equipment: return maintenance ? u"批量设置配件" : u"批量设置设备";
    case BatchSetKind::Concrete: return u"批量设置混凝土";
    case BatchSetKind::PurchasedMaterials: return u"批量设置采购材料";
    case BatchSetKind::PurchasedEquipment: return maintenance ? u"批量设置采购配件" : u"批量设置采购设备";
    case BatchSetKind::StatisticsMaterials:
        return option.GetProjectInfo(ProjectInfoEnum::EstimateKind) == u"概预算" ? u"概预算批量设置统计主材"
                                                                                 : u"批量设置统计主材";
    case BatchSetKind::AnalysisMaterials:
    case BatchSetKind::AnalysisMainMaterials: return u"批量设置材机分析";
    case BatchSetKind::AnalysisEquipment: return u"批量设置材机分析(设备)";
    }
    return {};
}

void CBatchSetCompositeCtrlBase::SetTitleAndColumns()
{
    // Without the service the tree has no columns, and UpdateHeaderCheck then leaves the header
    // alone.
    const auto host = Services().GetMainModuleService();
    if (!host)
        return;
    tree_->InitializeColumn(host->GetListEditConfig().GetStyleDefine(GetTitle()));
    if (tree_->GetColumnCount() > 0)
        tree_->SetColumnImage(kCheckColumn, HeaderImage::Ticked);
}

// Keeps the pointers without owning the rows, so the caller has to keep the rows alive while the
// page is in use.
void CBatchSetCompositeCtrlBase::SetRows(BatchSetRows rows)
{
    rows_ = std::move(rows);
    RefreshTree();
}

// Visits a row before its children and goes through rows_, not the tree. It therefore also reaches
// rows that are collapsed or filtered out, unlike GetCheckedRows.
void CBatchSetCompositeCtrlBase::ForEachRow(const std::function<void(IBatchSetWastNode&)>& visit) const
{
    const std::function<void(IBatchSetWastNode&)> walk = [&](IBatchSetWastNode& row) {
        visit(row);
        for (int index = 0; index < row.GetChildCount(); ++index)
            walk(*row.GetChild(index));
    };
    for (IBatchSetWastNode* row : rows_)
        walk(*row);
}

// The position counts the tree's items, not the elements of rows_. The result is null when the
// item there is not a row adapter.
IBatchSetWastNode* CBatchSetCompositeCtrlBase::RowAt(int position) const
{
    auto* adapter = dynamic_cast<CBatchSetWastAdapter*>(tree_->GetItem(position));
    return adapter ? &adapter->GetRow() : nullptr;
}

// Expand states are kept by row, so that new adapters, as a sort needs, show the tree as it was.
void CBatchSetCompositeCtrlBase::RefreshTree()
{
    std::unordered_map<const IBatchSetWastNode*, bool> expanded;
    const std::function<void(const CBatchSetWastAdapters&)> remember = [&](const CBatchSetWastAdapters& rows) {
        for (int index = 0; index < rows.GetCount(); ++index) {
            CBatchSetWastAdapter* row = rows.GetRow(index);
            expanded[&row->GetRow()] = tree_->GetTreeNodeExpand(row);
            remember(*row->GetChilds());
        }
    };
    if (adapters_)
        remember(*adapters_);
    // Read before the new adapters go in, while the tree's positions still belong to the old ones.
    // The row itself outlives the exchange and can be looked for afterwards.
    const IBatchSetWastNode* focused = RowAt(tree_->GetFocusRow());

    auto adapters = std::make_unique<CBatchSetWastAdapters>();
    adapters->InitializeObject(nullptr, rows_, RowFilter());
    // The tree gets its new roots before the assignment below destroys the old adapters. The other
    // way round it would for a moment point at freed objects.
    tree_->SetRootNodes(adapters.get());
    adapters_ = std::move(adapters);
    const std::function<void(const CBatchSetWastAdapters&)> restore = [&](const CBatchSetWastAdapters& rows) {
        for (int index = 0; index < rows.GetCount(); ++index) {
            CBatchSetWastAdapter* row = rows.GetRow(index);
            const auto found = expanded.find(&row->GetRow());
            // A row with no remembered state is shown expanded: on the first fill that is each of
            // them, later a row that the filter had kept out.
            tree_->SetTreeNodeExpand(row, found == expanded.end() || found->second);
            restore(*row->GetChilds());
        }
    };
    restore(*adapters_);
    tree_->Populate();
    // Positions may have changed, so the row is searched for by its pointer. If the new tree does
    // not list it, nothing is selected here.
    for (int position = 0; focused && position < tree_->GetItemCount(); ++position) {
        if (RowAt(position) == focused) {
            tree_->SelectItem(position);
            break;
        }
    }
    UpdateHeaderCheck();
}

// Collects from the items the tree lists, so a ticked row that the filter hides is left out. With
// `withParents` rows that have children come along unticked: for an unticked parent with one of
// two children ticked the result has two rows, otherwise one.
BatchSetRows CBatchSetCompositeCtrlBase::GetCheckedRows(bool withParents) const
{
    BatchSetRows rows;
    for (int position = 0; position < tree_->GetItemCount(); ++position) {
        IBatchSetWastNode* row = RowAt(position);
        if (row && (row->GetCheck() || (withParents && row->GetChildCount() > 0)))
            rows.push_back(row);
    }
    return rows;
}

int CBatchSetCompositeCtrlBase::GetSelectedOptionCount() const
{
    return static_cast<int>(
        std::ranges::count_if(entries_, [](const BatchSetOptionEntry& entry) { return entry.radio->getSelection(); }));
}

// Counts ticked rows only. Unticked parents, which Update passes along as well, do not enable the
// button.
void CBatchSetCompositeCtrlBase::EnableUpdateButton()
{
    if (update_)
        update_->setEnabled(!GetCheckedRows(false).empty() && GetSelectedOptionCount() >= 1);
}

CString CBatchSetCompositeCtrlBase::GetKindText() const
{
    switch (kind_) {
    case BatchSetKind::Rations: return u"定额";
    case BatchSetKind::MainMaterials:
    case BatchSetKind::StatisticsMaterials: return u"主材";
    case BatchSetKind::Equipment: return u"设备";
    case BatchSetKind::PurchasedMaterials: return u"采购材料";
    case BatchSetKind::PurchasedEquipment: return u"采购设备";
    default: return {};
    }
}

// A radio button also reports when it loses its mark to another one. The state is therefore read
// from the button, and the same handler disables the controls of the option that was left.
void CBatchSetCompositeCtrlBase::OnOptionSelected(const BatchSetOptionEntry& entry)
{
    const bool selected = entry.radio->getSelection();
    if (entry.edit)
        entry.edit->setEnabled(selected);
    if (entry.list)
        entry.list->setEnabled(selected);
    EnableUpdateButton();
}

// Only the check column holds marks; the other columns may have editors of their own.
void CBatchSetCompositeCtrlBase::OnCellModified(const CListNotify& cell)
{
    IBatchSetWastNode* row = RowAt(cell.row);
    if (cell.column != kCheckColumn || cell.newText == cell.oldText || !row)
        return;
    const bool checked = cell.newText == kChecked;
    row->SetCheck(checked);
    auto* adapter = dynamic_cast<CBatchSetWastAdapter*>(tree_->GetItem(cell.row));
    // Unticking a child unticks its parent, but ticking one never ticks the parent. With a parent
    // and its children A and B ticked, unticking A leaves only B ticked; ticking A again leaves
    // the parent unticked.
    if (CBatchSetWastAdapter* parent = adapter->GetParent(); parent && !checked)
        parent->GetRow().SetCheck(false);
    // A parent's new mark, set or cleared, is passed on to its direct children.
    for (int index = 0; index < row->GetChildCount(); ++index)
        row->GetChild(index)->SetCheck(checked);
    RefreshTree();
    EnableUpdateButton();
}

// A click on the header changes many marks at once. For a click on a cell this only brings the
// header picture and the button up to date; the mark itself arrives through OnCellModified.
void CBatchSetCompositeCtrlBase::OnListClick(const CListNotify& click)
{
    if (click.column == kCheckColumn && click.row == kNone) {
        if (tree_->GetColumnImage(kCheckColumn) == HeaderImage::Ticked) {
            // Inverts every mark, also of the collapsed rows, and then unticks each row that has an unticked child.
            ForEachRow([](IBatchSetWastNode& row) { row.SetCheck(!row.GetCheck()); });
            // Needs a pass of its own: ForEachRow visits a parent before its children, whose marks
            // would not be inverted yet. An unticked parent with A ticked and B unticked becomes
            // ticked in the first pass, and then unticked again because A now is.
            ForEachRow([](IBatchSetWastNode& row) {
                for (int index = 0; index < row.GetChildCount(); ++index) {
                    if (!row.GetChild(index)->GetCheck())
                        row.SetCheck(false);
                }
            });
        } else {
            // Ticks only what the tree lists, so rows that the filter hides keep their marks.
            for (int position = 0; position < tree_->GetItemCount(); ++position)
                RowAt(position)->SetCheck(true);
        }
    }
    if (click.column == kCheckColumn)
        UpdateHeaderCheck();
    EnableUpdateButton();
}

void CBatchSetCompositeCtrlBase::UpdateHeaderCheck()
{
    if (tree_->GetColumnCount() == 0)
        return;
    // Compares the ticked items with the listed ones. An empty tree gives 0 on both sides and
    // shows the header as ticked.
    const bool all = static_cast<int>(GetCheckedRows(false).size()) == tree_->GetItemCount();
    tree_->SetColumnImage(kCheckColumn, all ? HeaderImage::Ticked : HeaderImage::Unticked);
    tree_->redraw();
}

// Makes one change for each chosen option, named by the text of its radio button. That text has to
// equal the batch_option names that CheckChanges compares it with.
BatchSetChanges CBatchSetCompositeCtrlBase::BuildChangeList() const
{
    BatchSetChanges changes;
    for (const BatchSetOptionEntry& entry : entries_) {
        if (!entry.radio->getSelection())
            continue;
        BatchSetChange change{entry.radio->getText(), {}, false};
        const CString edit = entry.edit ? entry.edit->getText() : CString();
        const CString list = entry.list ? entry.list->getText() : CString();
        if (entry.edit && entry.list) {
            // The flag tells the two meanings of one number apart: “*” with 2 gives the value “2”
            // and true, “/” with 2 gives “2” and false.
            if (list == u"*" || list == u"累乘") {
                change.value = edit;
                change.flag = true;
            } else if (list == u"/" || list == u"覆盖") {
                change.value = edit;
            } else {
                // Another mode is joined with its rate by a comma: the mode M and the rate 13
                // become “M,13”. CheckChanges splits the value there again, so a mode with a comma
                // in its text would shift the rate.
                change.value = list + u"," + edit;
            }
        } else {
            change.value = entry.edit ? edit : list;
        }
        changes.push_back(change);
    }
    return changes;
}

// Returns the message to show, or nothing when the changes may be applied. It changes neither
// controls nor rows.
std::optional<CString> CBatchSetCompositeCtrlBase::CheckChanges(const BatchSetChanges& changes) const
{
    CString message;
    for (const BatchSetChange& change : changes) {
        if (change.name == batch_option::kPriceConversion) {
            std::vector<CString> parts;
            SplitText(change.value, u',', parts);
            // The rate is the second part: “M,13” gives “13” for the check, while a value without
            // a comma has one part and is refused.
            if (parts.size() < 2 || !IsValidVatRate(parts[1]))
                message += kMissingRate;
        } else if (!change.flag && IsAmong(change.name, kDivisors) &&
                   DataConvert::FloatEqual(CStringToolkit::StrToDouble(change.value), 0, -1)) {
            // Reached only with the flag false: a factor of 0 with “/” is refused here, while 0
            // with “*” passes as a multiplier. The message drops brackets and the word 调整 from the
            // name, so a name of the form “调整X(Y)” reads “XY”.
            CString name = change.name;
            for (const char16_t* part : {u"(", u")", u"调整"})
                name = name.Replaced(part, u"");
            message = CString::Format(u"调整%s中的%s的除数为“0”！请重新输入！", GetKindText(), name);
        }
    }
    // Problems found in the first loop are reported before the number test below is made.
    if (!message.IsEmpty())
        return message;
    // A blank coefficient would make every price and quantity 0.
    for (const BatchSetChange& change : changes) {
        // Typing lets a lone sign or point through on the way to a number; left so, it would be stored as 0.
        const bool isTypedRate = !change.value.IsEmpty() && IsAmong(change.name, kRateOptions);
        if ((IsAmong(change.name, kNumericOptions) || isTypedRate) && !CStringToolkit::ParseNumber(change.value))
            return CString::Format(u"【%s】的值不是有效的数字！请重新输入！", change.name);
    }
    return std::nullopt;
}

// Applies the chosen options to the ticked rows. The parents go along even when unticked, and the
// applier gets them in the order in which the tree lists them.
void CBatchSetCompositeCtrlBase::Update()
{
    std::unique_ptr<IBatchSetInfo> applier = CreateBatchSetInfo(kind_);
    const BatchSetRows rows = GetCheckedRows(true);
    const BatchSetChanges changes = BuildChangeList();
    // A refusal leaves marks, choices and typed values as they are, so that the user can correct
    // the value and press the button again.
    if (const std::optional<CString> refusal = CheckChanges(changes)) {
        os::ShowMessageBox(*refusal, kBatchSetCaption, os::MessageButtons::Ok, os::MessageIcon::Error);
        return;
    }
    // The options are cleared only when Apply reports success; after a failure they stay chosen.
    if (applier && applier->Apply(rows, changes))
        ResetOptions();
    ForEachRow([](IBatchSetWastNode& row) { row.ForgetQuantity(); });
    // The update may have changed the values of the sorted column, so the order in force is made
    // again in the same direction. If no sort was made yet, redrawing is enough.
    if (const auto sorted = sortDirections_.find(sortedColumn_); sorted != sortDirections_.end())
        SortRows(sortedColumn_, sorted->second);
    tree_->redraw();
    EnableUpdateButton();
}

void CBatchSetCompositeCtrlBase::ResetOptions()
{
    for (size_t index = 0; index < entries_.size(); ++index) {
        const BatchSetOptionEntry& entry = entries_[index];
        const BatchSetOptionItem& item = options_[index];
        entry.radio->setSelection(false);
        if (entry.edit) {
            entry.edit->setEnabled(false);
            entry.edit->setText(item.defaultText);
        }
        if (entry.list) {
            entry.list->setEnabled(false);
            entry.list->setItems(item.choices);
            entry.list->select(0);
        }
    }
}

std::unique_ptr<IBatchSetInfo> CBatchSetCompositeCtrlBase::CreateBatchSetInfo(BatchSetKind kind)
{
    return CreateBatchSetApplier(kind, project_, executor_);
}

void CBatchSetCompositeCtrlBase::SortByColumn(CSortTreeCtrl&, int column)
{
    // The tree is given this handler while it is being created, before tree_ is assigned; a call
    // that early does nothing.
    if (!tree_)
        return;
    // The same column asked for again flips its direction; -1, the last column as such, keeps it.
    const bool asLast = column == kNone;
    if (asLast)
        column = sortedColumn_ == kNone ? 0 : sortedColumn_;
    // Only the latest column is remembered. Column 3 clicked twice goes upwards and then
    // downwards; after a click on column 5, column 3 starts upwards again. When asked for the last
    // column with none sorted yet, column 0 is sorted upwards.
    const auto stored = sortDirections_.find(column);
    int direction = Upwards;
    if (stored != sortDirections_.end())
        direction = asLast ? stored->second : (stored->second == Downwards ? Upwards : Downwards);
    sortedColumn_ = column;
    sortDirections_ = {{column, direction}};
    SortRows(column, direction);
}

// Numbers compare as numbers, other texts as texts; each row's key is read once.
void CBatchSetCompositeCtrlBase::SortRows(int column, int direction)
{
    // With no row or one there is no order to make, so the tree is not rebuilt.
    if (rows_.size() < 2) {
        tree_->SelectItem(0);
        return;
    }
    const CString field = tree_->GetColumnTag(column);
    struct Keyed {
        CString text;
        std::optional<double> number;
        IBatchSetWastNode* row;
    };
    std::vector<Keyed> keyed;
    for (IBatchSetWastNode* row : rows_) {
        CString text = SortText(*row, field);
        keyed.push_back({text, CStringToolkit::ParseNumber(text), row});
    }
    // Rows that compare equal keep their earlier order in both directions, so sorting by one
    // column and then by another leaves ties in the order of the first. As numbers 9 comes before
    // 10; as texts it would come after.
    std::ranges::stable_sort(keyed, [direction](const Keyed& a, const Keyed& b) {
        const bool less = a.number && b.number ? *a.number < *b.number : a.text < b.text;
        const bool greater = a.number && b.number ? *b.number < *a.number : b.text < a.text;
        return direction == Upwards ? less : greater;
    });
    // Only the top rows change places; children keep their order under their parent. The pointers
    // are written back over the same elements, so their number stays the same.
    std::ranges::transform(keyed, rows_.begin(), &Keyed::row);
    RefreshTree();
    // RefreshTree selects the row that had the focus; after a sort the top of the list is selected
    // instead.
    tree_->SelectItem(0);
}

CBatchSetCompositeFilterCtrl::CBatchSetCompositeFilterCtrl(ParentRef parent, BatchSetKind kind, IBillProject& project,
                                                           std::vector<BatchSetOptionItem> options,
                                                           CPrjCmdCaclNoWait& executor, int pageFlag)
    : CBatchSetCompositeCtrlBase(parent, kind, project, std::move(options), executor, pageFlag)
{
    // Has to be set before the controls are made, since CreateOption compares each name with it to
    // place the rate under its mode and to add the label and tooltip.
    rateOption_ = batch_option::kMarketPriceConversion;
    // Lists then begin with their first choice, even where the configuration names a default.
    listsStartAtFirst_ = true;
}

// The filters stand in a group of their own above the options, and never become changes.
Composite& CBatchSetCompositeFilterCtrl::CreateOptionGroups(Composite& side)
{
    Group& filters = MakeGroup(side, kFilterGroup);
    const auto isFilter = [](const BatchSetOptionItem& item) { return item.group == kFilterGroup; };
    // The caption of the lower group comes from the first item that is not a filter; if there is
    // none, it stays empty.
    const auto other = std::ranges::find_if_not(Options(), isFilter);
    Group& options = MakeGroup(side, other == Options().end() ? CString() : other->group);
    for (const BatchSetOptionItem& item : Options()) {
        // Filters are kept apart from Entries(), which is what BuildChangeList and
        // GetSelectedOptionCount go through. Choosing a filter thus neither adds a change nor
        // enables the update button.
        if (isFilter(item))
            filters_.push_back(CreateOption(filters, item, true));
        else
            Entries().push_back(CreateOption(options, item, false));
    }
    ConnectOptionButtons();
    ConnectFilterLists();
    return options;
}

void CBatchSetCompositeFilterCtrl::ConnectFilterLists()
{
    for (const BatchSetOptionEntry& entry : filters_) {
        // Filter buttons get this handler in place of OnOptionSelected. A click rebuilds the tree,
        // but with filterText_ as it was.
        entry.radio->onSelected([this, entry] {
            if (entry.list)
                entry.list->setEnabled(entry.radio->getSelection());
            Refilter();
        });
        if (entry.list) {
            entry.list->onSelected([this, entry] {
                const CString value = entry.list->getText();
                // Joins the button's text and the choice with a colon: the button “X” and the
                // choice “Y” give “X:Y”. The empty item gives an empty text, which lifts the
                // filter.
                filterText_ = value.IsEmpty() ? CString() : entry.radio->getText() + u":" + value;
                Refilter();
            });
        }
    }
}

// Only a change of a list changes the filter; the one in force stays when another radio button is chosen.
void CBatchSetCompositeFilterCtrl::Refilter()
{
    // The new filter has to be in place before RefreshTree builds the adapters. The button is
    // checked last, as hiding the only ticked rows must disable it; their marks stay in the rows
    // and show again when the filter is lifted.
    filter_ = MakeBatchSetNodeFilter(filterText_);
    RefreshTree();
    EnableUpdateButton();
}
