#pragma once
// The picture of one bitmap-font page.
#include <string>

namespace engine {

class Texture2D;

// The page picture at the full path `path`, premultiplied; null with one log line when it is missing or
// cannot be decoded.
// TODO(seam): read through TextureCache::getInstance().addImage once the texture cache lands, so that
// pages are shared with sprites and dropped with the cache.
Texture2D* loadBMFontPage(const std::string& path);

} // namespace engine
