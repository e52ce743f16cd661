// One resource library: its folder tree, its entries and its record table, indexed by code.
#pragma once

#include "platform/libraries/resource_items.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace CommonResManager {

enum class KqResourceDbType {
    Ration = 1,
    Rcj = 2,
    Material = 3,
    Equipment = 4,
    CommissioningRation = 5, // quotas for testing and commissioning, which building pages do not look into
    Bill = 7,
    BillGuide = 11,         // the bill libraries, shown with the quotas associated with each bill
    PurchasedMaterial = 12, // a project's own purchases, offered like a library
    PurchasedEquipment = 13,
};

// "定额", "人材机", "主材", "设备", "调试定额", "清单", "清单指引", "采购材料", "采购设备".
CString ResourceDbTypeToText(KqResourceDbType type);
std::optional<KqResourceDbType> TextToResourceDbType(const CString& text);

// A chapter of a library. The top folder carries the library's name.
class IResourceFolder {
public:
    IResourceFolder(CString name, IResourceFolder* parent);

    const CString& GetName() const { return name_; }
    IResourceFolder* GetParent() const { return parent_; }
    bool IsTopFolder() const { return parent_ == nullptr; }
    int GetFolderCount() const { return static_cast<int>(folders_.size()); }
    IResourceFolder* GetFolderAt(int index) const; // null out of range
    IResourceFolder* AddFolder(const CString& name);

    // The entries directly in this folder, and those in and below it, in the library's order.
    const std::vector<KqResLib::IResourceItem*>& GetItems() const { return items_; }
    std::vector<KqResLib::IResourceItem*> GetAllItems() const;

private:
    friend class IResourceDbObject;

    CString name_;
    IResourceFolder* parent_;
    std::vector<std::unique_ptr<IResourceFolder>> folders_;
    std::vector<KqResLib::IResourceItem*> items_;
};

// A library. It is its own record table: row i holds the entry with the id i, unsaved entries included.
class IResourceDbObject {
public:
    // An empty library of the class that goes with the type.
    static std::unique_ptr<IResourceDbObject> Create(KqResourceDbType type, const CString& name);
    virtual ~IResourceDbObject();

    KqResourceDbType GetDbType() const { return type_; }
    const CString& GetName() const { return top_.GetName(); }
    IResourceFolder* GetTopFolder() { return &top_; }
    const IResourceFolder* GetTopFolder() const { return &top_; }

    int GetItemCount() const { return static_cast<int>(items_.size()); }
    KqResLib::IResourceItem* GetItem(int id) const;                     // null out of range
    KqResLib::IResourceItem* FindItemByCode(const CString& code) const; // the first with the code, ignoring case
    const IResourceFolder* GetFolderOf(int id) const;
    // A cell of the record table: the field is "Code", "Name", "Spec1", "Unit" or "Id". Empty for anything else.
    CString GetFieldText(int row, const CString& field) const;

    // Adds an empty entry of the library's kind at that position of the folder (last, when out of range). Fill it in,
    // then call NotifyChanged.
    KqResLib::IResourceItem* NewItem(IResourceFolder* folder, int position);
    // Room for that many more entries in the library and in the folder, made once before many are added: a table that
    // grows on the way copies itself each time into a larger block of memory that a large library has not used yet.
    void Reserve(IResourceFolder& folder, size_t more);
    bool DeleteItem(int id);
    // Brings the code index up to date and moves the revision on. Whoever keeps ids or entries, as a list on screen
    // does, reads them anew when the revision has changed.
    void NotifyChanged();
    int GetRevision() const { return revision_; }

    // Only the user's own libraries can be saved.
    bool IsWritable() const { return !savePath_.IsEmpty(); }
    // Replaces the library's file as a whole. False when that failed: the old file is then untouched, and
    // GetSaveFailure says why.
    bool Save();
    const CString& GetSaveFailure() const { return saveFailure_; }
    // Drops every folder and entry before the library is read again. An empty path makes it read-only.
    void Reset(const CString& savePath);

protected:
    IResourceDbObject(KqResourceDbType type, const CString& name);

private:
    virtual std::unique_ptr<KqResLib::IResourceItem> MakeItem() const = 0;

    struct Row {
        std::unique_ptr<KqResLib::IResourceItem> item;
        IResourceFolder* folder;
    };

    KqResourceDbType type_;
    IResourceFolder top_;
    std::vector<Row> items_;
    std::unordered_map<CString, KqResLib::IResourceItem*> byCode_;
    int revision_ = 0;
    CString savePath_;
    CString saveFailure_;
};

// A library whose entries are all of one kind.
template <class Item>
class TypedDbObject : public IResourceDbObject {
public:
    TypedDbObject(KqResourceDbType type, const CString& name) : IResourceDbObject(type, name) {}

    Item* GetItem(int id) const { return static_cast<Item*>(IResourceDbObject::GetItem(id)); }
    Item* FindItemByCode(const CString& code) const
    {
        return static_cast<Item*>(IResourceDbObject::FindItemByCode(code));
    }
    Item* NewItem(IResourceFolder* folder, int position)
    {
        return static_cast<Item*>(IResourceDbObject::NewItem(folder, position));
    }

private:
    std::unique_ptr<KqResLib::IResourceItem> MakeItem() const override { return std::make_unique<Item>(); }
};

class IBillDbObject final : public TypedDbObject<KqResLib::IBillItem> {
public:
    using TypedDbObject::TypedDbObject;
    ~IBillDbObject() override;
};

class IRationDbObject final : public TypedDbObject<KqResLib::IRationItem> {
public:
    using TypedDbObject::TypedDbObject;
    ~IRationDbObject() override;
};

class IRcjDbObject final : public TypedDbObject<KqResLib::IRcjItem> {
public:
    using TypedDbObject::TypedDbObject;
    ~IRcjDbObject() override;
};

class IMaterialDbObject final : public TypedDbObject<KqResLib::IMaterialItem> {
public:
    using TypedDbObject::TypedDbObject;
    ~IMaterialDbObject() override;
};

class IEquipmentDbObject final : public TypedDbObject<KqResLib::IEquipmentItem> {
public:
    using TypedDbObject::TypedDbObject;
    ~IEquipmentDbObject() override;
};

} // namespace CommonResManager
