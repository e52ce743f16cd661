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
    explicit CFilePackageBizLoader(const CFilePackage& package);
    ~CFilePackageBizLoader();

    void addEntryBizObject(const PackageEntry& entry, IXmdxStorage& target);

    // Inflates and checks every entry, and only when all are sound hands each root element to its target's
    // ReadFromXmdx (with identity). Different targets read at the same time. False when an entry is damaged or a target
    // refuses or throws. The loader is empty afterwards.
    [[nodiscard]] bool loadAllDocument(int threadCount);

    const CString& GetLastError() const { return error_; }

private:
    struct Job;

    const CFilePackage& package_;
    std::vector<Job> jobs_;
    CString error_;
};

} // namespace trelvo::access
