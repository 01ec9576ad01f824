/*
 * Drives the sound manager, the sound icon and pooled one-shot sounds through real frames of a
 * headless engine and checks what the audio sources do. The manager reads the stored switch when
 * it is created, so tests that need a certain setting write it before making the manager. Calls
 * whose timing is counted in frames are issued from inside an update step, which fixes the frame
 * they start in. The manager and icon register themselves in statics, which the fixture clears
 * around each test.
 */
#include "audio/SoundManager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "audio/UISound.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Image.h"

using game::SoundManager;
using game::UISound;
using platform::AudioSource;
using soundtest::kFrame;
using soundtest::SoundTest;

namespace {

// The sound button's icon: an image and a UISound pointing at it.
UISound& MakeIcon(platform::Engine& engine) {
    platform::GameObject& object = engine.GetScene().CreateObject("SoundIcon");
    platform::Image& image = object.AddComponent<platform::Image>();
    UISound& icon = object.AddComponent<UISound>();
    // These paths do not reach the image yet: it has no sprite until an icon update picks one of
    // the two.
    icon.soundOnSprite = {"ui/sound_on.png"};
    icon.soundOffSprite = {"ui/sound_off.png"};
    icon.soundImage = image.Self<platform::Image>();
    return icon;
}

TEST_F(SoundTest, SceneDataSetsEveryField) {
    SoundManager& m = MakeManager();
    platform::GameObject& root = m.Object();
    // Comparing component addresses shows that a name in the data was resolved to the source on
    // that very child, not merely to some source.
    auto source = [&](const char* name) { return root.Find(name)->GetComponent<AudioSource>(); };
    EXPECT_EQ(m.button.Get(), source("Button"));
    EXPECT_EQ(m.gameStartMusic.Get(), source("Menu"));
    EXPECT_EQ(m.gameplayBgSoung.Get(), source("Gameplay"));
    EXPECT_EQ(m.levelWin.Get(), source("Win"));
    EXPECT_EQ(m.matchedRight.Get(), source("Right"));
    EXPECT_EQ(m.matchedWrong.Get(), source("Wrong"));
    EXPECT_EQ(m.shavingSound.Get(), source("Scream"));
    // The sizes are asserted rather than expected, so a list that is too short ends the test
    // before it is indexed.
    ASSERT_EQ(m.screamsFemale.size(), 2u);
    EXPECT_EQ(m.screamsFemale[1].Get(), source("Button"));
    ASSERT_EQ(m.screamsMale.size(), 1u);
    ASSERT_EQ(m.waxPaperPull.size(), 1u);
    EXPECT_EQ(m.waxPaperPull[0].Get(), source("Right"));
    // The template's 3 differs from the 0 that the reset gives, so loading and resetting are each
    // visible.
    EXPECT_EQ(m.index, 3);
    EXPECT_EQ(m.pool.Get(), root.Find("Pool")->GetComponent<game::ObjectPool>());
    m.ResetSequence();
    EXPECT_EQ(m.index, 0);

    const auto data = nlohmann::json::parse(R"({"name": "Icon", "components": [
        {"type": "Image"}, {"type": "UISound", "soundOnSprite": "audio/one.wav", "soundOffSprite": "audio/long.wav",
         "soundImage": ""}]})");
    ASSERT_TRUE(engine->Assets().AddTemplate(data, "Icon.json"));
    platform::GameObject* icon = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Icon"));
    UISound* ui = icon->GetComponent<UISound>();
    EXPECT_EQ(ui->soundOnSprite.path, "audio/one.wav");
    EXPECT_EQ(ui->soundOffSprite.path, "audio/long.wav");
    EXPECT_EQ(ui->soundImage.Get(), icon->GetComponent<platform::Image>());
}

