/*
 * Builds the dispatch screen's widgets in code and runs its flow. SetBuilding stores the site,
 * then InitData has the carousel rebuild its list and copies the selected commander into
 * Select_UserChar, which the pictures, the texts, the button and the request all read. Later
 * selections arrive through CellClick. DispatchClick sends the request, and its reply replaces the
 * store's building list before ReturnToBase reopens the base screen; BackClick takes the same way
 * out without a request.
 */
#include "base/DispatchPanel.h"

#include "armory/ArmoryInfoBoard.h"
#include "base/BaseGoods.h"
#include "base/DispatchListScrollCon.h"
#include "campaign/ResultRules.h"
#include "commanders/CharBotInfo.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PanelServices.h"
#include "ui/PopupLook.h"
#include "ui/TopGoods.h"
#include "ui/effects/IllustrationEntrance.h"
#include "ui/widgets/StateDropDown.h"

#include "net/Server.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace A = Define::Amisc;

namespace {

constexpr engine::Vec2 kTop{0.5f, 1};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

void DispatchPanel::RegisterTemplate() {
    const char* name = Define::kPanelClass[static_cast<int>(Define::Panel::Dispatch)];
    // The check lets this be called repeatedly: the template is registered once under the panel's
    // class name.
    if (!engine::Templates::Has(name))
        engine::Templates::Register(name, [](engine::Transform* parent) { return Create(parent)->gameObject(); });
}

DispatchPanel* DispatchPanel::Current() {
    PanelManager* pm = PanelManager::Instance;
    // The cast also gives null when the slot holds a panel of another class, so callers need only
    // one null test.
    return pm ? dynamic_cast<DispatchPanel*>(pm->GetPanel(static_cast<int>(Define::Panel::Dispatch))) : nullptr;
}

DispatchPanel* DispatchPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = armory::ScreenRoot("DispatchPanel", parent);
    auto* p = root->gameObject()->AddComponent<DispatchPanel>();
    Widgets& w = p->widgets;

    // The illustration column: the back picture behind as a dark shadow, the illustration over it,
    // the button taking touches only on the drawn part of the illustration.
    // Centred on its own middle: the entrance puts the illustration at the holder's origin.
    engine::RectTransform* illuArea = charui::Box("IlluArea", root, kCentre, {0, 640 - 110 - 225}, {720, 450});
    // Created before the illustration, because later siblings draw on top; the small offset lets
    // it show as a shadow at the edge.
    w._Image_CharacterBack = charui::Picture("_Image_CharacterBack", illuArea, kCentre, {-18, 10}, {300, 430});
    w._Image_CharacterBack->SetColor({0.3f, 0.32f, 0.4f, 1});
    engine::RectTransform* illu = charui::Box("_Image_Character", illuArea, kCentre, {0, 0}, {300, 430});
    w._Image_Character = illu->gameObject()->AddComponent<engine::Image>();
    w._Button_Illu = illu->gameObject()->AddComponent<engine::Button>();
    // The see-through parts are excluded later, in SetCharacterImage, which sets the alpha
    // threshold along with the sprite.
    w._Button_Illu->SetTargetGraphic(w._Image_Character);

    engine::RectTransform* info = charui::Panel("InfoLine", root, kTop, {0, -560}, {720, 60}, PopupLook::kPanel);
    w._Image_Grade = charui::Picture("_Image_Grade", info, {0, 0.5f}, {12, 0}, {44, 44});
    w._Image_Property = charui::Picture("_Image_Property", info, {0, 0.5f}, {62, 0}, {44, 44});
    w._Text_Lv = charui::Label("_Text_Lv", info, {0, 0.5f}, {116, 0}, {110, 50}, PopupLook::kBodySize);
    w._Text_Lv->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Lv->SetColor({1, 1, 0, 1});
    w._Text_name = charui::Label("_Text_name", info, {0, 0.5f}, {230, 0}, {330, 50}, PopupLook::kTitleSize);
    w._Text_name->SetAlignment(engine::TextAnchor::MiddleLeft);
    w._Text_Count = charui::Label("_Text_Count", info, {1, 0.5f}, {-12, 0}, {140, 50}, PopupLook::kBodySize);
    w._Text_Count->SetAlignment(engine::TextAnchor::MiddleRight);

    engine::RectTransform* bot = charui::Box("_Rect_CharBot", root, kTop, {0, -625}, {720, 190});
    w._CharBotInfo = CharBotInfo::Build(bot);
    engine::RectTransform::Of(w._CharBotInfo->gameObject())->SetAnchoredPosition({0, 0});

