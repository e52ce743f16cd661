// XML documents in both forms: what is read gives a text that reads back as the same tree. Then the lists of resources
// that a project keeps as XML: a text of another form is refused.
#include "fuzz_input.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/libraries/listed_resources.h"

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
    try {
        (void)VrQdProjectLib::ParseListedResources(CString::FromUtf8(BytesOf(data, size)));
    } catch (const trelvo::Exception&) {
    }
    return 0;
}