// The stored number is the inverse of the switch: nothing stored or 0 means on, and 1 means off.
// The case with 2 shows that other values are not treated as on.
TEST_F(SoundTest, TheStoredSwitchDecidesAtCreationWhetherTheMenuMusicStarts) {
    struct Case {
        const char* what;
        int stored;  // -1: nothing stored
        bool on;
    };
    // The first-run case must stay first. NewEngine keeps the data folder, so a value stored by
    // another case would still be found and nothing would count as a first run.
    for (const Case& c : {Case{"first run", -1, true}, Case{"stored 0", 0, true}, Case{"stored 1", 1, false},
                          Case{"any other value", 2, false}}) {
        SCOPED_TRACE(c.what);
        NewEngine();
        // This has to come before MakeManager, because the switch is read while the manager is
        // being created.
        if (c.stored >= 0) engine->GetSettings().SetInt("isSound", c.stored);
        UISound& icon = MakeIcon(*engine);
        SoundManager& m = MakeManager();
        EXPECT_EQ(SoundManager::Instance.Get(), &m);
        EXPECT_EQ(SoundManager::isSound, c.on);
        EXPECT_EQ(icon.soundImage->sprite.path, c.on ? "ui/sound_on.png" : "ui/sound_off.png");
        // The music's source sits on a child, created after the manager: it starts in the first
        // frame, before any audio is counted.
        engine->RunFrame();
        EXPECT_EQ(m.gameStartMusic->IsPlaying(), c.on);
        if (c.on) {
            // The template gives this source a volume of 0.8, so 1 shows that starting the music
            // sets the volume as well.
            EXPECT_EQ(m.gameStartMusic->volume, 1.0f);
            EXPECT_EQ(m.gameStartMusic->Time(), 0.0);
        }
        EXPECT_EQ(Stored(), c.stored);  // reading never writes
    }
}

TEST_F(SoundTest, MusicStartsAtOnceWhenItsSourceAlreadyExists) {
    AudioSource& music = engine->GetScene().CreateObject("Music").AddComponent<AudioSource>();
    music.clip = {"audio/long.wav"};
    platform::GameObject& holder = engine->GetScene().CreateObject("Manager");
    // The object is inactive while the component is added, so the creation hook waits until
    // gameStartMusic has been assigned. Switching the object on then runs it, and the music plays
    // without a frame having passed.
    holder.SetActive(false);
    SoundManager& m = holder.AddComponent<SoundManager>();
    m.gameStartMusic = music.Self<AudioSource>();
    holder.SetActive(true);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundTest, ToggleSoundStoresTheSwitchInvertedAndReportsTheNewState) {
    UISound& icon = MakeIcon(*engine);
    SoundManager& m = MakeManager();
    engine->RunFrame();
    // The arguments after the source are start time, end time, volume and pitch. One background
    // track and one effect are started because switching off treats them differently.
    m.PlaySound(m.gameplayBgSoung, 0, 0, 1, 1);
    m.PlaySound(m.matchedRight, 0, 0, 1, 1);
    engine->RunFrames(5);

    std::vector<std::string> journal;
    auto callback = [&](bool on) {
        journal.push_back(on ? "on" : "off");
        // The click a button plays in its callback: heard only when switching on.
        m.PlaySound(m.button, 0, 0, 1, 1);
    };
    // The callback runs after the switch has changed. Its own click is therefore swallowed here
    // and heard on the next toggle, which is what the two checks on the button source rely on.
    m.ToggleSound(callback);
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"off"});
    EXPECT_FALSE(m.gameStartMusic->IsPlaying());
    EXPECT_FALSE(m.gameplayBgSoung->IsPlaying());
    EXPECT_FALSE(m.button->IsPlaying());
    EXPECT_TRUE(m.matchedRight->IsPlaying());  // effects play to their end
    EXPECT_EQ(icon.soundImage->sprite.path, "ui/sound_off.png");

    m.ToggleSound(callback);
    EXPECT_TRUE(SoundManager::isSound);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"off", "on"}));
    // Switching on starts the menu music again, whatever was playing when the sound went off.
    EXPECT_TRUE(m.gameStartMusic->IsPlaying());
    EXPECT_FALSE(m.gameplayBgSoung->IsPlaying());  // not resumed
    EXPECT_TRUE(m.button->IsPlaying());
    EXPECT_EQ(icon.soundImage->sprite.path, "ui/sound_on.png");

    // Without a callback the switch still flips.
    m.ToggleSound({});
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_EQ(Stored(), 1);
}

