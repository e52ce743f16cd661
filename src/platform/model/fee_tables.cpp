/*
 * Stores fee tables, fee records and adjustment bases, and decides which fee table applies to a
 * row or a page. Each class describes its stored fields in a schema that is built once, on first
 * use, and shared by its objects. A fee record links a class of work to a table by key, so finding
 * a table that way takes two searches, and either may come back empty. New tables and adjustment
 * bases get their keys from the highest number already in their list.
 */
#include "platform/model/fee_tables.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/item_layer.h"
#include "platform/model/schema.h"

#include <typeinfo>

namespace VrQdProjectLib {

using C = CostRecordEnum;

namespace {

// Linear search in list order, on which the other lookups here rely: where several records match,
// the earliest wins.
template <class List, class Test>
typename List::Record* FindFirst(const List& list, Test test)
{
    for (typename List::Record* record : list) {
        if (test(*record))
            return record;
    }
    return nullptr;
}

// The prefix and a number above all that the list's keys have after it, so that no key in use is given out again.
template <class List>
CString UnusedKey(const List& list, const CString& prefix)
{
    // Gaps are not filled: with the prefix "TZ", the keys TZ1 and TZ3 give TZ4. Starting from 0
    // makes the first key of an empty list end in 1.
    long long highest = 0;
    for (const auto* record : list) {
        if (record->GetKey().StartsWith(prefix))
            highest = std::max<long long>(
                highest, trelvo::commkit::CStringToolkit::StrToInt(record->GetKey().Mid(prefix.GetLength())));
    }
    return prefix + trelvo::commkit::DataConvert::I642Text(highest + 1);
}

} // namespace

const NodeSchema& ICostItemManager::GetSchema() const { return ListSchema<ICostItemManager>("CostRecords"); }
const NodeSchema& IFeeRecordList::GetSchema() const { return ListSchema<IFeeRecordList>("FeeRecords"); }
const NodeSchema& IProjectTZYJManager::GetSchema() const { return ListSchema<IProjectTZYJManager>("AdjustmentBases"); }

ICostTableRecord::ICostTableRecord() { Adopt(children_); }

IReckonTable* ICostTableRecord::GetTable() const { return FindEnclosing<IReckonTable>(); }

const NodeSchema& ICostTableRecord::GetSchema() const
{
    using Self = ICostTableRecord;
    static const NodeSchema kSchema("CostRecord", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::serial_>(C::Serial, "serial");
        schema.Stored<&Self::code_>(C::Code, "code");
        schema.Stored<&Self::name_>(C::Name, "mc");
        schema.Stored<&Self::base_>(C::Base, "base");
        schema.Stored<&Self::rate_>(C::Rate, "rate");
        schema.Stored<&Self::amount_>(C::Amount, "amount");
        schema.Stored<&Self::mark_>(C::Mark, "mark");
        schema.Stored<&Self::recordType_>(C::RecordType, "recordType");
        // Most records have no reason, so it is kept as a property of the node and has no member
        // in this class.
        schema.Rare(C::AdjustReason, Property::kAdjustReason);
        // The children are cost records with this same schema, which lets the tree nest to any
        // depth.
        schema.Part<&Self::GetChildren>("CostRecords");
    });
    return kSchema;
}

IReckonTable::IReckonTable() { Adopt(root_); }

const NodeSchema& IReckonTable::GetSchema() const
{
    static const NodeSchema kSchema("FeeTable", &CreateNode<IReckonTable>, [](SchemaBuilder& schema) {
        // In the Key role it is left out when contents are copied, so a table filled from another
        // keeps the key by which rows and fee records name it.
        schema.Stored<&IReckonTable::key_>(C::Key, "key").As(FieldRole::Key);
        schema.Stored<&IReckonTable::name_>(C::Name, "mc");
        schema.Stored<&IReckonTable::type_>(C::TableType, "type");
        schema.Part<&IReckonTable::GetRoot>("Root");
    });
    return kSchema;
}

const NodeSchema& IFeeRecord::GetSchema() const
{
    static const NodeSchema kSchema("FeeRecord", &CreateNode<IFeeRecord>, [](SchemaBuilder& schema) {
        schema.Stored<&IFeeRecord::workClass_>(C::WorkClass, "workClass");
        schema.Stored<&IFeeRecord::type_>(C::TableType, "type");
        schema.Stored<&IFeeRecord::feeTableKey_>(C::FeeTable, "feeTable");
    });
    return kSchema;
}

IReckonManager::IReckonManager() { Adopt(feeRecords_); }

IReckonTable* IReckonManager::FindTable(const CString& key) const
{
    // An empty key means that no table is named. Without this check it would match a table whose
    // own key is still empty.
    return key.IsEmpty() ? nullptr : FindFirst(*this, [&](const IReckonTable& table) { return table.GetKey() == key; });
}

