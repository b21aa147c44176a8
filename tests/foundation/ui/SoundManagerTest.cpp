// The sound manager: pooled effects and their callbacks, switches, stolen sources, full groups,
// music, advertisements and delays.
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "foundation/GameStateController.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/SoundManager.h"
#include "services/AdsManager.h"

using namespace Vantor;

namespace {

// Plays effects and music through a SoundManager while the tests advance the world's clock by
// hand, and reads back which sources are used, free or looping. SetUp hands over the configs while
// the manager's object is inactive and only then switches it on, so a test begins with the menu
// music looping and three free sources. Clip lengths are fixed by their sample counts, which lets
// a test look shortly before and after an end. Effects are watched through UsedSources and
// FreeSourcesCount, the menu music through Menu.
std::shared_ptr<engine::AudioClip> Clip(float seconds) {
    // At 1000 samples per second, 0.5 s makes 500 samples, all at the same level.
    return engine::AudioClip::FromMono("clip", std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1000);
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto configs = std::make_unique<SoundsConfigs>();
        // WORDS gets no entry of its own, so it takes its limit of 3 from this NONE entry.
        configs->SetSoundGroup(ESoundGroup::NONE, SoundGroup(3, SoundConfig()));
        // With a limit of 1, a second button sound has to take over the source of the first.
        configs->SetSoundGroup(ESoundGroup::BUTTONS, SoundGroup(1, SoundConfig()));
        Add(*configs, ESound::button_click, ESoundGroup::BUTTONS, 0.5f);
        Add(*configs, ESound::button_close_click, ESoundGroup::BUTTONS, 0.5f);
        Add(*configs, ESound::word_error, ESoundGroup::WORDS, 0.5f);
        Add(*configs, ESound::menu_music, ESoundGroup::MUSIC_MENU, 0.8f);
        Add(*configs, ESound::menu_music_1, ESoundGroup::MUSIC_MENU, 0.8f);
        Add(*configs, ESound::game_music, ESoundGroup::MUSIC_GAME, 0.8f);
        // This record exists but has a null clip, unlike wheel_flask, which has no record at all.
        configs->SetSound(std::make_shared<SoundItem>(ESound::check_box_click, nullptr, ESoundGroup::BUTTONS,
                                                      SoundConfig(), 0));
        // The id is listed among its own variants, so the menu music alternates between menu_music
        // and menu_music_1, in that order.
        configs->SetVariants(ESound::menu_music, {ESound::menu_music, ESound::menu_music_1});
        // The state controller is initialized before the manager's object goes active, so it is
        // ready when the manager starts.
        GameStateController::Instance().Initialize();

        auto* go = engine::GameObject::Create("SoundManager");
        go->SetActive(false);
        manager = go->AddComponent<SoundManager>();
        manager->SetSoundsConfigs(std::move(configs));
        go->SetActive(true);
    }

    static void Add(SoundsConfigs& configs, ESound id, ESoundGroup group, float seconds) {
        configs.SetSound(std::make_shared<SoundItem>(id, Clip(seconds), group, SoundConfig(), 0));
    }

    // Looks the source up on each call instead of keeping a pointer, so a test reads the manager's
    // present one.
    MusicSource* Menu() const { return manager->GetMusicSource(ESoundGroup::MUSIC_MENU); }

    Testing::UiWorld world;
    SoundManager* manager = nullptr;
};

}  // namespace

TEST_F(SoundManagerTest, AnEffectPlaysOnAPooledSourceAndCallsBackWhenItsClipEnds) {
    EXPECT_EQ(manager->FreeSourcesCount(), 3);
    int done = 0;
    // The third argument is the delay; with -1 the effect starts at once, so its source is in use
    // before a frame has passed.
    manager->PlaySound(ESound::word_error, -1, -1, true, [&] { ++done; });
    ASSERT_EQ(manager->UsedSources(ESoundGroup::WORDS).size(), 1u);
    EXPECT_TRUE(manager->UsedSources(ESoundGroup::WORDS)[0]->IsPlaying());
    // The clip lasts 0.5 s: at 0.4 s there is no callback yet, at 0.6 s there has been exactly one
    // and the source is back among the free ones.
    world.Advance(0.4);
    EXPECT_EQ(done, 0);
    world.Advance(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(manager->FreeSourcesCount(), 3);
}

TEST_F(SoundManagerTest, NothingPlaysOrCallsBackWhenSwitchedOffOrWithoutAClip) {
    int done = 0;
    manager->SetSoundOn(false);
    // The default passed here is true, so a false result can only come from the stored setting.
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_sound, true));
    manager->PlaySound(ESound::word_error, -1, -1, true, [&] { ++done; });
    // Switching the sound back on does not make up for the effect refused before; its callback
    // stays uncalled.
    manager->SetSoundOn(true);
    manager->PlaySound(ESound::check_box_click, -1, -1, true, [&] { ++done; });  // record without a clip
    manager->PlaySound(ESound::wheel_flask, -1, -1, true, [&] { ++done; });      // no record
    // One second is twice the length of the effect's clip, so a late callback would show up here.
    world.Advance(1.0);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(manager->UsedSources(ESoundGroup::WORDS).empty());
    EXPECT_TRUE(Menu()->IsLooping());  // the music goes on
}

