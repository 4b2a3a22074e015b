// Messages of the multiplayer socket as the game reads them: any text gives a message or is dropped, and a
// message is then taken from the adapter as a battle waits for it.
#include "FuzzSupport.h"
#include "engine/core/RefPtr.h"
#include "reversi/battle/multi/Adapter.h"

namespace {

using reversi::battle::multi::Adapter;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Adapter::ReceivePacketData message;
    if (Adapter::ConvertText(fuzz::text(data, size), &message)) {
        const engine::RefPtr<Adapter> adapter = Adapter::create();
        adapter->init();
        adapter->pushBackReceivePacketData(message);
        Adapter::ReceivePacketData taken;
        adapter->getAppropriateAction({message.method}, &taken);
        adapter->close();
    }
    fuzz::endFrame();
    return 0;
}
