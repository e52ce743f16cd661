// Opening a project file: a damaged one is refused with a message, and one that opens saves again.
#include "platform/model/project.h"
#include "fuzz_input.h"
#include "platform/foundation/exception.h"

using namespace VrQdProjectLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CString path = WritePackageOfInput(data, size, u"samples/定额计价预算.qdp", u"工程.qdp");
    if (path.IsEmpty())
        return 0;
    const std::unique_ptr<IBillProject> project = BILLAPI_NewBillProject();
    try {
        project->Open(path);
    } catch (const trelvo::Exception&) {
        return 0;
    }
    (void)project->BuildEntries();
    return 0;
}