    // The carousel strip: the drop-down on its top line, the cells under it.
    engine::RectTransform* strip = charui::Box("_CharScroll", root, {0.5f, 0}, {0, 110}, {720, 350});
    // The list area reaches 264 of the strip's 350 units, which leaves 86 above it for the
    // drop-down and room for cells 250 high.
    engine::RectTransform* listArea = charui::Box("ListArea", strip, {0.5f, 0}, {0, 4}, {720, 260});
    engine::GameObject* controller = engine::GameObject::Create("_ScrollController", strip);
    w._ScrollController = controller->AddComponent<DispatchListScrollCon>();
    w._ScrollController->SetParentPanel(p);
    w._ScrollController->widgets.scrollView = DispatchScrollView::Build(listArea);
    w._ScrollController->widgets._DropDown = DispatchListScrollCon::BuildDropDown(strip);
    engine::RectTransform::Of(w._ScrollController->widgets._DropDown->gameObject())->SetAnchoredPosition({-10, -8});

    w._Button_Dispatch = charui::Button("_Button_Dispatch", root, {0.5f, 0}, {0, 20}, {320, 80}, "파견", true);

    const armory::BackLine line = armory::MakeBackLine(root, "파견");
    w._Button_Back = line.back;
    w._TopGoods = TopGoods::Create(root);
    return p;
}

// The flag keeps a second call from adding the listeners again, which would make one press act
// twice.
void DispatchPanel::Init() {
    if (initialised_) return;
    initialised_ = true;
    if (widgets._Button_Back) widgets._Button_Back->onClick.AddListener([this] { BackClick(); });
    if (widgets._Button_Illu) widgets._Button_Illu->onClick.AddListener([this] { IlluClick(); });
    if (widgets._Button_Dispatch) widgets._Button_Dispatch->onClick.AddListener([this] { DispatchClick(); });
    // The home-base guide presses the dispatch by this name.
    RegisterHandler("DispatchClick", [this] { DispatchClick(); });
}

void DispatchPanel::Open() { gameObject()->SetActive(true); }
void DispatchPanel::Dismiss() { gameObject()->SetActive(false); }

// The back key shares the button's path, click sound included, and the routine then lasts one more
// frame.
engine::Routine DispatchPanel::BackKey() {
    BackClick();
    engine::NextFrame frame;
    co_await frame;
}

// Only stores the values, without refreshing anything. It has to come after the previous visit's
// Pause, which would put the index back to -1.
void DispatchPanel::SetBuilding(const engine::Ref<Building_Info>& info, int index) {
    m_BuildingInfo = info;
    select_index = index;
}

// Runs on every Resume. The order matters: the list is rebuilt from index 0 first, SetInfo then
// reads the selection that leaves, and the button is judged last.
void DispatchPanel::InitData() {
    if (DispatchListScrollCon* list = widgets._ScrollController) {
        list->SelectIndex = 0;
        list->SetDispatchList();
    }
    SetInfo();
    // Opening with the first cell already selected fires no selection change: the button is
    // decided here for the commander shown, never left from the last visit.
    SetButton();
}

void DispatchPanel::SetInfo() {
    // Without a carousel the previous commander stays selected.
    if (widgets._ScrollController) Select_UserChar = widgets._ScrollController->Select_Char_Info();
    CharacterEffect(Select_UserChar);
}

// Shows a commander, cutting short an entrance still running for the previous one. A null
// commander clears the selection but leaves the old pictures and texts standing; SetButton then
// turns the button off.
void DispatchPanel::CharacterEffect(const engine::Ref<UserCharInven_Info>& c) {
    if (IsRunning(routine_character)) StopRoutine(routine_character);
    // Assigned before SetCharInfo, which hands Select_UserChar rather than its own argument to the
    // detail board.
    Select_UserChar = c;
    if (!c) return;
    routine_character = StartRoutine(SetCharacterImage(c->cha_id.str()), "DispatchPanel.SetCharacterImage");
    SetCharInfo(*c);
}

bool DispatchPanel::IllustrationRunning() const { return IsRunning(routine_character); }

// The id is taken by value because the routine outlives the call that starts it, and a reference
// to the caller's temporary string would dangle.
engine::Routine DispatchPanel::SetCharacterImage(std::string char_id) {
    engine::Image* illu = widgets._Image_Character;
    engine::RawImage* back = widgets._Image_CharacterBack;
    if (!illu || !back) co_return;
    illu->SetSprite(A::GetCharacterIlluSprite(char_id));
    back->SetTexture(A::GetCharacterIlluTexture(char_id));
    // Pixels with alpha under 0.1 let touches through, so the empty margin around the figure
    // doesn't play the voice.
    illu->SetAlphaHitTestMinimumThreshold(0.1f);
    // The back picture's dips still running from the last selection play out with the new ones.
    auto entrance = ui::effects::IllustrationEntrance(illu, back, false);
    // Waiting here keeps routine_character running for the whole entrance, which is what
    // IllustrationRunning reports and what CharacterEffect stops.
    co_await entrance;
}

