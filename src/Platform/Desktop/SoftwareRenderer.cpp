/*
 * Derives a thread count from the picture size and the cores, and passes it on through the
 * environment.
 */
#include "Platform/Desktop/SoftwareRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace Platform::Desktop {

void SizeSoftwareRenderer(int largestPicturePixels) {
    constexpr int PIXELS_PER_THREAD = 1 << 17;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (largestPicturePixels <= 0 || cores <= 0) return;
    // Rounds up: 1280 x 720 gives 8 threads, or 4 on a four-core machine.
    const int threads =
        std::clamp((largestPicturePixels + PIXELS_PER_THREAD - 1) / PIXELS_PER_THREAD, std::min(2, cores), cores);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}
