/*
 * Copies a sample project out of the samples folder into a cache folder of its own, opens that
 * copy, and finds rows by name. Open always goes through Copy, so the source file is not the one
 * that gets locked.
 */
#include "support/samples.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/project.h"

using namespace VrQdProjectLib;
using namespace trelvo::commkit;
using namespace vrqd::toolkit;

namespace Sample {

CString Copy(const CString& name)
{
    const CString file = name + kProjectFileExtension;
    // A new GUID for each call keeps two copies of one sample apart, while the file keeps its
    // name.
    const CString folder = CConfigToolkit::GetUserCacheDirectory() + CLibToolkit::CreateGuid() + u'/';
    CFileToolkit::CreateDirectoryW(folder);
    if (!CFileToolkit::CopyFile(CConfigToolkit::GetSystemDirectoryW() + u"samples/" + file, folder + file))
        throw trelvo::Exception("no sample " + name);
    return folder + file;
}

std::unique_ptr<IBillProject> Open(const CString& name)
{
    auto project = BILLAPI_NewBillProject();
    project->Open(Copy(name));
    return project;
}

EstimateRow& FindRow(const IBillNode& scope, const CString& name)
{
    std::vector<IBillNode*> nodes;
    if (const auto* project = dynamic_cast<const IBillProject*>(&scope)) {
        // The pages are searched in the order of the enum's list, which decides between equal
        // names on different pages.
        for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
            project->GetItemLayerManager(page)->Enumerate(nodes);
    } else {
        scope.Enumerate(nodes);
    }
    for (IBillNode* node : nodes) {
        if (auto* row = dynamic_cast<EstimateRow*>(node); row && row->GetName() == name)
            return *row;
    }
    throw trelvo::Exception("no row " + name);
}

} // namespace Sample
