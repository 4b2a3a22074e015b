// Master rows kept on the device: master_data/<table>/<id>.dat below the writable folder, each with
// a ".key" sidecar holding the file's MD5 digest. A file is used only when the sidecar matches it
// exactly, so a download that was cut short or tampered with is never read. Screens find the end of
// a table by loading ids until one is missing, so a missing file is silent; a file that is present
// but refused gives one log line.
#include "lib/orm/RecordCodec.h"

#include "GameConstants.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "lib/extension/MD5.h"
#include "lib/extension/util/UnpackLimit.h"
#include "lib/orm/Util.h"

#include <msgpack.hpp>

#include <exception>

namespace lib::orm::codec {

namespace {

constexpr std::size_t ZONE_CHUNK_SIZE = 8192;
// A foreign file could announce an array of four billion elements; no container can hold more
// elements than the file has bytes, and rows are never deep.
constexpr std::size_t MAX_DEPTH = 16;

std::string recordPath(std::string_view table, unsigned long long id) {
    return engine::FileUtils::getInstance().getWritablePath() + MASTER_DATA_DIR + std::string(table) + "/" +
           std::to_string(id) + ".dat";
}

std::string digestOf(const std::vector<uint8_t>& bytes) {
    extension::MD5 digest;
    digest.update(bytes.data(), static_cast<unsigned>(bytes.size()));
    return digest.finalize().hexdigest();
}

bool sidecarMatches(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string sidecar = path + ".key";
    if (Util::getFileSize(sidecar.c_str()) == 0) return false;
    return engine::FileUtils::getInstance().getStringFromFile(sidecar) == digestOf(bytes);
}

bool fillFromBytes(BaseOrm& record, const TableSchema& schema, const std::vector<uint8_t>& bytes,
                   const std::string& path) {
    const std::size_t size = bytes.size();
    const msgpack::unpack_limit limit = extension::util::unpackLimit(size, MAX_DEPTH);
    msgpack::zone zone(ZONE_CHUNK_SIZE);
    std::size_t offset = 0;
    bool referenced = false;
    try {
        const msgpack::object row = msgpack::unpack(zone, reinterpret_cast<const char*>(bytes.data()), size, offset,
                                                    referenced, nullptr, nullptr, limit);
        return record.changeDataMessagePack(row);
    } catch (const std::exception& error) {
        // Cut short, not MessagePack, too large or a row that does not convert.
        engine::log::warning("LocalRecordFile: {} holds no {} row ({})", path, schema.table, error.what());
        return false;
    }
}

} // namespace

bool readLocalRecord(BaseOrm& record, const TableSchema& schema, std::string_view table, unsigned long long id) {
    const std::string path = recordPath(table, id);
    if (Util::getFileSize(path.c_str()) == 0) return false;
    const std::vector<uint8_t> bytes = engine::FileUtils::getInstance().getDataFromFile(path);
    if (bytes.empty()) return false;
    if (!sidecarMatches(path, bytes)) {
        engine::log::warning("LocalRecordFile: {} does not match its digest", path);
        return false;
    }
    return fillFromBytes(record, schema, bytes, path);
}

} // namespace lib::orm::codec
