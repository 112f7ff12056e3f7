#pragma once

namespace Platform::Desktop {

/// A software renderer wakes each of its threads for every picture, and at 60 pictures a second every thread it wakes
/// costs about a millisecond of processor time per picture, busy or not. So it gets one thread for each 131,072 pixels
/// of the largest picture it is to draw: for a window, the largest that the displays can hold, 4 for 540 x 960 and 16
/// for a full HD screen; offscreen, the screen's own size. At 540 x 960, 4 threads still draw 89 pictures a second. A
/// count set in the environment holds. Takes effect only before the renderer is first started in the process.
void SizeSoftwareRenderer(int largestPicturePixels);

}
