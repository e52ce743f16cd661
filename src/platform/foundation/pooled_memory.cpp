#include "platform/foundation/pooled_memory.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace trelvo {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = kLargestPooledBlock / kGrain;
// Mapped at a time, and cut into the pieces that threads take blocks from.
constexpr std::size_t kMapping = std::size_t{64} << 20;
constexpr std::size_t kPiece = std::size_t{256} << 10;
// A thread that holds more freed bytes of one size than this hands them to the other threads.
constexpr std::size_t kKeptFreeBytes = std::size_t{256} << 10;

constexpr std::size_t ClassOf(std::size_t size) { return (size == 0 ? 0 : (size - 1) / kGrain); }
constexpr std::size_t BytesOf(std::size_t sizeClass) { return (sizeClass + 1) * kGrain; }

struct FreeBlock {
    FreeBlock* next;
};

struct FreeList {
    FreeBlock* first = nullptr;
    FreeBlock* last = nullptr;
    std::size_t count = 0;

    void Push(void* block)
    {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = first;
        first = freed;
        if (!last)
            last = freed;
        ++count;
    }

    void* Pop()
    {
        FreeBlock* block = first;
        first = block->next;
        if (!first)
            last = nullptr;
        --count;
        return block;
    }

    // Whether the list holds more than a thread keeps of its size, and so makes a batch for the others.
    bool IsBatch(std::size_t bytes) const { return count * bytes > kKeptFreeBytes; }

    // Moves all of `other`'s blocks in front of these.
    void Take(FreeList& other)
    {
        if (!other.first)
            return;
        other.last->next = first;
        first = other.first;
        if (!last)
            last = other.last;
        count += other.count;
        other = {};
    }
};

// Memory that blocks are cut from, one after another.
struct Piece {
    char* next = nullptr;
    char* end = nullptr;

    std::size_t Room() const { return static_cast<std::size_t>(end - next); }
    void* Cut(std::size_t bytes) { return std::exchange(next, next + bytes); }
};

// What a piece left over by a thread that ended says of itself, at its start.
struct Rest {
    char* end;
    Rest* next;
};

// One thread's blocks. Trivially destroyed, so that it still serves while the thread's other objects are destroyed.
struct Cache {
    Piece piece;
    std::array<FreeList, kClasses> free{};
    // Allocated less freed bytes; only this thread writes it. A block freed by another thread counts there.
    std::atomic<std::int64_t> inUse{0};
    Cache* before = nullptr;
    Cache* after = nullptr;
    bool started = false;
    bool ended = false;

    void Count(std::int64_t bytes)
    {
        inUse.store(inUse.load(std::memory_order_relaxed) + bytes, std::memory_order_relaxed);
    }
};

// Freed blocks of one size that threads handed over, kept in the batches in which they came, so that a thread that runs
// short takes one batch and leaves the others to the rest. Beyond kBatches a list is merged into one of those there.
// Changed with the shared mutex held.
struct Stock {
    static constexpr std::size_t kBatches = 64;

    std::array<FreeList, kBatches> batches{};
    std::size_t held = 0;
    std::size_t merged = 0;
    // Whether it holds blocks, read without the mutex, so that a thread looks here before it cuts new memory and takes
    // the mutex only when there is something to take.
    std::atomic<bool> stocked{false};

    bool IsEmpty() const { return held == 0; }
    bool LooksStocked() const { return stocked.load(std::memory_order_relaxed); }

    void Add(FreeList& list)
    {
        if (!list.first)
            return;
        if (held < kBatches)
            batches[held++] = std::exchange(list, {});
        else
            batches[merged++ % kBatches].Take(list);
        Restock();
    }

    FreeList TakeBatch()
    {
        FreeList batch = std::exchange(batches[--held], {});
        Restock();
        return batch;
    }

    void Push(void* block, std::size_t bytes)
    {
        if (held == 0 || (held < kBatches && batches[held - 1].IsBatch(bytes)))
            ++held;
        batches[held - 1].Push(block);
        Restock();
    }

    void* Pop()
    {
        FreeList& last = batches[held - 1];
        void* block = last.Pop();
        if (!last.first)
            --held;
        Restock();
        return block;
    }

private:
    void Restock() { stocked.store(held != 0, std::memory_order_relaxed); }
};

struct Shared {
    std::mutex mutex;
    // The part of the newest mapping that no thread has taken.
    Piece unused;
    Rest* rests = nullptr;
    std::array<Stock, kClasses> stocks{};
    Cache* caches = nullptr;
    // Of threads that ended, and of blocks that a thread allocated or freed while it ended.
    std::int64_t endedInUse = 0;

    // Holds the mutex.
    void* Carve(std::size_t bytes)
    {
        if (unused.Room() < bytes)
            Map();
        return unused.Cut(bytes);
    }

