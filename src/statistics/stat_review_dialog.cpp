/*
 * Shows the materials and messages that the caller hands over before open. Each problem becomes a
 * private copy in materials_, whose index is also the row in the list; edits go to that copy and
 * to the cell. Saving reads the cells, turns each row that has a node into a command and runs the
 * commands in batches, so most edits reach the project only then. The messages can be written to a
 * file instead. After open the caller learns from two flags whether to count again and whether to
 * keep the file.
 */
#include "statistics/stat_review_dialog.h"

#include "dialogs/piece_weight_dialog.h"
#include "platform/commands/command_manager.h"
#include "platform/commands/union_command.h"
#include "platform/commands/wastage_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/text.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/material_toolkit.h"
#include "platform/model/field_names.h"
#include "platform/model/project.h"
#include "platform/model/settings.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/panes/tab_pane.h"
#include "platform/toolkit/swt.h"
#include "resources/statistics_dialogs.h"

using namespace stat_review;
using namespace BillGroupwareLib;
using namespace VrQdProjectLib;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using trelvo::commkit::CStringToolkit::StrToDouble;
using trelvo::commkit::DataConvert::Float2Text;
using trelvo::commkit::DataConvert::FloatRound;

namespace {

constexpr char16_t kSteelPipePole[] = u"钢管杆";
constexpr os::Color kProblemColour = os::Rgb(0xC0, 0, 0);

// The position of an entry in kMaterialColumns is its column number, so the table must keep the
// order of the Column enum.
struct MaterialColumn {
    const char16_t* caption;
    int width;
    CellFormat format;
};

constexpr MaterialColumn kMaterialColumns[] = {
    {u"编码", 70, CellFormat::Plain},         {u"名称", 185, CellFormat::Plain},
    {u"规格型号", 65, CellFormat::Plain},     {u"单位", 45, CellFormat::Plain},
    {u"所属组件", 100, CellFormat::Plain},    {u"单重", 65, CellFormat::Text},
    {u"运输类型", 105, CellFormat::DropDown}, {u"线重", 65, CellFormat::Text},
    {u"制造长度", 65, CellFormat::Text},      {u"截面积", 65, CellFormat::Text},
};
// Decimals by Column, with -1 where the column holds no figure: weight 3, line weight 4, make
// length 3, section 2. A column added to the table needs an entry here at the same position.
constexpr int kDecimals[] = {-1, -1, -1, -1, -1, 3, -1, 4, 3, 2};

} // namespace

// The project is looked up once, here. It may be null, and then the material page gets no rows and
// the transport list only its blank entry.
CProjectStatWastageErrorDlg::CProjectStatWastageErrorDlg(trelvo::commkit::CommandManager& commands,
                                                         trelvo::commkit::CommandCompleteNotify* notify,
                                                         CStatSimpleEnvironment& environment)
    : SWTTitleDialog(kDialog), commands_(commands), notify_(notify), environment_(environment),
      project_(environment.GetProject())
{
    SetTitle(u"工程量统计提示");
    SetSubTitle(u"以下内容是系统检测出的一些问题，请根据具体情况进行修正。");
    SetTitleImage(CString(u"toolicon16\\统计工程量.svg"));
}

CProjectStatWastageErrorDlg::~CProjectStatWastageErrorDlg() = default;

// Works on a copy, so edits in the dialog leave the engine's material alone, and the caller may
// clear its problem list afterwards. The nodes themselves are shared, not copied.
void CProjectStatWastageErrorDlg::AddMaterialProblem(const MaterialProblem& problem)
{
    if (!materials_)
        materials_ = std::make_unique<CEntityWastageList>();
    auto copy = std::make_unique<CEntityWastageMaterial>();
    copy->CopyFrom(*problem.material);
    copy->SetBillMatNode(problem.material->GetBillMatNode());
    // An empty message leaves whatever error text the copy already has.
    if (!problem.message.IsEmpty())
        copy->SetErrorText(problem.message);
    // Keyed by the address of the copy. The object stays where it is when its unique_ptr moves
    // into materials_, so BuildMaterialModifyCommand can find the entry by the same address.
    std::vector<IWastNode*>& related = related_[copy.get()];
    // Related materials that are null or have no node are left out, so the stored pointers are not
    // null.
    for (const IStatWastageMaterial* other : problem.related)
        if (IWastNode* node = other ? other->GetBillMatNode() : nullptr)
            related.push_back(node);
    materials_->InsertAt(materials_->GetCount(), std::move(copy));
}

void CProjectStatWastageErrorDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    GetDlgItem(kSave)->onSelected([this] { SaveMaterialChanges(); });
    GetDlgItem(kCopy)->onSelected([this] { WriteErrorFileAndOpen(); });
    GetDlgItem(kAcknowledge)->onSelected([this] { closeWith(IDCANCEL); });

    const auto pages = createChild<CTabPaneContainer>(GetDlgItem<Composite>(kPages));
    pages->getTabTheme()->SetUseStaticEdge(true);
    materialList_ = createChild<DialogList>(pages, rcp::swt::SWT::NONE).get();
    const auto messageList = createChild<DialogList>(pages, rcp::swt::SWT::NONE);
    pages->InsertItem(0, u"主材", trelvo::share_ptr<Control>(materialList_));
    pages->InsertItem(1, u"定额", messageList);

    messageList->AddColumn(u"提示信息", 810);
    for (const CString& message : messages_)
        AddRow(*messageList, {message});

    AppendMaterialColumns();
    if (project_)
        ShowMaterialList();
    // The row reported by the list is used directly as an index into materials_, so rows must not
    // be sorted or removed on their own.
    OnCellChanged(*materialList_, [this](const CListNotify& cell) {
        OnMaterialCellModified(cell.row, cell.column, cell.oldText, cell.newText);
    });
    // Opens on the materials if there are some, otherwise on the messages.
    pages->SetSelIndex(materials_ && materials_->GetCount() > 0 ? 0 : 1);
}

void CProjectStatWastageErrorDlg::AppendMaterialColumns()
{
    // Starts with one blank entry, so that a material can also be left without a transport type.
    CListArray<CString> transportTypes{CString()};
    if (project_)
        for (const ITrafficSetRecord* record : project_->GetOption().GetTrafficSetManager())
            transportTypes.push_back(record->GetName());
    for (size_t index = 0; index < std::size(kMaterialColumns); ++index) {
        const MaterialColumn& column = kMaterialColumns[index];
        CListColumn made{.text = column.caption, .width = column.width, .format = column.format};
        if (column.format == CellFormat::DropDown)
            made.comboList = transportTypes;
        materialList_->AddColumn(std::move(made));
    }
}

void CProjectStatWastageErrorDlg::ShowMaterialList()
{
    materialList_->DeleteAllItems();
    if (!materials_)
        return;
    for (int index = 0; index < materials_->GetCount(); ++index) {
        const CEntityWastageMaterial& material = *materials_->GetAt(index);
        // The values must follow the Column order. Weight is converted because it is held as a
        // number; the other figures are already text.
        AddRow(*materialList_, {material.GetCode(), material.GetName(), material.GetSpec(), material.GetUnit(),
                                material.GetComponentName(), Float2Text(material.GetWeight()), material.GetTranType(),
                                material.GetLineWeight(), material.GetMakeLength(), material.GetSectionArea()});
        // Its name in red says that the statistics could not use it as it was.
        if (!material.GetErrorText().IsEmpty())
            materialList_->SetItemColours(index, kName, os::kWhite, kProblemColour);
    }
}

// The name finds the record, but its kind decides. The search goes on after a record of that name
// with another kind, so one matching record among several is enough. Without a project the answer
// is false.
bool CProjectStatWastageErrorDlg::IsLineMaterialTransportType(const CString& type) const
{
    if (!project_)
        return false;
    for (const ITrafficSetRecord* record : project_->GetOption().GetTrafficSetManager()) {
        const CString& kind = record->GetKind();
        if (record->GetName() == type && (kind == u"线材" || kind == u"海底电缆" || kind == u"海底光缆"))
            return true;
    }
    return false;
}

