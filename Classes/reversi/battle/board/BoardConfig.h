#pragma once
// What selects a battle board's layout: the stage floor, the layout pattern of that floor and which side
// moves first.
#include <msgpack/object_fwd_decl.hpp>

#include <cstdint>

namespace reversi::battle::board {

class BoardConfig {
public:
    uint32_t floor = 1;     // 1-based floor of the stage
    uint32_t patternId = 0; // 1-based layout of that floor, chosen by the mode
    bool manFirst = false;  // the human side plays the first colour, which decides the starting discs' colours

    virtual ~BoardConfig() = default;

    // MessagePack form: an array [floor, pattern id, man first].
    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        packer.pack_array(kPackedFields);
        packer.pack_uint32(floor);
        packer.pack_uint32(patternId);
        packer.pack(manFirst);
    }
    // Reads an array, taking the elements present in order and leaving the rest; throws msgpack::type_error
    // for anything else or a third element that is not a boolean.
    void msgpack_unpack(const msgpack::object& object);

private:
    static constexpr uint32_t kPackedFields = 3;
};

} // namespace reversi::battle::board
