// Deleting and pasting all the records of the purchases page in the running workbench, up to the repaint.
#include "figure.h"
#include "platform/model/project_builder.h"
#include "support/journey.h"

#include <malloc.h>
#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

constexpr int kRounds = 5; // each opens its project anew

class PurchasesDesk : public WorkbenchDriver {
public:
    // Selects and copies every record, then presses the key.
    Round Pressing(const CString& key, int records)
    {
        const CString path = folder_.Path(CString::Format(u"%d%s", records, kProjectFileExtension));
        IBillProject project;
        project.GetOption().Set(ProjectInfoEnum::Type, bpProjectType::BillOfQuantities);
        for (int n = 0; n < records; ++n) {
            Build::Purchase(project, n % 3 ? bpResTypeEnum::MainMaterial : bpResTypeEnum::Equipment,
                            {CString::Format(u"C%d", n), u"钢管", u"t", u"2*3"}, 5000);
        }
        project.Recalculate();
        project.Save(path);
        return [=, this] {
            OpenFile(path);
            ShowTab("采购材料、设备");
            List().Click(0);
            Press("Ctrl+A");
            Press("Ctrl+C");
            // Else the small side would reuse the pages that the large one freed, and only the large pay for new ones.
            ::malloc_trim(0);
            const double milliseconds = Milliseconds([&] { Press(key); });
            if (List().RowCount() == records)
                throw std::logic_error("The measured command was not applied.");
            Stop();
            return milliseconds;
        };
    }

private:
    TemporaryFolder folder_;
};

Figure TenTimesAsMany(const char* name, const char* key)
{
    return Figure(name, 15, [key] {
        PurchasesDesk desk;
        return SideBySide(desk.Pressing(key, 100'000), desk.Pressing(key, 10'000), kRounds);
    });
}

const Figure kFigures[] = {TenTimesAsMany("purchases.delete", "Delete"), TenTimesAsMany("purchases.paste", "Ctrl+V")};

} // namespace
