// Pastes a block of spreadsheet cells as consumption records: the engineer sees the rows with guessed types, corrects
// types and suppliers, and 确定 appends them to the list in one undo step.
#pragma once

#include "controls/title/title_dialog.h"
#include "exchange/pasted_rows.h"
#include "exchange/resource_lib_search.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/events/listeners.h"

class CPrjCmdCaclNoWait;
class CResControllerBase;
namespace rcp::swt::widgets {
class AtlListCtrl;
class Button;
class Label;
} // namespace rcp::swt::widgets

class CPasteExcelQTYDlg final : public CMyTitleDialogImpl, public rcp::swt::event::AtlListCtrlModifyListener {
public:
    static constexpr char16_t kCaption[] = u"粘贴EXCEL工程量";

    CPasteExcelQTYDlg(ShellPtr parent, VrQdProjectLib::IBillProject& project, VrQdProjectLib::IItemLayerNode* layer,
                      VrQdProjectLib::IWastageManager& list, CPrjCmdCaclNoWait& manager,
                      CResControllerBase* controller);
    ~CPasteExcelQTYDlg() override;

    bool close() override;

    // Whether this project has lump sums to paste.
    static bool OffersLumpSum(const VrQdProjectLib::IBillProject& project);

    void endEdit(rcp::swt::event::AtlListCtrlEvent& event) override;

private:
    os::Size getInitialSize() override;
    void CreateDialogContents(const CompositePtr& content) override;
    void AddColumns();

    void PasteClipboard();
    void SetSelectedRowsType(const CString& type);
    void CreatePastedRecords();
    void ShowRows();
    void ShowRow(int row);
    void ShowRefusals();
    int CountRefusedCells() const;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IItemLayerNode* layer_;
    VrQdProjectLib::IWastageManager& list_;
    CPrjCmdCaclNoWait& manager_;
    CResControllerBase* controller_;
    CResourceLibSearch search_;
    PastedRows rows_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> grid_;
    trelvo::share_ptr<rcp::swt::widgets::Button> ok_;
    trelvo::share_ptr<rcp::swt::widgets::Label> refusals_;
};
