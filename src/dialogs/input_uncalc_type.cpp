/*
 * Asks for the quantities of unpriced materials in a list, and for a concrete type or coefficients
 * through dialogs defined elsewhere. The quantity dialog works on the caller's rows by reference:
 * list row i stands for rows_[i] from AddRow until End copies the quantities back, so neither side
 * may be reordered in between. The functions at the end search a resource library for composite
 * materials.
 */
#include "dialogs/input_uncalc_type.h"

#include "controls/list/atl_list_ctrl.h"
#include "controls/title/title_bands.h"
#include "dialogs/concrete_type_dialog.h"
#include "dialogs/ration_adjust_dialog.h"
#include "frame/input_options.h"
#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/project.h"
#include "platform/toolkit/widgets/shell.h"
#include "resources/resource_input_dialogs.h"

#include <algorithm>

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using vrqd::toolkit::CConfigToolkit::GetProjectAssistantFile;

namespace {

// One of the two widths applies, depending on whether the code column is shown. A width of 0
// leaves the column out.
struct UnpricedColumn {
    const char16_t* caption;
    int width;
    int widthBesideCodes;
    CellFlags alignment;
};

// The order must match the texts in AddRow and kQuantityColumn. The column that can be missing
// stands last, so the indexes of the others hold either way.
constexpr UnpricedColumn kColumns[] = {
    {u"编号", 95, 75, CellFlags::AlignLeft},   {u"名称", 140, 100, CellFlags::AlignLeft},
    {u"单位", 75, 50, CellFlags::AlignCentre}, {u"数量", 85, 75, CellFlags::AlignRight},
    {u"单价", 75, 70, CellFlags::AlignRight},  {u"未计价材料编码", 0, 124, CellFlags::AlignLeft},
};
constexpr int kQuantityColumn = 3;
constexpr os::Color kEditableText = os::Rgb(0, 88, 177);

bool HasMaterialRow(const RatUnCalcTypeProps& rows)
{
    return std::ranges::count(rows, UnCalcRowKind::UnpricedMaterial, &RatUnCalcTypeProp::kind) > 0;
}

// However it ends, the rows take the quantities typed.
class CInputRationUnCalcTypeDlg final : public tabrin::CTitleDialogImpl {
public:
    // A single unpriced-material row decides twice: it selects the title band, and it suppresses
    // the code column even if the caller asked for it.
    CInputRationUnCalcTypeDlg(RatUnCalcTypeProps& rows, bool showCodeColumn)
        : CTitleDialogImpl(unpriced_materials::kDialog, title_bands::UnpricedMaterials(HasMaterialRow(rows))),
          rows_(rows), showCodeColumn_(showCodeColumn && !HasMaterialRow(rows))
    {}

private:
    void OnInitDialog() override
    {
        getShell()->setText(GetBand().title);
        list_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(unpriced_materials::kListPlace), rcp::swt::SWT::BORDER);
        for (const UnpricedColumn& column : kColumns) {
            // Without the code column five columns are added, and the loop in AddRow, which runs
            // to the column count, stops before the sixth text.
            if (const int width = showCodeColumn_ ? column.widthBesideCodes : column.width)
                list_->AddColumn(column.caption, width, CellFormat::Plain, column.alignment | CellFlags::ReadOnly);
        }
        for (const RatUnCalcTypeProp& row : rows_)
            AddRow(row);
        if (list_->SelectItem(0, kQuantityColumn))
            list_->SetFocus();
        // Enter goes down the quantities, and from the last of them on to 确定.
        list_->addListener(rcp::swt::SWT::KeyDown, [this](rcp::swt::event::Event& event) {
            // With three rows this applies in row 2. Clearing doit keeps the list from handling
            // the same key after the dialog has been ended.
            if (event.key == os::Key::Enter && list_->GetFocusRow() == list_->GetItemCount() - 1) {
                event.doit = false;
                OnOK();
            }
        });
    }

