#pragma once
// Records of the interrupted battle packed on their own and written as a raw holding their bytes, so that a
// record read back may be shorter than written: only its leading members are then set.
#include "reversi/battle/save/AbstractManage.h"
#include "reversi/quest/data/SaveForm.h"

#include <functional>
#include <string>

namespace reversi::battle::save {

// Packs `record` into its own buffer and appends the bytes as one raw.
inline void packRecord(quest::data::saveform::Packer& packer,
                       const std::function<void(quest::data::saveform::Packer&)>& record) {
    msgpack::sbuffer buffer;
    quest::data::saveform::Packer inner(buffer);
    record(inner);
    quest::data::saveform::packText(packer, std::string(buffer.data(), buffer.size()));
}

// The elements of one record read from its raw; throws when the raw holds anything but one array.
class Record {
public:
    explicit Record(const msgpack::object& raw) : handle(detail::unpackWhole(quest::data::saveform::textOf(raw))) {
        if (handle.get().type != msgpack::type::ARRAY) throw msgpack::type_error();
    }
    uint32_t Size() const { return handle.get().via.array.size; }
    bool Has(uint32_t index) const { return index < Size(); }
    const msgpack::object& At(uint32_t index) const { return handle.get().via.array.ptr[index]; }
    template <class T>
    T As(uint32_t index) const {
        return At(index).as<T>();
    }

private:
    msgpack::object_handle handle;
};

} // namespace reversi::battle::save
