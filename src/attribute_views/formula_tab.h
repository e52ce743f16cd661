// The tab "计算式" of both attribute views: the multi-line quantity formula of a bill or a consumption record.
#pragma once

#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/commands/command.h"
#include "platform/model/model_fwd.h"

#include <functional>

class CBillFormulaListNodeAdapters;

// The property of a row that names the field which its lines add up to.
inline constexpr char16_t kSummedFieldProperty[] = u"AEF";

// The command that stores the lines on a bill or a record, with the mark "AEF". Null when they are unchanged.
trelvo::commkit::CommandPtr NewMultiFormulaCommand(VrQdProjectLib::EstimateRow& row, const CString& xml);

// The view listens to it as to any other list, decides whether it may be edited, and passes the commits on.
class FormulaTab : public CAtlKqTreeListCtrlEx {
public:
    // Runs a command through the view's manager.
    using Execute = std::function<void(trelvo::commkit::CommandPtr)>;

    FormulaTab(rcp::swt::widgets::ParentRef parent, const tabrin::CListCtrlEditConfig& styles, Execute execute);
    ~FormulaTab() override;

    // Null shows nothing.
    void ShowRow(VrQdProjectLib::EstimateRow* row);
    // Reads the lines anew and keeps the focused cell. Does nothing for a node that is not the one shown.
    void RefreshFormulaList(const VrQdProjectLib::IBillNode* node);

    // A refused expression shows its message and changes nothing. An expression in the last line brings a new line.
    void ModifyFormulaCell(const tabrin::listctrl::CListNotify& cell);
    // The same for the expression of the focused line.
    void EnterExpression(const CString& expression);
    void AddFormulaRow();
    bool CanDeleteFormulaRow() const;
    void DeleteFormulaRow();

private:
    void ReadLines();
    void Enter(int row, const CString& field, const CString& text);
    bool ApplyFormulaCell(int row, const CString& field, const CString& text);
    bool MayReplaceDamagedLines() const;
    void WriteBack(int row, int column);
    void SelectFormulaCell(int row, int column);

    Execute execute_;
    VrQdProjectLib::EstimateRow* row_ = nullptr;
    std::unique_ptr<CBillFormulaListNodeAdapters> lines_;
};
