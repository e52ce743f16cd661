// XML documents in both forms: what is read gives a text that reads back as the same tree.
#include "fuzz_input.h"
#include "platform/foundation/xml/xml_document.h"

using namespace trelvo::access;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const DocumentFormat format : {DocumentFormat::Text, DocumentFormat::Xmdx}) {
        CXmlDocument document;
        if (!document.LoadBytes(BytesOf(data, size), format))
            continue;
        const CString text = document.GetElementRoot()->GetXmlString();
        if (text.IsEmpty())
            continue;
        CXmlDocument again;
        if (!again.SetXmlString(text) || again.GetElementRoot()->GetXmlString() != text)
            std::abort();
    }
    return 0;
}
