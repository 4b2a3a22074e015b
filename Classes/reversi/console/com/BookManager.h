#pragma once
// The opening book: a tree of opening lines read from a text file, all normalised to the first move f5. It
// follows the game's moves down the tree and answers with one continuation chosen at random, or, once the game
// has left the book, with every legal move so that the search decides.
#include "reversi/console/board/Board.h"
#include "reversi/console/board/cell/Point.h"
#include "reversi/console/com/BookRandom.h"

#include <memory>
#include <string>
#include <vector>

namespace reversi::console::com {

class BookManager {
public:
    struct Node {
        std::unique_ptr<Node> firstChild;  // the first continuation, null at the end of a line
        std::unique_ptr<Node> nextSibling; // the next alternative at this depth
        board::cell::Point move;           // the move that leads here
    };

    // Reads the book at `path`, one opening per line as consecutive two-character moves. A file that cannot be
    // opened gives an empty book. Choices are drawn from `random`.
    explicit BookManager(const std::string& path, BookRandom& random = DefaultBookRandom());
    BookManager(const BookManager&) = delete;
    BookManager& operator=(const BookManager&) = delete;
    virtual ~BookManager();

    // Adds one line; shared prefixes become shared nodes, children keep the order they were first read in.
    void Add(const std::vector<board::cell::Point>& line);
    // The candidates for the side to move: exactly one book move that is legal now, or all legal moves.
    std::vector<board::cell::Point> Find(const board::Board& board) const;
    // One child of the node, chosen with one draw.
    board::cell::Point GetNextMove(const Node& node) const;
    // Frees a subtree: the node, its children and its later siblings.
    void Erase(std::unique_ptr<Node> node) const;

private:
    void Read(const std::string& path);
    const Node* Follow(const std::vector<board::cell::Point>& moves) const;

    std::unique_ptr<Node> root;
    BookRandom& random;
};

} // namespace reversi::console::com
