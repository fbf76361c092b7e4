/*
 * Works out one round's letters from plain strings, without touching the scene. make picks the
 * gaps in the word puzzleWord yields, pool gathers the letters of other words, and rack mixes both
 * into the balls. hasDistractor must hold before rack is called: rack redraws until a letter is no
 * missing one, which could go on for ever if the pool held nothing else.
 */
#include "app/games/arcade/basketball/BasketballPuzzle.h"

#include <algorithm>

#include "app/framework/Shuffle.h"
#include "app/games/arcade/common/WordPuzzle.h"

namespace BasketballPuzzle {

namespace {

// Gives an index from 0 to count - 1, so count must be above 0.
int32_t draw(size_t count) { return Shuffle::random(0, static_cast<int32_t>(count)); }

void removeFirst(std::vector<std::string>& list, const std::string& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// Redraws `list[index]` from the pool while it shows `letter`; true when it did.
bool redraw(std::vector<std::string>& list, size_t index, const std::string& letter, const std::vector<std::string>& pool) {
    bool changed = false;
    while (index < list.size() && list[index] == letter) {
        list[index] = pool[static_cast<size_t>(draw(pool.size()))];
        changed = true;
    }
    return changed;
}

}  // namespace

// "Ice cream" gives CREAM and "apple" gives APPLE. A target that ends in a space gives an empty
// word, for which make returns no gaps.
std::string puzzleWord(const std::string& targetWord) {
    const size_t space = targetWord.rfind(' ');
    return WordPuzzle::upper(space == std::string::npos ? targetWord : targetWord.substr(space + 1));
}

Puzzle make(const std::string& word, int32_t roundSpeed) {
    Puzzle puzzle;
    puzzle.letters = WordPuzzle::characters(word);
    const size_t length = puzzle.letters.size();
    if (length == 0) return puzzle;
    const auto first = static_cast<size_t>(draw(length));
    puzzle.gaps.push_back(first);
    puzzle.missingLetter01 = puzzle.letters[first];
    // A one-letter word has room for one gap only.
    if (roundSpeed <= 1 || length < 2) return puzzle;
    // The positions differ but the letters need not: HELLO with gaps 2 and 3 misses L twice. The
    // length of at least 2 lets the loop end.
    size_t second = first;
    while (second == first) second = static_cast<size_t>(draw(length));
    puzzle.gaps.push_back(second);
    puzzle.missingLetter02 = puzzle.letters[second];
    return puzzle;
}

std::vector<std::string> pool(const std::vector<std::string>& words) {
    std::vector<std::string> letters;
    for (const std::string& word : words) {
        for (const std::string& letter : WordPuzzle::characters(WordPuzzle::upper(word))) {
            if (letter != " " && std::find(letters.begin(), letters.end(), letter) == letters.end()) letters.push_back(letter);
        }
    }
    return letters;
}

bool hasDistractor(const std::vector<std::string>& pool, const Puzzle& puzzle) {
    return std::any_of(pool.begin(), pool.end(), [&](const std::string& letter) {
        return letter != puzzle.missingLetter01 && letter != puzzle.missingLetter02;
    });
}

std::vector<std::string> rack(std::vector<std::string> balls, const std::vector<std::string>& pool, const Puzzle& puzzle) {
    balls.resize(rackSize);
    // With 10 pool letters the balls take numbers 4 to 7. With 3 they take 0 to 2 and the last
    // ball keeps its template letter. With 1, index -1 is skipped and the second ball gets the
    // letter.
    const auto middle = static_cast<int32_t>(pool.size()) / 2 - 1;
    for (int32_t i = 0; i < rackSize; ++i) {
        const int32_t index = middle + i;
        if (index >= 0 && index < static_cast<int32_t>(pool.size())) balls[static_cast<size_t>(i)] = pool[static_cast<size_t>(index)];
    }
    int32_t q1 = 0, q2 = 0;
    while (q1 == q2) {
        q1 = draw(rackSize);
        q2 = draw(rackSize);
    }
    balls[static_cast<size_t>(q1)] = puzzle.missingLetter01;
    if (!puzzle.missingLetter02.empty()) balls[static_cast<size_t>(q2)] = puzzle.missingLetter02;

    while (true) {
        std::vector<std::string> list = balls;
        removeFirst(list, puzzle.missingLetter01);
        removeFirst(list, puzzle.missingLetter02);
        bool changed = redraw(list, 0, puzzle.missingLetter01, pool);
        // redraw stands before the || so that it runs even when changed is already true.
        changed = redraw(list, 1, puzzle.missingLetter01, pool) || changed;
        if (!puzzle.missingLetter02.empty()) {
            changed = redraw(list, 0, puzzle.missingLetter02, pool) || changed;
            changed = redraw(list, 1, puzzle.missingLetter02, pool) || changed;
        }
        // With two gaps this makes four letters again. With one gap, three distractors and the
        // missing letter fill places 0 to 3, and the empty second letter lands in place 4, which
        // is neither copied nor shuffled in.
        list.push_back(puzzle.missingLetter01);
        list.push_back(puzzle.missingLetter02);
        // A redraw against the second letter can bring the first one back, so the check starts
        // over until a pass changes nothing.
        if (changed) {
            std::copy_n(list.begin(), rackSize, balls.begin());
            continue;
        }
        // Each of the four places once, in the order of uniform draws.
        std::vector<size_t> order;
        while (order.size() < rackSize) {
            const auto place = static_cast<size_t>(draw(rackSize));
            if (std::find(order.begin(), order.end(), place) == order.end()) order.push_back(place);
        }
        for (size_t i = 0; i < rackSize; ++i) balls[i] = list[order[i]];
        return balls;
    }
}

}  // namespace BasketballPuzzle
