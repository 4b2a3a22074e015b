/*
 * Keeps a position as signed squares, with one list of legal moves per turn and a log of flips, so
 * that steps can be taken back in last-in, first-out order. Init comes first, since the
 * constructor sets up no position. A move is Movable followed by TurnChange: the former flips
 * discs along the cached direction masks, the latter hands over the turn and lists the next side's
 * moves. Pass does its own handover, and one Undo takes back either kind of step.
 */
#pragma once
// The same rules on a plain 10 x 10 array of squares (the playing area and its wall ring), kept as the yardstick
// of the bit-mask board: every legal-move list is found by walking the eight directions from every square, and
// every flip by walking the directions again. Same order of moves, same logs, same liberty table.
#include <array>
#include <cstdint>
#include <memory>

namespace reversi::bench {

class ArrayBoard {
public:
    static constexpr int kSize = 8;
    static constexpr int kWidth = kSize + 2;
    static constexpr int kEmpty = 0;
    // The sides are negatives of each other, so -side is the opponent, and state + 1 indexes
    // counts: 0 for kFirst, 1 for empty, 2 for kSecond.
    static constexpr int kFirst = -1;
    static constexpr int kSecond = 1;
    // Equals neither side nor kEmpty, so a walk stops at the ring without a bounds check.
    static constexpr int kWall = 2;
    static constexpr int kDirections = 8;
    static constexpr int kCacheSize = 1000;
    static constexpr int kMaxFlips = 64;
    static constexpr int kDx[kDirections] = {0, -1, -1, -1, 0, 1, 1, 1};
    static constexpr int kDy[kDirections] = {-1, -1, 0, 1, 1, 1, 0, -1};

    struct Square {
        int8_t x = 0;
        int8_t y = 0;
    };

    ArrayBoard()
        : moves(std::make_unique<std::array<Moves, kCacheSize>>()),
          log(std::make_unique<std::array<Entry, 2 * kCacheSize>>()) {}

    void Init() {
        for (auto& column : cell) column.fill(kWall);
        for (int x = 1; x <= kSize; ++x)
            for (int y = 1; y <= kSize; ++y) cell[x][y] = kEmpty;
        const int low = kSize / 2;
        cell[low][low] = kSecond;
        cell[low + 1][low + 1] = kSecond;
        cell[low][low + 1] = kFirst;
        cell[low + 1][low] = kFirst;
        side = kFirst;
        moveIndex = 0;
        logSize = 0;
        counts = {2, kSize * kSize - 4, 2};
        InitLiberty();
        InitMovable();
        maxTurns = static_cast<unsigned>(counts[1]);
    }

    int State(int x, int y) const { return cell[x][y]; }
    int Side() const { return side; }
    unsigned MoveIndex() const { return moveIndex; }
    unsigned MaxTurns() const { return maxTurns; }
    int Count(int state) const { return counts[state + 1]; }
    int Liberty(int x, int y) const { return liberty[x][y]; }
    int MovableCount() const { return (*moves)[moveIndex].count; }
    Square MovableAt(int i) const { return (*moves)[moveIndex].list[i]; }

    // The directions in which a disc of `who` placed on (x, y) brackets the opponent.
    unsigned CheckMobility(int x, int y, int who) const {
        if (cell[x][y] != kEmpty) return 0;
        unsigned mask = 0;
        for (int d = 0; d < kDirections; ++d) {
            int cx = x + kDx[d], cy = y + kDy[d], run = 0;
            while (cell[cx][cy] == -who) {
                cx += kDx[d];
                cy += kDy[d];
                ++run;
            }
            // A run counts only if it ends on an own disc. At the start, kFirst on (4, 3) meets
            // one opposing disc at (4, 4) and its own at (4, 5) along direction 4, so the mask is
            // 1 << 4 = 16.
            if (run > 0 && cell[cx][cy] == who) mask |= 1u << d;
        }
        return mask;
    }

    void InitMovable() {
        Moves& current = (*moves)[moveIndex];
        current.count = 0;
        for (int x = 1; x <= kSize; ++x) {
            for (int y = 1; y <= kSize; ++y) {
                const unsigned mask = CheckMobility(x, y, side);
                current.mask[x][y] = static_cast<uint8_t>(mask);
                if (mask) current.list[current.count++] = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
            }
        }
    }

    bool Movable(int x, int y) {
        // Coordinate 0 passes the range test but is refused by its mask, which stays 0 because
        // InitMovable fills only 1 to 8.
        if (x < 0 || y < 0 || x > kSize || y > kSize || !(*moves)[moveIndex].mask[x][y]) return false;
        FlipCell(x, y);
        return true;
    }

