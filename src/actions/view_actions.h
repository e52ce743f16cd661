// The entries of the views' context menus. Each forwards to the view that made it and follows that view's state.
#pragma once

#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/editor_command.h"
#include "platform/toolkit/workbench/action.h"

// Observes its view, which must outlive it, from construction to destruction. Without a view it does nothing.
class CViewAction : public rcp::application::Action, public IActionObserver {
public:
    // Leaves the view's observers, so the view does not call an entry that is gone.
    ~CViewAction() override;

protected:
    // The icon is a path for WorkbenchPlugin::getImageDescriptor, or empty.
    CViewAction(IActionObserverManager* observers, CString text, const CString& icon);

private:
    // Not owned; null when the view is null or keeps no observers.
    IActionObserverManager* observers_;
};

class CViewEditAction : public CViewAction {
public:
    CViewEditAction(ISysEditActions* host, StandardEdit edit, CString text, const CString& icon);

    void run() override;
    void Update() override;

private:
    ISysEditActions* host_;
    // Both halves must be set: run calls `perform` and Update calls `isAllowed`, neither tested
    // for null.
    StandardEdit edit_;
};

// Serves whatever a view knows by command id. The view's IsCommandEnabled and ExecuteCommand get
// the same id, so state and effect belong together.
class CViewCommandAction : public CViewAction {
public:
    CViewCommandAction(IEditorCommand* host, CommandId id, CString text, const CString& icon = {});

    void run() override;
    void Update() override;
    CommandId GetCommandId() const { return id_; }

protected:
    IEditorCommand* GetHost() const { return host_; }

private:
    // The same view as observers_, kept under the interface that takes commands; a null one makes
    // run do nothing and Update disable the entry.
    IEditorCommand* host_;
    CommandId id_;
};

