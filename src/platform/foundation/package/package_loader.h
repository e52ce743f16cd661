// Reads many xmdx entries of a package into the objects they belong to, on several threads.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace trelvo::access {

class CFilePackage;
class IXmdxStorage;
struct PackageEntry;

class CFilePackageBizLoader {
public:
    // When the targets read their entries. A reader whose targets are all thrown away when the load fails takes each
    // entry as soon as it is checked, while its bytes are still in the processor's cache.
    enum class Delivery { WhenAllSound, AsChecked };

    explicit CFilePackageBizLoader(const CFilePackage& package);
    ~CFilePackageBizLoader();

    void addEntryBizObject(const PackageEntry& entry, IXmdxStorage& target);

    // Inflates and checks every entry, and only when all are sound hands each root element to its target's
    // ReadFromXmdx (with identity); with AsChecked, each sound entry at once. Different targets read at the same time.
    // False when an entry is damaged or a target refuses or throws; a damaged entry is named before a refusal. The
    // loader is empty afterwards.
    [[nodiscard]] bool loadAllDocument(int threadCount, Delivery delivery = Delivery::WhenAllSound);

    const CString& GetLastError() const { return error_; }

private:
    struct Job;

    const CFilePackage& package_;
    std::vector<Job> jobs_;
    CString error_;
};

} // namespace trelvo::access