TEST_F(SoundTest, TheSwitchSurvivesARestart) {
    MakeManager().ToggleSound([](bool) {});
    engine->RunFrame();  // settings are written at the end of the frame
    // The new engine opens the same data folder, which makes this equal to quitting and starting
    // the game again.
    NewEngine();
    EXPECT_EQ(Stored(), 1);
    SoundManager& m = MakeManager();
    engine->RunFrame();
    EXPECT_FALSE(SoundManager::isSound);
    EXPECT_FALSE(m.gameStartMusic->IsPlaying());
}

TEST_F(SoundTest, WithSoundOffPlayRequestsHaveNoEffectAtAll) {
    engine->GetSettings().SetInt("isSound", 1);
    SoundManager& m = MakeManager();
    engine->RunFrame();
    AudioSource& win = *m.levelWin;
    // Both values differ from the 1 and 1 requested below, so a request that changed the source
    // before checking the switch would be caught.
    win.SetVolume(0.3f);
    win.SetPitch(1.5f);
    m.PlaySound(m.levelWin, 0, 0, 1, 1);
    // A start time other than 0 takes the scheduled path, so both ways of playing are covered.
    m.PlaySound(m.levelWin, 0.5f, 0.8f, 1, 1);
    EXPECT_FALSE(win.IsPlaying());
    EXPECT_EQ(win.volume, 0.3f);
    EXPECT_EQ(win.pitch, 1.5f);

    m.PoolAndPlay(engine->Assets().FindTemplate("Pop"), m.Object().Self());
    for (const auto& copy : m.pool->list) EXPECT_FALSE(copy->ActiveSelf());
    // Still the two preloaded copies: none was switched on and none was added.
    EXPECT_EQ(m.pool->list.size(), 2u);
}

TEST_F(SoundTest, PlaySoundSetsPitchAndVolumeAndRestartsFromTheBeginning) {
    SoundManager& m = MakeManager();
    engine->RunFrame();
    AudioSource& right = *m.matchedRight;
    right.SetVolume(0.2f);
    m.PlaySound(m.matchedRight, 0, 0, 0.5f, 2.0f);
    EXPECT_TRUE(right.IsPlaying());
    EXPECT_EQ(right.volume, 0.5f);
    EXPECT_EQ(right.pitch, 2.0f);
    engine->RunFrames(10);
    // Ten frames at double pitch move the position by 10 / 60 * 2, about 0.333 s, well inside the
    // 1 s clip.
    EXPECT_NEAR(right.Time(), 10 * kFrame * 2.0, 1e-6);
    // The sound is still playing here, so a position of 0 proves a restart and not just a first
    // start.
    m.PlaySound(m.matchedRight, 0, 0, 1, 1);
    EXPECT_EQ(right.Time(), 0.0);
    EXPECT_TRUE(m.IsAudioPlaying(m.matchedRight));
    m.PauseSound(m.matchedRight);
    EXPECT_TRUE(right.IsPaused());
    EXPECT_FALSE(m.IsAudioPlaying(m.matchedRight));

    // Missing sources are ignored everywhere.
    const SoundManager::Source none;
    m.PlaySound(none, 0, 0, 1, 1);
    m.PauseSound(none);
    EXPECT_FALSE(m.IsAudioPlaying(none));
    m.ChangePitch(none, 2, 1);
    m.StopBG(none, 1);
    m.StopBG(none, -1);
}

