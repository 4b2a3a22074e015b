/*
 * Keeps a grid of raw tile ids, flip flags included, and turns it into textured quads at drawing
 * time. init copies the grid out of the parsed layer; the tile accessors then read and change that
 * copy through indexOf, which does the bounds check. draw goes through the grid afresh on each
 * call, so an edited tile needs no further update. Until setTexture has supplied a picture, draw
 * does nothing while the grid queries work as usual.
 */
#include "engine/tilemap/TMXLayer.h"

#include <cassert>
#include <glm/vec4.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {
constexpr int CORNERS_PER_QUAD = 4;
constexpr float FULL_OPACITY = 255.0f;
} // namespace

TMXLayer* TMXLayer::create(const TMXLayerInfo& info, std::shared_ptr<const TMXTileSetInfo> tileSet,
                           const Size& mapTileSize) {
    return makeAutoreleased<TMXLayer>(info, std::move(tileSet), mapTileSize);
}

bool TMXLayer::init(const TMXLayerInfo& info, std::shared_ptr<const TMXTileSetInfo> tileSet, const Size& mapTileSize) {
    if (!Node::init()) return false;
    // indexOf checks only against width and height, so the array must match them exactly.
    assert(info.gids.size() == static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height));
    layerName_ = info.name;
    width_ = info.width;
    height_ = info.height;
    mapTileSize_ = mapTileSize;
    gids_ = info.gids;
    tileSet_ = std::move(tileSet);
    properties_ = info.properties;
    setName(info.name);
    setVisible(info.visible);
    setOpacity(info.opacity);
    setContentSize({static_cast<float>(width_) * mapTileSize.width, static_cast<float>(height_) * mapTileSize.height});
    return true;
}

// Defined here, where Texture2D.h is included; the header only forward-declares that class.
TMXLayer::~TMXLayer() = default;

bool TMXLayer::indexOf(const Vec2& tile, std::size_t& index) const {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // The sign is tested on the floats because the casts cut towards zero: -0.5 would otherwise
    // pass as column 0.
    if (tile.x < 0 || tile.y < 0 || x >= width_ || y >= height_) return false;
    // Row by row from the top: in a grid 10 wide, column 2 of row 1 is index 12.
    index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    return true;
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tile, uint32_t* flags) const {
    std::size_t index = 0;
    // A place outside the grid reads as 0, which also clears `flags`.
    const uint32_t raw = indexOf(tile, index) ? gids_[index] : 0;
    if (flags) *flags = raw & TMX_TILE_FLIP_MASK;
    return raw & ~TMX_TILE_FLIP_MASK;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tile) {
    std::size_t index = 0;
    if (!indexOf(tile, index) || gids_[index] == gid) return;
    gids_[index] = gid;
}

Vec2 TMXLayer::getPositionAt(const Vec2& tile) const {
    const float column = static_cast<float>(static_cast<int>(tile.x));
    // Rows count down from the top while y grows upwards: in a grid 10 high with tiles of 32, row
    // 0 lies at y 288. Places outside the grid are not refused.
    const float rowFromBottom = static_cast<float>(height_ - 1 - static_cast<int>(tile.y));
    return {column * mapTileSize_.width, rowFromBottom * mapTileSize_.height};
}

void TMXLayer::setTexture(Texture2D* texture) {
    if (texture_.get() == texture) return;
    texture_ = texture;
}

// Adds the four corners of one tile to vertices_, already transformed. Needs both texture_ and
// tileSet_ set, which draw checks first.
void TMXLayer::appendTileQuad(std::size_t index, const Mat4& transform, Color4B color) {
    const uint32_t raw = gids_[index];
    const Size textureSize = texture_->getContentSize();
    // The declared width cuts the tiles; the texture's own when the file declares none.
    const float imageWidth = tileSet_->imageSize.width > 0 ? tileSet_->imageSize.width : textureSize.width;
    const Rect source = tileSet_->rectForGID(raw, imageWidth);
    if (source.size.width <= 0 || textureSize.width <= 0 || textureSize.height <= 0) return;
    // Divided by the real texture size, whatever width the tile set declares.
    float u0 = source.minX() / textureSize.width, u1 = source.maxX() / textureSize.width;
    // For a tile spanning 32 to 64 in a picture 128 high, v0 is 0.5 and v1 is 0.25.
    float v0 = source.maxY() / textureSize.height, v1 = source.minY() / textureSize.height; // v0 at the bottom
    if (raw & TMX_TILE_FLIPPED_HORIZONTALLY) std::swap(u0, u1);
    if (raw & TMX_TILE_FLIPPED_VERTICALLY) std::swap(v0, v1);
    const int x = static_cast<int>(index % static_cast<std::size_t>(width_));
    const int y = static_cast<int>(index / static_cast<std::size_t>(width_));
    const Vec2 origin = getPositionAt({x, y});
    // Sized by the tile's picture, not the map's cell, so a larger tile reaches up and right from
    // its cell's bottom-left corner.
    const Vec2 corners[CORNERS_PER_QUAD] = {origin, origin + Vec2(source.size.width, 0),
                                            origin + Vec2(0, source.size.height),
                                            origin + Vec2(source.size.width, source.size.height)};
    // Same corner order as `corners`; the two arrays are paired by index.
    const Vec2 uvs[CORNERS_PER_QUAD] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    for (int corner = 0; corner < CORNERS_PER_QUAD; ++corner) {
        const glm::vec4 world = transform * glm::vec4(corners[corner], 0.0f, 1.0f);
        vertices_.push_back({Vec2(world.x, world.y), uvs[corner], color});
    }
}

void TMXLayer::draw(Renderer& renderer, const Mat4& transform) {
    if (!texture_ || !tileSet_) return;
    const uint8_t alpha = drawnOpacity();
    const bool premultiplied = texture_->hasPremultipliedAlpha();
    // A premultiplied texture needs its tint scaled by the opacity too: at alpha 128 a tint of 200
    // becomes 100. Otherwise the blend function applies alpha, and scaling here would darken
    // twice.
    const float factor = premultiplied ? static_cast<float>(alpha) / FULL_OPACITY : 1.0f;
    const Color3B tint = drawnColor();
    const Color4B color{static_cast<uint8_t>(tint.r * factor), static_cast<uint8_t>(tint.g * factor),
                        static_cast<uint8_t>(tint.b * factor), alpha};
    vertices_.clear();
    for (std::size_t index = 0; index < gids_.size(); ++index)
        if ((gids_[index] & ~TMX_TILE_FLIP_MASK) != 0) appendTileQuad(index, transform, color);
    if (vertices_.empty()) return;
    renderer.drawQuads(texture_.get(), vertices_.data(), vertices_.size() / CORNERS_PER_QUAD,
                       premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

} // namespace engine
