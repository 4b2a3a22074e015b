#pragma once
// What a screen hears of a content download pass. Every call comes on the main thread. A listener may
// remove itself while it is being called, but must not call back into the client from
// `OnSuccessDownload`.

namespace reversi::cdn {

class CdnDelegate {
public:
    // The file downloads have started; also told to a listener that joins a running pass.
    virtual void OnStartDownload() = 0;
    // Everything is downloaded, or nothing had to be.
    virtual void OnFinishedDownload() = 0;
    // The pass failed with a `CdnError::E_Download_Content_Error_Code` and its extra value.
    virtual void OnErrorDownload(int code, int value) = 0;
    // One more file has been downloaded.
    virtual void OnSuccessDownload() = 0;

protected:
    // Not deleted through this interface: a listener belongs to its screen.
    ~CdnDelegate() = default;
};

} // namespace reversi::cdn
