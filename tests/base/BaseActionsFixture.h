#pragma once
// The base's actions on the sample game's menu scene against the recorded server: a small
// country of three sites of our own in the store, a stand-in base screen as the current panel
// (its currency bar, site row and selection, and the country it was asked to lay out), the
// sector and headquarters boards on it, and the answers of testdata/base-actions served first.
// The widgets the menu fixture taps must be complete before it.
#include "engine/ui/Button.h"
#include "tests/ui/SampleMenuTest.h"

#include "base/BaseScreen.h"
#include "base/CenterBoard.h"
#include "base/HarvestPopup.h"
#include "base/SectorBoard.h"
#include "base/SectorItem.h"
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"
#include "ui/TopGoods.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace basetest {

inline constexpr const char* kMap = "mp0077";
// The sample game's server clock; the recorded dates are set around it.
inline constexpr const char* kNow = "2024-03-09 09:00:00";

// A panel that only shows and hides.
class QuietPanel : public BasePanel {
public:
    void Init() override {}
    void Resume() override {}
    void Pause() override {}
    void Open() override { gameObject()->SetActive(true); }
    void Dismiss() override { gameObject()->SetActive(false); }
    engine::Routine BackKey() override { co_return; }
};

class StandInBase : public QuietPanel, public IBaseScreen {
public:
    TopGoods* BaseTopGoods() override { return top; }
    const std::vector<SectorItem*>& BaseSites() const override { return sites; }
    int BaseSelectIndex() const override { return select; }
    void BaseSetCountryID(const std::string& countryID) override { laidOut.push_back(countryID); }

    TopGoods* top = nullptr;
    std::vector<SectorItem*> sites;
    int select = 0;
    std::vector<std::string> laidOut;
};

// Where the dispatch button leads, recorded.
class StandInDispatch : public QuietPanel, public IDispatchFeed {
public:
    void SetBuilding(const engine::Ref<Building_Info>& info, int select_index) override {
        building = info;
        index = select_index;
    }
    engine::Ref<Building_Info> building;
    int index = -1;
};

class BaseActionsTest : public menutest::SampleMenuTest {
protected:
    void RegisterScreens() override { HarvestPopup::RegisterTemplate(); }

    void SetUp() override {
        SampleMenuTest::SetUp();
        if (HasFatalFailure()) return;
        ServeAnswers();
        ServerData& s = Store();
        SetClock(kNow);
        auto country = engine::MakeRef<Country_Info>();
        country->id = kMap;
        s.List_Country.push_back(country);
        for (int level = 1; level <= 3; ++level) {
            auto up = engine::MakeRef<CountryUp_Info>();
            up->map_id = kMap;
            up->level = level;
            up->upgrade_money = 1000 * level;
            up->upgrade_time = 3600;
            s.List_CountryUp.push_back(up);
        }
        for (int soket = 1; soket <= 3; ++soket) {
            auto b = engine::MakeRef<Building_Info>();
            b->id = engine::Str("bx000" + std::to_string(soket));
            b->map_id = kMap;
            b->m_id = "sc1001";
            b->soket_id = soket;
            b->sec = 1000;
            b->build_time = 600;
            b->build_cost = 1500;
            b->use_fuel = 7;
            s.List_Building.push_back(b);
        }
        Stars("df0001", 15);
        s.List_User_Building = engine::List<UserBuilding_Info>::Empty();
        s.List_User_Country = engine::List<UserCountry_Info>::Empty();

        engine::Transform* layer = Home()->transform()->parent();
        engine::GameObject* go = engine::GameObject::Create("StandInBase", layer);
        go->SetActive(false);
        screen = go->AddComponent<StandInBase>();
        engine::RectTransform* area = engine::RectTransform::Create("Area", go->transform());
        for (int i = 0; i < 3; ++i) screen->sites.push_back(SectorItem::Create(area, {-200.0f + 200.0f * i, 300}));
        sector = SectorBoard::Create(area, {0, -250});
        center = CenterBoard::Create(area, {0, 40});
        center->_CountryInfo(country);
        PanelManager::Instance->SetPanel(Define::Panel::Harvest, screen);
        ASSERT_TRUE(PanelManager::Instance->OpenPanel(Define::Panel::Harvest));
        sector->_OnClickAnyButton.AddListener([this](const engine::Ref<Building_Info>& b) { raised.push_back(b); });
        rs.ClearRequests();
    }

