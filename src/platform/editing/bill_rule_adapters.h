// Rows over the elements of a typical-bill library: its bills, and a bill's characteristics or work contents. A field
// is the element's attribute of that name.
#pragma once

#include "platform/foundation/xml/xml_element_proxy.h"
#include "platform/grid/standard_data.h"

#include <memory>
#include <vector>

class CBillRuleDataAdapter final : public tabrin::listctrl::IStandardData {
public:
    explicit CBillRuleDataAdapter(const CXmlElementProxy& bill) : bill_(bill) {}

    const CXmlElementProxy* GetNode() const { return &bill_; }
    bool IsSelected() const { return selected_; }
    void SetSelectState(bool selected) { selected_ = selected; }

    IStandardData* GetParent() const override { return nullptr; }
    tabrin::listctrl::IStandardDatas* GetChilds() const override { return nullptr; }
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override;

private:
    const CXmlElementProxy& bill_;
    bool selected_ = false;
};

// The bills of a layer, at any depth below it, in document order; or the given bills.
class CBillRuleDataAdapters final : public tabrin::listctrl::IStandardDatas {
public:
    void InitializeObject(const CXmlElementProxy& layer);
    void InitializeObject(const std::vector<const CXmlElementProxy*>& bills);

    int GetCount() const override { return static_cast<int>(rows_.size()); }
    CBillRuleDataAdapter* GetRecord(int index) const override;

private:
    void Collect(const CXmlElementProxy& element);

    std::vector<std::unique_ptr<CBillRuleDataAdapter>> rows_;
};

// The children of a bill's "xmtz" or "gcnr" element.
class CTemplateFieldNodeAdapters final : public tabrin::listctrl::IStandardDatas {
public:
    void InitializeObject(const CXmlElementProxy& parent);

    int GetCount() const override { return static_cast<int>(rows_.size()); }
    tabrin::listctrl::IStandardData* GetRecord(int index) const override;

private:
    std::vector<std::unique_ptr<CBillRuleDataAdapter>> rows_;
};

// "bill" in any letter case, blanks around it aside.
bool IsBillRuleBill(const CXmlElementProxy& element);