// Both started in frame 1: the audio clock then reads 0, and a sound counts from frame 2.
TEST_F(SoundTest, AStartTimePlaysOnlyTheStretchUpToTheEndTime) {
    SoundManager& m = MakeManager();
    engine->RunFrame();
    AudioSource& a = *m.gameplayBgSoung;
    AudioSource& b = *m.gameStartMusic;
    // The audio clock does not start at 0 here, because a frame has already run; the scheduled end
    // is measured from this reading.
    const double startDsp = engine->GetAudio().DspTime();
    DuringNextFrame([&] {
        m.PlaySound(m.gameplayBgSoung, 2, 5, 1, 1);
        m.PlaySound(m.gameStartMusic, 0, 5, 1, 1);
    });
    engine->RunFrame();
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_NEAR(a.Time(), 2.0, 1e-9);
    // The end is scheduled 3 s on the audio clock after the start: 180 frames.
    engine->RunFrames(178);
    EXPECT_TRUE(a.IsPlaying());
    // One frame short of the end: 2 + 178 / 60 is about 4.967 s, just below the requested 5.
    EXPECT_NEAR(a.Time(), 2.0 + 178 * static_cast<double>(kFrame), 1e-5);
    engine->RunFrame();
    EXPECT_GE(engine->GetAudio().DspTime() - startDsp, 3.0);
    EXPECT_FALSE(a.IsPlaying());

    // With start time 0 the end time is not used: the whole 6 s clip plays.
    EXPECT_TRUE(b.IsPlaying());
    // So far 180 of the 360 frames that the 6 s clip lasts have run. The next 180 reach its end,
    // and the source reports the stop one frame later.
    engine->RunFrames(180);
    EXPECT_TRUE(b.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(b.IsPlaying());
}

// StopBG(s, 1) started in frame 1: that step keeps the volume; the step of frame 1 + k multiplies
// it by 1 - k/60, until the summed deltas reach 1 s.
TEST_F(SoundTest, StopBGFadesOverOneSecondAndThenStops) {
    SoundManager& m = MakeManager();
    engine->RunFrame();
    AudioSource& music = *m.gameStartMusic;
    music.SetVolume(0.8f);
    DuringNextFrame([&] { m.StopBG(m.gameStartMusic, 1.0f); });
    engine->RunFrame();
    EXPECT_FLOAT_EQ(music.volume, 0.8f);

    // The factors build on each other, so the fade is not linear: 0.8 becomes 0.8 * 59/60, about
    // 0.787, then that * 58/60, about 0.760. A plain line would give 0.773 at the second step.
    double expected = 0.8;
    for (int k = 1; k <= 59; ++k) {
        SCOPED_TRACE(k);
        engine->RunFrame();
        expected *= 1.0 - k / 60.0;
        // The tolerance has a relative part for rounding that builds up in single precision, and a
        // small fixed part for values close to 0.
        ASSERT_NEAR(music.volume, expected, 1e-6 + expected * 1e-4);
        ASSERT_TRUE(music.IsPlaying());
    }
    EXPECT_LT(music.volume, 1e-10);  // near 0, left there
    engine->RunFrame();
    EXPECT_FALSE(music.IsPlaying());
    engine->RunFrames(3);
    EXPECT_LT(music.volume, 1e-10);

    // The next play sets the volume again.
    m.PlaySound(m.gameStartMusic, 0, 0, 1, 1);
    EXPECT_EQ(music.volume, 1.0f);
}

// Without a positive time there is no fade, so the volume stays at 1 and the source just stops.
TEST_F(SoundTest, StopBGStopsAtOnceForANegativeOrZeroTime) {
    for (float t : {-1.0f, 0.0f}) {
        SCOPED_TRACE(t);
        NewEngine();
        SoundManager& m = MakeManager();
        engine->RunFrame();
        ASSERT_TRUE(m.gameStartMusic->IsPlaying());
        m.StopBG(m.gameStartMusic, t);
        EXPECT_FALSE(m.gameStartMusic->IsPlaying());
        EXPECT_EQ(m.gameStartMusic->volume, 1.0f);
    }
}

// The fade belongs to the manager's object, not to the source. The music sits on an object of its
// own here so that it outlives the manager and shows the volume frozen partway.
TEST_F(SoundTest, TheFadeEndsWithTheManagersObject) {
    AudioSource& music = engine->GetScene().CreateObject("Music").AddComponent<AudioSource>();
    music.clip = {"audio/long.wav"};
    SoundManager& m = MakeManager();
    engine->RunFrame();
    music.Play();
    m.StopBG(music.Self<AudioSource>(), 1.0f);
    engine->RunFrames(5);
    const float left = music.volume;
    EXPECT_LT(left, 1.0f);
    engine->GetScene().DestroyImmediate(m.Object());
    // Seventy frames are longer than the 1 s fade, so a fade still running would have stopped the
    // music by now. The 6 s clip itself is far from its end.
    engine->RunFrames(70);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.volume, left);
}

