"""Just enough reversi to check content: legal moves on a board with walls, and opening lines."""
from __future__ import annotations

DIRECTIONS = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if (dx, dy) != (0, 0)]
EMPTY, WALL = ".", "#"


def flips(board: list[list[str]], x: int, y: int, me: str, other: str) -> list[tuple[int, int]]:
    """The discs that `me` turns by playing at (x, y); empty when the move is illegal."""
    side = len(board)
    if board[y][x] != EMPTY:
        return []
    turned = []
    for dx, dy in DIRECTIONS:
        line, cx, cy = [], x + dx, y + dy
        while 0 <= cx < side and 0 <= cy < side and board[cy][cx] == other:
            line.append((cx, cy))
            cx, cy = cx + dx, cy + dy
        if line and 0 <= cx < side and 0 <= cy < side and board[cy][cx] == me:
            turned += line
    return turned


def has_move(board: list[list[str]], me: str, other: str) -> bool:
    side = len(board)
    return any(flips(board, x, y, me, other) for y in range(side) for x in range(side))


def standard_board() -> list[list[str]]:
    """8 x 8 with the four centre discs; "b" moves first and opens at f5."""
    board = [[EMPTY] * 8 for _ in range(8)]
    board[3][3], board[4][4], board[3][4], board[4][3] = "w", "w", "b", "b"
    return board


def play_line(line: str) -> str | None:
    """None when every move of `line` (two characters each, "f5d6...") is legal in turn, passes included;
    otherwise what is wrong."""
    if len(line) % 2 or not line:
        return "a line is pairs of a column a-h and a row 1-8"
    board, me, other = standard_board(), "b", "w"
    for at in range(0, len(line), 2):
        move = line[at:at + 2]
        if move[0] not in "abcdefgh" or move[1] not in "12345678":
            return f"'{move}' is not a square"
        if not has_move(board, me, other):
            me, other = other, me
        x, y = "abcdefgh".index(move[0]), int(move[1]) - 1
        turned = flips(board, x, y, me, other)
        if not turned:
            return f"move {at // 2 + 1} '{move}' is not legal"
        board[y][x] = me
        for tx, ty in turned:
            board[ty][tx] = me
        me, other = other, me
    return None
