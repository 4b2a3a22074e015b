/*
 * Only supplies the factories for the layer and for a scene around it; what sets this download
 * apart is the header's situation number.
 */
#include "reversi/scene/system/initialization/modal/InitialContentsDownload.h"

#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system::initialization::modal {

InitialContentsDownload* InitialContentsDownload::create() {
    return engine::makeAutoreleased<InitialContentsDownload>();
}

engine::Scene* InitialContentsDownload::scene() { return sceneOf<InitialContentsDownload>(); }

} // namespace reversi::scene::system::initialization::modal
