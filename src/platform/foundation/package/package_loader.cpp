#include "platform/foundation/package/package_loader.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_storage.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace trelvo::access {

struct CFilePackageBizLoader::Job {
    const PackageEntry* entry;
    IXmdxStorage* target;
    std::unique_ptr<CXmdxDocumentReader> document;
    CString error;
};

namespace {

// The calling thread is one of the `threadCount`.
void ForEachInParallel(std::size_t count, int threadCount, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index; (index = next++) < count;)
            work(index);
    };
    std::vector<std::jthread> workers;
    while (std::ssize(workers) + 1 < std::min<std::ptrdiff_t>(threadCount, count))
        workers.emplace_back(drain);
    drain();
}

} // namespace

CFilePackageBizLoader::CFilePackageBizLoader(const CFilePackage& package) : package_(package) {}

CFilePackageBizLoader::~CFilePackageBizLoader() = default;

void CFilePackageBizLoader::addEntryBizObject(const PackageEntry& entry, IXmdxStorage& target)
{
    jobs_.push_back({&entry, &target});
}

bool CFilePackageBizLoader::loadAllDocument(int threadCount)
{
    std::vector<Job> jobs = std::exchange(jobs_, {});
    error_.Empty();

    // A step answers its error, or an empty text.
    const auto runForAll = [&](const std::function<CString(Job&)>& step) {
        ForEachInParallel(jobs.size(), threadCount, [&](std::size_t index) {
            try {
                jobs[index].error = step(jobs[index]);
            } catch (...) {
                jobs[index].error = CurrentExceptionMessage();
            }
        });
        const auto failed = std::find_if(jobs.begin(), jobs.end(), [](const Job& job) { return !job.error.IsEmpty(); });
        if (failed != jobs.end())
            error_ = CString::Format(u"无法读取“%s”：%s", failed->entry->name, failed->error);
        return failed == jobs.end();
    };
    const auto parse = [this](Job& job) {
        job.document = std::make_unique<CXmdxDocumentReader>(*package_.OpenEntry(*job.entry));
        return job.document->GetLastError();
    };
    const auto deliver = [](Job& job) {
        const auto document = std::move(job.document);
        return job.target->ReadFromXmdx(document->GetRoot(), true) ? CString() : CString(u"内容无法识别。");
    };
    return runForAll(parse) && runForAll(deliver);
}

} // namespace trelvo::access