// Brings one edit into both the material and the cell, or puts the old text back. Whatever is
// accepted must end up in the cell, because BuildMaterialModifyCommand takes its figures from
// there.
void CProjectStatWastageErrorDlg::OnMaterialCellModified(int row, int column, const CString& before,
                                                         const CString& typed)
{
    if (!materials_ || row < 0 || row >= materials_->GetCount())
        return;
    const CString text = typed.Trimmed();
    // Blanks around the same text change nothing, and a steel pipe pole is not asked for again. The cell shows what it
    // held, since saving reads the cells.
    if (text == before.Trimmed()) {
        materialList_->SetItemText(row, column, before);
        return;
    }
    // A figure that is no number would be corrected to the number it begins with, or to 0.
    const std::optional<double> typedNumber =
        trelvo::commkit::CStringToolkit::ParseNumber(bill::toolkit::CCommonToolkit::DBCtoSBCEx(text));
    const bool isFigure = column == kWeight || column == kLineWeight || column == kMakeLength || column == kSection;
    // An empty figure is accepted and becomes 0 through value_or below.
    if (isFigure && !text.IsEmpty() && !typedNumber) {
        os::ShowMessageBox(CString::Format(u"“%s”不是数字，请重新输入。", text), getShell()->getText());
        materialList_->SetItemText(row, column, before);
        return;
    }
    CEntityWastageMaterial& material = *materials_->GetAt(row);
    const double number = typedNumber.value_or(0);
    CString shown = text;
    switch (column) {
    case kWeight:
        // Rounded to 3 decimals: 12.34567 is kept as 12.346. The cell is then filled from the
        // stored value, so both agree.
        material.SetWeight(FloatRound(number, kDecimals[kWeight]));
        shown = Float2Text(material.GetWeight());
        break;
    case kTransport:
        material.SetTranType(text);
        if (text == kSteelPipePole && material.GetBillMatNode()) {
            // The class of one piece is written straight into the node: it only chooses the transport quota.
            CBillGggEveryWeightSetDlg pieces(*material.GetBillMatNode());
            // Every change is written to the same property, so the last one stands.
            // BuildMaterialModifyCommand reads it back as the piece weight of a steel pipe pole.
            if (pieces.DoModal() == IDOK && pieces.HasChanged())
                for (const ModifyDataValue& change : pieces.GetChanges())
                    material.GetBillMatNode()->SetProperty(u"everyweight", change.value);
        }
        // Line weight, make length and section count only for line materials. For another type
        // they are set to 0 in the cells as well as in the material, or saving would still write
        // the old figures.
        if (!IsLineMaterialTransportType(text)) {
            for (const int cleared : {kLineWeight, kMakeLength, kSection})
                materialList_->SetItemText(row, cleared, Float2Text(0));
            material.SetLineWeight(Float2Text(0));
            material.SetMakeLength(Float2Text(0));
            material.SetSectionArea(Float2Text(0));
        }
        break;
    case kLineWeight:
    case kMakeLength:
    case kSection:
        // Rounded by the column's own entry: 1.23456 becomes 1.2346 as a line weight, but 1.23 as
        // a section.
        shown = Float2Text(number, kDecimals[column]);
        if (column == kLineWeight)
            material.SetLineWeight(shown);
        else if (column == kMakeLength)
            material.SetMakeLength(shown);
        else
            material.SetSectionArea(shown);
        break;
    case kSpec: material.SetClSpec(text); break;
    // Other columns are not taken over, and the edit does not enable the save button.
    default: return;
    }
    materialList_->SetItemText(row, column, shown);
    GetDlgItem(kSave)->setEnabled(true);
}

