/*
 * Keeps a resource library in memory and looks up its entries by row, by code or by folder. A flat
 * table of rows owns the entries; the folders and the code index hold only plain pointers to them,
 * so each removal has to clear those too. An entry's id is its row number in that table, whatever
 * its place in its folder. New or edited entries reach the code index when NotifyChanged rebuilds
 * it, which also moves the revision on. Saving turns the library into text records and keeps the
 * reason of a failure for the caller.
 */
#include "platform/libraries/resource_db.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/room.h"
#include "platform/libraries/library_file.h"

#include <algorithm>

namespace KqResLib {

// The library deletes its entries through IResourceItem pointers, so the virtual destructor is
// what lets each kind free its own strings and lists.
IResourceItem::~IResourceItem() = default;
IPricedItem::~IPricedItem() = default;
IRcjItem::~IRcjItem() = default;
ISuppliedItem::~ISuppliedItem() = default;
IMaterialItem::~IMaterialItem() = default;
IEquipmentItem::~IEquipmentItem() = default;
IRationItem::~IRationItem() = default;
IBillItem::~IBillItem() = default;

CString IRcjItem::GetKindText() const
{
    // Indexed by the value of RcjKind, so the order must stay Labour, Material, Machine: Material
    // is 1 and gives "材料".
    constexpr const char16_t* kTexts[] = {u"人工", u"材料", u"机械"};
    return kTexts[static_cast<int>(kind)];
}

} // namespace KqResLib

using KqResLib::IResourceItem;

