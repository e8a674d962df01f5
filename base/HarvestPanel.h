#pragma once
// The base screen of one country: the currency bar, the country's progress board with a word on
// the selected site, the row of building sites, the headquarters board and the detail board of the
// selected site, kept in step. The screen keeps nothing but the country and whether the next
// selection is the silent first one: every refresh derives the sites again from the store.
#include "base/BaseScreen.h"
#include "ui/BasePanel.h"
#include "ui/PanelFeeds.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/json/Types.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class CenterBoard;
class CountryInfoBoard;
class HarvestBoard;
class SectorBoard;
class TopGoods;
struct Building_Info;
struct Country_Info;

class HarvestPanel : public BasePanel, public IHarvestFeed, public IBaseScreen {
public:
    static constexpr const char* kHelpPage = "pt0009";
    // Where the headquarters board sits: a strip between the site row and the detail board, its
    // centre this far below the screen's centre.
    static constexpr engine::Vec2 kCenterStrip{660, 184};
    static constexpr float kCenterStripY = -212;

    static HarvestPanel* Create(engine::Transform* parent);

    struct Widgets {
        engine::Button* _ButtonBack = nullptr;
        engine::Text* _TextBack = nullptr;
        engine::Button* _ButtonHelp = nullptr;
        TopGoods* _TopGoods = nullptr;
        HarvestBoard* _HarvestBoard = nullptr;
        CountryInfoBoard* _CountryInfoBoard = nullptr;
        // The strip the headquarters board is placed in.
        engine::RectTransform* _CenterHolder = nullptr;
        CenterBoard* _CenterBoard = nullptr;
        SectorBoard* _SectorBoard = nullptr;
    };
    Widgets widgets;

    // Set when the screen is made and whenever it is hidden: the next selection change is silent.
    bool isInit = true;

    const engine::Ref<Country_Info>& _CountryInfo() const { return m_CountryInfo; }
    // Lays the country out: its board, its sites, its headquarters, the detail board on its
    // lowest site, that site selected, then the busy count.
    void _CountryInfo(const engine::Ref<Country_Info>& country);

    // BasePanel
    void Init() override;
    void Resume() override {}
    void Pause() override { isInit = true; }
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;
    void ResetData() { isInit = true; }

    // IHarvestFeed: PanelManager::OpenHarvest once the screen is current.
    void SetCountryInfo(const engine::Ref<Country_Info>& country) override { _CountryInfo(country); }
    void SetSelectIndex(int index) override;

    // IBaseScreen
    TopGoods* BaseTopGoods() override { return widgets._TopGoods; }
    const std::vector<SectorItem*>& BaseSites() const override;
    int BaseSelectIndex() const override;
    void BaseSetCountryID(const std::string& countryID) override;

    // Handlers; the tutorial presses the back button by the name "OnBackClick".
    void OnBackClick();
    void OnHelpClick();
    void OnChangeIndex(int index);
    // After an action on a site: every site derived again, the boards redrawn, the detail board
    // on the row the sector board read back; the selection stays.
    void OnClickSectorButton(const engine::Ref<Building_Info>& building);
    // After a headquarters action: the sites and the boards of that country; the selection and
    // the detail board stay.
    void OnClickHarvestCenter(const engine::Ref<Country_Info>& country);

    // Sites shown, and those of them producing or holding a finished production.
    struct FactoryCount {
        int busy = 0;
        int total = 0;
    };
    FactoryCount CountFactories() const;
    void SetCenterFactoryCount();

private:
    // The country's building on a site position (site number position + 1), or null.
    engine::Ref<Building_Info> BuildingAt(int position) const;
    void SetWordOf(int position);
    void SetCenterCountry(const engine::Ref<Country_Info>& country);
    // The site row, the country board and the headquarters of a country drawn again from the store.
    void Refresh(const engine::Ref<Country_Info>& country);

    engine::Ref<Country_Info> m_CountryInfo;
};
