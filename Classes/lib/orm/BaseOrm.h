#pragma once
// The base of every record: one row of a server table. The record classes themselves are generated
// from Tables.def; this header stays light, so that code using one record pulls in neither the
// MessagePack nor the JSON library.
#include "lib/orm/TableSchema.h"

#include <map>
#include <string>

namespace msgpack::v1 {
struct object;
struct object_array;
class sbuffer;
template <typename Stream>
class packer;
} // namespace msgpack::v1
// The library's own object type under its API version 3; the save form's reader must take exactly it.
namespace msgpack::v2 {
struct object;
}

namespace picojson {
class value;
}

namespace lib::orm {

class BaseOrm {
public:
    virtual ~BaseOrm() = default;
    // Fills the record from a JSON object keyed by column names.
    virtual bool changeDataJson(std::map<std::string, picojson::value> object) = 0;
    // Fills the record from a MessagePack row; throws msgpack::type_error on a row it refuses.
    virtual bool changeDataMessagePack(const msgpack::v1::object& row) = 0;
    // The record as a MessagePack row in a new array that the caller releases with delete[].
    virtual void createMessagePack(unsigned char** data, unsigned int* size) const = 0;

protected:
    BaseOrm() = default;
    BaseOrm(const BaseOrm&) = default;
    BaseOrm& operator=(const BaseOrm&) = default;
};

} // namespace lib::orm
