// Saving bills of the project into a typical-bill library, and choosing a typical bill to apply.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/foundation/xml/xml_element_proxy.h"
#include "platform/model/model_fwd.h"

#include <memory>

class CBillRuleDataAdapters;
class CStandardTreeListCtrlEx;
class CTemplateFieldNodeAdapters;
class CXmlElementTreeList;
namespace rcp::swt::widgets {
class AtlListCtrl;
class Combo;
class Text;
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
    // False, with the reason in `failure`, when the bill could not be added.
    bool AddBillToLibrary(const CString& guid, VrQdProjectLib::IItemBillNode& bill, const CString& remark,
                          std::vector<std::pair<CXmlElementProxy*, int>>& added, CString& failure);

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
    void ApplyColumnStyles();
    void CreateDetailPages();
    void FillLayerTree();
    void OnLayerSelected();
    void ShowBills(std::unique_ptr<CBillRuleDataAdapters> bills);
    void ClearDetails();
    void SelectMatchingBill();
    void OnBillSelected();
    void OnSearch();
    void SearchBills(const CXmlElementProxy& element, const CString& text);
    void OnApply();
    const CXmlElementProxy* CurrentBill() const;

    using List = rcp::swt::widgets::AtlListCtrlImpl<CStandardTreeListCtrlEx>;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IBillNode& node_;
    std::unique_ptr<CXmlElementProxy> root_;
    CXmlElementProxy chosen_;
    CXmlElementProxy found_;
    // What the lists show; each new set replaces the one before.
    std::unique_ptr<CBillRuleDataAdapters> bills_;
    std::unique_ptr<CTemplateFieldNodeAdapters> characters_;
    std::unique_ptr<CTemplateFieldNodeAdapters> contents_;
    trelvo::share_ptr<rcp::swt::widgets::Combo> libraries_;
    trelvo::share_ptr<Tree> tree_;
    trelvo::share_ptr<List> list_;
    trelvo::share_ptr<List> characterList_;
    trelvo::share_ptr<List> contentList_; // null for the bill standards that have no page of work contents
    trelvo::share_ptr<rcp::swt::widgets::Text> workText_;
    trelvo::share_ptr<rcp::swt::widgets::Text> ruleText_;
};

// The bill's codes and names in the library, for the row of a list.
CString BillElementText(const CXmlElementProxy& bill, const char16_t* attribute);
