// Fee tables (取费表), which turn direct costs into prices, and the other cost records. Their fields are those of
// CostRecordEnum.
#pragma once

#include "platform/model/node.h"

namespace VrQdProjectLib {

// The marks of fee records that only the full-scope preview shows, and that no preview shows.
inline constexpr std::u16string_view kFullScopeMark = u"-100";
inline constexpr std::u16string_view kHiddenMark = u"-200";

// The children of a cost record, or the project's cost items of one cost type.
class ICostItemManager final : public NodeList<ICostTableRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

class ICostTableRecord final : public IBillNode {
public:
    ICostTableRecord();

    ICostItemManager& GetChildren() const { return children_; }
    // Null for a cost item.
    IReckonTable* GetTable() const;

    const CString& GetSerial() const { return serial_; }
    // The name by which other bases take its amount.
    const CString& GetCode() const { return code_; }
    const CString& GetName() const { return name_; }
    // The amount is this formula, or without one the sum of the children, times the rate in per cent.
    const CString& GetBase() const { return base_; }
    double GetRate() const { return rate_; }
    const CString& GetMark() const { return mark_; }
    CostRecordType GetRecordType() const { return recordType_; }

    const NodeSchema& GetSchema() const override;

private:
    mutable ICostItemManager children_;
    CString serial_, code_, name_, base_, mark_;
    double rate_ = 100;
    double amount_ = 0;
    CostRecordType recordType_ = CostRecordType::Fee;
};

// The price is the sum of the root's unmarked children; as a rule there is one, "综合单价", above the fees.
class IReckonTable final : public IBillNode {
public:
    IReckonTable();

    // What bills and layers name it by: its type, "_" and a number.
    const CString& GetKey() const { return key_; }
    // Its title.
    const CString& GetName() const { return name_; }
    bpReckonSpeTypeEnum GetType() const { return type_; }
    ICostTableRecord& GetRoot() const { return root_; }

    const NodeSchema& GetSchema() const override;

private:
    mutable ICostTableRecord root_;
    CString key_, name_;
    bpReckonSpeTypeEnum type_ = bpReckonSpeTypeEnum::None;
};

// A fee record (取费记录), or analysis item: the fee table of one class of work.
class IFeeRecord final : public IBillNode {
public:
    // Its identity.
    bpAnaysisType GetWorkClass() const { return workClass_; }
    bpReckonSpeTypeEnum GetType() const { return type_; }
    const CString& GetFeeTableKey() const { return feeTableKey_; }

    const NodeSchema& GetSchema() const override;

private:
    CString feeTableKey_;
    bpAnaysisType workClass_ = bpAnaysisType::None;
    bpReckonSpeTypeEnum type_ = bpReckonSpeTypeEnum::None;
};

class IFeeRecordList final : public NodeList<IFeeRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

class IReckonManager final : public NodeList<IReckonTable> {
public:
    IReckonManager();

    // Each is null when there is none.
    IReckonTable* FindTable(const CString& key) const;
    IReckonTable* FindTableByName(const CString& name) const;
    // The table of the page's fee record if it suits the page, else the first that does, else the first general one.
    IReckonTable* GetDefaultTable(bpBillItemTypeEnum page) const;
    // The table that the row names or, for a demolition layer, that of its fee record.
    IReckonTable* FindOwnTable(const EstimateRow& row, bpBillItemTypeEnum page) const;
    IFeeRecord* FindFeeRecord(bpAnaysisType workClass) const;

    IFeeRecordList& GetFeeRecords() const { return feeRecords_; }
    // Appends an empty table under a key that no other has.
    IReckonTable& AddTable(const CString& name, bpReckonSpeTypeEnum type);

    const NodeSchema& GetSchema() const override;

private:
    IReckonTable* FindTableOfWork(bpAnaysisType workClass) const;

    mutable IFeeRecordList feeRecords_;
};

// A basis for adjustments in a settlement (调整依据). Rows name it by its key in Property::kAdjustReason.
class IProjectTZYJRecord final : public IBillNode {
public:
    const CString& GetKey() const { return key_; }
    const CString& GetName() const { return name_; }
    double GetAmount() const { return amount_; }

    const NodeSchema& GetSchema() const override;

private:
    CString key_, name_;
    double amount_ = 0;
};

class IProjectTZYJManager final : public NodeList<IProjectTZYJRecord> {
public:
    // Null when there is none.
    IProjectTZYJRecord* FindRecord(const CString& key) const;
    // Appends a record under a key that no other has.
    IProjectTZYJRecord& AddRecord(const CString& name);

    const NodeSchema& GetSchema() const override;
};

} // namespace VrQdProjectLib
