#pragma once

#include <functional>

namespace Testing {

/// How often this thread calls `operator new` during `work`.
int CountAllocations(const std::function<void()>& work);

}
