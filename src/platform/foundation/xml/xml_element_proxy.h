// An editable tree of elements with typed attributes, which holds a typical-bill library while it is open. The
// plug-in's dialogs own such trees; the platform's row adapters and the command that applies typical bills read them.
#pragma once

#include "platform/foundation/string.h"
#include "platform/foundation/xmdx/xmdx_reader.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace trelvo::access {
class IXmdxElementWriter;
}

// An ordered list that owns its items. An index outside it throws std::invalid_argument, except that inserting past
// the end appends.
template <class TItem>
class CXmlContainerEx {
public:
    int GetCount() const { return static_cast<int>(items_.size()); }
    TItem* GetAt(int index) const { return items_[Checked(index, GetCount())].get(); }

    TItem* InsertAt(int index, std::unique_ptr<TItem> item)
    {
        const int position = Checked(index < GetCount() ? index : GetCount(), GetCount() + 1);
        return items_.insert(items_.begin() + position, std::move(item))->get();
    }
    TItem* InsertNew(int index) { return InsertAt(index, std::make_unique<TItem>()); }
    TItem* Append() { return InsertNew(GetCount()); }

    void RemoveAt(int index) { items_.erase(items_.begin() + Checked(index, GetCount())); }
    void RemoveAll() { items_.clear(); }

    // for (const auto& item : list) item->…
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static int Checked(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw std::invalid_argument("index outside the XML container");
        return index;
    }

    std::vector<std::unique_ptr<TItem>> items_;
};

// The value is always held as text; the type says how it is written.
class CXmlAttributeProxy {
public:
    using Type = trelvo::access::XmdxType;

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    const CString& GetName() const { return name_; }
    void SetName(CString name) { name_ = std::move(name); }

    const CString& GetValue() const { return value_; }
    void SetValue(CString value) { value_ = std::move(value); }
    void SetValue(int value);
    // With six decimals.
    void SetValue(double value);

    // 0 for a text that does not begin with a number.
    int GetValueAsInt() const;
    std::int32_t GetValueAsLong() const { return GetValueAsInt(); }
    double GetValueAsDouble() const;

private:
    Type type_ = Type::NarrowText;
    CString name_;
    CString value_;
};

class CXmlElementProxy;
using CXmlElementsProxy = CXmlContainerEx<CXmlElementProxy>;
using CXmlAttributesProxy = CXmlContainerEx<CXmlAttributeProxy>;

// Names need not be unique: a lookup takes the first match.
class CXmlElementProxy {
public:
    void Clear();
    // A deep copy that replaces this element. The source may be this element or lie inside it.
    void CopyFrom(const CXmlElementProxy& source);

    const CString& GetName() const { return name_; }
    void SetName(CString name) { name_ = std::move(name); }
    // Neither read from xmdx nor written to it.
    const CString& GetText() const { return text_; }
    void SetText(CString text) { text_ = std::move(text); }

    // A container is made when it is first needed; until then it is null, unless `create` is set.
    CXmlElementsProxy* GetChildren(bool create);
    CXmlAttributesProxy* GetAttributes(bool create);
    // For reading: empty when there is no container.
    const CXmlElementsProxy& Children() const;
    const CXmlAttributesProxy& Attributes() const;
    int GetChildCount() const { return Children().GetCount(); }
    int GetAttributeCount() const { return Attributes().GetCount(); }

    bool FindAttribute(const CString& name, int& index) const;
    // Empty when there is no such attribute.
    CString GetAttributeValue(const CString& name) const;
    // An existing attribute keeps its type; a new one is text.
    void SetAttributeValue(const CString& name, CString value);

    // The child "bpItemBillManager", under which a layer keeps its bills; appended when there is none.
    CXmlElementProxy* FindOrAddChild();

    // Renames the target and puts the attributes and children read in front of its own. A double keeps six decimals.
    // False when either is null.
    static bool ReadFromXmdx(CXmlElementProxy* target, const trelvo::access::IXmdxElementReader* reader);
    // Stops at the first element that cannot be written.
    static bool WriteToXmdx(const CXmlElementProxy* source, trelvo::access::IXmdxElementWriter* writer);

private:
    std::unique_ptr<CXmlElementsProxy> children_;
    std::unique_ptr<CXmlAttributesProxy> attributes_;
    CString text_;
    CString name_;
};
