/*
 * Looks for matches and possible swaps in a grid of book types, without touching the books
 * themselves. forEachRun finds runs of equal types along rows and columns. findMatches collects
 * the long ones and adds the 2 by 2 squares, while findMove tries runs of two first and then pairs
 * with one cell between them. The cells are scanned in a fixed order, so the same board gives the
 * same answer.
 */
#include "game/board/BoardPattern.h"

#include <algorithm>
#include <span>

namespace brackwell {
namespace {

constexpr int SHORTEST_MATCH = 3;
constexpr Cell RIGHT{1, 0};
constexpr Cell UP{0, 1};

// Visits every row from the bottom, and then every column from the left.
template <class Visit>
void forEachCellInLines(const BoardPattern& board, Visit visit) {
    for (int y = 0; y < board.height; ++y) {
        for (int x = 0; x < board.width; ++x) {
            visit(Cell{x, y}, RIGHT);
        }
    }
    for (int x = 0; x < board.width; ++x) {
        for (int y = 0; y < board.height; ++y) {
            visit(Cell{x, y}, UP);
        }
    }
}

template <class Visit>
void forEachRun(const BoardPattern& board, Visit visit) {
    forEachCellInLines(board, [&](Cell first, Cell step) {
        const BlockType type = board.at(first);
        // Reports a run once, from its first cell. This test and the loop below also ask at()
        // about cells beyond the edge, and need an answer other than `type` there.
        if (type == BlockType::NONE || board.at(first - step) == type) {
            return;
        }
        int length = 1;
        for (Cell next = first + step; board.at(next) == type; next = next + step) {
            ++length;
        }
        visit(first, step, length);
    });
}

void appendSquares(const BoardPattern& board, std::vector<Cell>& matches) {
    for (int y = 0; y + 1 < board.height; ++y) {
        std::vector<Cell> chain;
        for (int x = 0; x + 1 < board.width; ++x) {
            const Cell square[] = {{x, y}, {x, y + 1}, {x + 1, y}, {x + 1, y + 1}};
            const BlockType type = board.at(square[0]);
            if (type != BlockType::NONE && std::ranges::all_of(square, [&](Cell c) { return board.at(c) == type; })) {
                // Squares side by side form a chain, and each new one adds the whole chain again:
                // equal books in two rows and three columns give 4 cells and then 8, so 12 in all.
                chain.insert(chain.end(), std::begin(square), std::end(square));
                matches.insert(matches.end(), chain.begin(), chain.end());
            } else {
                chain.clear();
            }
        }
    }
}

// A third book for the two at `first` and `second`, from beside the gap.
std::optional<BoardMove> fillGap(const BoardPattern& board, Cell gap, Cell first, Cell second) {
    if (board.at(gap) == BlockType::NONE) {
        return std::nullopt;
    }
    for (const Cell step : std::span(NEIGHBOUR_STEPS, SIDE_COUNT)) {
        const Cell source = gap + step;
        // The pair's own books can lie beside the gap, and moving one of them would break the
        // pair.
        if (source != first && source != second && board.at(source) == board.at(first)) {
            return BoardMove{gap, source};
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Cell> findMatches(const BoardPattern& board) {
    std::vector<Cell> matches;
    forEachRun(board, [&](Cell cell, Cell step, int length) {
        if (length < SHORTEST_MATCH) {
            return;
        }
        for (int i = 0; i < length; ++i, cell = cell + step) {
            matches.push_back(cell);
        }
    });
    appendSquares(board, matches);
    return matches;
}

std::optional<BoardMove> findMove(const BoardPattern& board) {
    std::optional<BoardMove> move;
    const auto tryGap = [&](Cell gap, Cell first, Cell second) {
        // The scans run on to their end, so later finds are ignored and the first one is kept.
        if (!move) {
            move = fillGap(board, gap, first, second);
        }
    };
    forEachRun(board, [&](Cell first, Cell step, int length) {
        if (length == 2) {
            const Cell second = first + step;
            // For a pair at (2, 0) and (3, 0) the gaps are (1, 0) and (4, 0). A matching book at
            // (5, 0) or (4, 1) can be swapped into the second.
            tryGap(first - step, first, second);
            tryGap(second + step, first, second);
        }
    });
    forEachCellInLines(board, [&](Cell first, Cell step) {
        const Cell second = first + step + step;
        if (board.at(first) != BlockType::NONE && board.at(first) == board.at(second)) {
            // With equal books at (1, 0) and (3, 0), a third at (2, 1) can be swapped into (2, 0).
            tryGap(first + step, first, second);
        }
    });
    return move;
}

} // namespace brackwell
