/*
 * Parses an animation's JSON, collects the pictures its parts use and rewrites each picture name
 * to its path. The picture table keeps the original names, while the text serialized at the end
 * carries the paths. Part entries refer to the table by index, so its order must not change
 * afterwards.
 */
#include "lib/extension/ss/SSData.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace lib::extension::ss {

namespace {
const char* const PARTS_KEY = "parts";
const char* const IMAGE_KEY = "image";
const char* const NAME_KEY = "name";
} // namespace

SSData* SSData::create(const std::string& json, const std::string& source,
                       std::string (*imagePath)(const std::string&, const std::string&),
                       const std::string& imageDirectory) {
    return engine::makeAutoreleased<SSData>(json, source, imagePath, imageDirectory);
}

bool SSData::init(const std::string& json, const std::string& source,
                  std::string (*imagePath)(const std::string&, const std::string&), const std::string& imageDirectory) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    // The checks run in this order because RapidJSON's HasMember and operator[] require an object,
    // and operator[] requires the member to exist.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember(PARTS_KEY) ||
        !document[PARTS_KEY].IsArray()) {
        engine::log::error("animation {} is malformed", source);
        return false;
    }
    for (auto& part : document[PARTS_KEY].GetArray()) {
        if (!part.IsObject() || !part.HasMember(IMAGE_KEY) || !part[IMAGE_KEY].IsString()) continue;
        const std::string name = part[IMAGE_KEY].GetString();
        if (name.empty()) continue;
        const std::string path = imagePath(name, imageDirectory);
        auto known = std::find(imageNames_.begin(), imageNames_.end(), name);
        // The iterator is taken anew from insert, since growing the vector can invalidate the old
        // one. Parts showing a, b, a give the table {a, b} and the indices 0, 1, 0.
        if (known == imageNames_.end()) known = imageNames_.insert(imageNames_.end(), name);
        if (part.HasMember(NAME_KEY) && part[NAME_KEY].IsString())
            partImages_.push_back({part[NAME_KEY].GetString(), static_cast<int>(known - imageNames_.begin())});
        // Passing the allocator makes the document copy the characters; path ends with this
        // iteration, before the document is written out.
        part[IMAGE_KEY].SetString(path.c_str(), static_cast<rapidjson::SizeType>(path.size()), document.GetAllocator());
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    text_ = buffer.GetString();
    source_ = source;
    return true;
}

} // namespace lib::extension::ss