    void AddRow(const RatUnCalcTypeProp& row)
    {
        const int index = list_->AddItem(row.code);
        const CString texts[] = {
            row.code,        row.name, row.unit, row.quantity, trelvo::commkit::DataConvert::Float2Text(row.unitPrice),
            row.unpricedCode};
        for (int column = 0; column < list_->GetColumnCount(); ++column) {
            list_->SetItemText(index, column, texts[column]);
            if (row.editable)
                list_->SetItemColours(index, column, os::kWhite, kEditableText);
        }
        // All columns are added read-only, so this cell format is what opens the quantity of an
        // editable row for typing.
        if (row.editable)
            list_->SetItemFormat(index, kQuantityColumn, CellFormat::Text, CellFlags::Numeric | CellFlags::AlignRight);
    }

    void OnOK() override { End(IDOK); }
    void OnCancel() override { End(IDCANCEL); }

    void End(int code)
    {
        // Text still in the cell editor has to reach the cell first, or the quantity being typed
        // would be missing from the rows.
        list_->CommitEdit();
        // Rows that are not editable are copied as well and get back the text they were shown
        // with.
        for (int row = 0; row < list_->GetItemCount(); ++row)
            rows_[row].quantity = list_->GetItemText(row, kQuantityColumn);
        EndDialog(code);
    }

    RatUnCalcTypeProps& rows_;
    bool showCodeColumn_;
    trelvo::share_ptr<AtlListCtrl> list_;
};

} // namespace

CInputUnCalcType::CInputUnCalcType()
    : popUnpricedMaterials_(IsPopupUnpricedMaterialOn()), popCoefficients_(IsPopupRationCoefAdjustOn()),
      popOverlay_(IsPopupRationOverlayOn())
{}

bool CInputUnCalcType::ShowUnCalcMatDlg(RatUnCalcTypeProps& rows, bool showCodeColumn)
{
    // False after a cancel, though the rows hold the typed quantities then too.
    return CInputRationUnCalcTypeDlg(rows, showCodeColumn).DoModal() == IDOK;
}

bool CInputUnCalcType::ShowConcreteTypeDlg()
{
    // After a cancel the concrete type chosen earlier, if any, is kept.
    CSetHNTType dialog;
    if (dialog.DoModal() != IDOK)
        return false;
    concreteType_ = dialog.GetConcreteType();
    return true;
}

CString CInputUnCalcType::GetSteelRationFile() const { return GetProjectAssistantFile(u"钢筋材机定额.xml"); }

CString CInputUnCalcType::GetSiteTransportFile() const { return GetProjectAssistantFile(u"组件工地运输工程内容.xml"); }

bool CInputUnCalcType::ShowRationAdjustDlg(VrQdProjectLib::IWastRatNode& ration)
{
    return CRationResourceAdjustDlg(ration).open() == IDOK;
}

bool AnyMaterialHasSplitItems(const CommonResManager::IResourceDbObject* library, const std::vector<int>& rows)
{
    // The cast gives null for a null library and for one that holds no materials; the answer is
    // then false.
    const auto* materials = dynamic_cast<const CommonResManager::IMaterialDbObject*>(library);
    return materials && std::ranges::any_of(rows, [materials](int row) {
               // A row for which the library has no item counts as not composite.
               return materials->GetItem(row) && materials->GetItem(row)->IsComposite();
           });
}

bool HasCompositeMaterial(const CommonResManager::IResourceDbObject* library,
                          const VrQdProjectLib::IBillProject* project, const std::vector<int>& rows)
{
    // The null test comes first, so a missing project is not dereferenced. A project of another
    // speciality answers false without a look at the library.
    return (!project || project->GetOption().GetSpeciality() == VrQdProjectLib::bpBillSpeTypeEnum::Line) &&
           AnyMaterialHasSplitItems(library, rows);
}
