#pragma once
// What the start screen and the scene loader need of pieces that live elsewhere: the login box,
// the video player, the tutorial's saved guides, the notice lists, the first-nickname popup and the
// asset bundles. Each is reached through engine::Service<I>; without a provider the caller takes
// the stand-in of StartServices.cpp, which logs what it cannot do.
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Sprite;
class Texture2D;
}  // namespace engine

namespace boot {

// The sign-in box of the start scene: signs the player up or in, stores the login preferences and
// ServerData::User, hides itself and then calls onSignedIn.
class IStartLoginBox {
public:
    static constexpr std::string_view kServiceName = "the start login box";
    virtual ~IStartLoginBox() = default;
    virtual void Show(std::function<void()> onSignedIn) = 0;
};

// The intro video player, under the names of engine::VideoPlayer.
class IVideoPlayer {
public:
    static constexpr std::string_view kServiceName = "the video player";
    virtual ~IVideoPlayer() = default;
    std::string url;
    std::function<void()> prepareCompleted;
    std::function<void()> loopPointReached;
    virtual void SetTargetTexture(engine::Texture2D* texture) = 0;
    virtual void SetAudioTarget(engine::AudioSource* source) = 0;
    virtual void Prepare() = 0;
    virtual bool isPrepared() const = 0;
    virtual void Play() = 0;
    virtual bool isPlaying() const = 0;
    virtual void Stop() = 0;
};

// TutorialManager.CheckSaveTrigger: with a negative index, whether every one-time guide is done.
class ITutorialGuides {
public:
    static constexpr std::string_view kServiceName = "the tutorial guides";
    virtual ~ITutorialGuides() = default;
    virtual bool CheckSaveTrigger(int index) = 0;
};

// PopNoticePopup's lists of notice pictures, refilled from the notice rows.
class INoticeLists {
public:
    static constexpr std::string_view kServiceName = "the notice lists";
    virtual ~INoticeLists() = default;
    virtual void SetNoticeNewsURL() = 0;
    virtual void SetOnlyNoiticeInfo() = 0;
    virtual void SetNoticePopupURL() = 0;
    virtual void MakePlayprefNotice() = 0;
    // Full addresses of the news images (List_NewsInfo img_url).
    virtual std::vector<std::string> NewsImageUrls() const = 0;
    // Banner names of List_NoticeInfo, relative to the notice server.
    virtual std::vector<std::string> NoticeImageNames() const = 0;
    // List_OpenPopup: pop-up notice names, relative to the notice server.
    virtual std::vector<std::string> OpenPopupNames() const = 0;
};

// The bundle manager as the start-up and the scene loader use it.
class IStartAssets {
public:
    static constexpr std::string_view kServiceName = "the start-up assets";
    using SizeAction = std::function<void(const std::string&)>;
    using EndAction = std::function<void(bool)>;
    virtual ~IStartAssets() = default;
    virtual void GetDownloadSize(SizeAction sizeAction) = 0;
    virtual void Load() = 0;
    // The last load stopped on an error (a file that kept failing); a new Load starts over.
    virtual bool IsLoadFailed() const = 0;
    // The last load finished with every file in place.
    virtual bool IsLoadDone() const = 0;
    virtual int64_t _DownloadedByte() const = 0;
    virtual int64_t _TotalByte() const = 0;
    virtual engine::Routine TutorialLoad(EndAction isEndAction) = 0;
    virtual engine::Routine StoryLoad(EndAction isEndAction) = 0;
    virtual engine::Routine BattleLoad(EndAction isEndAction) = 0;
    virtual void UnLoadBattle() = 0;
    // A main-bundle picture by name, trying "png" then "jpg"; null when none holds it.
    virtual std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) = 0;
};

// The game's set-up registers these until the tutorial and the notice screens provide their own:
// the one-time guides read from their saved preference bits, and notice lists that hold nothing
// (and say so once).
ITutorialGuides& SavedTutorialGuides();
INoticeLists& EmptyNoticeLists();

// The registered provider, else the stand-in (logged once per absence).
IStartLoginBox& LoginBox();
ITutorialGuides& TutorialGuides();
INoticeLists& NoticeLists();
IStartAssets& StartAssets();

}  // namespace boot

namespace boot {

// EffectPool.Collect: takes the battle's pooled effects back before the battle scene unloads.
class IEffectPool {
public:
    static constexpr std::string_view kServiceName = "the battle effect pool";
    virtual ~IEffectPool() = default;
    virtual void Collect() = 0;
};

}  // namespace boot
