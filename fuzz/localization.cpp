// A table of translated texts as the game reads it, each text laid out as a label lays it out
// (rich-text tags, wrapping, best fit).
#include "FuzzWorld.h"
#include "engine/render/TextLayout.h"
#include "foundation/LocalizationPackage.h"

using namespace Vantor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pellow_fuzz::Begin();
    LocalizationPackage package;
    // Input that is not accepted as a language table ends the run quietly.
    if (!package.AddLanguageFromJson(pellow_fuzz::Text(data, size), "fuzz input")) return 0;
    for (const LocalizationPackage::Language& language : package.Languages()) {
        // The language is chosen before its terms are read, because GetTranslation takes only a
        // key.
        pellow_fuzz::Check(package.SetCurrentLanguage(language.name), "a read language cannot be chosen");
        int laidOut = 0;
        for (const auto& [key, text] : language.terms) {
            pellow_fuzz::Check(package.GetTranslation(key) == text, "a term reads back otherwise:", key);
            // Layout is limited to the first 16 terms of each language to bound the time spent;
            // the later ones are still read back.
            if (++laidOut > 16) continue;
            engine::TextSettings settings;
            settings.text = text;
            settings.fontSize = 40;
            settings.width = 600;
            settings.height = 200;
            // The count varies the settings: term 1 uses neither option, 2 best fit, 3 truncation,
            // and 6 both.
            settings.bestFit = laidOut % 2 == 0;
            settings.truncate = laidOut % 3 == 0;
            const engine::TextLayoutResult layout = engine::TextLayout::Build(settings);
            pellow_fuzz::Check(layout.fontSize > 0, "a text is laid out at no size");
            // The measured sizes are dropped; these calls only have to finish without crashing.
            engine::TextLayout::PreferredWidth(settings);
            engine::TextLayout::PreferredHeight(settings);
        }
    }
    return 0;
}