// Each declares a class whose constructor takes the view alone.
#define QD_EDIT_ACTION(Class, Edit, text, icon)                                                                        \
    struct Class : CViewEditAction {                                                                                   \
        explicit Class(ISysEditActions* host)                                                                          \
            : CViewEditAction(host, {&ISysEditActions::Do##Edit, &ISysEditActions::Can##Edit}, text, icon)             \
        {}                                                                                                             \
    }
// The trailing arguments are the text and, if given, the icon; with the text alone the
// constructor's empty icon applies.
#define QD_COMMAND_ACTION(Class, Id, ...)                                                                              \
    struct Class : CViewCommandAction {                                                                                \
        explicit Class(IEditorCommand* host) : CViewCommandAction(host, CommandId::Id, __VA_ARGS__) {}                 \
    }

// Add is pasted onto Do and Can, so this entry runs DoAdd and is enabled by CanAdd. The shortcut
// after the tab is part of the text; nothing here binds the key.
QD_EDIT_ACTION(CAddItemAction, Add, u"添加(&A)\tInsert", u"toolicon16\\add.svg");
QD_EDIT_ACTION(CAddChildAction, AddChild, u"添加子级(&I)\tCtrl+I", u"toolicon16\\addChild.svg");
QD_EDIT_ACTION(CCutItemAction, Cut, u"剪切(&T)\tCtrl+X", u"toolicon16\\cut.svg");
QD_EDIT_ACTION(CCopyItemAction, Copy, u"复制(&C)\tCtrl+C", u"toolicon16\\copy.svg");
QD_EDIT_ACTION(CPasteItemAction, Paste, u"粘贴(&P)\tCtrl+V", u"toolicon16\\paste.svg");
QD_EDIT_ACTION(CReplacePasteItemAction, ReplacePaste, u"粘贴(覆盖)(&Q)", u"toolicon16\\paste.svg");
QD_EDIT_ACTION(CDeleteItemAction, Delete, u"删除(&D)\tDelete", u"toolicon16\\delete.svg");

// From here on the second argument is a CommandId name, and the view is an IEditorCommand rather
// than an ISysEditActions.
QD_COMMAND_ACTION(CSetFixColumnAction, FreezeColumns, u"设为冻结列(&F)");
QD_COMMAND_ACTION(CCancelFixColumnAction, UnfreezeColumns, u"取消冻结列(&C)");
QD_COMMAND_ACTION(CAddDefineBillAction, AddUserBill, u"清单(&B)...");
QD_COMMAND_ACTION(CAddDefineRatAction, AddUserRation, u"定额(&R)");
QD_COMMAND_ACTION(CAddDefineMatAction, AddUserMainMaterial, u"主材(&M)");
QD_COMMAND_ACTION(CAddDefineEquipAction, AddUserEquipment, u"设备(&S)");
QD_COMMAND_ACTION(CAddDefineYiBiXingAction, AddUserLumpSumFee, u"一笔性费用(&Y)");
QD_COMMAND_ACTION(CAddDefineAnnotateAction, AddUserAnnotation, u"注解(&Z)");
QD_COMMAND_ACTION(CAddDefineRGAction, AddUserLabour, u"人工(&R)");
QD_COMMAND_ACTION(CAddDefineMaterialAction, AddUserMaterial, u"材料(&X)");
QD_COMMAND_ACTION(CAddDefineMachineAction, AddUserMachine, u"机械(&J)");
QD_COMMAND_ACTION(CRefBillCountAction, UseBillQuantity, u"引用清单量(&V)");
QD_COMMAND_ACTION(CSetBillCountAction, SetAsBillQuantity, u"设为清单量(&W)");
QD_COMMAND_ACTION(CBackBillAction, RecoverDeletedBills, u"恢复被删清单(&K)");
QD_COMMAND_ACTION(CBackDelWastAction, RecoverDeletedConsumption, u"恢复被删工程量(&H)");
QD_COMMAND_ACTION(CBackRatAction, RestoreReplacedRations, u"恢复原定额(&R)");
// Reads much like CAddItemAction but sends CommandId::Add to the view instead of calling DoAdd;
// CDeleteRcjAction differs from CDeleteItemAction in the same way.
QD_COMMAND_ACTION(CAddRcjAction, Add, u"添加(&A)...\tInsert", u"toolicon16\\add.svg");
QD_COMMAND_ACTION(CDeleteRcjAction, Delete, u"删除(&D)\tDelete", u"toolicon16\\delete.svg");
QD_COMMAND_ACTION(CReplaceRcjAction, Replace, u"替换(&R)...", u"toolicon16\\替换.svg");
QD_COMMAND_ACTION(CBatchSetMillModeAction, BatchSetConcrete, u"批量设置混凝土(&M)...");
QD_COMMAND_ACTION(CBatchReplaceAction, BatchReplace, u"批量替换(&H)...\tCtrl+H");
QD_COMMAND_ACTION(CHardwareCalcAction, CalculateHardware, u"五金计算(&H)...");
QD_COMMAND_ACTION(CConfirmDeleteQuantityAction, ConfirmDelete, u"确认删除工程量(&Q)");

// The same ConfirmDelete command under another caption; the base sets its own text first and this
// constructor replaces it.
struct CConfirmDeleteBillAction : CConfirmDeleteQuantityAction {
    explicit CConfirmDeleteBillAction(IEditorCommand* host);
};

// The entries of "清空数量" and "删除工程量". The word before "(" says which kind of record; any other word means all.
struct CEmptyQuantityAction : CViewCommandAction {
    // The text is both the caption and the choice of command: "主材(&M)" sends
    // EmptyMainMaterialQuantities.
    CEmptyQuantityAction(const CString& text, IEditorCommand* host);

    static CommandId SelectCommandId(const CString& text);
};

// Same words, other commands: "设备(&S)" sends DeleteEquipmentQuantities, and "清单(&B)" sends
// DeleteAllQuantities.
struct CDeleteQuantityAction : CViewCommandAction {
    CDeleteQuantityAction(const CString& text, IEditorCommand* host);

    static CommandId SelectCommandId(const CString& text);
};
