/*
 * Gathers the concrete lines of the given quotas, lets the user pick a replacement for each
 * distinct concrete and expands the picks into one result per line. The batch dialog opens the
 * picker from a link in its list and passes itself as the observer; the picker looks up its offers
 * in the chosen library and reports the entries through OnInputResources. The batch dialog keeps
 * plain pointers to the lines, which must outlive it, and does not change them: its outcome is the
 * list of results.
 */
#include "dialogs/replace_concrete_dialog.h"

#include "dialogs/dialog_controls.h"
#include "dialogs/replace_rows.h"
#include "frame/activator.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/wastage.h"
#include "platform/os/icons.h"
#include "platform/services/load_system_config_service.h"
#include "platform/services/resource_service.h"
#include "platform/toolkit/panes/splitter_window.h"
#include "resources/material_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace CommonResManager;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using ResControler::IResourceInputObserver;
using ResControler::ResourceInputKind;

namespace {

constexpr int kPriceDecimals = 3;

// Gives the material lines whose code the configuration recognises as concrete, leaving out
// unpriced ones. The result is empty for null, for a record that is no quota, for a quota that is
// not cast in place and when there is no configuration service.
std::vector<ResourceRecord*> ConcreteLinesOf(const IWastNode* record)
{
    const auto* ration = dynamic_cast<const IWastRatNode*>(record);
    const auto configuration = Services().GetLoadSystemConfigService();
    if (!ration || ration->GetConcreteUse() != ConcreteUse::CastInPlace || !configuration)
        return {};
    std::vector<ResourceRecord*> lines;
    for (IWastRatRcjRecord* line : ration->GetResources()) {
        if (line->GetResType() == bpResTypeEnum::Material && !line->IsUnpriced() &&
            configuration->GetConfig().IsConcreteCode(line->GetCode()))
            lines.push_back(line);
    }
    return lines;
}

// Offers the concretes that the configuration lists for one way of making them, library by library.
class CAutoRepalceConcreteDlg final : public tabrin::CTitleDialogImpl {
public:
    CAutoRepalceConcreteDlg(IResourceInputObserver& observer, WastageEditEnum field)
        : CTitleDialogImpl(concrete_picker::kDialog, {u"自动替换混凝土", {u"  请选择需要替换的混凝土材料。"}}),
          observer_(observer), category_(field == WastageEditEnum::MixedOnSite ? u"现场搅拌机" : u"泵车")
    {}

private:
    void OnInitDialog() override
    {
        CreatePanes();
        // The box needs its libraries before ShowOffers, which works on the selected one.
        FillLibraries();
        ShowOffers();
        offerList_.SetFocus();
    }

    void OnCommand(int id) override
    {
        if (id == concrete_picker::kLibrary)
            ShowOffers();
    }

    // An offer that the library lacks is passed over.
    void OnOK() override
    {
        // Selected rows are indices into offers_, which ShowOffers lists in the same order. If no
        // code is found, the observer is not called and the dialog still ends with IDOK.
        std::vector<int> entries;
        for (const int row : offerList_.GetSelectedItems()) {
            if (const KqResLib::IResourceItem* item = GetLibrary()->FindItemByCode(offers_[row].code))
                entries.push_back(item->id);
        }
        if (!entries.empty())
            observer_.OnInputResources(ResourceInputKind::Replace, GetLibrary(), entries);
        EndDialog(IDOK);
    }

    void CreatePanes()
    {
        constexpr int kCategoryPercent = 22;
        createChild<AtlControlProxy>(GetDlgItem<Composite>(concrete_picker::kLists), &splitter_);
        categoryList_.Create(&splitter_);
        categoryList_.SetItemImage(categoryList_.AddItem(category_),
                                   CSingleImageLoader::GetStandardImageList().GetImage(StandardImage::OpenCategory));
        categoryList_.SetSelectedIndex(0);

        offerList_.Create(&splitter_);
        offerList_.SetBorder(true);
        offerList_.AddColumn(u"类型", 50);
        offerList_.AddColumn(u"编号", 80);
        offerList_.AddColumn(u"名称", 165);
        offerList_.AddColumn(u"单位", 50, CellFormat::Plain, CellFlags::AlignCentre);
        offerList_.AddColumn(u"预算价不含税", 90, CellFormat::Plain, CellFlags::AlignRight);
        // A double-click on a row acts as 确定; kNone is excluded so that one outside the rows does
        // not close the dialog.
        offerList_.onNotify = [this](const CListNotify& notification) {
            if (notification.code == ListNotification::DoubleClick && notification.row != kNone)
                OnOK();
            return false;
        };
        splitter_.SetSplitterPanes(&categoryList_, &offerList_);
        splitter_.SetSplitterPosPct(kCategoryPercent);
    }

    void FillLibraries()
    {
        const auto box = GetDlgItem<Combo>(concrete_picker::kLibrary);
        const CResourceLibAgentList& agents = *Services().GetResourceService()->GetLibraries(KqResourceDbType::Rcj);
        // An agent without a database object is left out of both the box and libraries_, which
        // keeps their indices equal: if the second of three has none, the third is entry 1 in
        // both.
        for (int index = 0; index < agents.GetCount(); ++index) {
            if (IResourceDbObject* library = agents.GetAt(index)->GetDbObject()) {
                libraries_.push_back(library);
                box->add(library->GetName());
            }
        }
        box->select(0);
    }