TEST_F(SoundManagerTest, AStolenSourceIsReleasedOnlyByItsNewPlay) {
    manager->PlaySound(ESound::button_click);
    engine::AudioSource* first = manager->UsedSources(ESoundGroup::BUTTONS).at(0);
    // The first play would end at 0.5 s. The second starts at 0.2 s on the same source and ends at
    // 0.7 s.
    world.Advance(0.2);
    manager->PlaySound(ESound::button_close_click);  // the group's limit is 1: it takes the same source
    ASSERT_EQ(manager->UsedSources(ESoundGroup::BUTTONS).size(), 1u);
    EXPECT_EQ(manager->UsedSources(ESoundGroup::BUTTONS)[0], first);

    // It is now 0.6 s. If the first play's end still released the source, the second effect would
    // be cut off and the source would later be freed twice.
    world.Advance(0.4);  // the first play's time is over, the second still plays
    EXPECT_EQ(manager->UsedSources(ESoundGroup::BUTTONS).size(), 1u);
    EXPECT_EQ(manager->FreeSourcesCount(), 2);
    EXPECT_TRUE(first->IsPlaying());

    world.Advance(0.3);
    EXPECT_TRUE(manager->UsedSources(ESoundGroup::BUTTONS).empty());
    EXPECT_EQ(manager->FreeSourcesCount(), 3);  // each source once in the free queue
}

TEST_F(SoundManagerTest, AFourthEffectOfAFullGroupRestartsTheOldest) {
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        manager->PlaySound(ESound::word_error);
        // A frame passes between the plays, so they start in different frames and have a clear
        // order of age.
        world.Step();
    }
    // This is a copy, so it keeps the order from before the fourth play.
    auto used = manager->UsedSources(ESoundGroup::WORDS);
    ASSERT_EQ(used.size(), 3u);
    manager->PlaySound(ESound::word_error);
    auto after = manager->UsedSources(ESoundGroup::WORDS);
    ASSERT_EQ(after.size(), 3u);
    // The oldest source stands at the front and moves to the back when restarted: A, B, C becomes
    // B, C, A.
    EXPECT_EQ(after.back(), used.front());
    EXPECT_EQ(after.front(), used[1]);
}

TEST_F(SoundManagerTest, MenuMusicKeepsItsTrackUnlessReset) {
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->CurrentSound()->SoundId(), ESound::menu_music);
    world.Advance(0.3);
    // With false the running track is left alone, even when asked twice; neither call may restart
    // it or move on to the next variant.
    SoundManager::CheckCurrentMusic(false);
    SoundManager::CheckCurrentMusic(false);
    // The clock reaches 1.2 s, so the loop's look at about 1.0 s has found the first track
    // finished and started the second.
    world.Advance(0.9);  // the first track ended at 0.8 s; the loop looks every 0.5 s
    EXPECT_EQ(Menu()->CurrentSound()->SoundId(), ESound::menu_music_1);

    // With true the music starts over at once, so the track is checked without stepping a frame.
    SoundManager::CheckCurrentMusic(true);
    EXPECT_EQ(Menu()->CurrentSound()->SoundId(), ESound::menu_music);
}

TEST_F(SoundManagerTest, SwitchingMusicOffStopsTheLoopAndOnStartsItAgain) {
    EXPECT_TRUE(Menu()->IsLooping());
    manager->SetMusicOn(false);
    EXPECT_FALSE(Menu()->IsLooping());
    EXPECT_FALSE(PlayerPrefsManager::GetBool(EPlayerPrefsKey::settings_music, true));
    manager->SetMusicOn(true);
    EXPECT_TRUE(Menu()->IsLooping());
}

TEST_F(SoundManagerTest, MusicThatNeverStartsEndsItsLoopAfterOnePass) {
    // The clips have no samples, so neither track can ever start playing.
    std::deque<SoundItemPtr> silent;
    for (ESound id : {ESound::game_music_1, ESound::game_music_2})
        silent.push_back(std::make_shared<SoundItem>(id, std::make_shared<engine::AudioClip>("empty", std::vector<float>{}),
                                                     ESoundGroup::MUSIC_GAME, SoundConfig(), 0));
    manager->PlayMusic(ESoundGroup::MUSIC_GAME, silent, true);
    MusicSource* game = manager->GetMusicSource(ESoundGroup::MUSIC_GAME);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsLooping());  // the next try waits a frame
    // Two tracks with a frame between tries need fewer than five frames. Without an end after one
    // full pass, the loop would go on trying for ever.
    world.Step(5);
    EXPECT_FALSE(game->IsLooping());
}

TEST_F(SoundManagerTest, AdvertisementsPauseAndResumeAllAudio) {
    // The events are raised directly, with no advertisement shown. The pause is a static switch
    // for all audio, so the closing event also clears it again.
    AdsManager::onAdOpening.Invoke();
    EXPECT_TRUE(engine::AudioListener::Pause());
    AdsManager::onAdClosed.Invoke();
    EXPECT_FALSE(engine::AudioListener::Pause());
}

TEST_F(SoundManagerTest, ADelayedEffectStartsAfterItsDelay) {
    manager->PlaySound(ESound::word_error, -1, 0.5f);
    // At 0.3 s the 0.5 s delay is still running and no source is taken yet; at 0.6 s the effect
    // holds one.
    world.Advance(0.3);
    EXPECT_TRUE(manager->UsedSources(ESoundGroup::WORDS).empty());
    world.Advance(0.3);
    EXPECT_EQ(manager->UsedSources(ESoundGroup::WORDS).size(), 1u);
}
