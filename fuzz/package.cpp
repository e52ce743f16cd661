// The zip packages of project files and workbooks: every entry of an opened package inflates or fails, never more.
#include "fuzz_input.h"
#include "platform/foundation/package/file_package.h"

using namespace trelvo::access;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFilePackage package;
    if (!package.OpenBytes(MakeBuffer(std::string(BytesOf(data, size)))))
        return 0;
    for (const PackageEntry& entry : package.GetEntries()) {
        if (package.FindEntry(entry.name) != &entry)
            std::abort();
        CString error;
        const c_buffer_ptr bytes = package.OpenEntry(entry)->ReadAll(error);
        if (bytes && bytes->size() != entry.size)
            std::abort();
    }
    return 0;
}
