/*
 * Parses the queued entries on several threads and, by default, hands over the documents only
 * after a barrier that all threads have reached. The threads draw jobs from a shared counter and
 * write outcomes only into the job they drew, so the jobs need no lock. Once the workers have
 * joined, the calling thread picks the error to report by the order of adding, whatever the timing
 * was.
 */
#include "platform/foundation/package/package_loader.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_storage.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <system_error>
#include <thread>
#include <utility>

namespace trelvo::access {

// Borrows the entry and the target, so both must outlive the load. `damaged` tells a failed parse
// from a target's refusal, since both leave their text in `error`.
struct CFilePackageBizLoader::Job {
    const PackageEntry* entry;
    IXmdxStorage* target;
    std::unique_ptr<CXmdxDocumentReader> document;
    CString error;
    bool damaged = false;
};

CFilePackageBizLoader::CFilePackageBizLoader(const CFilePackage& package) : package_(package) {}

// Defined here because the vector can destroy its jobs only where Job is complete.
CFilePackageBizLoader::~CFilePackageBizLoader() = default;

void CFilePackageBizLoader::addEntryBizObject(const PackageEntry& entry, IXmdxStorage& target)
{
    jobs_.push_back({&entry, &target});
}

bool CFilePackageBizLoader::loadAllDocument(int threadCount, Delivery delivery)
{
    std::vector<Job> jobs = std::exchange(jobs_, {});
    error_.Empty();

    // A step answers its error, or an empty text.
    const auto attempt = [](Job& job, const auto& step) {
        // An exception that left a worker's function would end the whole program.
        try {
            job.error = step(job);
        } catch (...) {
            job.error = CurrentExceptionMessage();
        }
        return job.error.IsEmpty();
    };
    const auto parse = [this](Job& job) {
        job.document = std::make_unique<CXmdxDocumentReader>(*package_.OpenEntry(*job.entry));
        return job.document->GetLastError();
    };
    const auto deliver = [](Job& job) {
        // Taken out of the job so that the document is freed when this step ends, even by an
        // exception.
        const auto document = std::move(job.document);
        return job.target->ReadFromXmdx(document->GetRoot(), true) ? CString() : CString(u"内容无法识别。");
    };

    // A thread delivers the entries that it has parsed, so that each document is made and freed on one thread.
    // The calling thread is one of the `threadCount`.
    const std::ptrdiff_t threads =
        std::clamp<std::ptrdiff_t>(threadCount, 1, std::max<std::ptrdiff_t>(std::ssize(jobs), 1));
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> parsed = true;
    // Must expect exactly the threads that will arrive: `threadCount` 8 with 3 jobs makes 3, two
    // workers and the caller.
    std::barrier allParsed(threads);
    const auto work = [&] {
        std::vector<Job*> mine;
        for (std::size_t index; (index = next++) < jobs.size();) {
            Job& job = jobs[index];
            if (!attempt(job, parse)) {
                parsed = false;
                job.damaged = true;
            } else if (delivery == Delivery::AsChecked) {
                attempt(job, deliver);
            } else {
                mine.push_back(&job);
            }
        }
        allParsed.arrive_and_wait();
        // Read only after the barrier, when no thread can still find damage, so one bad entry
        // holds back all waiting documents.
        if (parsed) {
            for (Job* job : mine)
                attempt(*job, deliver);
        }
    };
    {
        std::vector<std::jthread> workers;
        // If 4 threads are wanted and only one worker starts, 2 places are dropped; otherwise that
        // worker and the caller would wait at the barrier for ever.
        try {
            while (std::ssize(workers) + 1 < threads)
                workers.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads do the same work.
            for (std::ptrdiff_t missing = threads - 1 - std::ssize(workers); missing > 0; --missing)
                allParsed.arrive_and_drop();
        }
        work();
    }

    const auto damaged = std::find_if(jobs.begin(), jobs.end(), [](const Job& job) { return job.damaged; });
    const auto failed = damaged != jobs.end() ? damaged : std::find_if(jobs.begin(), jobs.end(), [](const Job& job) {
        return !job.error.IsEmpty();
    });
    if (failed != jobs.end())
        error_ = CString::Format(u"无法读取“%s”：%s", failed->entry->name, failed->error);
    return failed == jobs.end();
}

} // namespace trelvo::access
