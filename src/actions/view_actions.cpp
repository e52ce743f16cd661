/*
 * Passes a context menu entry's click to its view and takes its enabled state from there.
 * CViewAction joins the view's observers in its constructor and leaves them in its destructor; two
 * subclasses answer an Update by asking the view, one through a pair of member functions, the
 * other through a command id. The entries for emptying and deleting quantities find their id from
 * their own caption in CommandsNamedBy.
 */
#include "actions/view_actions.h"

#include "platform/foundation/paths.h"

namespace {

struct QuantityCommands {
    const char16_t* word;
    CommandId empty;
    CommandId remove;
};

constexpr QuantityCommands kAllKinds{u"全部", CommandId::EmptyAllQuantities, CommandId::DeleteAllQuantities};
// The 清单 row deletes with the same command as 全部; the two differ only in emptying.
constexpr QuantityCommands kSingleKinds[] = {
    {u"清单", CommandId::EmptyBillQuantities, CommandId::DeleteAllQuantities},
    {u"定额", CommandId::EmptyRationQuantities, CommandId::DeleteRationQuantities},
    {u"设备", CommandId::EmptyEquipmentQuantities, CommandId::DeleteEquipmentQuantities},
    {u"主材", CommandId::EmptyMainMaterialQuantities, CommandId::DeleteMainMaterialQuantities},
};

const QuantityCommands& CommandsNamedBy(const CString& text)
{
    // "定额(&R)" has its "(" at index 2, so Left keeps "定额" and the second row matches.
    const CString word = text.Left(text.Find(u'('));
    for (const QuantityCommands& kind : kSingleKinds) {
        if (word == kind.word)
            return kind;
    }
    return kAllKinds;
}

} // namespace

CViewAction::CViewAction(IActionObserverManager* observers, CString text, const CString& icon)
    : Action(std::move(text)), observers_(observers)
{
    // A fresh id per object keeps two entries of one class apart.
    setId(trelvo::commkit::CLibToolkit::CreateGuid());
    if (!icon.IsEmpty())
        setImageDescriptor(rcp::application::WorkbenchPlugin::getImageDescriptor(icon));
    if (observers_)
        observers_->AddObserver(this);
}

CViewAction::~CViewAction()
{
    if (observers_)
        observers_->RemoveObserver(this);
}

// A host that is null or no IActionObserverManager gives null observers; run and Update still work
// through host_ if there is one.
CViewEditAction::CViewEditAction(ISysEditActions* host, StandardEdit edit, CString text, const CString& icon)
    : CViewAction(dynamic_cast<IActionObserverManager*>(host), std::move(text), icon), host_(host), edit_(edit)
{}

void CViewEditAction::run()
{
    if (host_)
        (host_->*edit_.perform)();
}

void CViewEditAction::Update() { setEnabled(host_ && (host_->*edit_.isAllowed)()); }

CViewCommandAction::CViewCommandAction(IEditorCommand* host, CommandId id, CString text, const CString& icon)
    : CViewAction(dynamic_cast<IActionObserverManager*>(host), std::move(text), icon), host_(host), id_(id)
{}

void CViewCommandAction::run()
{
    if (host_)
        host_->ExecuteCommand(id_);
}

void CViewCommandAction::Update() { setEnabled(host_ && host_->IsCommandEnabled(id_)); }

CConfirmDeleteBillAction::CConfirmDeleteBillAction(IEditorCommand* host) : CConfirmDeleteQuantityAction(host)
{
    setText(u"确认删除清单(&Q)");
}

// The id is needed while the base is still to be constructed, which a static function can supply.
CEmptyQuantityAction::CEmptyQuantityAction(const CString& text, IEditorCommand* host)
    : CViewCommandAction(host, SelectCommandId(text), text)
{}

CommandId CEmptyQuantityAction::SelectCommandId(const CString& text) { return CommandsNamedBy(text).empty; }

CDeleteQuantityAction::CDeleteQuantityAction(const CString& text, IEditorCommand* host)
    : CViewCommandAction(host, SelectCommandId(text), text)
{}

CommandId CDeleteQuantityAction::SelectCommandId(const CString& text) { return CommandsNamedBy(text).remove; }
