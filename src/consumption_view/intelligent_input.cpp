// Suggests library quotas while the code or the name of a quota is typed, and makes the row the one that is picked.
#include "consumption_view/cell_editing.h"
#include "consumption_view/command_reactions.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "dialogs/input_uncalc_type.h"
#include "exchange/resource_lib_search.h"
#include "frame/activator.h"
#include "platform/commands/input_commands.h"
#include "platform/editing/resource_controller.h"
#include "platform/foundation/text.h"
#include "platform/interfaces/resource_input.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "platform/services/bill_res_input_service.h"
#include "platform/services/res_intel_input_service.h"

#include <algorithm>
#include <set>

using namespace VrQdProjectLib;
using CommonResManager::KqResourceDbType;
using Library = CommonResManager::IResourceDbObject;

namespace {

// In characters; a single one is not searched.
constexpr int kShortestSearchedName = 2;

// A bare number continues the code of the record before: 5 below YX1-3 is YX1-5, and 2-1 is YX2-1. `cut` becomes the
// length of what was taken over.
CString CompleteCodeFromPreviousRow(const IWastNode& record, const CString& typed, int& cut)
{
    // Text that does not convert to a positive number returns as typed and leaves `cut` as the
    // caller set it.
    if (trelvo::commkit::CStringToolkit::StrToInt(typed) <= 0)
        return typed;
    // This value stands only when there is no previous record of the same kind; otherwise it is
    // replaced below.
    cut = typed.GetLength() - 1;
    const IWastNode* previous = record.GetOwnerManager()->GetAt(record.GetIndex() - 1);
    if (!previous || previous->GetResType() != record.GetResType())
        return typed;
    const CString& code = previous->GetCode();
    // After YX1-3, typing 5 finds the dash at 3, so cut is 4 and YX1- is put in front. Typing 2-1
    // brings its own dash, so only the letters before the first digit are kept: cut is 2 and the
    // result is YX2-1. A previous code without a dash gives cut 0 and adds nothing.
    cut = typed.Contains(u'-') ? bill::toolkit::CCommonToolkit::GetFirstNumPosition(code) : code.Find(u'-') + 1;
    return cut < 0 ? typed : code.Left(cut) + typed;
}

// Stands between the cell editor and the suggestion popup. The popup reports keys, a confirmed
// choice and a reset through the private listener interface; the answers tell it whether to stay
// and whether the input was dealt with. The record and field are read afresh from the focus at
// each call, so nothing about the edited cell is stored here.
class IntelligentInput final : public ConsumptionConcern, private IResIntelInputListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddReactions(CommandReactions& reactions) override { reactions.RefocusLocally<CCmd_AutoModifyWastageNode>(); }

    void OnBuilt() override
    {
        // Without the service there is no popup and no key hook, which is why the later handlers
        // test popup_ before using it.
        if (const auto service = Services().GetResIntelInputService()) {
            popup_ = service->CreatePopup(*this);
            context_.List().SetEditorKeyHook(&popup_->GetKeyHook());
        }
        TellUnreadableConfiguration();
    }

    void OnDeactivated() override
    {
        if (popup_)
            popup_->HideMatches();
    }

    void OnDisposing() override
    {
        // The list holds the address of a hook that belongs to the popup. It has to be taken away
        // before the reset destroys the popup, or the list would keep a dangling pointer.
        if (popup_)
            context_.List().SetEditorKeyHook(nullptr);
        popup_.reset();
    }

private:
    // The focused record, when it is a quota and the focused cell is its code or its name.
    IWastNode* EditedRation() const
    {
        auto* record = context_.Focused<IWastNode>();
        const WastageEditEnum field = FocusedField();
        const bool namesIt = field == WastageEditEnum::Code || field == WastageEditEnum::Name;
        return record && IsRationKind(record->GetResType()) && namesIt ? record : nullptr;
    }

    WastageEditEnum FocusedField() const
    {
        return TextToWastageEditEnum(context_.List().ColumnIDToFieldName(context_.List().GetFocusColumn()));
    }

