// Reads xmdx, the compact binary form of XML (docs/xmdx.md).
//
//     CXmdxDocumentReader document(stream);
//     if (!document.IsValid()) … document.GetLastError() …
//     for (const IXmdxElementReader& row : document.GetRoot().Children())
//         for (const XmdxAttribute& attribute : row.Attributes()) …
//
// The whole document is checked when it is opened, so nothing fails afterwards. Walking allocates nothing, may be
// repeated, and may be done by several threads. Names are UTF-8. Elements, attributes and names are light views that
// live as long as the document reader.
#pragma once

#include "platform/foundation/string.h"
#include "platform/foundation/xmdx/data_stream.h"
#include "platform/foundation/xmdx/xmdx_format.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace trelvo::access {

class CXmdxDocumentReader;
template <class Item>
class XmdxRange;

enum class XmdxType : std::uint8_t { Double = 1, Long = 2, Short = 3, NarrowText = 5, WideText = 6 };

// The position of an element in its document.
using XmdxNode = std::uint32_t;

namespace xmdx {
// An attribute's first number, with its name and type, and where its value begins in the document's bytes.
struct AttributePlace {
    std::uint32_t header;
    std::uint32_t value;
};
} // namespace xmdx

// Each getter converts from whichever type is stored; a text that is not a number as a whole ("12.5°", "1e309") gives
// 0, and GetNumber none.
class XmdxAttribute {
public:
    std::string_view GetName() const;
    // Equal names have equal numbers, below the document's GetNameCount: look each name up once, not for every row.
    int GetNameId() const { return nameId_; }
    XmdxType GetType() const { return type_; }

    // A double gives the shortest text that reads back as the same number.
    CString GetText() const;
    // The same into a text that may already have room for it, as a new record's members have for short texts.
    void CopyTextTo(CString& text) const;
    double GetDouble() const;
    std::int32_t GetLong() const;
    // For a reader that refuses what is no number rather than take it as 0.
    std::optional<double> GetNumber() const
    {
        // Most numbers of a project are stored as doubles.
        if (type_ != XmdxType::Double)
            return ConvertedNumber();
        double number;
        std::memcpy(&number, value_, sizeof number);
        return number;
    }

private:
    friend class XmdxRange<XmdxAttribute>;

    std::optional<double> ConvertedNumber() const;

    // The name is looked up only when it is asked for: most readers go by its number.
    const CXmdxDocumentReader* document_ = nullptr;
    const char* value_ = nullptr;
    int nameId_ = 0;
    XmdxType type_ = XmdxType::WideText;
};

// The children or the attributes of an element, for a range-based for.
template <class Item>
class XmdxRange {
public:
    XmdxRange(const CXmdxDocumentReader& document, std::uint32_t first, std::uint32_t end)
        : document_(&document), position_(first), end_(end)
    {}

    struct End {};
    XmdxRange begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return position_ == end_; }
    Item operator*() const;
    XmdxRange& operator++();

private:
    const CXmdxDocumentReader* document_;
    std::uint32_t position_;
    std::uint32_t end_;
};

// Steps through the attributes that the document noted when it was checked, decoding none of them again.
template <>
class XmdxRange<XmdxAttribute> {
public:
    XmdxRange(const CXmdxDocumentReader& document, std::uint32_t first, std::uint32_t end);

    struct End {};
    XmdxRange begin() const { return *this; }
    End end() const { return {}; }
    bool operator==(End) const { return at_ == end_; }
    const XmdxAttribute& operator*() const { return current_; }
    XmdxRange& operator++();

private:
    // Of the attribute at `at_`.
    void Take();

    const char* bytes_ = nullptr;
    const xmdx::AttributePlace* at_;
    const xmdx::AttributePlace* end_;
    XmdxAttribute current_;
};

class IXmdxElementReader {
public:
    IXmdxElementReader(const CXmdxDocumentReader& document, XmdxNode node) : document_(&document), node_(node) {}

    const CXmdxDocumentReader& GetDocumentReader() const { return *document_; }
    XmdxNode GetNode() const { return node_; }
    std::string_view GetName() const;
    // As an attribute's GetNameId.
    int GetNameId() const;

    int GetAttributeCount() const;
    XmdxAttribute GetAttributeAt(int index) const;
    XmdxRange<XmdxAttribute> Attributes() const;

    // By name: the first match, found by a scan. To read most attributes of many rows, walk Attributes instead.
    std::optional<XmdxAttribute> FindAttribute(std::string_view name) const;
    CString GetText(std::string_view name, const CString& fallback = {}) const;
    double GetDouble(std::string_view name, double fallback = 0) const;
    std::int32_t GetLong(std::string_view name, std::int32_t fallback = 0) const;

    int GetChildCount() const;
    XmdxRange<IXmdxElementReader> Children() const;
    std::optional<IXmdxElementReader> FindChild(std::string_view name) const;

private:
    const CXmdxDocumentReader* document_;
    XmdxNode node_;
};

