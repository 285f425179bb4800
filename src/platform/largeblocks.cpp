// Large blocks of memory on large pages.
//
// Generating, saving and opening a large page moves texts of many megabytes
// into fresh buffers. The system backs fresh memory one 4 KiB page at a time,
// when it is first touched, and on some machines (virtual ones above all) each
// of those page faults costs far more than filling the page: a fresh 10 MB
// buffer was measured at 40 ms there, against under 1 ms to fill it once
// backed. With transparent huge pages the same buffer is backed 2 MiB at a
// time, in about 1 ms.
//
// So every C++ allocation big enough to fill a huge page is mapped on its own,
// starting on a 2 MiB boundary, and advised to use huge pages; the system
// decides whether it does. The mapping ends with the block, rounded up to a
// whole huge page when that adds at most an eighth (a block of 2,000,000 bytes
// gets one huge page) and else to a whole small page, so little memory is held
// beyond what the block uses; it goes back to the system when the block is
// deleted. Every other allocation goes to malloc, as the standard library's own
// operator new does.
//
// Sanitizer builds keep the standard operators, which they instrument.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVU_STANDARD_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KORVU_STANDARD_ALLOCATION 1
#endif

#ifndef KORVU_STANDARD_ALLOCATION

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// The smallest block that fills a huge page with at most an eighth to spare.
constexpr std::size_t kLargeBlock = kHugePage - kHugePage / 8;

// The large blocks alive: their start and mapped length. A block that finds no
// free entry is taken from malloc instead.
struct Block {
    void* start = nullptr;
    std::size_t length = 0;
};
constexpr std::size_t kMostBlocks = 256;
constinit Block blocks[kMostBlocks];
constinit std::mutex blocksLock;

bool onHugePageBoundary(const void* p) {
    return (reinterpret_cast<std::uintptr_t>(p) & (kHugePage - 1)) == 0;
}

// A fresh mapping of `size` bytes that starts on a huge-page boundary, advised
// to use huge pages; nullptr when there is none.
void* mapLarge(std::size_t size) {
    if (size > (std::size_t{1} << 46))
        return nullptr; // far more than any machine maps; malloc says no
    const auto smallPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
    if (length - size > length / 8)
        length = (size + smallPage - 1) / smallPage * smallPage;
    // Map a huge page more than needed, then give back the part before the
    // first boundary and the part after the block.
    void* raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (rawStart + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t head = start - rawStart;
    const std::size_t tail = kHugePage - head;
    if (head > 0)
        ::munmap(raw, head);
    if (tail > 0)
        ::munmap(reinterpret_cast<void*>(start + length), tail);
    void* block = reinterpret_cast<void*>(start);
    ::madvise(block, length, MADV_HUGEPAGE);

    const std::lock_guard<std::mutex> guard(blocksLock);
    for (Block& entry : blocks) {
        if (entry.start == nullptr) {
            entry = Block{block, length};
            return block;
        }
    }
    ::munmap(block, length);
    return nullptr;
}

// Unmaps `p` when it is a large block; false when it is not one.
bool unmapLarge(void* p) {
    // malloc hardly ever hands out a pointer on a huge-page boundary, so
    // nearly every delete is settled here without taking the lock.
    if (!onHugePageBoundary(p))
        return false;
    std::size_t length = 0;
    {
        const std::lock_guard<std::mutex> guard(blocksLock);
        for (Block& entry : blocks) {
            if (entry.start == p) {
                length = entry.length;
                entry = Block{};
                break;
            }
        }
    }
    if (length == 0)
        return false;
    ::munmap(p, length);
    return true;
}

void* allocate(std::size_t size) {
    if (size >= kLargeBlock)
        if (void* block = mapLarge(size))
            return block;
    for (;;) {
        if (void* p = std::malloc(size == 0 ? 1 : size))
            return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void release(void* p) noexcept {
    if (p == nullptr || unmapLarge(p))
        return;
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete[](void* p) noexcept {
    release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}

#endif
