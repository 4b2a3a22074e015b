#pragma once
// A board coordinate: column x and row y, 1 to the board size on the board, 0 and size + 1 on the wall ring.
#include <msgpack/object_fwd_decl.hpp>

#include <cstdint>
#include <string>

namespace reversi::console::board::cell {

class Point {
public:
    int32_t x = 0;
    int32_t y = 0;

    // (0, 0): no point at all (no move chosen, nothing found).
    Point() = default;
    Point(int32_t px, int32_t py) : x(px), y(py) {}
    Point(const Point&) = default;
    Point& operator=(const Point&) = default;
    // Parses the text form ("f5" is (6, 5)): only the first two characters count and no range check is made.
    // Throws std::invalid_argument for a text shorter than two characters.
    explicit Point(const std::string& text);
    virtual ~Point() = default;

    // The text form: the column as a lower-case letter, then the row as a digit.
    operator std::string() const;
    bool HasEmpty() const { return x == 0 && y == 0; }
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }

    // MessagePack form: an array [x, y].
    template <class Packer>
    void msgpack_pack(Packer& packer) const {
        packer.pack_array(kPackedFields);
        packer.pack_int32(x);
        packer.pack_int32(y);
    }
    // Reads an array; missing elements leave their field as it was, extra ones are ignored.
    void msgpack_unpack(const msgpack::object& object);

private:
    static constexpr uint32_t kPackedFields = 2;
};

} // namespace reversi::console::board::cell
