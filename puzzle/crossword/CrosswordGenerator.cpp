/*
 * Builds crosswords by trial: an attempt seeds the random generator, fills a square matrix and
 * reads the placed words back out of its cells. run drives an attempt: init puts down the first
 * word, then a queue of placed words feeds fillFromStartPosition, which looks up crossing
 * candidates by letter in the WordsMap. Letters reach the matrix through fillMatrix, WriteAlong
 * and fillCell, and fillCell holds the placement rules. Cells record the words and directions
 * passing through them, and the later steps read their way from those lists. Generate repeats
 * attempts with other seeds and keeps the best one.
 */
#include "puzzle/crossword/CrosswordGenerator.h"

#include "engine/core/Random.h"
#include "foundation/UnicodeText.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <stdexcept>

namespace Vantor::Words {

namespace {

const std::string kRow = "row";
const std::string kCol = "col";

bool Contains(const std::vector<std::u32string>& list, const std::u32string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

// Scans the map linearly. The pointer refers into the map itself, so it stays good only while the
// map is not changed; nullptr means no word holds the letter.
const std::vector<std::u32string>* FindWords(const CrosswordGenerator::WordsMap& map, char32_t letter)
{
    for (const auto& [key, words] : map)
        if (key == letter)
            return &words;
    return nullptr;
}

// A position off the matrix counts as not used, so fillCell can probe the neighbours of a border
// cell without checking the range first.
bool IsUsedAt(const CrosswordGenerator::Matrix& matrix, engine::Vector2Int position)
{
    const auto* cell = CrosswordGenerator::getCellByPosition(matrix, position);
    return cell && cell->IsUsed;
}

// Measured on the first row, so the rows must all have the same length, as generateMatrix makes
// them.
int Width(const CrosswordGenerator::Matrix& matrix)
{
    return matrix.empty() ? 0 : static_cast<int>(matrix.front().size());
}

int Height(const CrosswordGenerator::Matrix& matrix)
{
    return static_cast<int>(matrix.size());
}

// A letter shared by two crossing words counts once for each of them, so this is the sum of word
// lengths and not the number of filled cells.
int TotalLetters(const std::vector<CrossWordModel::CrossedWord>& words)
{
    int total = 0;
    for (const auto& word : words)
        total += word.Size();
    return total;
}

// Writes the word from start along one direction; false when a letter is refused or the word runs out.
bool WriteAlong(CrosswordGenerator::Matrix& matrix, engine::Vector2Int start, const std::u32string& word,
                const std::string& direction)
{
    const bool row = direction == kRow;
    // length, limit and from all run along the writing direction: x and the width for a row, y and
    // the height for a column.
    const int length = static_cast<int>(word.size());
    const int limit = row ? Width(matrix) : Height(matrix);
    const int from = row ? start.x : start.y;
    int i = 0;
    for (; i < length && from + i < limit; ++i) {
        const engine::Vector2Int position = row ? engine::Vector2Int{start.x + i, start.y}
                                                : engine::Vector2Int{start.x, start.y + i};
        // The end is the last letter or the last cell before the border, whichever comes first. A
        // 3-letter row word starting at x 1 in a width of 6 ends at i = 2, on x 3.
        const bool isEnd = from + i == limit - 1 || i == length - 1;
        if (!CrosswordGenerator::fillCell(matrix, position, word[i], word, direction, i == 0, isEnd))
            return false;
    }
    // Falls short of length when the border stopped the loop: 5 letters from x 3 in a width of 6
    // stop at i = 3, which gives false.
    return i == length;
}

} // namespace

std::optional<CrossWordModel> CrosswordGenerator::Generate(const std::vector<std::u32string>& words, int maxLength,
                                                           int maxIterations, int step)
{
    // The map depends on the words and the length limit but not on the seed, so one map serves all
    // attempts.
    const WordsMap wordsMap = generateWordsMap(words, maxLength);
    if (maxIterations <= 0)
        return std::nullopt;
    std::optional<std::vector<CrossWordModel::CrossedWord>> best;
    size_t bestCount = 0;
    int bestTotal = 0;
    for (int i = 0; i < maxIterations; ++i) {
        // Seeds run 0, step, 2 * step and so on; a step of 0 would repeat the same layout in every
        // attempt.
        auto attempt = GenerateCrossWords(words, wordsMap, maxLength, i * step);
        const int total = TotalLetters(attempt);
        // More words or more letters is enough to replace the best attempt; it is passed over when
        // it gains in neither. For an empty word list nothing ever gains, so the result is
        // nullopt.
        if (attempt.size() <= bestCount && total <= bestTotal)
            continue;
        bestTotal = total;
        // A full layout cannot be improved in word count, so the remaining iterations are skipped.
        // Words left out of the map, or repeated in the list, keep this from being reached, and
        // then all iterations run.
        if (attempt.size() == words.size())
            return CrossWordModel(attempt);
        bestCount = attempt.size();
        best = std::move(attempt);
    }
    if (!best)
        return std::nullopt;
    return CrossWordModel(*best);
}

// Makes a single attempt with the given seed, so the result may lack some of the words.
CrossWordModel CrosswordGenerator::GenerateCrossWord(const std::vector<std::u32string>& words, int maxLength,
                                                     int seed)
{
    return CrossWordModel(GenerateCrossWords(words, generateWordsMap(words, maxLength), maxLength, seed));
}

std::vector<CrossWordModel::CrossedWord> CrosswordGenerator::GenerateCrossWords(
    const std::vector<std::u32string>& words, const WordsMap& wordsMap, int maxLength, int sid)
{
    // Must come before run: init draws the letter, the first word and its start from this
    // generator. The growth after that draws nothing, so the same sid, words and length give the
    // same layout.
    engine::Random::InitState(sid);
    std::vector<CrossWordModel::CrossedWord> result;
    // run calls this back before it returns, so capturing result by reference is fine and result
    // is complete afterwards.
    run(words, wordsMap, maxLength, [&result](const Matrix& matrix, const std::vector<std::u32string>&) {
        // Scanning top to bottom and left to right meets the left or top end of a word first,
        // which makes that cell its starting position.
        for (int row = 0; row < Height(matrix); ++row) {
            for (int column = 0; column < Width(matrix); ++column) {
                const Cell& cell = matrix[row][column];
                if (!cell.IsUsed)
                    continue;
                for (const auto& word : cell.Words) {
                    // Looking up by text is enough to identify an entry, because run places the
                    // same text at most once.
                    auto entry = std::find_if(result.begin(), result.end(),
                                              [&word](const CrossWordModel::CrossedWord& w) { return w.Word == word; });
                    if (entry == result.end()) {
                        // The word is passed for both arguments, so it also stands in the place
                        // where ReadInputWord of CrosswordsAlgorithm passes the clue.
                        CrossWordModel::CrossedWord crossed(word, word);
                        crossed.StartingPosition = {column, row};
                        result.push_back(std::move(crossed));
                    } else if (column != entry->StartingPosition.x) {
                        entry->WordDirection = EWordDirection::Horizontal;
                    } else if (row != entry->StartingPosition.y) {
                        entry->WordDirection = EWordDirection::Vertical;
                    }
                }
            }
        }
    });
    return result;
}

CrosswordGenerator::WordsMap CrosswordGenerator::generateWordsMap(const std::vector<std::u32string>& wordsList,
                                                                  int maxWordLength)
{
    WordsMap map;
    for (const auto& entry : wordsList) {
        // A word too long or holding one of "-_\." stays out of the map; the words after it go on.
        if (static_cast<int>(entry.size()) > maxWordLength || entry.find_first_of(U"-_\\.") != std::u32string::npos)
            continue;
        // The length test above sees the untrimmed entry, so surrounding spaces count towards the
        // limit.
        const std::u32string word = UnicodeText::Trim(entry);
        for (char32_t letter : word) {
            // Letters are kept in a vector in first-met order, so a random index picks the same
            // letter for the same word list and seed.
            auto slot = std::find_if(map.begin(), map.end(), [letter](const auto& e) { return e.first == letter; });
            if (slot == map.end()) {
                map.emplace_back(letter, std::vector<std::u32string>{});
                slot = map.end() - 1;
            }
            // Added once per occurrence: ANNA is listed twice under A and twice under N, which
            // raises its chance of being drawn by init.
            slot->second.push_back(word);
        }
    }
    return map;
}

// The word list parameter is not read; the words come from wordsMap alone. onFinish is called
// exactly once, with a blank matrix and no words when init places nothing.
void CrosswordGenerator::run(const std::vector<std::u32string>&, const WordsMap& wordsMap, int length,
                             const std::function<void(const Matrix&, const std::vector<std::u32string>&)>& onFinish)
{
    Matrix matrix = generateMatrix(length, length);
    std::vector<std::u32string> usedWords;
    std::deque<WordPosition> queue;
    if (auto start = init(matrix, wordsMap)) {
        matrix = std::move(start->Matrix);
        usedWords.push_back(start->StartWord);
        queue.push_back({start->StartWord, start->StartPosition});
    }
    // First in, first out gives breadth-first growth. A word enters the queue at most once,
    // because used words are refused as candidates, so the loop ends.
    while (!queue.empty()) {
        const WordPosition next = queue.front();
        queue.pop_front();
        FillMatrix grown = fillFromStartPosition(matrix, wordsMap, usedWords, next.Position);
        matrix = std::move(grown.NewMatrix);
        // The new words must be in usedWords before the next queue entry is handled, or the same
        // word could be placed a second time.
        for (auto& placed : grown.NewUsedWords) {
            usedWords.push_back(placed.Word);
            queue.push_back(std::move(placed));
        }
    }
    onFinish(matrix, usedWords);
}

std::optional<CrosswordGenerator::MatrixCells> CrosswordGenerator::init(const Matrix& matrix,
                                                                        const WordsMap& wordsMap)
{
    if (wordsMap.empty())
        return std::nullopt;
    // Draws a letter first and then one of its words, so a word's chance depends on how many words
    // share its letters.
    const auto& letterWords = getRandomELement(wordsMap).second;
    const std::u32string word = getRandomELement(letterWords);
    // Empty when the word is longer than both sides of the matrix, or when the matrix has no
    // cells.
    const auto starts = getAvailableStartPosition(matrix, static_cast<int>(word.size()));
    if (starts.empty())
        return std::nullopt;
    const CellPosition start = getRandomELement(starts);
    auto filled = fillMatrix(matrix, start, word);
    if (!filled)
        return std::nullopt;
    return MatrixCells{std::move(*filled), start.Position, word};
}

// Walks along a placed word and tries to hang one unused word on each cell passed. initPosition
// must lie inside the matrix on a used cell, since the word and direction are read from the back
// of that cell's lists.
CrosswordGenerator::FillMatrix CrosswordGenerator::fillFromStartPosition(
    const Matrix& matrix, const WordsMap& wordsMap, const std::vector<std::u32string>& allWordsUsedSet,
    engine::Vector2Int initPosition)
{
    const Cell& startCell = matrix[initPosition.y][initPosition.x];
    const std::u32string walked = startCell.Words.back();
    const std::string direction = startCell.WordsDirection.back();
    if (direction != kRow && direction != kCol)
        throw std::runtime_error("invalid cell direction");

    // The walk reads the matrix passed in while new words go into this copy, so words added during
    // the walk do not disturb it.
    FillMatrix result{deepClone(matrix), {}};
    // allWordsUsedSet is not updated until this call returns, so words placed during the walk need
    // their own check.
    const auto placedHere = [&result](const std::u32string& word) {
        return std::any_of(result.NewUsedWords.begin(), result.NewUsedWords.end(),
                           [&word](const WordPosition& p) { return p.Word == word; });
    };
    for (engine::Vector2Int at = initPosition;;
         at = direction == kRow ? engine::Vector2Int{at.x + 1, at.y} : engine::Vector2Int{at.x, at.y + 1}) {
        const Cell* cell = getCellByPosition(matrix, at);
        // Stops at the border, at a blank cell, or at a cell whose last recorded word is a
        // different one.
        if (!cell || cell->Words.empty() || cell->Words.back() != walked)
            break;
        const auto* candidates = FindWords(wordsMap, cell->Value);
        if (!candidates || candidates->empty())
            throw std::runtime_error(fmt::format("There is no lib for word {0}", UnicodeText::ToUtf8(cell->Value)));
        bool crossed = false;
        for (const auto& candidate : *candidates) {
            if (crossed)
                break;
            if (candidate == walked || Contains(allWordsUsedSet, candidate) || placedHere(candidate))
                continue;
            // Each occurrence of the shared letter is a possible crossing: ANNA can meet an A at
            // distance 0 or 3 from its start.
            for (int distance : indexOfAll(candidate, cell->Value)) {
                for (const auto& start : getAvailableStartPositionByDistance(result.NewMatrix, at, distance,
                                                                             static_cast<int>(candidate.size()))) {
                    if (auto filled = fillMatrix(result.NewMatrix, start, candidate)) {
                        result.NewMatrix = std::move(*filled);
                        result.NewUsedWords.push_back({candidate, start.Position});
                        crossed = true;
                        break;
                    }
                }
                if (crossed)
                    break;
            }
        }
    }
    return result;
}

// Works on a clone, so the caller's matrix stays as it was when the word does not fit. When both
// directions are open, the row is tried first.
std::optional<CrosswordGenerator::Matrix> CrosswordGenerator::fillMatrix(const Matrix& matrix,
                                                                         const CellPosition& startPosition,
                                                                         const std::u32string& word)
{
    Matrix copy = deepClone(matrix);
    if (startPosition.AvailableX && WriteAlong(copy, startPosition.Position, word, kRow))
        return copy;
    if (startPosition.AvailableY && WriteAlong(copy, startPosition.Position, word, kCol))
        return copy;
    return std::nullopt;
}

// Checks one letter and writes it if allowed. The position must be inside the matrix, as the cell
// is indexed without a range check; false leaves this cell unchanged.
bool CrosswordGenerator::fillCell(Matrix& matrix, engine::Vector2Int position, char32_t letter,
                                  const std::u32string& word, const std::string& direction, bool isStartCell,
                                  bool isEndCell)
{
    Cell& cell = matrix[position.y][position.x];
    if (cell.IsUsed || cell.Value == letter) {
        if (cell.Value != letter)
            return false;
        // A cell takes one word per direction, so a second word can join a used cell only at a
        // right angle.
        if (std::find(cell.WordsDirection.begin(), cell.WordsDirection.end(), direction) != cell.WordsDirection.end())
            return false;
    }
    const bool row = direction == kRow;
    const auto offset = [&position](int dx, int dy) { return engine::Vector2Int{position.x + dx, position.y + dy}; };
    const engine::Vector2Int side1 = row ? offset(0, -1) : offset(-1, 0);
    const engine::Vector2Int side2 = row ? offset(0, 1) : offset(1, 0);
    const engine::Vector2Int ahead = row ? offset(1, 0) : offset(0, 1);
    const engine::Vector2Int behind = row ? offset(-1, 0) : offset(0, -1);

    // A blank cell with a used neighbour at its side would form an unplanned letter pair across
    // the word. A used cell is exempt, because there the crossing word itself fills the sides.
    if (!cell.IsUsed && (IsUsedAt(matrix, side1) || IsUsedAt(matrix, side2)))
        return false;
    if (IsUsedAt(matrix, ahead)) {
        // The last letter must not run straight into another word, or the two would read as one.
        if (isEndCell)
            return false;
        if (!cell.IsUsed && getCellByPosition(matrix, ahead)->Value != letter)
            return false;
    }
    // The same rule for the front end: the cell before the first letter must be free or off the
    // matrix.
    if (isStartCell && IsUsedAt(matrix, behind))
        return false;

    cell.Value = letter;
    cell.Words.push_back(word);
    cell.IsUsed = true;
    cell.WordsDirection.push_back(direction);
    return true;
}

// Lists the cells from which the word fits by size alone; letters already on the matrix are not
// looked at. For 3 letters on a 5 by 5 matrix, 9 cells allow both directions, 6 only a row and 6
// only a column, and 4 are left out.
std::vector<CrosswordGenerator::CellPosition> CrosswordGenerator::getAvailableStartPosition(const Matrix& matrix,
                                                                                          int wordLength)
{
    const int width = Width(matrix), height = Height(matrix);
    std::vector<CellPosition> positions;
    const auto addGroup = [&](bool rowFits, bool colFits) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if ((x <= width - wordLength) == rowFits && (y <= height - wordLength) == colFits)
                    positions.push_back({{x, y}, rowFits, colFits});
    };
    // init draws a random index into this list, so changing the group order changes the layout a
    // seed produces.
    addGroup(true, true);
    addGroup(true, false);
    addGroup(false, true);
    return positions;
}

std::vector<CrosswordGenerator::CellPosition> CrosswordGenerator::getAvailableStartPositionByDistance(
    const Matrix& matrix, engine::Vector2Int position, int distance, int wordLength)
{
    // Letters after the crossing one. With 5 letters and distance 2 it is 2, so a crossing at x 3
    // in a width of 6 fits: the row runs from x 1 to x 5.
    const int rest = wordLength - distance - 1;
    const bool rowFits = position.x - distance >= 0 && position.x + rest < Width(matrix);
    const bool colFits = position.y - distance >= 0 && position.y + rest < Height(matrix);
    // The crossing letter is the first one, so both directions start on the same square and share
    // one entry.
    if (distance == 0) {
        if (!rowFits && !colFits)
            return {};
        return {CellPosition{position, rowFits, colFits}};
    }
    std::vector<CellPosition> positions;
    if (rowFits)
        positions.push_back({{position.x - distance, position.y}, true, false});
    if (colFits)
        positions.push_back({{position.x, position.y - distance}, false, true});
    return positions;
}

CrosswordGenerator::Matrix CrosswordGenerator::generateMatrix(int width, int height)
{
    // Negative sizes are raised to 0, since cast to size_t they would ask for a huge allocation.
    return Matrix(static_cast<size_t>(std::max(height, 0)), std::vector<Cell>(static_cast<size_t>(std::max(width, 0))));
}

CrosswordGenerator::Matrix CrosswordGenerator::deepClone(const Matrix& matrix)
{
    // Copying the nested vectors already copies each cell with its word lists, so the two matrices
    // share nothing.
    return matrix;
}

// The pointer refers into the matrix passed in and must not be used after that matrix is changed
// in size or replaced.
const CrosswordGenerator::Cell* CrosswordGenerator::getCellByPosition(const Matrix& matrix,
                                                                      engine::Vector2Int position)
{
    if (position.x < 0 || position.y < 0 || position.y >= Height(matrix) || position.x >= Width(matrix))
        return nullptr;
    return &matrix[position.y][position.x];
}

std::string CrosswordGenerator::formatMatrixIntoUI(const Matrix& matrix)
{
    std::string text;
    for (const auto& row : matrix) {
        for (const auto& cell : row)
            text += cell.IsUsed ? UnicodeText::ToUtf8(cell.Value) : std::string("-");
        text += '\n';
    }
    return text;
}

// Defined here so that the templates in the header can draw without including the engine's random
// header. getRandomELement uses the result as an index, so count must be above zero.
int CrosswordGenerator::RandomIndex(int count)
{
    return engine::Random::Range(0, count);
}

} // namespace Vantor::Words
