// Saving bills of the project into a typical-bill library, and choosing a typical bill to apply.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/foundation/xml/xml_element_proxy.h"
#include "platform/model/model_fwd.h"

#include <memory>

class CXmlElementTreeList;
namespace rcp::swt::widgets {
class AtlListCtrl;
class Combo;
template <class T>
class AtlListCtrlImpl;
} // namespace rcp::swt::widgets

// Changes nothing in the project and records nothing to undo.
class CSaveTypicalBillLibDlg final : public tabrin::CTitleDialogImpl {
public:
    static constexpr char16_t kCaption[] = u"保存典型清单";

    // The node is a bill or an item layer. For a bill, the chosen bills are listed; for a layer, all that it holds.
    CSaveTypicalBillLibDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IBillNode& node,
                           std::vector<VrQdProjectLib::IBillNode*> chosen);
    ~CSaveTypicalBillLibDlg() override;

private:
    using Tree = rcp::swt::widgets::AtlListCtrlImpl<CXmlElementTreeList>;

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override { OnSave(); }

    void AddChosenBills(const std::vector<VrQdProjectLib::IBillNode*>& chosen);
    void AddBillsOfLayer(const VrQdProjectLib::IItemLayerNode& layer);
    void AddRow(VrQdProjectLib::IItemBillNode& bill);
    void LoadLibrary();
    void FillLayerTree();
    void OnSelectAll();
    void OnInvertSelection();
    void OnSave();
    bool AddBillToLibrary(const CString& guid, VrQdProjectLib::IItemBillNode& bill, const CString& remark,
                          std::vector<std::pair<CXmlElementProxy*, int>>& added);

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IBillNode& node_;
    std::vector<VrQdProjectLib::IBillNode*> chosen_;
    std::vector<VrQdProjectLib::IItemBillNode*> bills_; // beside the rows of the list
    std::unique_ptr<CXmlElementProxy> root_;
    CString path_;
    trelvo::share_ptr<rcp::swt::widgets::Combo> libraries_;
    trelvo::share_ptr<Tree> tree_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> list_;
};

// The engineer browses a library, searches its bills and chooses one; the caller applies it.
class CUsedTypicalBillLibDlg final : public tabrin::CTitleDialogImpl {
public:
    static constexpr char16_t kCaption[] = u"典型清单套用";

    CUsedTypicalBillLibDlg(VrQdProjectLib::IBillProject& project, VrQdProjectLib::IBillNode& node);
    ~CUsedTypicalBillLibDlg() override;

    // "chenkedBillList": a copy of the chosen bill after 套用.
    const CXmlElementProxy& GetChosenBills() const { return chosen_; }

private:
    using Tree = rcp::swt::widgets::AtlListCtrlImpl<CXmlElementTreeList>;

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override { OnApply(); }

    void LoadLibrary();
    void FillLayerTree();
    void OnLayerSelected();
    void ShowBills(const std::vector<const CXmlElementProxy*>& bills);
    void SelectMatchingBill();
    void OnBillSelected();
    void OnSearch();
    void SearchBills(const CXmlElementProxy& element, const CString& text);
    void OnApply();
    const CXmlElementProxy* CurrentBill() const;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IBillNode& node_;
    std::unique_ptr<CXmlElementProxy> root_;
    CXmlElementProxy chosen_;
    CXmlElementProxy found_;
    std::vector<const CXmlElementProxy*> shown_; // beside the rows of the bill list
    trelvo::share_ptr<rcp::swt::widgets::Combo> libraries_;
    trelvo::share_ptr<Tree> tree_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> list_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> details_;
};

// The bill's codes and names in the library, for the row of a list.
CString BillElementText(const CXmlElementProxy& bill, const char16_t* attribute);
