#pragma once

#include <cstdint>
#include <functional>

namespace Testing {

/// How often this thread calls `operator new` during `work`.
int CountAllocations(const std::function<void()>& work);
/// What the process has allocated and not freed.
std::int64_t HeapBytes();

}
