// The xmdx reader: a document that opens valid can be walked whole, and every value read in every type.
#include "fuzz_input.h"
#include "platform/foundation/xmdx/xmdx_reader.h"

using namespace trelvo::access;

namespace {

void Walk(const IXmdxElementReader& element)
{
    (void)element.GetName();
    for (const XmdxAttribute& attribute : element.Attributes()) {
        (void)attribute.GetText();
        (void)attribute.GetDouble();
        (void)attribute.GetLong();
        if (!element.FindAttribute(attribute.GetName()))
            std::abort();
    }
    for (const IXmdxElementReader& child : element.Children()) {
        if (!element.FindChild(child.GetName()))
            std::abort();
        Walk(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CXmdxDocumentReader document(MakeBuffer(std::string(BytesOf(data, size))));
    if (document.IsValid())
        Walk(document.GetRoot());
    return 0;
}
