#pragma once
// The menu scene's panel switcher: one current full-screen panel, two overlays (the goods shop and
// the draw animation) over it, and the openers that feed a panel once it is shown.
#include "ui/Define_Panel.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine

class BasePanel;

class PanelManager : public engine::Behaviour {
public:
    static inline PanelManager* Instance = nullptr;
    static constexpr float inchToCm = 2.54f;
    static constexpr int kPanelCount = static_cast<int>(Define::Panel::Max);

    // The scene's input dispatcher; bound before the manager wakes so the drag threshold applies.
    explicit PanelManager(engine::EventSystem* events = nullptr) : eventSystem(events) {}

    engine::Handle<engine::EventSystem> eventSystem;
    float dragThresholdCM = 0.5f;
    std::array<engine::Handle<BasePanel>, kPanelCount> Panels{};
    int Cur_Panel = -1;

    void SetPanel(Define::Panel panel, BasePanel* object);

    // False (logged once per panel) when the panel has no object yet; nothing changes then.
    bool OpenPanel(Define::Panel panel);
    BasePanel* GetPanel() const;
    BasePanel* GetPanel(int idx) const;
    engine::GameObject* EventSystem() const;

    void OpenMain(int bgm);
    void OpenStart();
    void OpenCharacterList();
    void OpenArmory(ARMORY_STATE state, const engine::Ref<UserCharInven_Info>& charInven);
    void OpenCharComposeResult();
    void OpenHarvest(const engine::Ref<Country_Info>& countryInfo, int index);
    void OpenStage(const std::string& countryID, const engine::Ref<Stage_Info>& stageInfo);
    void OpenUnionBattle();
    void OpenNews(const engine::Ref<NoticeList_Rp>& data);
    void OpenCraft();
    void OpenArmoryBook();
    void OpenCharacterBook();
    void OpenArmoryEnhance(const engine::Ref<UserArmoryInven_Info>& armoryInven);
    void OpenStorage();
    void OpenMission();
    void OpenAchievements();
    void OpenFormation();
    void OpenSpecialShop();
    void OpenDispatch(const engine::Ref<Building_Info>& info, int index);
    void OpenGachaEff(const std::vector<std::string>& result_id, const std::string& id);
    void OpenEventStage(const std::string& m_id);
    void OpenGachaShop();
    void OpenGoodsShop(int index);
    void OpenPvpMain(bool needLoading);
    void OpenPvPLoad();
    void OpenPvpInfo(bool isLeague);
    void OpenPvpFormation();
    // Target of the notice links; idx is a Define::Panel value.
    void OpenNewsToPanel(int idx);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The panel's object, or null after logging once that the screen does not exist yet.
    BasePanel* Existing(Define::Panel panel);
    bool OpenOverlay(Define::Panel panel);
    template <typename Feed>
    Feed* FeedOf(Define::Panel panel);
    static void Help(const char* page);

    std::bitset<kPanelCount> reportedMissing_;
};
