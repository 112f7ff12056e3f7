#pragma once

namespace Platform::Desktop {

/// Provides the desktop's side of every platform interface to the current world, with or without a window. A test
/// replaces one by providing its own afterwards.
void ProvideServices();

}
