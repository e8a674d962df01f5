#pragma once
// Every sound of the game: the music, short effects (every button click, screen and battle
// effects, skill sounds) and commanders' voices, through the groups of the game's mixer. "PP_BGM"
// and "PP_SE" switch music and effects off (exactly 1 is on).
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/Define.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioClip;
class AudioMixer;
class GameObject;
class Transform;
}  // namespace engine

class B_SoundManager : public engine::Behaviour {
public:
    enum class SFX_Type { Effect = 0, Skill = 1, Voice = 2 };

    static inline B_SoundManager* Instance = nullptr;
    // With more clips than this counted as playing, further Effect sounds are dropped.
    static constexpr int kMaxCountedClips = 20;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kReleaseLowpassSeconds = 0.5f;
    static constexpr const char* kClickClip = "000se";

    // The manager's object with the game's mixer; kept across scene loads by its owner.
    static B_SoundManager* Create(engine::Transform* parent = nullptr);
    // The click every button plays first; nothing while there is no manager.
    static void PlayClick();

    std::shared_ptr<engine::AudioMixer> audioMixer;
    engine::Handle<engine::AudioSource> bgm_audio;
    std::optional<std::string> cur_bgm;
    bool is_lowpass = false;
    // Effect and voice clips of this manager playing now.
    int play_count = 0;
    engine::GameObject* se_parent = nullptr;
    engine::GameObject* voice_parent = nullptr;

    int BGM() const;
    // 0 stops the music; any other value plays the last music again.
    void SetBGM(int value);
    int SE() const;
    // 0 stops the playing effects; voices go on.
    void SetSE(int value);

    void PlayBGM(const std::string& bgm, float time);
    // A clip given directly; its own name stands for the music's name.
    void PlayBGM(std::shared_ptr<engine::AudioClip> clip, float time);
    void StopBGM();
    void FadeOutBGM();
    engine::AudioSource* GetAudioSource() const { return bgm_audio.Get(); }

    void SetBGMLowpass();
    void ReleaseBGMLowpass();

    void PlaySE(SFX_Type type, const std::string& se, const std::string& mixer_name, float time);
    void StopSE();
    void PlayVoice(const std::string& char_id, Define::VoiceType voice_type, float time);
    void StopVoice();

    // A clip of the loaded bundles by bare name, "wav", then "ogg", then "mp3"; null when none.
    static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name);
    static std::shared_ptr<engine::AudioClip> LoadBGM(const std::string& name) { return LoadClip(name); }

    void Awake() override;
    void OnDestroy() override;

private:
    void StartBGM(const std::string& name, std::shared_ptr<engine::AudioClip> clip, float time);
    void StartClip(engine::GameObject* parent, const std::string& name, const std::string& mixer_name, float time);
    engine::Routine DelayPlaySE(engine::Handle<engine::GameObject> holder, std::string se, std::string mixer_name,
                                float time);
    engine::Routine FadeOut(engine::Handle<engine::AudioSource> source, float fadeTime);
    void Route(engine::AudioSource* source, const std::string& mixer_name) const;
    static void DestroyChildren(engine::GameObject* parent);
};