namespace CommonResManager {
namespace {

// Serves both directions of the conversion. The type values have gaps, such as 5, 7, 11, so rows
// are searched, not indexed; a type without a row gives an empty text.
constexpr std::pair<KqResourceDbType, const char16_t*> kTypeTexts[] = {
    {KqResourceDbType::Ration, u"定额"},
    {KqResourceDbType::Rcj, u"人材机"},
    {KqResourceDbType::Material, u"主材"},
    {KqResourceDbType::Equipment, u"设备"},
    {KqResourceDbType::CommissioningRation, u"调试定额"},
    {KqResourceDbType::Bill, u"清单"},
    {KqResourceDbType::BillGuide, u"清单指引"},
    {KqResourceDbType::PurchasedMaterial, u"采购材料"},
    {KqResourceDbType::PurchasedEquipment, u"采购设备"},
};

// Holds CString members only; the id is an int, so GetFieldText converts it separately.
constexpr std::pair<const char16_t*, CString IResourceItem::*> kTableFields[] = {
    {u"Code", &IResourceItem::code},
    {u"Name", &IResourceItem::name},
    {u"Spec1", &IResourceItem::spec},
    {u"Unit", &IResourceItem::unit},
};

} // namespace

CString ResourceDbTypeToText(KqResourceDbType type)
{
    for (const auto& [value, text] : kTypeTexts) {
        if (value == type)
            return text;
    }
    return {};
}

std::optional<KqResourceDbType> TextToResourceDbType(const CString& text)
{
    for (const auto& [value, name] : kTypeTexts) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

IResourceFolder::IResourceFolder(CString name, IResourceFolder* parent) : name_(std::move(name)), parent_(parent) {}

IResourceFolder* IResourceFolder::GetFolderAt(int index) const
{
    return index >= 0 && index < GetFolderCount() ? folders_[index].get() : nullptr;
}

IResourceFolder* IResourceFolder::AddFolder(const CString& name)
{
    // The folder lives on the heap, so the returned pointer stays valid when folders_ grows and
    // moves its unique_ptrs.
    return folders_.emplace_back(std::make_unique<IResourceFolder>(name, this)).get();
}

std::vector<IResourceItem*> IResourceFolder::GetAllItems() const
{
    // Starts with a copy of the folder's own entries, then appends each subfolder's whole subtree
    // in turn.
    std::vector<IResourceItem*> all = items_;
    for (const auto& folder : folders_) {
        const std::vector<IResourceItem*> below = folder->GetAllItems();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

std::unique_ptr<IResourceDbObject> IResourceDbObject::Create(KqResourceDbType type, const CString& name)
{
    // Types that share a class still differ by the type handed to the constructor. A value outside
    // the enum falls through to null.
    switch (type) {
    case KqResourceDbType::Ration:
    case KqResourceDbType::CommissioningRation: return std::make_unique<IRationDbObject>(type, name);
    case KqResourceDbType::Rcj: return std::make_unique<IRcjDbObject>(type, name);
    case KqResourceDbType::Material:
    case KqResourceDbType::PurchasedMaterial: return std::make_unique<IMaterialDbObject>(type, name);
    case KqResourceDbType::Equipment:
    case KqResourceDbType::PurchasedEquipment: return std::make_unique<IEquipmentDbObject>(type, name);
    case KqResourceDbType::Bill:
    case KqResourceDbType::BillGuide: return std::make_unique<IBillDbObject>(type, name);
    }
    return nullptr;
}

IResourceDbObject::IResourceDbObject(KqResourceDbType type, const CString& name) : type_(type), top_(name, nullptr) {}

IResourceDbObject::~IResourceDbObject() = default;
IBillDbObject::~IBillDbObject() = default;
IRationDbObject::~IRationDbObject() = default;
IRcjDbObject::~IRcjDbObject() = default;
IMaterialDbObject::~IMaterialDbObject() = default;
IEquipmentDbObject::~IEquipmentDbObject() = default;

IResourceItem* IResourceDbObject::GetItem(int id) const
{
    return id >= 0 && id < GetItemCount() ? items_[id].item.get() : nullptr;
}

IResourceItem* IResourceDbObject::FindItemByCode(const CString& code) const
{
    // NotifyChanged stores the keys in upper case, so "ab-1" finds "AB-1".
    const auto found = byCode_.find(code.Upper());
    return found == byCode_.end() ? nullptr : found->second;
}

const IResourceFolder* IResourceDbObject::GetFolderOf(int id) const
{
    // GetItem serves as the range check before the row is indexed.
    return GetItem(id) ? items_[id].folder : nullptr;
}

CString IResourceDbObject::GetFieldText(int row, const CString& field) const
{
    const IResourceItem* item = GetItem(row);
    if (!item)
        return {};
    for (const auto& [name, member] : kTableFields) {
        if (field == name)
            return item->*member;
    }
    return field == u"Id" ? trelvo::commkit::DataConvert::Long2Text(item->id) : CString();
}

IResourceItem* IResourceDbObject::NewItem(IResourceFolder* folder, int position)
{
    IResourceItem* item = items_.emplace_back(Row{MakeItem(), folder}).item.get();
    // The new row is always the last, so no existing id changes. With 10 entries in the library,
    // one put at position 0 of its folder gets id 10 and still shows first there.
    item->id = GetItemCount() - 1;
    std::vector<IResourceItem*>& siblings = folder->items_;
    const bool inRange = position >= 0 && position < static_cast<int>(siblings.size());
    siblings.insert(inRange ? siblings.begin() + position : siblings.end(), item);
    return item;
}

void IResourceDbObject::Reserve(IResourceFolder& folder, size_t more)
{
    // Many small additions to a large library still copy it only now and then.
    trelvo::MakeRoomFor(items_, more);
    trelvo::MakeRoomFor(folder.items_, more);
}

bool IResourceDbObject::DeleteItem(int id)
{
    if (!GetItem(id))
        return false;
    // The folder's pointer goes first, while the row still tells which folder and entry it is.
    std::erase(items_[id].folder->items_, items_[id].item.get());
    items_.erase(items_.begin() + id);
    // Closes the gap in the ids: after deleting id 2 of 5 entries, the former 3 and 4 become 2 and
    // 3.
    for (int row = id; row < GetItemCount(); ++row)
        items_[row].item->id = row;
    NotifyChanged();
    return true;
}

void IResourceDbObject::NotifyChanged()
{
    byCode_.clear();
    // Sized once: each growth of the table would walk every entry again.
    byCode_.reserve(items_.size());
    // try_emplace keeps the entry already there, so among equal codes the one with the lowest id
    // is found.
    for (const Row& row : items_)
        byCode_.try_emplace(row.item->code.Upper(), row.item.get());
    ++revision_;
}

void IResourceDbObject::Reset(const CString& savePath)
{
    // The top folder itself stays, with its name; pointers to other folders and to entries are
    // dead from here on. The index still holds old pointers until NotifyChanged clears it.
    top_.folders_.clear();
    top_.items_.clear();
    items_.clear();
    savePath_ = savePath;
    NotifyChanged();
}

bool IResourceDbObject::Save()
{
    saveFailure_ = {};
    if (!IsWritable()) {
        saveFailure_ = CString::Format(u"资源库“%s”是只读的，不能保存。", GetName());
        return false;
    }
    // Takes in codes edited since the last call. The revision moves on even when the writing then
    // fails.
    NotifyChanged();
    try {
        vrqd::WriteTextRecords(savePath_, LibraryToRecords(*this));
        return true;
    } catch (const trelvo::Exception& failure) {
        // Only this exception type becomes a false result; others pass on to the caller.
        saveFailure_ = failure.GetMessage();
        return false;
    }
}

} // namespace CommonResManager