TEST_F(SoundTest, ChangePitchEasesToThePitchWithTheDefaultEase) {
    SoundManager& m = MakeManager();
    engine->RunFrame();
    AudioSource& gameplay = *m.gameplayBgSoung;
    // The change starts inside an update, so that frame leaves the pitch at 1 and the following
    // frames count from there.
    DuringNextFrame([&] { m.ChangePitch(m.gameplayBgSoung, 2.0f, 1.0f); });
    engine->RunFrame();
    EXPECT_EQ(gameplay.pitch, 1.0f);
    // Ease::Default is OutQuad: 1 - (1 - t)^2.
    engine->RunFrames(30);
    // Halfway, t is 0.5 and the eased share is 1 - 0.25 = 0.75, so the pitch has gone from 1 to
    // 1.75.
    EXPECT_NEAR(gameplay.pitch, 1.75f, 1e-5);
    engine->RunFrames(30);
    EXPECT_EQ(gameplay.pitch, 2.0f);
}

TEST_F(SoundTest, PoolAndPlayPlaysAPooledCopyWhereAskedAndGetsItBack) {
    SoundManager& m = MakeManager();
    engine->RunFrame();
    game::ObjectPool& pool = *m.pool;
    ASSERT_EQ(pool.list.size(), 2u);

    platform::GameObject& spot = engine->GetScene().CreateObject("Spot");
    spot.SetPosition({3, -2, 0});
    const platform::TemplateRef pop = engine->Assets().FindTemplate("Pop");
    DuringNextFrame([&] { m.PoolAndPlay(pop, spot.Self()); });
    engine->RunFrame();  // frame 1
    // The first free copy in the list is handed out, so list[0] is the one to watch.
    const platform::Ref<platform::GameObject> used = pool.list[0];
    EXPECT_TRUE(used->ActiveSelf());
    EXPECT_EQ(used->Position(), glm::vec3(3, -2, 0));
    AudioSource& source = *used->GetComponent<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());

    // The 1 s clip plays to the end of frame 60 and stops in frame 61; the copy switches itself
    // off in frame 62.
    engine->RunFrames(59);
    EXPECT_TRUE(source.IsPlaying());
    engine->RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(used->ActiveSelf());
    engine->RunFrame();
    EXPECT_FALSE(used->ActiveSelf());

    // Handed out again, not re-created; without a place it stays where it was.
    m.PoolAndPlay(pop);
    EXPECT_TRUE(used->ActiveSelf());
    EXPECT_EQ(used->Position(), glm::vec3(3, -2, 0));
    EXPECT_EQ(pool.list.size(), 2u);
}

// A pooled copy's hooks first run when it is taken: here, with no manager to play through, each
// enabled Sound says so in the log.
TEST_F(SoundTest, PreloadedSoundObjectsStayQuietUntilTaken) {
    platform::LogCapture log;
    platform::GameObject& holder = engine->GetScene().CreateObject("Pops");
    // Kept inactive until the prefab and the count are set, because the pool preloads when its
    // object is switched on.
    holder.SetActive(false);
    game::ObjectPool& pool = holder.AddComponent<game::ObjectPool>();
    pool.prefabs = {engine->Assets().FindTemplate("Pop")};
    pool.noOfPreloadObjects = 3;
    holder.SetActive(true);
    ASSERT_EQ(pool.list.size(), 3u);
    EXPECT_EQ(log.Count("Sound on \"Pop\": no sound manager in the scene; not played"), 0);
    // Switching on one of the three copies gives exactly one message, so the other two have stayed
    // quiet.
    pool.list[1]->SetActive(true);
    EXPECT_EQ(log.Count("Sound on \"Pop\": no sound manager in the scene; not played"), 1);
}

