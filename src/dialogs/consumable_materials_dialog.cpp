/*
 * Fills a read-only overview of purchased materials once, when the dialog opens. IsListed picks
 * the records, and AddColumns and CellsOf lay them out by position, so both must be given the same
 * withSupplier and change together. IsOffered is the separate test that callers make before they
 * create the dialog.
 */
#include "dialogs/consumable_materials_dialog.h"

#include "controls/title/title_bands.h"
#include "dialogs/dialog_controls.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "resources/option_dialogs.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;
using trelvo::commkit::CStringToolkit::DblToStr;

namespace {

bool IsListed(const PurchasedRecord& record)
{
    // Either reason is enough: a material with a provisional price is listed whoever supplies it,
    // but equipment is not, even when the owner supplies it.
    return record.GetResType() == bpResTypeEnum::Material &&
           (record.GetSupplier() == OfferTypeEnum::Owner || record.IsProvisional());
}

void AddColumns(CListImpl& list, bool withSupplier)
{
    using enum CellFlags;
    list.AddColumn(u"编码", 95);
    list.AddColumn(u"名称", 155);
    list.AddColumn(u"单位", 55, CellFormat::Plain, AlignCentre);
    list.AddColumn(u"数量", 55, CellFormat::Plain, AlignRight);
    list.AddColumn(u"预算价不含税", 100, CellFormat::Plain, AlignRight);
    list.AddColumn(u"市场价不含税", 100, CellFormat::Plain, AlignRight);
    list.AddColumn(u"预算价含税", 80, CellFormat::Plain, AlignRight);
    list.AddColumn(u"市场价含税", 80, CellFormat::Plain, AlignRight);
    // With these two there are 11 columns, without them 9; 备注 comes last either way.
    if (withSupplier) {
        list.AddColumn(u"供货方", 80, CellFormat::Plain, AlignLeft);
        list.AddColumn(u"暂估价", 60, CellFormat::CheckBox, ReadOnly);
    }
    list.AddColumn(u"备注", 85);
}

std::vector<CString> CellsOf(const PurchasedRecord& record, bool withSupplier)
{
    // Three texts, five numbers and the remark make 9 cells, and the supplier pair makes 11, in
    // the order of AddColumns. A cell left out would shift the later ones under wrong headings.
    std::vector<CString> cells{record.GetCode(), record.GetName(), record.GetUnit()};
    for (const double number : {record.GetQuantity(), record.GetBudgetPrice(), record.GetMarketPrice(),
                                record.GetBudgetPriceWithTax(), record.GetMarketPriceWithTax()})
        cells.push_back(DblToStr(number));
    if (withSupplier) {
        cells.push_back(OfferTypeEnumToText(record.GetSupplier()));
        cells.emplace_back(record.IsProvisional() ? kChecked : kUnchecked);
    }
    cells.push_back(record.GetRemark());
    return cells;
}

} // namespace

CJgXHDlg::CJgXHDlg(const IBillProject& project)
    : CTitleDialogImpl(consumable_materials::kDialog, title_bands::ConsumableMaterials()), project_(project)
{}

bool CJgXHDlg::IsOffered(const IBillProject* project)
{
    using namespace bill::toolkit::CPrjInfoToolkit;
    // IsListed plays no part here, so the dialog can be offered and still open with an empty list.
    return BillProjectIsTouBiaoPhaseOrSGTType(project) && !BillProjectIsEletitle(project) &&
           project->GetOption().GetSpeciality() != bpBillSpeTypeEnum::Line &&
           GetMatOrEquipCount(&project->GetMatAndEquipManager(), bpResTypeEnum::Material) > 0;
}

void CJgXHDlg::OnInitDialog()
{
    // Compares by order, so the enumerators' sequence in bpBillSpeTypeEnum decides which projects
    // show the supplier columns.
    const bool withSupplier = project_.GetOption().GetSpeciality() >= bpBillSpeTypeEnum::Substation;
    DialogList& list = CreateDialogList(GetDlgItem<rcp::swt::widgets::Composite>(consumable_materials::kList));
    AddColumns(list, withSupplier);
    for (const PurchasedRecord* record : project_.GetMatAndEquipManager()) {
        if (IsListed(*record))
            AddRow(list, CellsOf(*record, withSupplier));
    }
}
