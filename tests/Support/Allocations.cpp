#include "Support/Allocations.h"

#include <cstddef>
#include <malloc.h>

namespace {
thread_local int allocationCount = 0;
}

// The linker routes our own calls of `operator new` through here (--wrap), which leaves the allocator, and with it the
// sanitizer's checks, as they are.
extern "C" void* __real__Znwm(std::size_t size);
extern "C" void* __wrap__Znwm(std::size_t size) {
    ++allocationCount;
    return __real__Znwm(size);
}

int Testing::CountAllocations(const std::function<void()>& work) {
    allocationCount = 0;
    work();
    return allocationCount;
}

#if __has_feature(address_sanitizer)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::int64_t Testing::HeapBytes() { return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes()); }
#else
std::int64_t Testing::HeapBytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}
#endif
