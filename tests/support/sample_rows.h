// Rows of a tree list that hold their own values, for tests that need no project.
#pragma once

#include "platform/grid/standard_data.h"

#include <map>
#include <memory>

// One that is never shown serves as the collection of the roots.
class SampleRow : public IStandardDataEx, public tabrin::listctrl::IStandardDatas {
public:
    using Fields = std::map<CString, tabrin::listctrl::DataValue>;

    SampleRow& AddRoot(Fields values) { return Add(nullptr, std::move(values)); }
    SampleRow& AddChild(Fields values) { return Add(this, std::move(values)); }
    void Clear() { children_.clear(); }

    IStandardData* GetParent() const override { return parent_; }
    IStandardDatas* GetChilds() const override { return const_cast<SampleRow*>(this); }
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override
    {
        const auto value = fields.find(field);
        return value == fields.end() ? tabrin::listctrl::DataValue() : value->second;
    }
    int GetCount() const override { return static_cast<int>(children_.size()); }
    SampleRow* GetRecord(int index) const override
    {
        return index >= 0 && index < GetCount() ? children_[index].get() : nullptr;
    }

    Fields fields;

private:
    SampleRow& Add(SampleRow* parent, Fields values)
    {
        SampleRow& row = *children_.emplace_back(std::make_unique<SampleRow>());
        row.parent_ = parent;
        row.fields = std::move(values);
        return row;
    }

    SampleRow* parent_ = nullptr;
    std::vector<std::unique_ptr<SampleRow>> children_;
};
