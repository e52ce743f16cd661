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
        for (const Card& card : ReadCards()) {
            if (card.error.IsEmpty() && card.record.Cell(0) == kind) {
                templates.push_back({{card.record.Cell(1), card.record.Cell(2), kind},
                                     {card.record.Cell(3)},
                                     Folder() + CFileToolkit::GetFileBaseName(card.path) + kContentExtension});
            }
        }
        std::sort(templates.begin(), templates.end(), [](const StoredTemplate& a, const StoredTemplate& b) {
            return CompareNatural(a.info.name, b.info.name) < 0;
        });
        return templates;
    }

    std::vector<CString> GetUnreadableCards() const override
    {
        std::vector<CString> errors;
        for (const Card& card : ReadCards()) {
            if (!card.error.IsEmpty())
                errors.push_back(card.error);
        }
        return errors;
    }

private:
    struct Card {
        CString path;
        vrqd::TextRecord record;
        CString error; // why the card describes no template
    };

    static CString Folder() { return vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory() + u"网络模板/"; }

    // A card that cannot be read leaves out only its own template.
    static std::vector<Card> ReadCards()
    {
        std::vector<Card> cards;
        for (const CString& name : CFileToolkit::ListFiles(Folder(), kCardExtension)) {
            Card& card = cards.emplace_back(Card{.path = Folder() + name});
            try {
                const std::vector<vrqd::TextRecord> lines = vrqd::ReadTextRecords(card.path);
                if (lines.empty() || lines.front().cells.empty())
                    card.error = CString::Format(u"模板说明文件“%s”是空的。", card.path);
                else
                    card.record = lines.front();
            } catch (const trelvo::Exception& failure) {
                card.error = failure.GetMessage();
            }
        }
        return cards;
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
