// The rows of a multi-line formula, over a private copy of its XML (see model/quantity_formula.h).
#pragma once

#include "platform/foundation/xml/xml_document.h"
#include "platform/grid/standard_data.h"
#include "platform/model/model_fwd.h"

// The fields of a row, which are the tags of the columns.
namespace FormulaField {
inline constexpr char16_t kNumber[] = u"序号";
inline constexpr char16_t kDeducted[] = u"扣减";
inline constexpr char16_t kExpression[] = u"表达式";
inline constexpr char16_t kValue[] = u"结果";
inline constexpr char16_t kRemark[] = u"说明";
} // namespace FormulaField

// Said wherever a list that cannot be read is shown as the present formula, before an edit replaces it.
inline constexpr char16_t kDamagedFormulaLines[] = u"多行计算式已损坏，无法读取，这里显示的是当前计算式。";
// The remark that the line standing in for such a list shows, and does not store.
inline constexpr char16_t kStandInRemark[] = u"多行计算式已损坏，这是当前计算式";

// Attributes that it does not know stay as they are.
class CBillFormulaListNodeAdapter final : public IStandardDataEx {
public:
    explicit CBillFormulaListNodeAdapter(trelvo::access::CXmlElement& element, bool standsIn = false)
        : element_(&element), standsIn_(standsIn)
    {}

    trelvo::access::CXmlElement& GetFormulaElement() const { return *element_; }
    CString GetText(const CString& field) const;
    // The deduction is a check cell's text.
    void SetText(const CString& field, const CString& text);
    // Stores the value with three decimals.
    void SetExpression(const CString& expression, double value);

    IStandardData* GetParent() const override { return nullptr; }
    tabrin::listctrl::IStandardDatas* GetChilds() const override { return nullptr; }
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override { return GetText(field); }

private:
    trelvo::access::CXmlElement* element_;
    bool standsIn_;
};

class CBillFormulaListNodeAdapters final : public tabrin::listctrl::IStandardDatas {
public:
    // A row whose list is missing or damaged gets one line that holds its present formula.
    explicit CBillFormulaListNodeAdapters(const VrQdProjectLib::EstimateRow& row);

    // The row's stored list could not be read, so the one line shown stands in for it.
    bool IsDamaged() const { return damaged_; }

    int GetCount() const override { return static_cast<int>(rows_.size()); }
    CBillFormulaListNodeAdapter* GetRecord(int index) const override;
    const trelvo::access::CXmlElement& GetRootElement() const { return *document_.GetElementRoot(); }

    // Both number the lines anew and replace all the rows.
    void InsertLine(int index);
    void RemoveLine(int index);

private:
    void ReadRows();
    void Renumber();

    trelvo::access::CXmlDocument document_;
    bool damaged_;
    mutable std::vector<CBillFormulaListNodeAdapter> rows_;
};
