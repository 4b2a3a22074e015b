/*
 * Renders a small tile map and a single particle through the GL fixture and compares chosen pixels
 * with the expected colours. Each test builds its scene from inline data, hands it to render and
 * probes points inside and just outside the shapes. Pixel rows count from the bottom, while map
 * rows count from the top.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/tilemap/TMXTiledMap.h"

namespace engine::testing {
namespace {

const std::string TILEMAP_DATA = std::string(MQ_TEST_DATA_DIR) + "/engine/tilemap/";

using MapAndParticleDrawing = GLFixture;

TEST_F(MapAndParticleDrawing, TilesLandInTheirPlacesWithTheirOwnPictures) {
    // A red tile (id 1) and a blue one (id 2) of 16 pixels; the top row of the map is the file's first.
    RefPtr<TMXTiledMap> map = TMXTiledMap::createWithXML(
        R"(<map width="2" height="2" tilewidth="16" tileheight="16">
             <tileset firstgid="1" name="t" tilewidth="16" tileheight="16"><image source="two-tiles.png"/></tileset>
             <layer name="ground"><data encoding="csv">1,2,2,0</data></layer></map>)",
        TILEMAP_DATA);
    ASSERT_TRUE(map);
    ASSERT_NE(map->getLayer("ground")->getTexture(), nullptr);
    render(map);
    // The map covers 32 x 32 pixels, so map row 0 is centred on y = 24 and row 1 on y = 8. The
    // empty fourth place and the point beyond the map stay black.
    expectPixels({{8, 24, RED}, {24, 24, BLUE}, {8, 8, BLUE}, {24, 8, BLACK}, {40, 40, BLACK}});
    EXPECT_EQ(drawCalls_, 1u);

    map->getLayer("ground")->removeTileAt({0, 0});
    // Fills the place that was empty at first, so the next render has to show a new tile as well
    // as a missing one.
    map->getLayer("ground")->setTileGID(1, {1, 1});
    render(map);
    expectPixels({{8, 24, BLACK}, {24, 8, RED}});
    map->getLayer("ground")->setVisible(false);
    render(map);
    expectPixels({{24, 24, BLACK}});
}

TEST_F(MapAndParticleDrawing, ParticlesDrawAsTheirColourAroundTheEmitter) {
    ValueMap still;
    still["maxParticles"] = Value(2); // a birth every five seconds
    still["particleLifespan"] = Value(10.0);
    still["startParticleSize"] = Value(10.0);
    still["startColorGreen"] = Value(1.0);
    still["startColorAlpha"] = Value(1.0);
    still["finishColorGreen"] = Value(1.0);
    still["finishColorAlpha"] = Value(1.0);
    still["blendFuncSource"] = Value(770);
    still["blendFuncDestination"] = Value(771);
    RefPtr<ParticleSystem> particles = ParticleSystem::createWithDictionary(still);
    ASSERT_TRUE(particles);
    particles->setPositionType(E_PositionType::Grouped);
    particles->setPosition(40, 20);
    particles->update(5.5f); // one birth, with four and a half seconds to live
    ASSERT_EQ(particles->getParticleCount(), 1u);
    RefPtr<Node> root = Node::create();
    root->addChild(particles);
    render(root);
    // A square of side 10 centred on (40, 20) reaches from 35 to 45 across and from 15 to 25 up:
    // (43, 23) is inside, 47 across and 27 up are outside.
    expectPixels({{40, 20, GREEN}, {43, 23, GREEN}, {47, 20, BLACK}, {40, 27, BLACK}});
}

} // namespace
} // namespace engine::testing