    void Map()
    {
        void* mapped = mmap(nullptr, kMapping + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        const auto address = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = UpToLargePage(address);
        unused.next = static_cast<char*>(mapped) + (aligned - address);
        unused.end = unused.next + kMapping;
        // Without large pages the memory serves all the same.
        madvise(unused.next, kMapping, MADV_HUGEPAGE);
    }
};

// Never destroyed: objects may be freed while the program ends.
Shared& TheShared()
{
    static auto* shared = new Shared;
    return *shared;
}

constinit thread_local Cache tCache;

void EndCache();

// Gives the thread's blocks to the others when the thread ends.
struct CacheEnd {
    CacheEnd() = default;
    CacheEnd(const CacheEnd&) = delete;
    CacheEnd& operator=(const CacheEnd&) = delete;
    ~CacheEnd() { EndCache(); }
};

thread_local CacheEnd tCacheEnd;

void StartCache(Cache& cache)
{
    [[maybe_unused]] const CacheEnd& end = tCacheEnd;
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    cache.after = shared.caches;
    if (shared.caches)
        shared.caches->before = &cache;
    shared.caches = &cache;
    cache.started = true;
}

void EndCache()
{
    Cache& cache = tCache;
    if (!cache.started || cache.ended)
        return;
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass)
        shared.stocks[sizeClass].Add(cache.free[sizeClass]);
    if (cache.piece.Room() >= sizeof(Rest))
        shared.rests = new (cache.piece.next) Rest{cache.piece.end, shared.rests};
    cache.piece = {};
    shared.endedInUse += cache.inUse.load(std::memory_order_relaxed);
    cache.inUse.store(0, std::memory_order_relaxed);
    (cache.before ? cache.before->after : shared.caches) = cache.after;
    if (cache.after)
        cache.after->before = cache.before;
    cache.ended = true;
}

// Holds the mutex. A piece left by a thread that ended first, then a new one.
void TakePiece(Shared& shared, Cache& cache, std::size_t bytes)
{
    while (Rest* rest = shared.rests) {
        shared.rests = rest->next;
        const Piece left{reinterpret_cast<char*>(rest), rest->end};
        if (left.Room() >= bytes) {
            cache.piece = left;
            return;
        }
    }
    auto* start = static_cast<char*>(shared.Carve(kPiece));
    cache.piece = {start, start + kPiece};
}

// Blocks that other threads freed first, then the thread's piece, then a new piece.
void* Refill(Shared& shared, Cache& cache, std::size_t sizeClass)
{
    const std::lock_guard lock(shared.mutex);
    FreeList& list = cache.free[sizeClass];
    if (Stock& stock = shared.stocks[sizeClass]; !stock.IsEmpty()) {
        FreeList batch = stock.TakeBatch();
        list.Take(batch);
        return list.Pop();
    }
    const std::size_t bytes = BytesOf(sizeClass);
    if (cache.piece.Room() < bytes)
        TakePiece(shared, cache, bytes);
    return cache.piece.Cut(bytes);
}

void* AllocateEnded(std::size_t sizeClass)
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    shared.endedInUse += static_cast<std::int64_t>(BytesOf(sizeClass));
    Stock& stock = shared.stocks[sizeClass];
    if (stock.IsEmpty())
        return shared.Carve(BytesOf(sizeClass));
    return stock.Pop();
}

void FreeEnded(void* block, std::size_t sizeClass)
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    shared.endedInUse -= static_cast<std::int64_t>(BytesOf(sizeClass));
    shared.stocks[sizeClass].Push(block, BytesOf(sizeClass));
}

} // namespace

void* AllocatePooled(std::size_t size)
{
    if (!kMemoryIsPooled || size > kLargestPooledBlock)
        return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    const std::size_t bytes = BytesOf(sizeClass);
    Cache& cache = tCache;
    if (!cache.started)
        StartCache(cache);
    if (cache.ended)
        return AllocateEnded(sizeClass);
    void* block = nullptr;
    Shared& shared = TheShared();
    if (FreeList& list = cache.free[sizeClass]; list.first)
        block = list.Pop();
    else if (cache.piece.Room() >= bytes && !shared.stocks[sizeClass].LooksStocked())
        block = cache.piece.Cut(bytes);
    else
        block = Refill(shared, cache, sizeClass);
    cache.Count(static_cast<std::int64_t>(bytes));
    return block;
}

void FreePooled(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kMemoryIsPooled || size > kLargestPooledBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    const std::size_t bytes = BytesOf(sizeClass);
    Cache& cache = tCache;
    // A thread may free blocks before it allocates any.
    if (!cache.started)
        StartCache(cache);
    if (cache.ended) {
        FreeEnded(block, sizeClass);
        return;
    }
    FreeList& list = cache.free[sizeClass];
    list.Push(block);
    cache.Count(-static_cast<std::int64_t>(bytes));
    if (list.IsBatch(bytes)) {
        Shared& shared = TheShared();
        const std::lock_guard lock(shared.mutex);
        shared.stocks[sizeClass].Add(list);
    }
}

std::size_t PooledBytesInUse()
{
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    std::int64_t bytes = shared.endedInUse;
    for (const Cache* cache = shared.caches; cache; cache = cache->after)
        bytes += cache->inUse.load(std::memory_order_relaxed);
    return static_cast<std::size_t>(bytes);
}

} // namespace trelvo