// Also accepts a document in the text form, in which shipped files are kept; all its attributes are wide text.
class CXmdxDocumentReader {
public:
    explicit CXmdxDocumentReader(IDataReadStream& stream);
    explicit CXmdxDocumentReader(c_buffer_ptr bytes);
    CXmdxDocumentReader(const CXmdxDocumentReader&) = delete;
    CXmdxDocumentReader& operator=(const CXmdxDocumentReader&) = delete;

    bool IsValid() const { return error_.IsEmpty(); }
    const CString& GetLastError() const { return error_; }

    // Nothing when the document is not valid.
    std::optional<XmdxNode> GetRootNode() const;
    // An empty, nameless element when the document is not valid.
    IXmdxElementReader GetRoot() const { return {*this, 0}; }

    int GetNameCount() const { return static_cast<int>(names_.size()); }
    std::string_view GetNameAt(int nameId) const { return names_[nameId]; }

private:
    friend class IXmdxElementReader;
    friend class XmdxAttribute;
    template <class Item>
    friend class XmdxRange;
    class Indexer;

    // In document order, so an element's descendants are the nodes between it and `end`. Its attributes are those
    // from `attributes` to `attributesEnd`.
    struct Element {
        std::uint32_t nameId = 0;
        std::uint32_t attributes = 0;
        std::uint32_t attributesEnd = 0;
        XmdxNode end = 0;
    };

    void Open();

    CString error_;
    c_buffer_ptr bytes_;
    std::vector<std::string_view> names_;
    std::vector<Element> elements_;
    std::vector<xmdx::AttributePlace> attributes_;
};

inline std::string_view XmdxAttribute::GetName() const { return document_->names_[nameId_]; }

// Readers call these for every element of a large document.
inline std::string_view IXmdxElementReader::GetName() const
{
    return document_->names_[document_->elements_[node_].nameId];
}

inline int IXmdxElementReader::GetNameId() const { return static_cast<int>(document_->elements_[node_].nameId); }

inline int IXmdxElementReader::GetAttributeCount() const
{
    const auto& element = document_->elements_[node_];
    return static_cast<int>(element.attributesEnd - element.attributes);
}

inline XmdxRange<XmdxAttribute> IXmdxElementReader::Attributes() const
{
    const auto& element = document_->elements_[node_];
    return {*document_, element.attributes, element.attributesEnd};
}

inline XmdxRange<IXmdxElementReader> IXmdxElementReader::Children() const
{
    return {*document_, node_ + 1, document_->elements_[node_].end};
}

[[gnu::always_inline]] inline XmdxRange<XmdxAttribute>::XmdxRange(const CXmdxDocumentReader& document,
                                                                  std::uint32_t first, std::uint32_t end)
    : at_(document.attributes_.data() + first), end_(document.attributes_.data() + end)
{
    current_.document_ = &document;
    // A refused document has no bytes at all, and its one element no attributes.
    if (at_ != end_) {
        bytes_ = document.bytes_->data();
        Take();
    }
}

inline XmdxRange<XmdxAttribute>& XmdxRange<XmdxAttribute>::operator++()
{
    if (++at_ != end_)
        Take();
    return *this;
}

[[gnu::always_inline]] inline void XmdxRange<XmdxAttribute>::Take()
{
    current_.value_ = bytes_ + at_->value;
    current_.nameId_ = static_cast<int>(at_->header >> xmdx::kTypeBits);
    current_.type_ = static_cast<XmdxType>(at_->header & xmdx::kTypeMask);
}

template <>
inline IXmdxElementReader XmdxRange<IXmdxElementReader>::operator*() const
{
    return {*document_, position_};
}

template <>
inline XmdxRange<IXmdxElementReader>& XmdxRange<IXmdxElementReader>::operator++()
{
    position_ = document_->elements_[position_].end;
    return *this;
}

// Steps through the children of an element.
class CXmdxFindChildren {
public:
    explicit CXmdxFindChildren(const IXmdxElementReader& parent) : rest_(parent.Children()) {}

    // Nothing after the last child.
    std::optional<XmdxNode> findNext();

private:
    XmdxRange<IXmdxElementReader> rest_;
};

// The element reader of a node that may be missing.
class CXmdxAutoReadElement {
public:
    CXmdxAutoReadElement(const CXmdxDocumentReader& document, std::optional<XmdxNode> node);

    // Null when there is no node.
    const IXmdxElementReader* get() const { return element_ ? &*element_ : nullptr; }

private:
    std::optional<IXmdxElementReader> element_;
};

// An xmdx file, opened for reading.
class CXmdxDocument {
public:
    bool LoadFile(const CString& path);

    // Null unless the last load succeeded.
    const IXmdxElementReader* GetElementRoot() const { return root_ ? &*root_ : nullptr; }
    CString GetLastError() const;

private:
    std::optional<CXmdxDocumentReader> reader_;
    std::optional<IXmdxElementReader> root_;
};

} // namespace trelvo::access
