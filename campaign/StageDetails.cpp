/*
 * Builds the weather row and the strip of drop cells, and turns a stage's table rows into what
 * they show. WeatherOf finds the row that SetWeatherInfo draws, and DropIds lists the ids that
 * SetImage takes one cell at a time. The tables are read through ServerData and not changed here.
 * A drop cell remembers the id it was given, and its press reads that id back.
 */
#include "campaign/StageDetails.h"

#include "campaign/RewardImage.h"
#include "ui/B_SoundManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "data/StageRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

StageRewardItem* StageRewardItem::Create(engine::Transform* content, float x) {
    engine::RectTransform* root =
        screenui::Panel("StageRewardItem", content, {0, 0.5f}, {x, 0}, {kSize, kSize}, PopupLook::kBorder);
    // The frame is the press surface of the button added below, so it has to take part in
    // raycasts.
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* item = root->gameObject()->AddComponent<StageRewardItem>();
    item->widgets._Parent = root->gameObject();
    item->widgets._Image_Item = screenui::Picture("_Image_Item", root, {0.5f, 0.5f}, {0, 0}, {kSize - 8, kSize - 8});
    item->widgets._Image_Rating = screenui::Picture("_Image_Rating", root, {0, 1}, {14, -14}, {26, 26});
    item->widgets._Button_Item = root->gameObject()->AddComponent<engine::Button>();
    // Cells start hidden and SetImage shows them, so a cell that is given no id stays out of
    // sight.
    root->gameObject()->SetActive(false);
    return item;
}

// The button is read once here: one put into `widgets` after this has run gets no listener.
void StageRewardItem::Awake() {
    if (widgets._Button_Item) widgets._Button_Item->onClick.AddListener([this] { ItemClick(); });
}

// The id is read at the moment of the press, so a cell refilled for another stage explains its new
// item. Without a popup manager only the click sounds.
void StageRewardItem::ItemClick() {
    B_SoundManager::PlayClick();
    if (PopupManager* popups = PopupManager::Instance) popups->OpenItemExplain(m_id);
}

namespace campaign {

// Goes from the stage id to its map row, and from that row's wtt_id to the weather row. The result
// is a plain pointer into a row the store holds, so it must not outlive that row; without a store
// it is null.
const Weather_Info* WeatherOf(const Stage_Info& stage) {
    const ServerData* store = ServerData::Instance;
    if (!store) return nullptr;
    for (const auto& map : store->List_StageMap) {
        if (!map || map->stage_id != stage.id) continue;
        for (const auto& weather : store->List_Weather)
            if (weather && weather->id == map->wtt_id) return weather.get();
        // Only the first map row of the stage counts: if its weather is unknown the search ends
        // here, without trying later rows.
        return nullptr;
    }
    return nullptr;
}

void SetWeatherInfo(const std::array<engine::RawImage*, kWeatherIcons>& icons, const Weather_Info* weather) {
    // The icons then keep whatever the previous call left on them.
    if (!weather) return;
    const std::array<const engine::Str*, kWeatherIcons> ids{&weather->wt_id_1, &weather->wt_id_2, &weather->wt_id_3};
    int shown = 0;
    for (size_t k = 0; k < icons.size(); ++k) {
        engine::RawImage* icon = icons[k];
        if (!icon) continue;
        const bool on = *ids[k] != "0";
        icon->gameObject()->SetActive(on);
        if (!on) continue;
        icon->SetTexture(Define::Amisc::GetWeatherTexture(ids[k]->view()));
        ++shown;
    }
    // The first n icons are placed, not the shown ones: the ids fill from the first slot on.
    for (int i = 0; i < shown; ++i) {
        // Each icon beyond the first moves the start left by 30, half a step, which keeps the
        // middle of the row at 40. With three shown the start is 40 - 60 = -20 and the last stands
        // at 40 + 120 - 60 = 100.
        if (engine::RawImage* icon = icons[static_cast<size_t>(i)])
            engine::RectTransform::Of(icon->gameObject())->SetAnchoredPosition({40.0f + 60.0f * i - 30.0f * (shown - 1), 0});
    }
}

// The result holds one to eight ids, so it fits the strip's cells. For a, 0, a, b and four more
// "0" it is a, 0, b; SetImage hides the cell that receives the "0".
std::vector<std::string> DropIds(const Stage_Info& stage) {
    std::vector<std::string> ids;
    for (const engine::Str* id : {&stage.m_id_1, &stage.m_id_2, &stage.m_id_3, &stage.m_id_4, &stage.m_id_5, &stage.m_id_6,
                                  &stage.m_id_7, &stage.m_id_8}) {
        if (std::find(ids.begin(), ids.end(), id->view()) == ids.end()) ids.push_back(id->str());
    }
    return ids;
}

void SetImage(StageRewardItem* item, const std::string& m_id) {
    if (!item || !item->widgets._Parent) return;
    if (m_id == "0") {
        item->widgets._Parent->SetActive(false);
        return;
    }
    // Stored before the picture is tried: a cell hidden below because SetRewardImage failed
    // already holds the new id.
    item->m_id = m_id;
    item->widgets._Parent->SetActive(true);
    if (!SetRewardImage(item->widgets._Image_Item, item->widgets._Image_Rating, m_id)) item->widgets._Parent->SetActive(false);
}


int EntryGroup(const std::string& map_id) {
    // A 0 from TicketGroup becomes group 4; any other answer passes through unchanged.
    const int group = Define::StageRules::TicketGroup(map_id);
    return group == 0 ? 4 : group;
}

int RewardTypeCheck(const std::string& m_id) {
    // The view reads the caller's string without copying it. An empty or one-letter id is allowed,
    // since position 0 is valid for any length, and ends as kind 1.
    const std::string_view prefix = std::string_view(m_id).substr(0, 2);
    if (prefix == "ch") return 2;
    if (prefix == "ar") return 3;
    if (prefix == "bm") return 4;
    if (prefix == "bp") return 5;
    if (prefix == "md") return 6;
    return 1;
}

std::array<engine::RawImage*, kWeatherIcons> MakeWeatherIcons(engine::Transform* parent, float x, float y) {
    // The row's origin is where the placement rule counts from.
    engine::RectTransform* row = screenui::Box("_WeatherRow", parent, {0, 1}, {x, y}, {0, 52});
    std::array<engine::RawImage*, kWeatherIcons> icons{};
    for (int k = 0; k < kWeatherIcons; ++k) {
        // These places, 40, 100 and 160, hold until SetWeatherInfo centres the icons it shows.
        icons[static_cast<size_t>(k)] = screenui::Picture("_ImageWeather" + std::to_string(k + 1), row, {0, 0.5f},
                                                          {40.0f + 60.0f * k, 0}, {52, 52});
    }
    return icons;
}

DropStrip MakeDropStrip(engine::Transform* parent, float x, float y, float width) {
    engine::RectTransform* view = screenui::Box("_RewardView", parent, {0, 1}, {x, y}, {width, StageRewardItem::kSize});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    engine::RectTransform* content = engine::RectTransform::Create("_RectRewardContent", view);
    constexpr float kStep = StageRewardItem::kSize + 8;
    // Stretched over the view's height and 8 * 80 = 640 wide, for cells of 72 with a gap of 8. The
    // width counts hidden cells too.
    content->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kStep * kDropCells, 0});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    DropStrip strip;
    strip.content = content;
    for (int i = 0; i < kDropCells; ++i) strip.cells.push_back(StageRewardItem::Create(content, kStep * static_cast<float>(i)));
    return strip;
}

}  // namespace campaign
