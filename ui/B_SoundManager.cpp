/*
 * Plays music through one looping source on the manager's own object, and effects and voices
 * through short-lived holder objects under two separate parents. Music requests end in StartBGM,
 * which replaces the source; effects and voices end in DelayPlaySE, a routine that plays one clip,
 * waits out its length and destroys the holder. Both paths pick their mixer group in Route. Awake
 * has to run first, since it makes the mixer and the two parents. Routines hold handles, not
 * pointers, because a source or holder can be destroyed while they wait.
 */
#include "ui/B_SoundManager.h"

#include "data/AmiscVoices.h"
#include "data/AssetSource.h"
#include "data/PlayerPrefsKey.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/GameAudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

#include <array>
#include <string_view>
#include <vector>

using Define::PlayerPrefsKey;
using engine::AudioSource;
using engine::GameObject;

namespace {
}  // namespace

B_SoundManager* B_SoundManager::Create(engine::Transform* parent) {
    return GameObject::Create("B_SoundManager", parent)->AddComponent<B_SoundManager>();
}

// The click is an ordinary Effect, so it is dropped when effects are off or too many clips are
// counted.
void B_SoundManager::PlayClick() {
    if (Instance) Instance->PlaySE(SFX_Type::Effect, kClickClip, engine::kGroupBullet, 0);
}

void B_SoundManager::Awake() {
    Instance = this;
    // A mixer assigned before Awake is kept.
    if (!audioMixer) audioMixer = engine::CreateGameAudioMixer();
    se_parent = GameObject::Create("SE", transform());
    voice_parent = GameObject::Create("Voice", transform());
}

void B_SoundManager::OnDestroy() {
    // A newer manager may have taken Instance already; clearing it unconditionally would
    // unregister that one.
    if (Instance == this) Instance = nullptr;
}

// ---- settings ----

int B_SoundManager::BGM() const { return engine::Prefs::GetInt(PlayerPrefsKey::BGM, PlayerPrefsKey::BGMDefault); }

// Stopping leaves cur_bgm and the source in place, so a later value of 1 finds the same name in
// PlayBGM and restarts that source without loading the clip again.
void B_SoundManager::SetBGM(int value) {
    engine::Prefs::SetInt(PlayerPrefsKey::BGM, value);
    if (value == 0) {
        StopBGM();
        return;
    }
    // With no music so far, the empty name makes PlayBGM take its same-name branch, where the
    // missing source means nothing plays and no clip is looked up.
    if (!cur_bgm) cur_bgm = std::string{};
    const std::string bgm = *cur_bgm;
    PlayBGM(bgm, 0);
}

int B_SoundManager::SE() const { return engine::Prefs::GetInt(PlayerPrefsKey::SE, PlayerPrefsKey::SEDefault); }

void B_SoundManager::SetSE(int value) {
    engine::Prefs::SetInt(PlayerPrefsKey::SE, value);
    if (value == 0) StopSE();
}

// ---- music ----

void B_SoundManager::PlayBGM(const std::string& bgm, float time) {
    if (BGM() != 1) return;
    // Asking for the current music again never restarts it while it plays; it only starts a
    // stopped source, and `time` is then ignored.
    if (cur_bgm && *cur_bgm == bgm) {
        AudioSource* player = bgm_audio.Get();
        if (player && !player->isPlaying()) player->Play();
        return;
    }
    StartBGM(bgm, LoadBGM(bgm), time);
}

void B_SoundManager::PlayBGM(std::shared_ptr<engine::AudioClip> clip, float time) {
    if (BGM() != 1) return;
    // A null clip goes by the empty name.
    const std::string name = clip ? clip->name() : std::string{};
    if (cur_bgm && *cur_bgm == name) {
        AudioSource* player = bgm_audio.Get();
        if (player && !player->isPlaying()) player->Play();
        return;
    }
    StartBGM(name, std::move(clip), time);
}

// Each piece of music gets a new source instead of a new clip on the old one. A FadeOut still
// running on the old source then finds its handle null and ends, rather than turning down the new
// music.
void B_SoundManager::StartBGM(const std::string& name, std::shared_ptr<engine::AudioClip> clip, float time) {
    cur_bgm = name;
    if (AudioSource* old = bgm_audio.Get()) {
        old->Stop();
        engine::Destroy(old);
    }
    AudioSource* player = gameObject()->AddComponent<AudioSource>();
    bgm_audio = player;
    Route(player, engine::kGroupBgm);
    player->SetClip(std::move(clip));
    player->SetVolume(1);
    player->SetLoop(true);
    player->SetTime(time);
    player->Play();
}

void B_SoundManager::StopBGM() {
    AudioSource* player = bgm_audio.Get();
    if (player && player->isPlaying()) player->Stop();
}

void B_SoundManager::FadeOutBGM() {
    AudioSource* player = bgm_audio.Get();
    if (player && player->isPlaying()) StartRoutine(FadeOut(player, kFadeSeconds), "B_SoundManager.FadeOut");
}

