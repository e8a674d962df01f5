/*
 * Gives the boot its login box, tutorial guides, notice lists and asset loading through
 * interfaces, with a fallback for each when no provider is registered. The four accessors at the
 * end look the provider up on every call, so one registered later takes over from the fallback.
 * They return references, so callers need no null check. Asset calls without a provider of their
 * own are passed on to the AssetBundleManager when it exists.
 */
#include "boot/StartServices.h"

#include "boot/AssetBundleManager.h"
#include "data/PlayerPrefsKey.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture.h"

namespace boot {
namespace {

// The function passed in is never called, so no sign-in is ever reported to CheckLogin from here.
class NoLoginBox final : public IStartLoginBox {
public:
    void Show(std::function<void()>) override { engine::Log::Error("no login box in this build: nobody can sign in"); }
};

// Every one-time guide owns one of the bits 0 to 5 of "PP_TUTOTRIGGER".
class SavedGuides final : public ITutorialGuides {
public:
    // A negative index asks whether all six guides are done: saved 63 gives true, 31 gives false
    // because bit 5 is missing, and higher bits are ignored. Otherwise one bit is tested: with
    // saved 5, index 2 is set and index 1 is not.
    bool CheckSaveTrigger(int index) override {
        const int saved = engine::Prefs::GetInt(Define::PlayerPrefsKey::TutoTrigger, 0);
        if (index < 0) return (saved & 0x3F) == 0x3F;
        return (saved & (1 << index)) != 0;
    }
};

class NoNotices final : public INoticeLists {
public:
    void SetNoticeNewsURL() override { Missing(); }
    void SetOnlyNoiticeInfo() override { Missing(); }
    void SetNoticePopupURL() override { Missing(); }
    void MakePlayprefNotice() override { Missing(); }
    std::vector<std::string> NewsImageUrls() const override { return {}; }
    std::vector<std::string> NoticeImageNames() const override { return {}; }
    std::vector<std::string> OpenPopupNames() const override { return {}; }

private:
    // WebImageUrls makes four of these calls in a row; the flag reduces them to one warning per
    // object.
    void Missing() {
        if (logged_) return;
        logged_ = true;
        engine::Log::Warning("no notice lists in this build: no notice pictures are prefetched");
    }
    bool logged_ = false;
};

// The bundle manager of the server object, when there is one.
class ManagerAssets final : public IStartAssets {
public:
    void GetDownloadSize(SizeAction sizeAction) override {
        if (AssetBundleManager* m = Manager("the download size")) {
            m->GetDownloadSize(std::move(sizeAction));
        } else if (sizeAction) {
            // "0" is the answer StartGame takes as nothing to download, so it skips the question
            // to the player.
            sizeAction("0");
        }
    }
    void Load() override {
        if (AssetBundleManager* m = Manager("the bundle load")) m->Load();
    }
    bool IsLoadFailed() const override {
        return AssetBundleManager::Instance && AssetBundleManager::Instance->IsLoadFailed();
    }
    bool IsLoadDone() const override {
        return AssetBundleManager::Instance && AssetBundleManager::Instance->IsLoadDone();
    }
    // The byte counts and load states read Instance directly instead of going through Manager, so
    // the loading bar's repeated polling does not log an error each time.
    int64_t _DownloadedByte() const override {
        return AssetBundleManager::Instance ? AssetBundleManager::Instance->_DownloadedByte() : 0;
    }
    int64_t _TotalByte() const override {
        return AssetBundleManager::Instance ? AssetBundleManager::Instance->_TotalByte() : 0;
    }
    engine::Routine TutorialLoad(EndAction isEndAction) override {
        if (AssetBundleManager* m = Manager("the tutorial bundles")) return m->TutorialLoad(std::move(isEndAction));
        // The caller still gets a routine to wait for, and its end action hears false instead of
        // nothing.
        return Refused(std::move(isEndAction));
    }
    engine::Routine StoryLoad(EndAction isEndAction) override {
        if (AssetBundleManager* m = Manager("the story bundles")) return m->StoryLoad(std::move(isEndAction));
        return Refused(std::move(isEndAction));
    }
    engine::Routine BattleLoad(EndAction isEndAction) override {
        if (AssetBundleManager* m = Manager("the battle bundles")) return m->BattleLoad(std::move(isEndAction));
        return Refused(std::move(isEndAction));
    }
    void UnLoadBattle() override {
        if (AssetBundleManager* m = AssetBundleManager::Instance) m->UnLoadBattle();
    }
    std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) override {
        AssetBundleManager* m = AssetBundleManager::Instance;
        if (!m) return nullptr;
        return m->GetFromCache<engine::Sprite>(name, AssetBundleManager::kPictureExtensions);
    }

private:
    static AssetBundleManager* Manager(std::string_view what) {
        AssetBundleManager* m = AssetBundleManager::Instance;
        if (!m) engine::Log::Error("no asset bundle manager for {}", what);
        return m;
    }
    // The action is taken by value so that the coroutine's frame owns it, even if the routine runs
    // after the caller's copy is gone.
    static engine::Routine Refused(EndAction isEndAction) {
        if (isEndAction) isEndAction(false);
        co_return;
    }
};

template <class I, class StandIn>
I& ProviderOr(std::string_view what) {
    if (I* provider = engine::Service<I>::Require(what)) return *provider;
    // Created on the first call that finds no provider and kept from then on, one for each pair of
    // types.
    static StandIn standIn;
    return standIn;
}

}  // namespace

// A different object from the fallback inside TutorialGuides, but both read the same saved bits
// and so agree.
ITutorialGuides& SavedTutorialGuides() {
    static SavedGuides guides;
    return guides;
}

INoticeLists& EmptyNoticeLists() {
    static NoNotices notices;
    return notices;
}

IStartLoginBox& LoginBox() { return ProviderOr<IStartLoginBox, NoLoginBox>("the saved login"); }
ITutorialGuides& TutorialGuides() { return ProviderOr<ITutorialGuides, SavedGuides>("the tutorial check"); }
INoticeLists& NoticeLists() { return ProviderOr<INoticeLists, NoNotices>("the image prefetch"); }

// Looks up with Get where the other accessors use Require, and falls back to forwarding to the
// bundle manager.
IStartAssets& StartAssets() {
    if (IStartAssets* provider = engine::Service<IStartAssets>::Get()) return *provider;
    static ManagerAssets manager;
    return manager;
}


}  // namespace boot
