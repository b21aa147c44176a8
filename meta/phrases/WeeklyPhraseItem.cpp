/*
 * Turns one phrase record from JSON into a config item and derives the forms that callers read
 * from its text. from_json fills the fields, CheckData repairs the line breaks, and GetLines and
 * GetLetters split the text on first use and keep the result. Those kept results depend on Phrase,
 * so the text has to be final before either getter is called.
 */
#include "meta/phrases/WeeklyPhraseItem.h"

#include <charconv>

#include "foundation/UnicodeText.h"

namespace Vantor::WeeklyPhrases {

// The whole id has to parse: "12" gives 12, while "12a", an empty id or a number too large for int
// gives 0.
int WeeklyPhraseItem::Index() const {
    int value = 0;
    const char* end = Id.data() + Id.size();
    const auto [at, error] = std::from_chars(Id.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

void WeeklyPhraseItem::CheckData() {
    static const std::string escaped = "\\r\\n";
    // Each hit shrinks from four characters to one, so the search resumes at the next character,
    // just past the new line break.
    for (size_t at = Phrase.find(escaped); at != std::string::npos; at = Phrase.find(escaped, at + 1))
        Phrase.replace(at, escaped.size(), "\n");
    // Results split from the old text would no longer match Phrase.
    _lines.reset();
    _letters.reset();
}

const std::vector<std::u32string>& WeeklyPhraseItem::GetLines() const {
    if (_lines) return *_lines;
    _lines.emplace();
    std::u32string line;
    for (char32_t c : UnicodeText::ToU32(Phrase)) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            _lines->push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // The last line has no break after it, so it is added here. "AB\nC" gives two lines, and an
    // empty phrase gives one empty line.
    _lines->push_back(line);
    return *_lines;
}

const std::u32string& WeeklyPhraseItem::GetLetters() const {
    if (_letters) return *_letters;
    _letters.emplace();
    for (char32_t c : UnicodeText::ToU32(Phrase))
        if (!IsServiceLetter(c)) _letters->push_back(c);
    return *_letters;
}

bool WeeklyPhraseItem::IsServiceLetter(char32_t c) {
    switch (c) {
        case U' ': case U',': case U'-': case U'.': case U':': case U'?': case U'!': case U'\r': case U'\n':
            return true;
        default:
            return false;
    }
}

void from_json(const nlohmann::json& json, WeeklyPhraseItem& item) {
    // Starts from defaults, so a reused item keeps no old fields or cached lines.
    item = WeeklyPhraseItem{};
    if (const auto id = json.find("id"); id != json.end())
        item.Id = id->is_string() ? id->get<std::string>() : id->is_number_integer() ? std::to_string(id->get<int>()) : "";
    item.UID = json.value("uid", std::string());
    item.Active = json.value("active", true);
    item.Phrase = json.value("phrase", std::string());
    item.RewardId = json.value("reward_id", std::string());
    if (const auto language = json.find("language"); language != json.end()) {
        if (language->is_number_integer())
            item.Language = static_cast<ELanguage>(language->get<int>());
        else if (language->is_string() && !TryParse(language->get<std::string>(), item.Language))
            item.Language = ELanguage::None;
    }
}

}  // namespace Vantor::WeeklyPhrases