    // Every file of the fixture folder as an answer: "<route>@name=value….json" under the
    // route's family folder answers the requests whose fields hold those values.
    void ServeAnswers() {
        const std::filesystem::path root = nettest::Testdata() / "base-actions";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string stem = entry.path().stem().string();
            tools::FormFields when;
            std::string route = stem.substr(0, stem.find('@'));
            for (size_t at = stem.find('@'); at != std::string::npos;) {
                const size_t next = stem.find('@', at + 1);
                const std::string cond = stem.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
                const size_t eq = cond.find('=');
                when.emplace_back(cond.substr(0, eq), cond.substr(eq + 1));
                at = next;
            }
            std::ifstream in(entry.path());
            std::stringstream body;
            body << in.rdbuf();
            const std::string family = entry.path().parent_path().filename().string();
            rs.SetAnswer(family + "/" + route, body.str(), when);
        }
    }

public:
    // Public so the cases of a table can set their rows up.
    void SetClock(std::string_view text) {
        Store().curTime = *engine::DateTime::Parse(text);
        Store().lastInputTime = Store().curTime;
    }
    std::string At(int seconds) const { return Store().curTime.AddSeconds(seconds).ToString(); }

    // `count` stars of the country on a difficulty, three a stage.
    void Stars(const char* diff, int count) {
        ServerData& s = Store();
        for (; count > 0; count -= 3) {
            auto stage = engine::MakeRef<Stage_Info>();
            stage->id = engine::Str("sx" + std::to_string(9000 + stages++));
            stage->map_id = kMap;
            stage->diff = diff;
            s.List_Stage.push_back(stage);
            auto mine = engine::MakeRef<UserStage_Info>();
            mine->stage_id = stage->id;
            mine->is_mission_1 = 1;
            mine->is_mission_2 = count > 1 ? 1 : 0;
            mine->is_mission_3 = count > 2 ? 1 : 0;
            s.List_User_Stage.push_back(mine);
        }
    }

    engine::Ref<Building_Info> Site(int soket) const { return Store().List_Building[Store().List_Building.size() - 4 + soket]; }
    // The player's row of a site of ours, replacing any before.
    engine::Ref<UserBuilding_Info> Row(int soket) {
        ServerData& s = Store();
        const std::string id = "bx000" + std::to_string(soket);
        std::erase_if(s.List_User_Building.rows(), [&](const auto& r) { return r && r->b_id == id; });
        auto r = engine::MakeRef<UserBuilding_Info>();
        r->b_id = engine::Str(id);
        r->create_time = At(-600);
        r->production_time = engine::Str(engine::DateTime::kNone);
        s.List_User_Building.push_back(r);
        return r;
    }
    engine::Ref<UserBuilding_Info> Built(int soket, int cha_seq = 0, int is_start = 0, int productionIn = 0) {
        auto r = Row(soket);
        r->is_build = 1;
        r->cha_seq = cha_seq;
        r->is_start = is_start;
        if (is_start) r->production_time = engine::Str(At(productionIn));
        return r;
    }
    void Headquarters(int level, int is_upgrade = 0, int finishIn = 0) {
        auto c = engine::MakeRef<UserCountry_Info>();
        c->map_id = kMap;
        c->level = level;
        c->is_upgrade = is_upgrade;
        c->upgrade_date = is_upgrade ? engine::Str(At(finishIn)) : engine::Str(engine::DateTime::kNone);
        Store().List_User_Country = engine::List<UserCountry_Info>::Empty();
        Store().List_User_Country.push_back(c);
    }
    void Show(int soket) {
        screen->select = soket - 1;
        sector->_BuildingInfo(Site(soket));
    }

    // Frames until the routes sent settle, then a few more for the routines to finish.
    void Answered() {
        Settle();
        w->h.StepFrames(3);
    }
    std::vector<tools::LoggedRequest> Sent(const std::string& route) const { return nettest::RequestsTo(rs, route); }
    static const UserBuilding_Info* Mine(const char* b_id) {
        for (const auto& r : Store().List_User_Building)
            if (r && r->b_id == b_id) return r.get();
        return nullptr;
    }
    HarvestPopup* Popup() const { return Top<HarvestPopup>(); }

    StandInBase* screen = nullptr;
    SectorBoard* sector = nullptr;
    CenterBoard* center = nullptr;
    std::vector<engine::Ref<Building_Info>> raised;
    int stages = 0;
};

}  // namespace basetest