IReckonTable* IReckonManager::FindTableByName(const CString& name) const
{
    // AddTable does not require titles to be unique, so this gives the first of several tables
    // with the same one.
    return FindFirst(*this, [&](const IReckonTable& table) { return table.GetName() == name; });
}

IFeeRecord* IReckonManager::FindFeeRecord(bpAnaysisType workClass) const
{
    // None is also what a new fee record starts with, so searching for it would find a record that
    // has no class of work yet.
    if (workClass == bpAnaysisType::None)
        return nullptr;
    return FindFirst(feeRecords_, [&](const IFeeRecord& record) { return record.GetWorkClass() == workClass; });
}

IReckonTable* IReckonManager::FindTableOfWork(bpAnaysisType workClass) const
{
    const IFeeRecord* record = FindFeeRecord(workClass);
    // Null both when the class of work has no fee record and when the record's key is empty or
    // matches no table.
    return record ? FindTable(record->GetFeeTableKey()) : nullptr;
}

IReckonTable* IReckonManager::FindOwnTable(const EstimateRow& row, bpBillItemTypeEnum page) const
{
    // The row's own key comes first, for layers too. A key that matches no table counts as none,
    // and the search goes on to the demolition rule.
    if (IReckonTable* named = FindTable(row.GetOwnFeeTableKey()))
        return named;
    // The class is final, so comparing the type answers at once where a cast would search the bills' bases.
    const auto* layer = typeid(row) == typeid(IItemLayerNode) ? static_cast<const IItemLayerNode*>(&row) : nullptr;
    // Other rows get null here, not the page's default table, so a caller can tell that the row
    // has no table of its own.
    return layer && layer->IsDemolition() ? FindTableOfWork(BILLAPI_GetAnaysisItemType(true, page)) : nullptr;
}

IReckonTable* IReckonManager::GetDefaultTable(bpBillItemTypeEnum page) const
{
    // The recorded table counts only if its type is exactly the page's. A general one recorded for
    // a page with a type of its own is passed over here, and can still be chosen below only as the
    // first general table, once no table of the page's type is found.
    IReckonTable* recorded = FindTableOfWork(BILLAPI_GetAnaysisItemType(false, page));
    if (recorded && recorded->GetType() == ReckonTypeOf(page))
        return recorded;
    for (const bpReckonSpeTypeEnum type : {ReckonTypeOf(page), bpReckonSpeTypeEnum::None}) {
        if (IReckonTable* table = FindFirst(*this, [&](const IReckonTable& other) { return other.GetType() == type; }))
            return table;
    }
    return nullptr;
}

IReckonTable& IReckonManager::AddTable(const CString& name, bpReckonSpeTypeEnum type)
{
    auto table = std::make_unique<IReckonTable>();
    // The key is worked out before the table joins the list. The "_" keeps types apart: for type 1
    // the prefix "1_" does not match a key such as "12_5", so each type has its own numbering.
    table->Set(C::Key, UnusedKey(*this, CString::Format(u"%d_", static_cast<int>(type))));
    table->Set(C::Name, name);
    table->Set(C::TableType, type);
    return Append(std::move(table));
}

const NodeSchema& IReckonManager::GetSchema() const
{
    static const NodeSchema kSchema("FeeTables", &CreateNode<IReckonManager>, [](SchemaBuilder& schema) {
        // The manager is itself the list of tables; the fee records that refer to them are a
        // separate part beside it.
        schema.Holds<IReckonTable>().Part<&IReckonManager::GetFeeRecords>("FeeRecords");
    });
    return kSchema;
}

const NodeSchema& IProjectTZYJRecord::GetSchema() const
{
    using Self = IProjectTZYJRecord;
    static const NodeSchema kSchema("AdjustmentBasis", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::key_>(C::Key, "key").As(FieldRole::Key);
        schema.Stored<&Self::name_>(C::Name, "mc");
        schema.Stored<&Self::amount_>(C::Amount, "amount");
    });
    return kSchema;
}

IProjectTZYJRecord* IProjectTZYJManager::FindRecord(const CString& key) const
{
    return FindFirst(*this, [&](const IProjectTZYJRecord& record) { return record.GetKey() == key; });
}

IProjectTZYJRecord& IProjectTZYJManager::AddRecord(const CString& name)
{
    auto record = std::make_unique<IProjectTZYJRecord>();
    // Rows refer to a basis by this key and not by its name, so two bases may have the same name.
    record->Set(C::Key, UnusedKey(*this, u"TZ"));
    record->Set(C::Name, name);
    return Append(std::move(record));
}

} // namespace VrQdProjectLib