TEST_F(SoundTest, PoolAndPlayWithoutAPoolLogs) {
    platform::LogCapture log;
    SoundManager& m = MakeManager();
    // The template does set a pool, so it is taken away here to reach the branch that logs.
    m.pool.Reset();
    m.PoolAndPlay(engine->Assets().FindTemplate("Pop"));
    EXPECT_TRUE(log.Contains("SoundManager on \"Sounds(Clone)\": no pool set; \"Pop\" not played"));
}

// A one-shot sound that never starts must still switch its object off, or a pooled copy would
// never become free again. It does so in its first frame, not while being created, so it is still
// active right after Instantiate.
TEST_F(SoundTest, AOneShotSoundSwitchesOffOnItsFirstFrameWhenItCannotPlay) {
    platform::LogCapture log;
    struct Case {
        const char* what;
        bool manager;
        bool soundOn;
    };
    for (const Case& c : {Case{"sound off", true, false}, Case{"no manager", false, true}}) {
        SCOPED_TRACE(c.what);
        NewEngine();
        // The stored value is inverted: 0 keeps the sound on and 1 turns it off.
        engine->GetSettings().SetInt("isSound", c.soundOn ? 0 : 1);
        if (c.manager) MakeManager();
        platform::GameObject* pop = engine->GetScene().Instantiate(engine->Assets().FindTemplate("Pop"));
        EXPECT_FALSE(pop->GetComponent<AudioSource>()->IsPlaying());
        EXPECT_TRUE(pop->ActiveSelf());
        engine->RunFrame();
        EXPECT_FALSE(pop->ActiveSelf());
    }
    // The log spans both cases, so a count of 1 shows that the case with a manager and the sound
    // off stays silent.
    EXPECT_EQ(log.Count("Sound on \"Pop(Clone)\": no sound manager in the scene; not played"), 1);
}

TEST_F(SoundTest, TheFirstLiveManagerAndIconAreTheRegisteredOnes) {
    SoundManager& first = MakeManager();
    engine->RunFrame();
    SoundManager& second = MakeManager();
    engine->RunFrame();
    EXPECT_EQ(SoundManager::Instance.Get(), &first);
    // Not registered, but it followed the switch and started its own music.
    EXPECT_TRUE(second.gameStartMusic->IsPlaying());
    engine->GetScene().Destroy(first.Object());
    engine->RunFrame();
    // The second manager is still alive but does not take over. The place stays empty until a
    // newly created manager claims it.
    EXPECT_FALSE(SoundManager::Instance);
    SoundManager& third = MakeManager();
    EXPECT_EQ(SoundManager::Instance.Get(), &third);

    UISound& a = MakeIcon(*engine);
    UISound& b = MakeIcon(*engine);
    EXPECT_EQ(UISound::Instance.Get(), &a);
    // The static update reaches the registered icon alone, so b keeps an image without a sprite.
    UISound::UpdateSoundIcon(false);
    EXPECT_EQ(a.soundImage->sprite.path, "ui/sound_off.png");
    EXPECT_TRUE(b.soundImage->sprite.empty());
}

TEST_F(SoundTest, UpdateSoundIconNeedsNoIcon) {
    platform::LogCapture log;
    UISound::UpdateSoundIcon(true);  // no instance: nothing
    UISound& icon = MakeIcon(*engine);
    icon.soundImage.Reset();
    UISound::UpdateSoundIcon(true);
    // One entry in total proves that the call made before any icon existed logged nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("UISound on \"SoundIcon\": no soundImage set; icon not changed"));
}

}  // namespace
