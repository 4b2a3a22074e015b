/*
 * Reads a TMX document into plain map data, without loading any picture. parseTMX parses the XML
 * and hands the root to readMap, which walks its children and passes each tile set and layer to
 * its own reader. The readers throw Failure from any depth, and parseTMX turns it into the error
 * text and an empty result, so no half-read map gets out. The map's size has to be read before its
 * layers, which fall back on it. Tile data may come as CSV, base64 or child elements, but ends up
 * as one list of ids.
 */
#include "engine/tilemap/TMXMapInfo.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/files/FileUtils.h"
#include "engine/tilemap/FilePaths.h"
#include "engine/tilemap/PackedData.h"

namespace engine {

namespace {

// Larger grids are refused: no board comes near it, and a hostile header must not reserve gigabytes.
constexpr long long MAX_TILES = 1 << 22;
constexpr int BYTES_PER_GID = 4;
constexpr int BITS_PER_BYTE = 8;
constexpr float FULL_OPACITY = 255.0f;

// Thrown by the readers below and caught in parseTMX; it must not leave this file, since the type
// is local to it.
struct Failure {
    std::string reason;
};

int positiveAttribute(const pugi::xml_node& node, const char* name) {
    // A missing or non-numeric attribute reads as 0 and so is refused as well.
    const int value = node.attribute(name).as_int(0);
    if (value <= 0) throw Failure{fmt::format("<{}> needs a positive {}", node.name(), name)};
    return value;
}

ValueMap readProperties(const pugi::xml_node& owner) {
    ValueMap properties;
    for (pugi::xml_node property : owner.child("properties").children("property")) {
        const pugi::xml_attribute value = property.attribute("value");
        // The value may stand in the attribute or as the element's text. It is kept as a string
        // whatever type the map declares, and a repeated name keeps the last value.
        properties[property.attribute("name").as_string()] =
            Value(std::string(value ? value.as_string() : property.child_value()));
    }
    return properties;
}

// A path that a map names for a file of its own: relative to the map's folder unless absolute.
std::string joinPath(const std::string& directory, std::string_view relative) {
    // An <image> without a source ends up here too, since a missing attribute reads as "".
    if (relative.empty()) throw Failure{"an empty file name"};
    if (relative.front() == '/') return std::string(relative);
    // Normal form, so that maps naming one picture by different routes share its texture.
    return std::filesystem::path(directory + std::string(relative)).lexically_normal().string();
}

std::shared_ptr<const TMXTileSetInfo> readTileSet(pugi::xml_node node, uint32_t firstGid,
                                                  const std::string& directory) {
    auto tileSet = std::make_shared<TMXTileSetInfo>();
    tileSet->firstGid = firstGid;
    tileSet->name = node.attribute("name").as_string();
    tileSet->tileSize = {static_cast<float>(positiveAttribute(node, "tilewidth")),
                         static_cast<float>(positiveAttribute(node, "tileheight"))};
    tileSet->spacing = node.attribute("spacing").as_int(0);
    tileSet->margin = node.attribute("margin").as_int(0);
    const pugi::xml_node image = node.child("image");
    if (image) {
        tileSet->imagePath = joinPath(directory, image.attribute("source").as_string());
        // A size left at 0 means undeclared; TMXLayer then cuts tiles by the texture's own width.
        tileSet->imageSize = {image.attribute("width").as_float(0), image.attribute("height").as_float(0)};
    }
    return tileSet;
}

std::shared_ptr<const TMXTileSetInfo> readTileSetElement(const pugi::xml_node& node, const std::string& directory) {
    // Taken from the map's element even for an external tile set, because the numbering belongs to
    // the map and not to the shared file. 0 is refused since that id marks an empty place.
    const uint32_t firstGid = node.attribute("firstgid").as_uint(0);
    if (firstGid == 0) throw Failure{"<tileset> needs a positive firstgid"};
    const pugi::xml_attribute source = node.attribute("source");
    if (!source) return readTileSet(node, firstGid, directory);
    // An external tile set: its own file, beside the map, whose pictures are relative to itself.
    const std::string path = joinPath(directory, source.as_string());
    const std::string text = FileUtils::getInstance().getStringFromFile(path);
    pugi::xml_document document;
    if (text.empty() || !document.load_buffer(text.data(), text.size()) || !document.child("tileset"))
        throw Failure{fmt::format("unreadable tile set '{}'", path)};
    // The folder is now that of the tile set's file: for "maps/sets/a.tsx", pictures are looked up
    // from "maps/sets/". `document` owns the node and must outlive this call.
    return readTileSet(document.child("tileset"), firstGid, paths::directoryOf(path));
}

// Commas and whitespace separate alike, so line breaks between rows and a trailing comma do no
// harm. An empty field yields no id; readLayer's count check notices the shortfall.
std::vector<uint32_t> readCSV(std::string_view text) {
    std::vector<uint32_t> gids;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        while (cursor < end && std::strchr(" \t\r\n,", *cursor) != nullptr) ++cursor;
        // Only separators were left after the last number.
        if (cursor == end) break;
        uint32_t gid = 0;
        // Reads the full unsigned 32-bit range, which ids with flip flags in their high bits need;
        // a minus sign or a larger number is an error. In "12x" the 12 is taken and the next round
        // fails at "x".
        const auto [next, status] = std::from_chars(cursor, end, gid);
        if (status != std::errc()) throw Failure{"bad number in CSV tile data"};
        gids.push_back(gid);
        cursor = next;
    }
    return gids;
}

// Decodes the text, inflates it if `compression` says so, and joins every four bytes into an id.
// `expected` is the layer's tile count and only limits the inflated size; readLayer compares the
// actual count.
std::vector<uint32_t> readBase64(std::string_view text, std::string_view compression, std::size_t expected) {
    std::optional<std::vector<uint8_t>> bytes = packed::decodeBase64(text);
    if (!bytes) throw Failure{"bad base64 tile data"};
    if (compression == "zlib" || compression == "gzip") {
        // readLayer has already held the count to MAX_TILES, so the limit is at most 4194304 * 4
        // bytes, or 16 MiB.
        bytes = packed::inflate(*bytes, expected * BYTES_PER_GID);
        if (!bytes) throw Failure{fmt::format("bad {} tile data", compression)};
    } else if (!compression.empty()) {
        throw Failure{fmt::format("unsupported compression '{}'", compression)};
    }
    if (bytes->size() % BYTES_PER_GID != 0) throw Failure{"tile data is not a whole number of ids"};
    std::vector<uint32_t> gids(bytes->size() / BYTES_PER_GID);
    for (std::size_t i = 0; i < gids.size(); ++i) {
        uint32_t gid = 0; // little-endian, whatever the host
        // Starts at the last, most significant byte: 05 00 00 80 becomes 0x80000005.
        for (int b = BYTES_PER_GID - 1; b >= 0; --b) gid = (gid << BITS_PER_BYTE) | (*bytes)[i * BYTES_PER_GID + b];
        gids[i] = gid;
    }
    return gids;
}

std::vector<uint32_t> readTileData(const pugi::xml_node& data, std::size_t expected) {
    const std::string_view encoding = data.attribute("encoding").as_string();
    if (encoding == "csv") return readCSV(data.child_value());
    if (encoding == "base64")
        return readBase64(data.child_value(), data.attribute("compression").as_string(), expected);
    if (!encoding.empty()) throw Failure{fmt::format("unsupported encoding '{}'", encoding)};
    std::vector<uint32_t> gids;
    // With no encoding each tile is an element of its own, and one without a gid is an empty
    // place.
    for (pugi::xml_node tile : data.children("tile")) gids.push_back(tile.attribute("gid").as_uint(0));
    return gids;
}

TMXLayerInfo readLayer(const pugi::xml_node& node, const TMXMapInfo& map) {
    TMXLayerInfo layer;
    layer.name = node.attribute("name").as_string();
    // Layers that give no size of their own take the map's, so `map` must already have its width
    // and height.
    layer.width = node.attribute("width").as_int(map.width);
    layer.height = node.attribute("height").as_int(map.height);
    // The product is formed in 64 bits, as two large ints could overflow before the comparison. A
    // grid of 2048 x 2048 is exactly at the limit and passes.
    if (layer.width <= 0 || layer.height <= 0 || static_cast<long long>(layer.width) * layer.height > MAX_TILES)
        throw Failure{fmt::format("layer '{}' has a bad size", layer.name)};
    layer.visible = node.attribute("visible").as_int(1) != 0;
    // Clamped first so that the cast stays within a byte; the fraction is dropped, so 0.5 gives
    // 127.
    layer.opacity = static_cast<uint8_t>(std::clamp(node.attribute("opacity").as_float(1), 0.0f, 1.0f) * FULL_OPACITY);
    layer.offset = {node.attribute("offsetx").as_float(0), node.attribute("offsety").as_float(0)};
    layer.properties = readProperties(node);
    const pugi::xml_node data = node.child("data");
    if (!data) throw Failure{fmt::format("layer '{}' has no data", layer.name)};
    const std::size_t expected = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
    layer.gids = readTileData(data, expected);
    // TMXLayer indexes the ids by width and height, so a list of any other length must not get
    // through.
    if (layer.gids.size() != expected)
        throw Failure{fmt::format("layer '{}' holds {} tiles, not {}", layer.name, layer.gids.size(), expected)};
    return layer;
}

TMXMapInfo readMap(const pugi::xml_node& root, const std::string& directory) {
    // A map that names no orientation counts as orthogonal.
    const std::string_view orientation = root.attribute("orientation").as_string("orthogonal");
    if (orientation != "orthogonal") throw Failure{fmt::format("unsupported orientation '{}'", orientation)};
    TMXMapInfo map;
    map.width = positiveAttribute(root, "width");
    map.height = positiveAttribute(root, "height");
    if (static_cast<long long>(map.width) * map.height > MAX_TILES) throw Failure{"map too large"};
    map.tileSize = {static_cast<float>(positiveAttribute(root, "tilewidth")),
                    static_cast<float>(positiveAttribute(root, "tileheight"))};
    map.properties = readProperties(root);
    // Tile sets and layers keep their document order; elements of other names are passed over.
    for (pugi::xml_node child : root.children()) {
        const std::string_view name = child.name();
        if (name == "tileset")
            map.tileSets.push_back(readTileSetElement(child, directory));
        else if (name == "layer")
            map.layers.push_back(readLayer(child, map));
    }
    return map;
}

} // namespace

