// Opening a project file: a damaged one is refused with a message, and one that opens saves again. An input that is no
// zip file is an entry of a small sample project, its name on the first line, so that the fuzzer reaches past the
// checksums of the package into the entries themselves.
#include "platform/model/project.h"
#include "fuzz_input.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/paths.h"

using namespace trelvo::access;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace {

constexpr char16_t kBase[] = u"samples/定额计价预算.qdp";

std::string WithEntry(const CString& name, std::string_view bytes)
{
    static const std::vector<std::pair<CString, std::string>> base = [] {
        CFilePackage package;
        if (!package.Open(CLibToolkit::GetAppModulePath() + kBase))
            std::abort();
        std::vector<std::pair<CString, std::string>> entries;
        for (const PackageEntry& entry : package.GetEntries()) {
            CString error;
            entries.emplace_back(entry.name, *package.OpenEntry(entry)->ReadAll(error));
        }
        return entries;
    }();
    CFilePackageWriter package;
    bool replaced = false;
    for (const auto& [entry, original] : base) {
        replaced = replaced || entry == name;
        package.AddEntry(entry, entry == name ? std::string(bytes) : original);
    }
    if (!replaced)
        package.AddEntry(name, std::string(bytes));
    return package.ToBytes().value_or(std::string());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes = BytesOf(data, size);
    std::string file;
    if (!bytes.starts_with("PK")) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return 0;
        file = WithEntry(CString::FromUtf8(bytes.substr(0, end)), bytes.substr(end + 1));
        bytes = file;
    }
    const CString path = ScratchFolder() + u"/工程.qdp";
    CFileToolkit::WriteFile(path, bytes);
    const std::unique_ptr<IBillProject> project = BILLAPI_NewBillProject();
    try {
        project->Open(path);
    } catch (const trelvo::Exception&) {
        return 0;
    }
    (void)project->BuildEntries();
    return 0;
}
