// Writes xmdx, the compact binary form of XML (docs/xmdx.md).
//
//     CXmdxDocumentWriter document(stream);
//     document.GetRoot().SetName("Rows");
//     for (…) {
//         CXmdxAutoWriteElement row(document.GetRoot(), "Row");
//         row->WriteText("名称", name);
//     }
//     if (!document.Close()) … document.GetLastError() …
//
// Names are UTF-8. An element takes attributes and a new name at any time until it ends, but has only one open child
// at a time. The same calls always give the same bytes.
#pragma once

#include "platform/foundation/string.h"
#include "platform/foundation/xmdx/data_stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace trelvo::access {

class CXmdxDocumentWriter;

class IXmdxElementWriter {
public:
    IXmdxElementWriter(const IXmdxElementWriter&) = delete;
    IXmdxElementWriter& operator=(const IXmdxElementWriter&) = delete;

    // Null once the document has failed or is closed.
    CXmdxDocumentWriter* GetDocumentWriter() const;

    void SetName(std::string_view name);

    // Each appends an attribute; names may repeat.
    void WriteText(std::string_view name, const CString& value);
    void WriteNarrowText(std::string_view name, std::string_view utf8);
    void WriteDouble(std::string_view name, double value);
    void WriteLong(std::string_view name, std::int32_t value);
    // Keeps the low 16 bits, which read back as 0 to 65535.
    void WriteShort(std::string_view name, int value);

private:
    friend class CXmdxDocumentWriter;
    friend class CXmdxAutoWriteElement;

    IXmdxElementWriter(CXmdxDocumentWriter& document, std::size_t depth) : document_(document), depth_(depth) {}
    char* BeginAttribute(std::string_view name, std::uint8_t type, std::size_t valueRoom);
    void EndAttribute(const char* end);

    CXmdxDocumentWriter& document_;
    std::size_t depth_;
    std::uint32_t nameId_ = 0;
    std::uint32_t attributeCount_ = 0;
    // Serves one element after another at this depth; only the first `used_` bytes count.
    std::string attributes_;
    std::size_t used_ = 0;
};

class CXmdxDocumentWriter {
public:
    explicit CXmdxDocumentWriter(IDataWriteStream& stream);
    ~CXmdxDocumentWriter();

    IXmdxElementWriter& GetRoot();

    // Begins a child of `parent`. Hand it to a CXmdxAutoWriteElement, which ends it.
    [[nodiscard]] IXmdxElementWriter& newElement(IXmdxElementWriter& parent, std::string_view name);

    // Hands the document to the stream. False, with nothing written, for one that could not be read back: nested too
    // deeply, too large, or with elements that overlap.
    [[nodiscard]] bool Close();

    const CString& GetLastError() const;

private:
    friend class IXmdxElementWriter;
    friend class CXmdxAutoWriteElement;
    struct State;

    IXmdxElementWriter& BeginElement(std::size_t depth, std::string_view name);
    void EndElement(IXmdxElementWriter& element);

    std::unique_ptr<State> state_;
};

// A child element that ends with the scope.
class CXmdxAutoWriteElement {
public:
    explicit CXmdxAutoWriteElement(IXmdxElementWriter& begun) : element_(begun) {}
    CXmdxAutoWriteElement(IXmdxElementWriter& parent, std::string_view name)
        : element_(parent.document_.newElement(parent, name))
    {}
    CXmdxAutoWriteElement(const CXmdxAutoWriteElement&) = delete;
    CXmdxAutoWriteElement& operator=(const CXmdxAutoWriteElement&) = delete;
    ~CXmdxAutoWriteElement() { element_.document_.EndElement(element_); }

    IXmdxElementWriter* get() const { return &element_; }
    IXmdxElementWriter* operator->() const { return &element_; }
    IXmdxElementWriter& operator*() const { return element_; }

private:
    IXmdxElementWriter& element_;
};

} // namespace trelvo::access