    void FlipCell(int x, int y) {
        Entry& entry = (*log)[logSize++];
        entry.placed = {static_cast<int8_t>(x), static_cast<int8_t>(y)};
        entry.flipCount = 0;
        // Filled before the flips, so UpdateLiberty does not see this square as empty. Undo
        // empties it only after its own updates, which therefore touch the same squares and cancel
        // these exactly.
        cell[x][y] = static_cast<int8_t>(side);
        const unsigned mask = (*moves)[moveIndex].mask[x][y];
        for (int d = 0; d < kDirections; ++d) {
            if (!(mask & (1u << d))) continue;
            for (int cx = x + kDx[d], cy = y + kDy[d]; cell[cx][cy] == -side; cx += kDx[d], cy += kDy[d]) {
                cell[cx][cy] = static_cast<int8_t>(side);
                entry.flips[entry.flipCount++] = {static_cast<int8_t>(cx), static_cast<int8_t>(cy)};
                UpdateLiberty(cx, cy, -1);
            }
        }
        // The opening move flips one disc, taking counts from {2, 60, 2} to {4, 59, 1}; the sum
        // stays 64.
        counts[side + 1] += entry.flipCount + 1;
        counts[-side + 1] -= entry.flipCount;
        counts[1] -= 1;
    }

    void TurnChange() {
        side = -side;
        ++moveIndex;
        InitMovable();
    }

    bool HasGameOver() const {
        // Trusts the cached list for the side to move, so ask only after TurnChange has refreshed
        // it, not between the flip and the handover.
        if (MovableCount()) return false;
        for (int x = 1; x <= kSize; ++x)
            for (int y = 1; y <= kSize; ++y)
                if (CheckMobility(x, y, -side)) return false;
        return true;
    }

    bool Pass() {
        if (MovableCount() || HasGameOver()) return false;
        side = -side;
        // moveIndex stays as it is, so the new side's list overwrites the empty one in the same
        // slot.
        InitMovable();
        Entry& entry = (*log)[logSize++];
        entry.placed = {};
        entry.flipCount = -1;
        return true;
    }

    bool Undo() {
        if (moveIndex == 0) return false;
        side = -side;
        const Entry& entry = (*log)[--logSize];
        if (entry.flipCount < 0) {
            (*moves)[moveIndex].count = 0;
            // A pass needs an empty list, so clearing the slot restores what Pass overwrote.
            for (auto& column : (*moves)[moveIndex].mask) column.fill(0);
            return true;
        }
        // The earlier slot still holds the mover's list and masks, so nothing is searched again.
        --moveIndex;
        for (int i = 0; i < entry.flipCount; ++i) {
            UpdateLiberty(entry.flips[i].x, entry.flips[i].y, +1);
            cell[entry.flips[i].x][entry.flips[i].y] = static_cast<int8_t>(-side);
        }
        cell[entry.placed.x][entry.placed.y] = kEmpty;
        counts[side + 1] -= entry.flipCount + 1;
        counts[-side + 1] += entry.flipCount;
        counts[1] += 1;
        return true;
    }

private:
    struct Moves {
        int count = 0;
        std::array<Square, kSize * kSize> list{};
        std::array<std::array<uint8_t, kWidth>, kWidth> mask{};
    };
    struct Entry {
        Square placed;
        int flipCount = 0; // -1 for a pass
        std::array<Square, kMaxFlips> flips{};
    };

    void InitLiberty() {
        for (auto& column : liberty) column.fill(0);
        for (int x = 1; x <= kSize; ++x) {
            for (int y = 1; y <= kSize; ++y) {
                for (int d = 0; d < kDirections; ++d) liberty[x][y] += cell[x + kDx[d]][y + kDy[d]] == kEmpty;
            }
        }
    }

    void UpdateLiberty(int x, int y, int delta) {
        for (int d = 0; d < kDirections; ++d) {
            const int nx = x + kDx[d], ny = y + kDy[d];
            if (cell[nx][ny] == kEmpty) liberty[nx][ny] += delta;
        }
    }

    std::array<std::array<int8_t, kWidth>, kWidth> cell{};
    std::array<std::array<int, kWidth>, kWidth> liberty{};
    std::unique_ptr<std::array<Moves, kCacheSize>> moves;
    // Twice as long as the move lists, because a pass is logged without a new moveIndex. Two
    // passes never follow each other, as Pass requires that the other side can move.
    std::unique_ptr<std::array<Entry, 2 * kCacheSize>> log;
    std::array<int, 3> counts{};
    int logSize = 0;
    int side = kFirst;
    unsigned moveIndex = 0;
    unsigned maxTurns = 0;
};

} // namespace reversi::bench
