// The rows of the cost preview: the fee tables of a layer or a bill, with what each fee comes to for it.
#pragma once

#include "platform/grid/standard_data.h"
#include "platform/model/model_fwd.h"

#include <memory>

class CFareRecord;

class CFareRecords final : public tabrin::listctrl::IStandardDatas {
public:
    CFareRecords();
    CFareRecords(CFareRecords&&) noexcept;
    CFareRecords& operator=(CFareRecords&&) noexcept;
    ~CFareRecords() override;

    int GetCount() const override { return static_cast<int>(rows.size()); }
    tabrin::listctrl::IStandardData* GetRecord(int index) const override;

    std::vector<std::unique_ptr<CFareRecord>> rows;
};

// One fee. It holds copies, so it may outlive what it was worked out from.
class CFareRecord : public IStandardDataEx {
public:
    CFareRecord* GetParent() const override { return parent; }
    CFareRecords* GetChilds() const override { return &children; }
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override;

    CString serial;
    CString name;
    CString base;
    double rate = 0;
    double total = 0;
    CFareRecord* parent = nullptr;
    mutable CFareRecords children;
};

// The title of a fee table, or the gap between two: a row without a rate.
class CBlankRow final : public CFareRecord {
public:
    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override;
};

enum class FeeScope { Ordinary, Full };

struct FarePreview {
    // Each table's title and its top fees, with a gap between tables.
    CFareRecords records;
    int tableCount = 0;
};

// As of the last recalculation. Empty for null and for anything but a layer or a bill.
FarePreview PreviewFares(const VrQdProjectLib::IBillNode* node, FeeScope scope);