// Picks the set with the highest firstGid not above the id: with sets starting at 1 and 101, id
// 150 belongs to the second. The order of tileSets does not matter, and the end of a set is not
// checked, so an id past the last tile still gets that set. Null for an empty place or an id below
// every set.
std::shared_ptr<const TMXTileSetInfo> TMXMapInfo::tileSetForGID(uint32_t gid) const {
    // Flip flags sit in the high bits and would make the id look larger than every firstGid.
    gid &= ~TMX_TILE_FLIP_MASK;
    std::shared_ptr<const TMXTileSetInfo> found;
    if (gid == 0) return found;
    for (const auto& tileSet : tileSets)
        if (tileSet->firstGid <= gid && (!found || tileSet->firstGid > found->firstGid)) found = tileSet;
    return found;
}

// Writes `error` only on failure; after success it holds whatever the caller left there.
std::optional<TMXMapInfo> parseTMX(std::string_view xml, const std::string& directory, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = fmt::format("malformed XML at offset {}: {}", parsed.offset, parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("map");
    if (!root) {
        error = "no <map> element";
        return std::nullopt;
    }
    // Only Failure is turned into an error text; other exceptions, such as a failed allocation,
    // pass on to the caller.
    try {
        return readMap(root, directory);
    } catch (const Failure& failure) {
        error = failure.reason;
        return std::nullopt;
    }
}

} // namespace engine
