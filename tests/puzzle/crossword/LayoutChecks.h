#pragma once
// Checks shared by the crossword generator tests: a layout read back into squares.

#include "puzzle/crossword/CrossWordModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Words::testing {

using Square = std::pair<int, int>;
using CrossedWord = CrossWordModel::CrossedWord;

inline Square SquareOf(const CrossedWord& word, int k)
{
    const auto start = word.StartingPosition;
    return word.WordDirection == EWordDirection::Horizontal ? Square{start.x + k, start.y}
                                                            : Square{start.x, start.y + k};
}

// Every square of the layout with its letter; adds a failure where two words disagree.
inline std::map<Square, char32_t> ReadSquares(const std::vector<CrossedWord>& words)
{
    std::map<Square, char32_t> squares;
    for (const auto& word : words) {
        for (int k = 0; k < word.Size(); ++k) {
            const auto [it, inserted] = squares.emplace(SquareOf(word, k), word.Word[k]);
            EXPECT_TRUE(inserted || it->second == word.Word[k])
                << "letters disagree at (" << it->first.first << ", " << it->first.second << ")";
        }
    }
    return squares;
}

// True when some word of that direction covers a and then b as consecutive letters.
inline bool ConsecutiveInOneWord(const std::vector<CrossedWord>& words, Square a, EWordDirection direction)
{
    for (const auto& word : words) {
        if (word.WordDirection != direction)
            continue;
        for (int k = 0; k + 1 < word.Size(); ++k)
            if (SquareOf(word, k) == a)
                return true;
    }
    return false;
}

// Crossing letters agree, end squares follow the direction, and two filled squares side by side
// are consecutive letters of one word (no word touches another except where they cross).
inline void ExpectSoundLayout(const std::vector<CrossedWord>& words)
{
    for (const auto& word : words) {
        const auto end = word.EndPosition();
        const auto start = word.StartingPosition;
        if (word.WordDirection == EWordDirection::Horizontal)
            EXPECT_TRUE(end.x == start.x + word.Size() && end.y == start.y);
        else
            EXPECT_TRUE(end.y == start.y + word.Size() && end.x == start.x);
        EXPECT_EQ(word.Clue, word.Word);
    }
    const auto squares = ReadSquares(words);
    for (const auto& [square, letter] : squares) {
        const Square right{square.first + 1, square.second};
        const Square below{square.first, square.second + 1};
        if (squares.count(right)) {
            EXPECT_TRUE(ConsecutiveInOneWord(words, square, EWordDirection::Horizontal))
                << "touching squares at (" << square.first << ", " << square.second << ") across";
        }
        if (squares.count(below)) {
            EXPECT_TRUE(ConsecutiveInOneWord(words, square, EWordDirection::Vertical))
                << "touching squares at (" << square.first << ", " << square.second << ") down";
        }
    }
}

// Every word shares a square with another (one connected crossword).
inline void ExpectConnected(const std::vector<CrossedWord>& words)
{
    if (words.size() < 2)
        return;
    std::vector<bool> reached(words.size(), false);
    std::vector<size_t> open{0};
    reached[0] = true;
    while (!open.empty()) {
        const size_t at = open.back();
        open.pop_back();
        for (size_t other = 0; other < words.size(); ++other) {
            if (reached[other])
                continue;
            bool share = false;
            for (int i = 0; i < words[at].Size() && !share; ++i)
                for (int j = 0; j < words[other].Size() && !share; ++j)
                    share = SquareOf(words[at], i) == SquareOf(words[other], j);
            if (share) {
                reached[other] = true;
                open.push_back(other);
            }
        }
    }
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_TRUE(reached[i]) << "word " << i << " crosses nothing";
}

// Word lists over a small alphabet, so that most words share letters, like a level's words.
inline std::vector<std::vector<std::u32string>> MakeWordLists(unsigned seed, int count, int minWords, int maxWords,
                                                               int minLength, int maxLength,
                                                               const std::u32string& alphabet = U"АБВГДЕЁЖЗ")
{
    std::mt19937 random(seed);
    std::vector<std::vector<std::u32string>> lists;
    for (int list = 0; list < count; ++list) {
        std::vector<std::u32string> words;
        const int wordsCount = std::uniform_int_distribution<int>(minWords, maxWords)(random);
        while (static_cast<int>(words.size()) < wordsCount) {
            const int length = std::uniform_int_distribution<int>(minLength, maxLength)(random);
            std::u32string word;
            for (int k = 0; k < length; ++k)
                word += alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(random)];
            if (std::find(words.begin(), words.end(), word) == words.end())
                words.push_back(word);
        }
        lists.push_back(std::move(words));
    }
    return lists;
}

} // namespace Vantor::Words::testing
