#include "reversi/console/com/BookManager.h"

#include "engine/core/Log.h"
#include "reversi/console/board/cell/PointCoordinateTransfar.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace reversi::console::com {

namespace {

using board::cell::Point;

// Lines are read in pieces of this many bytes; a longer line goes on as a new line.
constexpr int kLineBuffer = 1024;
constexpr size_t kMoveLength = 2;

// The moves of one line; the line ends at its first piece shorter than a move.
std::vector<Point> ParseLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::vector<Point> moves;
    for (size_t offset = 0; offset < text.size(); offset += kMoveLength) {
        try {
            moves.emplace_back(text.substr(offset));
        } catch (const std::invalid_argument&) {
            break;
        }
    }
    return moves;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The book is read for every computer move: say once that it is missing, not every time.
void ReportMissing(const std::string& path) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) engine::log::missing("book", path);
}

} // namespace

BookManager::BookManager(const std::string& path, BookRandom& source) : root(std::make_unique<Node>()), random(source) {
    root->move = Point(std::string("f5"));
    Read(path);
}

BookManager::~BookManager() { Erase(std::move(root)); }

void BookManager::Read(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r"));
    if (!file) {
        ReportMissing(path);
        return;
    }
    char buffer[kLineBuffer];
    while (std::fgets(buffer, kLineBuffer, file.get())) Add(ParseLine(buffer));
}

void BookManager::Add(const std::vector<Point>& line) {
    Node* node = root.get();
    for (const Point& move : line) {
        std::unique_ptr<Node>* slot = &node->firstChild;
        while (*slot && !((*slot)->move == move)) slot = &(*slot)->nextSibling;
        if (!*slot) {
            *slot = std::make_unique<Node>();
            (*slot)->move = move;
        }
        node = slot->get();
    }
}

const BookManager::Node* BookManager::Follow(const std::vector<Point>& moves) const {
    const Node* node = root.get();
    for (const Point& move : moves) {
        const Node* child = node->firstChild.get();
        while (child && !(child->move == move)) child = child->nextSibling.get();
        if (!child) return nullptr;
        node = child;
    }
    return node;
}

std::vector<Point> BookManager::Find(const board::Board& board) const {
    const std::vector<Point> legal = board.GetMovableList();
    const std::vector<Point> history = board.GetHistory();
    if (history.empty()) return legal;

    const board::cell::PointCoordinateTransfar symmetry(history.front(), board);
    std::vector<Point> inBook;
    inBook.reserve(history.size());
    for (const Point& move : history) inBook.push_back(symmetry.ToBook(move, board));
    const Node* node = Follow(inBook);
    if (!node || !node->firstChild) return legal;

    // The draw is spent even when the answer is thrown away, so that every peer keeps drawing in step.
    const Point answer = symmetry.FromBook(GetNextMove(*node), board);
    if (std::find(legal.begin(), legal.end(), answer) == legal.end()) {
        engine::log::warning("book: {} is not a legal move here; the search decides", std::string(answer));
        return legal;
    }
    return {answer};
}

Point BookManager::GetNextMove(const Node& node) const {
    std::vector<const Node*> children;
    for (const Node* child = node.firstChild.get(); child; child = child->nextSibling.get()) children.push_back(child);
    if (children.empty()) return {};
    const auto draw = static_cast<uint32_t>(random.Pop());
    return children[draw % children.size()]->move;
}

void BookManager::Erase(std::unique_ptr<Node> node) const {
    // Siblings are walked in a loop, so that a wide book does not recurse once per alternative.
    while (node) {
        Erase(std::move(node->firstChild));
        node = std::move(node->nextSibling);
    }
}

} // namespace reversi::console::com