    // Null when there is none.
    IResourceDbObject* GetLibrary() const
    {
        const int index = GetDlgItem<Combo>(concrete_picker::kLibrary)->getSelectionIndex();
        return index < 0 ? nullptr : libraries_[index];
    }

    void ShowOffers()
    {
        // Without a library the list stays empty, so OnOK has no selected row for which it would
        // need one.
        offerList_.DeleteAllItems();
        if (!GetLibrary())
            return;
        offers_ =
            Services().GetLoadSystemConfigService()->GetConfig().GetConcreteOffers(category_, GetLibrary()->GetName());
        for (const ConcreteInfo& offer : offers_)
            AddRow(offerList_, {KeyOf(bpResTypeEnum::Material), offer.code, offer.name, offer.unit, offer.price});
    }

    IResourceInputObserver& observer_;
    // Both the entry shown in the left list and the key for looking up the offers.
    CString category_;
    std::vector<IResourceDbObject*> libraries_;
    std::vector<ConcreteInfo> offers_;
    // Declared before the two lists it holds, and so destroyed after them.
    CSplitterWindowT<true> splitter_;
    os::ListBox categoryList_;
    CListCtrl offerList_;
};

} // namespace

bool QuotaHasConcreteMaterial(const IWastNode* record) { return !ConcreteLinesOf(record).empty(); }

CBatchReplacConcreteDlg::CBatchReplacConcreteDlg(const std::vector<IWastNode*>& nodes, WastageEditEnum field)
    : CTitleDialogImpl(replace_concrete::kDialog, {u"批量替换混凝土材料", {u"请选择并输入需要批量调整的内容。"}}),
      field_(field)
{
    // Lines of the same resource share one Concrete. The comparison uses its first line, which
    // exists because a new entry gets its line at once. Two quotas with the same concrete give one
    // entry with two uses.
    for (const IWastNode* node : nodes) {
        for (ResourceRecord* line : ConcreteLinesOf(node)) {
            const auto known = std::ranges::find_if(
                concretes_, [line](const Concrete& concrete) { return IsSameResource(*concrete.uses.front(), *line); });
            (known == concretes_.end() ? concretes_.emplace_back() : *known).uses.push_back(line);
        }
    }
}

void CBatchReplacConcreteDlg::OnInitDialog()
{
    DialogList& list = CreateDialogList(GetDlgItem<Composite>(replace_concrete::kList));
    list_ = &list;
    // OnInputResources applies a pick to the selected row, so there must be no more than one.
    list.SetSingleSelect(true);
    list.AddColumn(u"类型", 50);
    list.AddColumn(u"编码", 80);
    list.AddColumn(u"名称", 180);
    list.AddColumn(u"单位", 60, CellFormat::Plain, CellFlags::AlignCentre);
    list.AddColumn(u"预算价不含税", 90, CellFormat::Plain, CellFlags::AlignRight);
    list.SetColumnTextColour(list.AddColumn(u"替换成", 200, CellFormat::Link), kLinkColour);
    // Rows are added in the order of concretes_, so a row number is an index into it.
    for (const Concrete& concrete : concretes_) {
        const ResourceRecord& line = *concrete.uses.front();
        AddRow(list,
               {KeyOf(line.GetResType()), line.GetCode(), line.GetName(), line.GetUnit(),
                trelvo::commkit::DataConvert::Float2Text(line.GetBudgetPrice(), kPriceDecimals), u"选择混凝土材料"});
    }
    OnLinkClicked(list, [this](const CListNotify&) { CAutoRepalceConcreteDlg(*this, field_).DoModal(); });
}

bool CBatchReplacConcreteDlg::OnInputResources(ResourceInputKind, IResourceDbObject* library,
                                               const std::vector<int>& rows)
{
    const int row = list_->GetSelectedItem();
    const auto* resources = dynamic_cast<const IRcjDbObject*>(library);
    const KqResLib::IRcjItem* item = resources && !rows.empty() ? resources->GetItem(rows.front()) : nullptr;
    // A library of another kind, an empty pick, an entry that is not found or a missing selection
    // is refused, and an earlier pick stays in place.
    if (!item || row == kNone)
        return false;
    // The whole pick is kept, while the link column, which is the last one, shows only its first
    // entry.
    concretes_[row].replacement = {.library = library, .entries = rows};
    list_->SetItemText(row, list_->GetColumnCount() - 1, CString::Format(u"%s %s", item->code, item->name));
    return true;
}

void CBatchReplacConcreteDlg::OnOK()
{
    // A concrete without a pick adds nothing; one with a pick and three uses adds three results.
    for (const Concrete& concrete : concretes_) {
        if (concrete.replacement.HasEntry()) {
            for (ResourceRecord* line : concrete.uses)
                results_.push_back({line, concrete.replacement});
        }
    }
    EndDialog(IDOK);
}
