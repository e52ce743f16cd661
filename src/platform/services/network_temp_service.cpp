#include "platform/services/network_temp_service.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/service_ids.h"
#include "platform/foundation/text.h"
#include "platform/libraries/text_records.h"
#include "platform/services/service_groups.h"

#include <algorithm>

using namespace trelvo::commkit;

namespace {

constexpr char16_t kCardExtension[] = u".txt";
constexpr char16_t kContentExtension[] = u".xmdx";

// Each template is two files named by a GUID: its content, and a card that describes it. The card is written last, so
// a failed upload lists nothing, and no name that the user gave becomes a path.
class NetworkTempService final : public INetworkTempService {
public:
    bool UploadTemplate(const CString& path, const NetTempateInfo& info, const NetExpandTempInfo& expandInfo) override
    {
        const std::vector<StoredTemplate> earlier = GetTemplates(info.kind);
        const CString stem = Folder() + CLibToolkit::CreateGuid();
        try {
            CFileToolkit::CreateDirectoryW(Folder());
            CFileToolkit::WriteFile(stem + kContentExtension, CFileToolkit::ReadFile(path));
            vrqd::WriteTextRecords(
                stem + kCardExtension,
                {{.tag = u"模板", .cells = {info.kind, info.name, info.description, expandInfo.trade}}});
        } catch (const trelvo::Exception& failure) {
            Remove(stem + kContentExtension);
            lastError_ = failure.GetMessage();
            return false;
        }
        for (const StoredTemplate& stored : earlier) {
            if (stored.info.name == info.name)
                Remove(stored.path);
        }
        return true;
    }

    CString GetLastError() const override { return lastError_; }

    std::vector<StoredTemplate> GetTemplates(const CString& kind) const override
    {
        std::vector<StoredTemplate> templates;
        for (const CString& name : CFileToolkit::ListFiles(Folder(), kCardExtension)) {
            const vrqd::TextRecord card = ReadCard(Folder() + name);
            if (!card.cells.empty() && card.Cell(0) == kind) {
                templates.push_back({{card.Cell(1), card.Cell(2), kind},
                                     {card.Cell(3)},
                                     Folder() + CFileToolkit::GetFileBaseName(name) + kContentExtension});
            }
        }
        std::sort(templates.begin(), templates.end(), [](const StoredTemplate& a, const StoredTemplate& b) {
            return CompareNatural(a.info.name, b.info.name) < 0;
        });
        return templates;
    }

private:
    static CString Folder() { return vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory() + u"网络模板/"; }

    // A card that cannot be read hides only its own template.
    static vrqd::TextRecord ReadCard(const CString& path)
    {
        try {
            const std::vector<vrqd::TextRecord> lines = vrqd::ReadTextRecords(path);
            return lines.empty() ? vrqd::TextRecord() : lines.front();
        } catch (const trelvo::Exception&) {
            return {};
        }
    }

    static void Remove(const CString& contentPath)
    {
        CFileToolkit::DeleteFile(Folder() + CFileToolkit::GetFileBaseName(contentPath) + kCardExtension);
        CFileToolkit::DeleteFile(contentPath);
    }

    CString lastError_;
};

} // namespace

void RegisterNetworkTempService(orvane::framework::IBundleContext& context)
{
    context.registerService(kNetworkTempServiceId, trelvo::make_share<NetworkTempService>());
}