// The commander passed in must be the row held in Select_UserChar. If the store or the character's
// table row is missing, grade and branch keep their last pictures while name and level are still
// written.
void DispatchPanel::SetCharInfo(const UserCharInven_Info& c) {
    const ServerData* store = ServerData::Instance;
    const Character_Info* info = store ? commanders::CharacterOf(*store, c.cha_id) : nullptr;
    if (info) {
        if (widgets._Image_Grade) widgets._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
        if (widgets._Image_Property) widgets._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
    }
    if (widgets._Text_name) {
        // Japanese names take the upright long-vowel mark.
        A::SetLocalizedText(widgets._Text_name, campaign::result::Upright(A::GetLocalizedString(Define::Localized::CHA, c.cha_id.view(), false),
                                                                         Define::Localizing::IsJapanese()));
    }
    // Level 57 reads "Lv.57".
    if (widgets._Text_Lv) widgets._Text_Lv->SetText(engine::Composite("Lv.{0}", {c.level}));
    if (widgets._CharBotInfo) widgets._CharBotInfo->SetInfo(Select_UserChar);
}

// The carousel must have written Select_UserChar before calling this, since no commander is
// passed.
void DispatchPanel::CellClick() {
    CharacterEffect(Select_UserChar);
    SetButton();
}

// A null commander or a missing carousel counts as not allowed; otherwise the carousel's own rule
// decides, so the button and the request can't disagree with the list.
bool DispatchPanel::MayDispatch(const engine::Ref<UserCharInven_Info>& c) const {
    const DispatchListScrollCon* list = widgets._ScrollController;
    return c && list && list->IsPossible(*c);
}

void DispatchPanel::SetButton() {
    if (widgets._Button_Dispatch) widgets._Button_Dispatch->SetInteractable(MayDispatch(Select_UserChar));
}

void DispatchPanel::DispatchClick() {
    // The guide calls this by name, past the button's state: a commander who staffs a site or
    // serves only as material is never sent.
    if (!MayDispatch(Select_UserChar) || !m_BuildingInfo) return;
    const base::Sender s = base::Ready();
    // With no usable sender the press does nothing and the screen stays open.
    if (!s) return;
    // Site and index are copied because the reply comes later, when Pause may have reset
    // select_index to -1 or SetBuilding may have stored another site. The callback doesn't capture
    // the panel, so it doesn't depend on the panel still existing.
    const engine::Ref<Building_Info> building = m_BuildingInfo;
    const int index = select_index;
    s.server->RequestBuildingCharDispatch(s.user_id, building->id.str(), Select_UserChar->seq,
                                          [building, index](const BuildingCharDispatch_Rp& rp) {
                                              // The store is updated before the base screen opens,
                                              // so that screen can already read the new staffing.
                                              if (ServerData* store = ServerData::Instance) store->List_User_Building = rp.data;
                                              ReturnToBase(building, index);
                                          });
}

void DispatchPanel::BackClick() {
    PlayClickSound();
    ReturnToBase(m_BuildingInfo, select_index);
}

// Static, so the reply can call it without a panel. It finds the country whose id equals the
// building's map_id, since the base screen is opened by country and not by building.
void DispatchPanel::ReturnToBase(const engine::Ref<Building_Info>& building, int index) {
    PanelManager* panels = PanelManager::Instance;
    const ServerData* store = ServerData::Instance;
    if (!panels || !store) return;
    engine::Ref<Country_Info> country;
    if (building) {
        for (const auto& c : store->List_Country)
            if (c && c->id == building->map_id.view()) {
                country = c;
                break;
            }
    }
    // The base screen is still opened, with a null country, so the player isn't left stuck here.
    if (!country) engine::Log::Warning("DispatchPanel: no country for the building's map");
    panels->OpenHarvest(country, index);
}

void DispatchPanel::IlluClick() {
    // The voice belongs to the commander shown, including one who may not be dispatched.
    if (Select_UserChar && B_SoundManager::Instance)
        B_SoundManager::Instance->PlayVoice(Select_UserChar->cha_id.str(), Define::VoiceType::Select, 0);
}