    // The popup hides itself when the answer is false.
    bool OnInputKey(int keyCode) override
    {
        // Matches are looked up only when the text has changed. Of the other keys, Backspace alone
        // keeps the popup open.
        if (keyCode != kTextChanged)
            return keyCode == static_cast<int>(os::Key::Backspace);
        IWastNode* record = EditedRation();
        const ConsumptionList& list = context_.List();
        // This is the row above on screen, whatever it is, while CompleteCodeFromPreviousRow uses
        // the record before in the owner's list. If the row above is not a record, for instance a
        // bill, nothing is suggested.
        const auto* above = dynamic_cast<const IWastNode*>(NodeOfRow(list.GetItem(list.GetFocusRow() - 1)));
        if (!popup_->IsEditorShown() || !record || !above)
            return false;
        // Left empty when the row above is of another kind. A code search then relies on the
        // continued code alone, and a name search has no code from which to find a library.
        const CString previousCode = above->GetResType() == record->GetResType() ? above->GetCode() : CString();
        const CString typed = popup_->GetEditorText().Trimmed();
        return FocusedField() == WastageEditEnum::Code
                   ? ShowCodeMatches(bill::toolkit::CCommonToolkit::DBCtoSBCEx(typed), previousCode, *record)
                   : ShowNameMatches(typed, previousCode, *record);
    }

    bool ShowCodeMatches(const CString& typed, const CString& previousCode, IWastNode& record)
    {
        // A code that ends in any other character is not looked up, and the popup closes.
        if (!EndsWithDigitOrDash(typed))
            return false;
        // Stays at -1 when the typed text is no bare number, since the completion then returns
        // before setting it.
        int cut = -1;
        const CString continued = CompleteCodeFromPreviousRow(record, typed, cut);
        Library* library = FindResourceByCode(continued);
        // The row above may be a main material of the quota before.
        const CString completed =
            previousCode.IsEmpty() ? continued : CompleteCodeFromPrevious(previousCode, typed, cut);
        CResourceLibSearch::Rows rows;
        // The matches are shown only if the search succeeds; otherwise the false goes back to
        // OnInputKey and the popup hides.
        return Search().SearchByCode(library, GetCurrentRationLibrary(), typed, completed, rows, cut) &&
               ShowMatches(rows, *library, record, completed.IsEmpty() ? typed : completed, IntelInputMode::Code);
    }

    bool ShowNameMatches(const CString& typed, const CString& previousCode, IWastNode& record)
    {
        // A name does not tell its library, so the code of the quota above is used to find it. An
        // empty code gives null.
        Library* library = FindResourceByCode(previousCode);
        CResourceLibSearch::Rows rows;
        return typed.GetLength() >= kShortestSearchedName &&
               Search().SearchByName(library, GetCurrentRationLibrary(), typed, rows) &&
               ShowMatches(rows, *library, record, previousCode, IntelInputMode::Name);
    }

    bool ShowMatches(const std::vector<int>& rows, Library& library, IWastNode& record, const CString& text,
                     IntelInputMode mode)
    {
        // The cell's rectangle is relative to the list, while the popup is placed on the screen,
        // so the corner is converted and the size kept. The constant true lets the callers end
        // their chain of conditions with this call.
        const ConsumptionList& list = context_.List();
        os::Rect cell;
        list.GetItemRect(list.GetFocusRow(), list.GetFocusColumn(), cell);
        popup_->ShowMatches(rows, library, &record, text,
                            os::Rect::At(list.ClientToScreen(cell.TopLeft()), cell.GetSize()), mode);
        return true;
    }

    // Null on a page that takes no quotas.
    Library* GetCurrentRationLibrary() const
    {
        // The controller may be null, and a page counts as taking quotas only if its display list
        // names them.
        const CResControllerBase* controller = context_.ResController();
        const bool takesRations =
            controller && std::ranges::count(controller->GetResDisplayList(), KqResourceDbType::Ration);
        return takesRations ? controller->GetStartLibrary(KqResourceDbType::Ration) : nullptr;
    }