// Appends one command for the row, built from its cells. The row must exist in materials_. A
// material without a node adds nothing, since there is no place to write to.
void CProjectStatWastageErrorDlg::BuildMaterialModifyCommand(int row, trelvo::commkit::CommandList& batch) const
{
    const CEntityWastageMaterial& material = *materials_->GetAt(row);
    IWastNode* node = material.GetBillMatNode();
    if (!node)
        return;
    // The related nodes receive the same values as the node of the row, in the same command.
    WastageArray nodes{node};
    const auto related = related_.find(&material);
    if (related != related_.end())
        nodes.insert(nodes.end(), related->second.begin(), related->second.end());

    const auto cell = [this, row](int column) { return materialList_->GetItemText(row, column); };
    const CString transport = cell(kTransport);
    const CString stringing = CClUllageToolkit::GetJxMode(transport, project_);
    // One rate, found from the transport type and its stringing mode, serves below as both loss
    // rate and freight rate.
    const CString loss = Float2Text(CClUllageToolkit::GetClUllageOfType(project_, transport, stringing));
    // Line weight times make length, to 2 decimals: 1.234 by 3 gives 3.702, kept as 3.7. It is
    // written as the weight and is also the basis of the piece weight, except for steel pipe
    // poles.
    const double reel = FloatRound(StrToDouble(cell(kLineWeight)) * StrToDouble(cell(kMakeLength)), 2);
    using enum WastageEditEnum;
    const auto key = [](WastageEditEnum field) { return CString(KeyOf(field)); };
    ModifyDataValues values{
        {key(UnitWeight), cell(kWeight)},
        {key(TransportType), transport},
        {key(LossRate), loss},
        {key(FreightRate), loss},
        {key(Spec), cell(kSpec)},
        {key(LineWeight), cell(kLineWeight)},
        {key(MakeLength), cell(kMakeLength)},
        {key(SectionArea), cell(kSection)},
        {key(OuterRadius), Float2Text(bill::toolkit::CWastToolkit::GetOutRadius(StrToDouble(cell(kSection))), 3)},
        {key(Weight), Float2Text(reel)},
        {key(PieceWeight), transport == kSteelPipePole ? node->GetProperty(u"everyweight")
                                                       : bill::toolkit::CWastToolkit::CalWeight(transport, reel)},
    };
    batch.push_back(std::make_unique<CCmd_BatchModifyWastageNode>(nodes, std::move(values)));
}

// Takes all rows, not just the edited ones. Materials marked automatic are collected apart from
// the others, and each batch that is not empty runs as one union command, the manual one first.
void CProjectStatWastageErrorDlg::SaveMaterialChanges()
{
    trelvo::commkit::CommandList manual;
    trelvo::commkit::CommandList automatic;
    for (int row = 0; materials_ && row < materials_->GetCount(); ++row)
        BuildMaterialModifyCommand(row, materials_->GetAt(row)->GetIsAuto() ? automatic : manual);
    // The workbench has no statistics view of its own, so what it would take goes through this dialog's manager too.
    for (trelvo::commkit::CommandList* batch : {&manual, &automatic})
        if (!batch->empty())
            commands_.Execute(std::make_unique<CCmd_UnionCommand>(std::move(*batch)), notify_);
    // Set before closing, because the caller reads it through IsReStat once open has returned; yes
    // leads to a new run.
    reStat_ = os::ShowMessageBox(u"主材修改成功，是否重新统计工程量？", u"重新统计", os::MessageButtons::YesNo,
                                 os::MessageIcon::Question) == os::Answer::Yes;
    closeWith(IDOK);
}

void CProjectStatWastageErrorDlg::WriteErrorFileAndOpen()
{
    trelvo::access::CXmlDocument document;
    trelvo::access::CXmlElement* root = document.GetElementRoot();
    root->SetElementName(u"错误提示");
    for (size_t index = 0; index < messages_.size(); ++index)
        root->AddChildElement(CString::Format(u"%d", static_cast<int>(index + 1)))
            ->SetAttrValue(u"说明", messages_[index]);
    // If saving fails the dialog stays open, so the messages remain readable and the user can try
    // again.
    if (!document.SaveFile(errorFile_)) {
        os::ShowMessageBox(u"提示信息写入文件失败：" + document.GetLastError(), u"工程量统计提示",
                           os::MessageButtons::Ok, os::MessageIcon::Error);
        return;
    }
    // True makes the caller keep the folder for the program that opened the file; false lets it
    // delete the folder. reStat_ is untouched, so this way out starts no new run.
    handedOver_ = os::OpenWithDesktop(errorFile_);
    closeWith(IDOK);
}