// Lowers the volume linearly by a share of the starting volume each frame: from 1 over 0.5 s, a
// 0.02 s frame takes off 0.04, so silence comes after about 25 frames. The handle is read again
// after each wait because the source may be gone by then.
engine::Routine B_SoundManager::FadeOut(engine::Handle<AudioSource> source, float fadeTime) {
    AudioSource* s = source.Get();
    if (!s) co_return;
    const float startVolume = s->volume();
    while (s->volume() > 0) {
        s->SetVolume(s->volume() - startVolume * engine::Time::deltaTime() / fadeTime);
        co_await engine::NextFrame();
        s = source.Get();
        if (!s) co_return;  // replaced by other music meanwhile
    }
    s->Stop();
    // PlayBGM restarts this same source for the same name without setting a volume, so leaving it
    // at 0 would make the music come back silent.
    s->SetVolume(startVolume);
}

// Switches to the lowered mix at once, while the release blends back over kReleaseLowpassSeconds.
// The flag records the request even when the mixer or its snapshot is missing.
void B_SoundManager::SetBGMLowpass() {
    is_lowpass = true;
    if (auto* snapshot = audioMixer ? audioMixer->FindSnapshot(engine::kSnapshotBgmDown) : nullptr) {
        snapshot->TransitionTo(0);
    } else {
        engine::Log::Error("the mixer has no snapshot '{}'", engine::kSnapshotBgmDown);
    }
}

void B_SoundManager::ReleaseBGMLowpass() {
    is_lowpass = false;
    if (auto* snapshot = audioMixer ? audioMixer->FindSnapshot(engine::kSnapshotMain) : nullptr) {
        snapshot->TransitionTo(kReleaseLowpassSeconds);
    } else {
        engine::Log::Error("the mixer has no snapshot '{}'", engine::kSnapshotMain);
    }
}

// ---- effects and voices ----

void B_SoundManager::PlaySE(SFX_Type type, const std::string& se, const std::string& mixer_name, float time) {
    if (SE() != 1) return;
    // The limit holds for Effect alone, though Skill and voice clips raise the same count. At a
    // count of 20 an Effect still plays; at 21 it is dropped.
    if (type == SFX_Type::Effect && play_count > kMaxCountedClips) return;
    StartClip(se_parent, se, mixer_name, time);
}

// Follows the effects setting, having none of its own. The previous voice is removed first, so
// commanders do not talk over each other.
void B_SoundManager::PlayVoice(const std::string& char_id, Define::VoiceType voice_type, float time) {
    if (SE() != 1) return;
    StopVoice();
    StartClip(voice_parent, Define::Amisc::GetVoice(char_id, voice_type), engine::kGroupExplosion, time);
}

void B_SoundManager::StopSE() { DestroyChildren(se_parent); }
void B_SoundManager::StopVoice() { DestroyChildren(voice_parent); }

void B_SoundManager::StartClip(GameObject* parent, const std::string& name, const std::string& mixer_name,
                               float time) {
    if (!parent) return;
    // The holder is named after the part before the first slash: "a/b" gives "a". Without a slash,
    // find returns npos and substr keeps the whole name.
    GameObject* holder = GameObject::Create(name.substr(0, name.find('/')), parent->transform());
    StartRoutine(DelayPlaySE(holder, name, mixer_name, time), "B_SoundManager.DelayPlaySE");
}

// Takes its strings by value, since the caller's references may be dead by the time the routine
// resumes.
engine::Routine B_SoundManager::DelayPlaySE(engine::Handle<GameObject> holder, std::string se,
                                            std::string mixer_name, float time) {
    std::shared_ptr<engine::AudioClip> clip = LoadClip(se);
    GameObject* h = holder.Get();
    if (!clip || !h) {
        // Nothing has been counted yet, so a missing clip only has its empty holder removed.
        if (h) engine::Destroy(h);
        co_return;
    }
    AudioSource* source = h->AddComponent<AudioSource>();
    Route(source, mixer_name);
    source->SetClip(clip);
    source->SetVolume(1);
    source->SetLoop(false);
    source->SetTime(time);
    source->Play();
    ++play_count;
    // The full length, whatever the start time: the count follows the clip, not the sound.
    co_await engine::WaitForSeconds(clip->lengthAsDouble());
    // Runs even if StopSE or StopVoice destroyed the holder during the wait, which keeps the count
    // balanced. A clip cut short therefore still counts until its full length has passed.
    --play_count;
    if (GameObject* g = holder.Get()) engine::Destroy(g);
}

// Without a mixer or a matching group the source keeps its default output and the caller still
// plays it. When several groups match, the first is used.
void B_SoundManager::Route(AudioSource* source, const std::string& mixer_name) const {
    if (!audioMixer) return;
    auto groups = audioMixer->FindMatchingGroups(mixer_name);
    if (groups.empty()) {
        engine::Log::Error("the mixer has no group '{}'", mixer_name);
        return;
    }
    source->SetOutputAudioMixerGroup(groups.front());
}

void B_SoundManager::DestroyChildren(GameObject* parent) {
    if (!parent) return;
    // Iterates over a copy, so changes to the parent's own child list cannot disturb the loop.
    const std::vector<engine::Transform*> children = parent->transform()->children();
    for (engine::Transform* child : children) {
        // Silent now, gone at the end of the frame.
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

std::shared_ptr<engine::AudioClip> B_SoundManager::LoadClip(const std::string& name) {
    // Each bundle in turn is searched for every extension before the next bundle is.
    return Define::GetAudioClipFromCache(name, {"wav", "ogg", "mp3"});
}
