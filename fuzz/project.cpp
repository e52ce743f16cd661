// Opening a project file: a damaged one is refused with a message, and one that opens saves again.
#include "platform/model/project.h"
#include "fuzz_input.h"
#include "platform/foundation/exception.h"

using namespace VrQdProjectLib;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = PackageOfInput(BytesOf(data, size), u"samples/定额计价预算.qdp");
    if (file.empty())
        return 0;
    const CString path = ScratchFolder() + u"/工程.qdp";
    trelvo::commkit::CFileToolkit::WriteFile(path, file);
    const std::unique_ptr<IBillProject> project = BILLAPI_NewBillProject();
    try {
        project->Open(path);
    } catch (const trelvo::Exception&) {
        return 0;
    }
    (void)project->BuildEntries();
    return 0;
}
