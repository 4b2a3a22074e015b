/*
 * Only supplies the two factory functions, one for the bare layer and one for a scene around it;
 * ContentsDownload does the work.
 */
#include "reversi/scene/system/initialization/modal/AllContentsDownload.h"

#include "reversi/scene/system/SceneOf.h"

namespace reversi::scene::system::initialization::modal {

AllContentsDownload* AllContentsDownload::create() { return engine::makeAutoreleased<AllContentsDownload>(); }

engine::Scene* AllContentsDownload::scene() { return sceneOf<AllContentsDownload>(); }

} // namespace reversi::scene::system::initialization::modal
