// XML documents held as an editable tree: configuration files, formula lists, revision records.
#pragma once

#include "platform/foundation/string.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo::access {

class CXmlElement;
class IXmdxElementReader;
class IXmdxElementWriter;

enum class DocumentFormat { Text = 0, Xmdx = 1 };

// An ordered list that owns its items. An item keeps its address while others come and go.
template <class Item>
class CXmlList {
public:
    int GetCount() const { return static_cast<int>(items_.size()); }

    // Null for an index outside the list.
    Item* GetAt(int index) const { return Holds(index) ? items_[index].get() : nullptr; }

    // Both answer the new, empty item. An index outside the list appends.
    Item* Add() { return items_.emplace_back(std::make_unique<Item>()).get(); }
    Item* InsertAt(int index)
    {
        return Holds(index) ? items_.insert(items_.begin() + index, std::make_unique<Item>())->get() : Add();
    }

    // Deletes the item; false for an index outside the list.
    bool RemoveAt(int index)
    {
        if (!Holds(index))
            return false;
        items_.erase(items_.begin() + index);
        return true;
    }

    // for (const auto& item : list) item->…
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    bool Holds(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<std::unique_ptr<Item>> items_;
};

class CXmlAttribute {
public:
    const CString& GetAttrName() const { return name_; }
    void SetAttrName(CString name) { name_ = std::move(name); }
    const CString& GetStrValue() const { return value_; }
    void SetAttrValue(CString value) { value_ = std::move(value); }

private:
    CString name_;
    CString value_;
};

using CXmlAttributes = CXmlList<CXmlAttribute>;
using CXmlElements = CXmlList<CXmlElement>;

class CXmlElement {
public:
    const CString& GetElementName() const { return name_; }
    void SetElementName(CString name) { name_ = std::move(name); }

    // The character data directly inside the element. The xmdx form does not carry it, and refuses to save it.
    const CString& GetElementText() const { return text_; }
    void SetElementText(CString text) { text_ = std::move(text); }

    CXmlAttributes& GetAttributes() { return attributes_; }
    const CXmlAttributes& GetAttributes() const { return attributes_; }
    // The first attribute of that name, or null.
    CXmlAttribute* FindAttribute(const CString& name) const;
    CString GetAttrValue(const CString& name, const CString& fallback = {}) const;
    // Changes the attribute in its place, or appends it.
    void SetAttrValue(const CString& name, CString value);

    CXmlElements& GetChildElements() { return children_; }
    const CXmlElements& GetChildElements() const { return children_; }
    int GetChildElementCount() const { return children_.GetCount(); }
    // The n-th child of that name, counted from 1, or null.
    CXmlElement* GetChildElementAt(const CString& name, int occurrence = 1) const;
    CXmlElement* AddChildElement(CString name);

    // The element on one line, without a declaration; the same tree always gives the same text. Empty for an
    // element that has neither a name nor content.
    CString GetXmlString() const;

    // Replaces the element with the one read; numbers become their texts.
    void ReadFromXmdx(const IXmdxElementReader& reader);
    // Writes every attribute as wide text.
    void WriteToXmdx(IXmdxElementWriter& writer) const;

private:
    CString name_;
    CString text_;
    CXmlAttributes attributes_;
    CXmlElements children_;
};

// After an input that is empty, malformed or nested too deeply the root is empty and GetLastError says why.
class CXmlDocument {
public:
    // Never null, and the same address for the life of the document.
    CXmlElement* GetElementRoot() { return &root_; }
    const CXmlElement* GetElementRoot() const { return &root_; }

    bool SetXmlString(const CString& text);
    // The bytes of a file. Text may be UTF-8, UTF-16 or, when its declaration says so, GBK.
    bool LoadBytes(std::string_view bytes, DocumentFormat format = DocumentFormat::Text);
    bool LoadFile(const CString& path, DocumentFormat format = DocumentFormat::Text);

    // Replaces the file atomically. Text is indented UTF-8. Xmdx is refused for a document whose elements hold text.
    bool SaveFile(const CString& path, DocumentFormat format = DocumentFormat::Text);

    const CString& GetLastError() const { return error_; }

private:
    bool Conclude(CString loadError);

    CXmlElement root_;
    CString error_;
};

} // namespace trelvo::access
