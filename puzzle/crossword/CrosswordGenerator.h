#pragma once

#include "puzzle/crossword/ICrosswordGenerator.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::Words {

// Lays words out on a square matrix of cells: a random first word at a random place, then the
// crossword grows breadth-first, each cell of a placed word taking at most one new crossing word.
class CrosswordGenerator : public ICrosswordGenerator {
public:
    struct Cell {
        bool IsUsed = false;
        char32_t Value = U'-';
        std::vector<std::u32string> Words;
        std::vector<std::string> WordsDirection; // "row" or "col", one per word
    };
    using Matrix = std::vector<std::vector<Cell>>; // [row][column]

    struct CellPosition {
        engine::Vector2Int Position;
        bool AvailableX = false; // a "row" placement may start here
        bool AvailableY = false; // a "col" placement may start here
        bool operator==(const CellPosition&) const = default;
    };
    struct WordPosition {
        std::u32string Word;
        engine::Vector2Int Position;
    };
    struct FillMatrix {
        Matrix NewMatrix;
        std::vector<WordPosition> NewUsedWords;
    };
    struct MatrixCells {
        CrosswordGenerator::Matrix Matrix;
        engine::Vector2Int StartPosition;
        std::u32string StartWord;
    };
    // Letter to the words holding it, once per occurrence; letters in the order first met.
    using WordsMap = std::vector<std::pair<char32_t, std::vector<std::u32string>>>;

    std::optional<CrossWordModel> Generate(const std::vector<std::u32string>& words, int maxLength,
                                           int maxIterations, int step) override;
    CrossWordModel GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength, int seed) override;

    static std::vector<CrossWordModel::CrossedWord> GenerateCrossWords(const std::vector<std::u32string>& words,
                                                                       const WordsMap& wordsMap, int maxLength,
                                                                       int sid);
    // Maps every word under each of its letters, leaving out words too long or holding one of "-_\.".
    static WordsMap generateWordsMap(const std::vector<std::u32string>& wordsList, int maxWordLength);
    static void run(const std::vector<std::u32string>& wordsList, const WordsMap& wordsMap, int length,
                    const std::function<void(const Matrix&, const std::vector<std::u32string>&)>& onFinish);
    // The matrix with a random first word; none when there is nothing to place.
    static std::optional<MatrixCells> init(const Matrix& matrix, const WordsMap& wordsMap);
    static FillMatrix fillFromStartPosition(const Matrix& matrix, const WordsMap& wordsMap,
                                            const std::vector<std::u32string>& allWordsUsedSet,
                                            engine::Vector2Int initPosition);
    static std::optional<Matrix> fillMatrix(const Matrix& matrix, const CellPosition& startPosition,
                                            const std::u32string& word);
    static bool fillCell(Matrix& matrix, engine::Vector2Int position, char32_t letter, const std::u32string& word,
                         const std::string& direction, bool isStartCell, bool isEndCell);
    static std::vector<CellPosition> getAvailableStartPosition(const Matrix& matrix, int wordLength);
    static std::vector<CellPosition> getAvailableStartPositionByDistance(const Matrix& matrix,
                                                                         engine::Vector2Int position, int distance,
                                                                         int wordLength);

    static Matrix generateMatrix(int width, int height);
    static Matrix deepClone(const Matrix& matrix);
    static const Cell* getCellByPosition(const Matrix& matrix, engine::Vector2Int position);
    static std::string formatMatrixIntoUI(const Matrix& matrix);

    template <typename List, typename Item>
    static std::vector<int> indexOfAll(const List& list, const Item& item)
    {
        std::vector<int> positions;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[i] == item)
                positions.push_back(i);
        return positions;
    }
    template <typename List>
    static bool isArrayEqual(const List& a, const List& b)
    {
        return a == b;
    }
    // The element at a random index drawn with the engine's generator; the list must not be empty.
    template <typename List>
    static const auto& getRandomELement(const List& list)
    {
        return list[RandomIndex(static_cast<int>(list.size()))];
    }
    template <typename List>
    static auto getLastElement(const List& list) -> std::optional<typename List::value_type>
    {
        if (list.empty())
            return std::nullopt;
        return list.back();
    }

private:
    static int RandomIndex(int count);
};

} // namespace Vantor::Words
