#include "Support/Allocations.h"

#include <cstddef>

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