    // The library that has the code. Building work is not commissioned, so its pages look only at ordinary quotas.
    Library* FindResourceByCode(const CString& code) const
    {
        const auto codes = Services().GetBillResInputService();
        const Library* current = GetCurrentRationLibrary();
        // A null current library also ends the search here, so a page without quotas does not
        // reach the commissioning lookup below.
        if (!codes || !current || code.IsEmpty())
            return nullptr;
        // Ordinary quotas are tried first, with the page's own library passed along. The
        // commissioning quotas are asked only if that finds nothing and the page is not one of the
        // two building pages.
        Library* library = codes->LocateCode(KqResourceDbType::Ration, code, current).library;
        const bpBillItemTypeEnum page = context_.Page();
        if (library || page == bpBillItemTypeEnum::Building || page == bpBillItemTypeEnum::BuildingMeasures)
            return library;
        return codes->LocateCode(KqResourceDbType::CommissioningRation, code).library;
    }

    // Creates the search on first use and returns the same object afterwards. OnBuilt already
    // triggers this through TellUnreadableConfiguration.
    CResourceLibSearch& Search() { return search_ ? *search_ : search_.emplace(); }

    // Told as the view is built rather than while a code is typed, and once for each reason, however many pages
    // search.
    void TellUnreadableConfiguration()
    {
        // Shared by all instances of the class, so a second page with the same reason finds it in
        // the set and stays silent.
        static std::set<CString> told;
        const CString unreadable = UnreadableSearchConfiguration(Search());
        if (!unreadable.IsEmpty() && told.insert(unreadable).second)
            os::ShowMessageBox(unreadable, u"资源库检索", os::MessageButtons::Ok, os::MessageIcon::Warning);
    }

    bool OnInputConfirm(Library* library, IWastNode*, const CString& text, int row) override
    {
        // The record passed by the popup is ignored in favour of the focused one, which must still
        // be a quota with its code or name in focus.
        IWastNode* record = EditedRation();
        if (!record)
            return false;
        // Read before the commit, because the commit may move the focus to another cell and
        // FocusedField would then answer for that one.
        const WastageEditEnum field = FocusedField();
        // A library row that exists replaces the whole record. Anything else is treated as freely
        // typed text for the one field.
        if (library && library->GetItem(row)) {
            ReplaceRation(*record, *library, row, field);
            return true;
        }
        if (text == record->GetText(field))
            return false;
        // The list's own commit checks the text; it goes on to the next cell after a code, but not after a name.
        if (context_.List().CommitEdit() && field == WastageEditEnum::Name)
            TellEdited(*record, field);
        return true;
    }

    void ReplaceRation(IWastNode& record, Library& library, int row, WastageEditEnum field)
    {
        // The editor is closed without committing, so the half-typed text is not written to the
        // record that the command is about to fill from the library. The other concerns are told
        // and the use is logged only if the command succeeds.
        context_.List().CancelEdit();
        CInputUnCalcType unCalcType;
        if (!context_.Run<CCmd_AutoModifyWastageNode>(record, library, row, InputEvents{&unCalcType}))
            return;
        TellEdited(record, field);
        context_.View().WriteUserTasteLog(CBillQuantityWastWorkView::kUsedIntelligentInput);
    }

    void TellEdited(IWastNode& record, WastageEditEnum field)
    {
        context_.Tell(&ConsumptionConcern::OnRecordEdited, record, context_.List().GetFocusRow(), field);
    }

    // Lets CellEditing accept quota text a single time; the permission is kept there and not in
    // this class.
    bool OnInputReset() override
    {
        context_.Get<CellEditing>().AdmitRationTextOnce();
        return true;
    }

    // Null before OnBuilt, without the service, and again after OnDisposing.
    std::unique_ptr<IResIntelInputPopup> popup_;
    std::optional<CResourceLibSearch> search_;
};

const RegisterConcern<IntelligentInput> kRegistration;

} // namespace
