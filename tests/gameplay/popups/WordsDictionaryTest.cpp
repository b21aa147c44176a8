// The words dictionary: which solved words count, and pages newest first with extra words before
// level words.
#include "PopupsWorld.h"
#include "foundation/SoundManager.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/popups/UIWordsDictionaryScreen.h"
#include "gameplay/popups/UIWordsDictionaryScreenPrefab.h"
#include "puzzle/LevelWordsStateController.h"

namespace Vantor::Words::PopupsTesting {
namespace {

// A level whose word "QZX" has no meaning in the packed dictionary.
LevelItemPtr DictionaryLevel() {
    auto level = std::make_shared<LevelItem>();
    level->Letters = {U'A', U'R', U'T', U'Q', U'Z', U'X'};
    // QZX can be spelled from the same letters as the other words, so its missing meaning is all
    // that sets it apart.
    level->Words = {U"ART", U"QZX", U"TAR"};
    level->ExtraWords = {U"RAT"};
    return level;
}

// Fixture for the dictionary popup. The constructor builds the wrapper but no hub, so a test can
// first look at the state without a level. StartLevel then creates the hub and returns its word
// state. Words are completed on that state directly, with no dragging, and both HasWords and the
// popup's pages follow from it.
class WordsDictionaryTest : public PopupsTest {
protected:
    WordsDictionaryTest() {
        // The page buttons play sounds, and the paging test counts them to tell a turned page from
        // a refused one.
        engine::GameObject::Create("Sounds")->AddComponent<SoundManager>();
        wrapper = UIWordsDictionaryScreenPrefab::BuildWrapper(canvas)->GetComponent<UIWordsDictionaryScreen>();
    }

    LevelWordsStateController& StartLevel() {
        hub = engine::GameObject::Create("Hub")->AddComponent<SelectorLettersController>();
        hub->Initialize(DictionaryLevel());
        return *hub->GetLevelWordsStateController();
    }
    UIWordsDictionaryScreen* Open() {
        wrapper->Show(true, false);
        world.Advance(0.5);
        return UIWordsDictionaryScreen::Instance();
    }
    std::string Text(UIWordsDictionaryScreen* popup, const std::string& path) {
        return popup->GetTransform()
            ->Find("Main/Panel/" + path)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    engine::Button* ButtonOf(UIWordsDictionaryScreen* popup, const std::string& name) {
        return popup->GetTransform()->Find("Main/Panel/" + name)->GetGameObject()->GetComponent<engine::Button>();
    }

    UIWordsDictionaryScreen* wrapper = nullptr;
    SelectorLettersController* hub = nullptr;
};

}  // namespace

TEST_F(WordsDictionaryTest, OnlySolvedWordsWithAMeaningCount) {
    // Asking before a level exists has to give a plain no and must not fail.
    EXPECT_FALSE(UIWordsDictionaryScreen::HasWords());  // no hub
    LevelWordsStateController& state = StartLevel();
    EXPECT_FALSE(UIWordsDictionaryScreen::HasWords());
    state.CompleteWord(U"QZX");
    // QZX is solved by now, but a solved word without a meaning does not make the dictionary worth
    // opening.
    EXPECT_FALSE(UIWordsDictionaryScreen::HasWords());
    state.CompleteWord(U"TAR");
    EXPECT_TRUE(UIWordsDictionaryScreen::HasWords());
}

TEST_F(WordsDictionaryTest, PagesRunNewestFirstWithExtraWordsBeforeLevelWords) {
    LevelWordsStateController& state = StartLevel();
    state.CompleteWord(U"ART");
    state.CompleteWord(U"QZX");
    state.CompleteWord(U"TAR");
    state.CompleteExtraWord(U"RAT");
    UIWordsDictionaryScreen* popup = Open();
    // The extra word RAT leads, then the level words in reverse order of solving: TAR, ART. QZX
    // was solved between them but is dropped, which leaves three pages and not four.
    EXPECT_EQ(popup->Words(), (std::vector<std::string>{"RAT", "TAR", "ART"}));
    EXPECT_EQ(Text(popup, "Pages"), "1/3");
    EXPECT_EQ(Text(popup, "Word"), "RAT");
    EXPECT_NE(Text(popup, "DescriptionCard/Viewport/Content").find("rodents"), std::string::npos);

    engine::Button* left = ButtonOf(popup, "LeftPageButton");
    engine::Button* right = ButtonOf(popup, "RightPageButton");
    // Taken after the opening, so that sounds played up to here do not disturb the counts below.
    const size_t soundsAtStart = world.PlayedSounds().size();
    Tap(left);  // no page before the first: no sound, no change
    EXPECT_EQ(world.PlayedSounds().size(), soundsAtStart);
    EXPECT_EQ(popup->CurrentPage(), 0);
    Tap(right);
    Tap(right);
    EXPECT_EQ(Text(popup, "Pages"), "3/3");
    EXPECT_EQ(Text(popup, "Word"), "ART");
    // Two turned pages, two sounds.
    EXPECT_EQ(world.PlayedSounds().size(), soundsAtStart + 2);
    Tap(right);
    // CurrentPage counts from 0 while the label counts from 1, so page 2 reads "3/3". A further
    // tap to the right stays there in silence.
    EXPECT_EQ(popup->CurrentPage(), 2);
    EXPECT_EQ(world.PlayedSounds().size(), soundsAtStart + 2);

    // Every opening starts again on the newest word.
    popup->OnCloseClick();
    world.Advance(0.5);
    Tap(right);  // a closed popup takes no taps
    Open();
    // The popup was closed on its last page, so "1/3" shows that opening resets the page.
    EXPECT_EQ(Text(popup, "Pages"), "1/3");
}

}  // namespace Vantor::Words::PopupsTesting
