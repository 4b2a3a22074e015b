/*
 * Groups the recording controls as static calls that keep no state.
 */
#pragma once

namespace platform {

// Gameplay recording.
class KamcordManager {
public:
    static void startRecording();
    static void stopRecording();
    static void showView();
    static void showWatchView();
};

} // namespace platform
