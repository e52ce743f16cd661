/*
 * Turns XML elements into flat lists of rows, either by searching below a layer, from a given
 * list, or from an element's direct children. The rows own no XML: they hold references, so the
 * elements must outlive them. Refilling a list destroys its rows, and with them their selection
 * state and any pointers handed out by GetRecord.
 */
#include "platform/editing/bill_rule_adapters.h"

tabrin::listctrl::DataValue CBillRuleDataAdapter::GetFieldValue(const CString& field) const
{
    return bill_.GetAttributeValue(field);
}

bool IsBillRuleBill(const CXmlElementProxy& element) { return element.GetName().Trimmed().Lower() == u"bill"; }

void CBillRuleDataAdapters::InitializeObject(const CXmlElementProxy& layer)
{
    rows_.clear();
    Collect(layer);
}

void CBillRuleDataAdapters::InitializeObject(const std::vector<const CXmlElementProxy*>& bills)
{
    rows_.clear();
    for (const CXmlElementProxy* bill : bills)
        rows_.push_back(std::make_unique<CBillRuleDataAdapter>(*bill));
}

void CBillRuleDataAdapters::Collect(const CXmlElementProxy& element)
{
    for (const auto& child : element.Children()) {
        // The search does not go below a bill, so its inner elements give no rows; other elements
        // are searched in turn.
        if (IsBillRuleBill(*child))
            rows_.push_back(std::make_unique<CBillRuleDataAdapter>(*child));
        else
            Collect(*child);
    }
}

CBillRuleDataAdapter* CBillRuleDataAdapters::GetRecord(int index) const
{
    return index >= 0 && index < GetCount() ? rows_[index].get() : nullptr;
}

void CTemplateFieldNodeAdapters::InitializeObject(const CXmlElementProxy& parent)
{
    rows_.clear();
    for (const auto& child : parent.Children())
        rows_.push_back(std::make_unique<CBillRuleDataAdapter>(*child));
}

tabrin::listctrl::IStandardData* CTemplateFieldNodeAdapters::GetRecord(int index) const
{
    return index >= 0 && index < GetCount() ? rows_[index].get() : nullptr;
}
