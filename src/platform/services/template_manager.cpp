/*
 * Chooses, names and writes the files of item-layer templates. Saving and opening share one dialog
 * routine, which starts in the remembered folder and stores the folder of the file chosen. A
 * silent save goes round the dialog and the settings and writes to a fresh folder instead.
 */
#include "platform/services/template_manager.h"

#include "platform/commands/item_layer_template.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"

using namespace VrQdProjectLib;
using namespace trelvo::commkit;
using namespace vrqd::toolkit;
using Bill_Rcp::Service_Rcp::CUserConfigService;

namespace {

// The request is taken by value, since the filter, extension and folder are completed here. An
// empty result means that the user cancelled, and then the remembered folder stays as it was.
CString ChooseTemplateFile(os::FileDialogRequest request, CUserConfigService* settings, const CString& folderKey)
{
    request.filters = {{u"项目划分模板", CString(u"*") + kItemLayerTemplateExtension}};
    // Drops the leading dot, which the filter pattern and FileNameOf need but the default
    // extension does not.
    request.defaultExtension = kItemLayerTemplateExtension.substr(1);
    request.folder = settings ? settings->GetValue(folderKey) : CString();
    // The remembered folder may have been removed or renamed since it was stored.
    if (request.folder.IsEmpty() || !CFileToolkit::DirectoryExist(request.folder))
        request.folder = CConfigToolkit::GetSystemTempDirectory();
    const std::vector<CString> paths = os::ShowFileDialog(request);
    if (paths.empty())
        return {};
    if (settings)
        settings->SetValue(folderKey, CFileToolkit::GetFileDirectory(paths.front()));
    return paths.front();
}

// The name comes from the project, so it may hold anything.
CString FileNameOf(const CString& name)
{
    // A slash would be taken for a folder: "a/b" becomes "a_b" before the extension is added.
    return name.Replaced(u"/", u"_").Replaced(u"\\", u"_") + kItemLayerTemplateExtension;
}

// Each call makes a folder of its own, so two files of the same name never meet and the name needs
// no suffix.
CString NewTemporaryPath(const CString& fileName)
{
    const CString folder = CConfigToolkit::GetShareDataDirectory() + CLibToolkit::CreateGuid() + u'/';
    CFileToolkit::CreateDirectoryW(folder);
    return folder + fileName;
}

} // namespace

namespace CTemplateManagerToolkit {

// Joins style and page with an underscore. Without a project the style is empty and the result
// begins with the underscore.
CString GetTemplateManagerEnum(const IBillProject* project, bpBillItemTypeEnum page)
{
    const CString style = project ? bpBillPrjStyleEnumToText(project->GetOption().GetStyle()) : CString();
    return style + u'_' + bpBillItemTypeEnumToText(page);
}

void CreateTemplateInfo(NetTempateInfo& info, NetExpandTempInfo& expandInfo, const IBillProject* project)
{
    // Both structures keep what the caller has put in them.
    if (!project)
        return;
    info.name = info.description = project->GetName();
    expandInfo.trade = bpBillSpeTypeEnumToText(project->GetOption().GetSpeciality());
}

SavedTemplate SaveTemplate(const std::vector<const IItemLayerManager*>& lists, const CString& name, bool silent,
                           CUserConfigService* settings, const CString& folderKey)
{
    const os::FileDialogRequest request{
        .kind = os::FileDialogKind::Save, .title = u"另存为模板", .fileName = FileNameOf(name)};
    // Only the dialog can return an empty path, so the test below recognises a cancelled choice
    // and never a silent save.
    const CString path = silent ? NewTemporaryPath(request.fileName) : ChooseTemplateFile(request, settings, folderKey);
    if (path.IsEmpty())
        return {.cancelled = true};
    try {
        WriteItemLayerTemplate(path, lists);
        return {path};
    } catch (const trelvo::Exception& failure) {
        return {.failure = failure.GetMessage()};
    }
}

} // namespace CTemplateManagerToolkit

namespace CTemplateManagerTool {

CString OpenTemplate(CUserConfigService* settings, const CString& folderKey)
{
    return ChooseTemplateFile({.title = u"导入模板"}, settings, folderKey);
}

bool CheckTemplate(const CString& path) { return CFileToolkit::FileExist(path); }

} // namespace CTemplateManagerTool
