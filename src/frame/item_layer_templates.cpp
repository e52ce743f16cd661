/*
 * Moves item-layer templates between a project, files and the network template service, and tells
 * the user the outcome in message boxes. Import goes through an empty path, the file's page and
 * style, and the user's consent to lose data, and only then runs the caller's command, which makes
 * the actual change. Export and Upload work as a pair: the path that the first returns goes to the
 * second, which deletes the file. No state is kept between calls.
 */
#include "frame/item_layer_templates.h"

#include "frame/activator.h"
#include "frame/row_edits.h"
#include "platform/commands/item_layer_template.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/model/list_search.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "platform/services/template_manager.h"

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace ItemLayerTemplates {

namespace {

constexpr char16_t kSaveCaption[] = u"另存为模板";
constexpr char16_t kImportCaption[] = u"导入模板";
constexpr char16_t kBadFormat[] = u"导入模板文件格式错误";

// Empty for a template that the page can take.
CString RefusalOf(const IBillProject& project, bpBillItemTypeEnum page, const CString& path)
{
    ItemLayerTemplate file;
    try {
        file = ReadItemLayerTemplate(path);
    } catch (const trelvo::Exception& failure) {
        // A read failure becomes the text of the refusal, so Import shows it in the same way as a
        // mismatch.
        return failure.GetMessage();
    }
    const CString pageText = bpBillItemTypeEnumToText(page);
    const CString styleText = bpBillPrjStyleEnumToText(project.GetOption().GetStyle());
    // Both texts must match, so a file made for the right page but for another project style is
    // refused too.
    if (file.pageText == pageText && file.styleText == styleText)
        return {};
    return CString::Format(u"导入模板为%s%s专业，实际应需%s%s专业，请重新导入", file.styleText, file.pageText,
                           styleText, pageText);
}

// The answer is false in every case, which lets Import report and leave in one statement.
bool Refuse(const CString& reason)
{
    os::ShowMessageBox(reason, kImportCaption, os::MessageButtons::Ok, os::MessageIcon::Question);
    return false;
}

bool HasEnteredData(const IItemLayerManager& layers)
{
    // Bills or wastages count as entered data, but bare layers do not: a page with nothing but
    // layers is imported into without a question.
    return AnyOf(layers, [](auto& layer) { return layer.ContainsBills() || layer.ContainsWastages(); });
}

bool MayWipe(const IBillProject& project, bpBillItemTypeEnum page)
{
    if (!HasEnteredData(*project.GetItemLayerManager(page)))
        return true;
    const bool resetsAdjustment = project.GetOption().GetSpeciality() == bpBillSpeTypeEnum::PowerPlant &&
                                  page == bpBillItemTypeEnum::Installation;
    const CString question =
        resetsAdjustment ? u"导入模板会清空您录入的数据，同时安装材机的调差系数将按照软件默认系数刷新，您需要继续吗？"
                         : u"导入模板会清空您录入的数据，您是否继续？";
    return ConfirmEdit(question, kImportCaption);
}

} // namespace

CString Export(const std::vector<const IItemLayerManager*>& lists, const CString& name, bool silent,
               const CString& folderKey)
{
    const auto saved =
        CTemplateManagerToolkit::SaveTemplate(lists, name, silent, Services().GetUserConfigService().get(), folderKey);
    // A failure is shown even in silent mode, a success only outside it, and a cancelled save,
    // whose path is empty, shows nothing.
    if (saved.path.IsEmpty() ? !saved.cancelled : !silent)
        os::ShowMessageBox(saved.path.IsEmpty() ? u"导出失败！\n" + saved.failure : CString(u"导出成功！"),
                           kSaveCaption);
    return saved.path;
}

CString Choose(const CString& folderKey)
{
    return CTemplateManagerTool::OpenTemplate(Services().GetUserConfigService().get(), folderKey);
}

bool Import(const IBillProject& project, bpBillItemTypeEnum page, const CString& path, const Apply& apply)
{
    // Nothing was chosen; a path that names no file is refused below with the reason.
    if (path.IsEmpty())
        return false;
    // This comes before MayWipe, so that nobody is asked to give up data for a file that cannot be
    // used.
    if (const CString refusal = RefusalOf(project, page, path); !refusal.IsEmpty())
        return Refuse(refusal);
    if (!MayWipe(project, page))
        return false;
    const std::optional<CString> remark = apply();
    // An empty remark still means success; only a missing one leads to the format error.
    if (!remark)
        return Refuse(kBadFormat);
    os::ShowMessageBox(CString(u"导入成功！") + *remark, kImportCaption);
    return true;
}

bool Upload(const IBillProject& project, const CString& path, const CString& kind, ProjectTradeTypeEnum trade)
{
    // A cancelled or failed Export returns an empty path, so there is nothing to send and this
    // does not count as an error.
    if (path.IsEmpty())
        return true;
    const auto service = Services().GetNetworkTempService();
    if (service) {
        NetTempateInfo info;
        NetExpandTempInfo expandInfo;
        CTemplateManagerToolkit::CreateTemplateInfo(info, expandInfo, &project);
        info.kind = kind;
        info.name = info.description = CFileToolkit::GetFileBaseName(path);
        expandInfo.trade = ProjectTradeTypeEnumToText(trade);
        const bool uploaded = service->UploadTemplate(path, info, expandInfo);
        os::ShowMessageBox(uploaded ? CString(u"上传成功！")
                                    : CString::Format(u"上传失败,失败原因：“%s”！", service->GetLastError()),
                           kSaveCaption);
    }
    // The file goes after a failed upload too, and also without the service, so the caller must
    // not use the path afterwards.
    CFileToolkit::DeleteFile(path);
    return static_cast<bool>(service);
}

} // namespace ItemLayerTemplates
