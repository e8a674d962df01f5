#include "armory/ArmoryEnhancePopup.h"

#include "armory/ArmoryEnhancePanel.h"
#include "armory/ArmoryEnhanceTables.h"
#include "armory/ArmoryRules.h"
#include "armory/ArmoryWorkSteps.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/effects/EffectSupport.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/format/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;

namespace {

constexpr float kCenterWidth = 560;

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The alert of an answer code the request hands back besides success.
const char* AnswerAlert(int code) {
    switch (code) {
        case 10060:
        case 10061: return "재료 부족";
        case 10089: return "병기 강화가 완료 안됨";
        case 10090: return "이미 오픈한 특수능력";
        case 10092: return "현재 등급에서는 오픈 안됨";
        default: return nullptr;
    }
}

// The kinds' icons: a coloured badge with the kind's initial.
struct KindLook {
    const char* titleKey;
    engine::Color colour;
    const char* glyph;
};
KindLook LookOf(armory::RFType type) {
    switch (type) {
        case armory::RFType::Specialization: return {"특화강화", {0.55f, 0.35f, 0.85f, 1}, "특"};
        case armory::RFType::Armour: return {"장갑강화", {0.3f, 0.55f, 0.85f, 1}, "장"};
        default: return {"화기강화", {0.9f, 0.4f, 0.2f, 1}, "화"};
    }
}

ArmoryEnhancePanel* EnhanceScreen() {
    PanelManager* pm = PanelManager::Instance;
    return pm ? dynamic_cast<ArmoryEnhancePanel*>(pm->GetPanel(static_cast<int>(Define::Panel::ArmoryEnhance))) : nullptr;
}

}  // namespace

// ---- material cell ----

ArmoryEnhanceItem* ArmoryEnhanceItem::Build(engine::Transform* parent) {
    engine::RectTransform* root =
        screenui::Panel("ArmoryEnhanceItem", parent, {0.5f, 0.5f}, {0, 0}, {kSize, kSize}, engine::Color::FromHex(0x1B2430));
    auto* cell = root->gameObject()->AddComponent<ArmoryEnhanceItem>();
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    cell->_ImageIcon = screenui::Picture("_ImageIcon", root, {0.5f, 1}, {0, -4}, {72, 64});
    cell->_TextCount = screenui::Label("_TextCount", root, {0.5f, 0}, {0, 2}, {kSize, 26}, PopupLook::kSmallSize);
    cell->_Button_Item = root->gameObject()->AddComponent<engine::Button>();
    cell->UISetting();
    return cell;
}

void ArmoryEnhanceItem::UISetting() {
    _Button_Item->onClick.AddListener([this] { ItemClick(); });
}

void ArmoryEnhanceItem::SetInfo(const std::string& id, int count) {
    m_id = id;
    m_Count = count;
    if (TableRows::IsNone(id)) return;
    if (_ImageIcon) _ImageIcon->SetTexture(A::GetMaterialIconTexture(id));
    const armory::CountText c = armory::CountOf(TableRows::Store(), {id, count});
    if (_TextCount) {
        _TextCount->SetText(c.text);
        _TextCount->SetColor(c.colour);
    }
}

void ArmoryEnhanceItem::ItemClick() {
    B_SoundManager::PlayClick();
    ClickItem.Invoke();
    if (PopupManager::Instance) PopupManager::Instance->OpenItemExplain(m_id);
}

// ---- popup ----

ArmoryEnhancePopup* ArmoryEnhancePopup::Build(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(kTemplate, parent, 640);
    f.box->SetSizeDelta({640, 640});
    auto* popup = f.root->AddComponent<ArmoryEnhancePopup>();
    Widgets& widgets = popup->widgets;
    widgets._Text_Title = PopupLook::Title(f, "");

    engine::RectTransform* rein = screenui::Box("_ReinParent", f.box, {0.5f, 1}, {0, -96}, {580, 150});
    widgets._ReinParent = rein->gameObject();
    engine::RectTransform* icon = screenui::Panel("_ImageReinIcon", rein, {0, 1}, {0, 0}, {72, 72}, {1, 1, 1, 1});
    widgets._ImageReinIcon = icon->gameObject()->GetComponent<engine::Image>();
    widgets._TextReinIcon = screenui::Label("Glyph", icon, {0.5f, 0.5f}, {0, 0}, {72, 72}, PopupLook::kTitleSize);
    widgets._TextReinName = screenui::Label("_TextReinName", rein, {0, 1}, {90, -16}, {480, 40}, PopupLook::kBodySize);
    widgets._TextReinName->SetAlignment(engine::TextAnchor::MiddleLeft);
    for (size_t i = 0; i < 2; ++i) {
        widgets._TextReinContent[i] =
            screenui::Label("_TextReinContent", rein, {0, 1}, {90, -80.0f - 34.0f * static_cast<float>(i)}, {480, 32}, PopupLook::kSmallSize);
        widgets._TextReinContent[i]->SetAlignment(engine::TextAnchor::MiddleLeft);
    }

    engine::RectTransform* special = screenui::Box("_SpecialParent", f.box, {0.5f, 1}, {0, -96}, {580, 150});
    widgets._SpecialParent = special->gameObject();
    engine::RectTransform* nameHolder = screenui::Box("NameHolder", special, {0.5f, 1}, {0, 0}, {240, 52});
    widgets._SpecialIcon = SpecialTableItem::Build(nameHolder, {240, 52});
    widgets._TextSpecialContent = screenui::Label("_TextSpecialContent", special, {0.5f, 1}, {0, -62}, {560, 84}, PopupLook::kSmallSize);
    widgets._TextSpecialContent->SetColor(PopupLook::kMuted);
    widgets._SpecialParent->SetActive(false);

    widgets._Center = screenui::Box("_Center", f.box, {0.5f, 1}, {0, -262}, {kCenterWidth, ArmoryEnhanceItem::kSize});
    for (size_t i = 0; i < widgets._MatHolder.size(); ++i) {
        engine::RectTransform* holder = engine::RectTransform::Create("_MatHolder", widgets._Center);
        holder->SetLayout({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {ArmoryEnhanceItem::kSize, ArmoryEnhanceItem::kSize});
        widgets._MatHolder[i] = holder;
    }
    screenui::Label("MoneyLabel", f.box, {0.5f, 1}, {-90, -400}, {160, 40}, PopupLook::kBodySize)->SetText(ui::LabelText("소모 군자금"));
    widgets._TextMoney = screenui::Label("_TextMoney", f.box, {0.5f, 1}, {80, -400}, {180, 40}, PopupLook::kBodySize);
    widgets._TextMoney->SetColor({1, 0.85f, 0.3f, 1});
    widgets._ButtonNO = PopupLook::BottomButton(f, "_ButtonNO", "취소", -140, false);
    widgets._ButtonOK = PopupLook::BottomButton(f, "_ButtonOK", "확인", 140, true);
    return popup;
}

void ArmoryEnhancePopup::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}

void ArmoryEnhancePopup::Init() {
    if (widgets._ButtonOK) widgets._ButtonOK->onClick.AddListener([this] { OKClick(); });
    if (widgets._ButtonNO) widgets._ButtonNO->onClick.AddListener([this] { NOClick(); });
}

void ArmoryEnhancePopup::Resume() {
    // Back from a material's explanation, whose covering destroyed the cells.
    if (isClickItem) SetInfo(_Type, m_ArmoryInven, nIndex);
}

void ArmoryEnhancePopup::Open() { gameObject()->SetActive(true); }

void ArmoryEnhancePopup::Dismiss() {
    gameObject()->SetActive(false);
    ClearItems();
}

void ArmoryEnhancePopup::ClearItems() {
    for (ArmoryEnhanceItem* cell : m_ItemIcons)
        if (cell) engine::Destroy(cell->gameObject());
    m_ItemIcons.clear();
}

void ArmoryEnhancePopup::SetInfo(TYPE type, const engine::Ref<UserArmoryInven_Info>& armoryInven, int index) {
    m_ArmoryInven = armoryInven;
    nIndex = index;
    _Type = type;
    if (!armoryInven) return;
    if (type == TYPE::Special) SetSpecial(*armoryInven, index);
    else if (type == TYPE::Reinforce) SetReinforce(*armoryInven, index);
}

void ArmoryEnhancePopup::SetReinforce(const UserArmoryInven_Info& armoryInven, int rfType) {
    Show(widgets._SpecialParent, false);
    const Armory_Info* row = armory::RowOf(TableRows::Store(), armoryInven);
    if (rfType < 1 || rfType > 3) return;
    m_RFType = static_cast<armory::RFType>(rfType);
    const KindLook look = LookOf(m_RFType);
    if (widgets._Text_Title) A::SetLocalizedText(widgets._Text_Title, Define::Localizing::GetText(look.titleKey));
    if (widgets._ImageReinIcon) widgets._ImageReinIcon->SetColor(look.colour);
    if (widgets._TextReinIcon) widgets._TextReinIcon->SetText(look.glyph);
    if (row) {
        const std::optional<armory::RFPick> pick = armory::RFOf(*row, armoryInven, m_RFType);
        if (pick) SetReinContent(pick->rfId, pick->level);
    }
    Show(widgets._ReinParent, true);
}

void ArmoryEnhancePopup::SetReinContent(const std::string& rfID, int level) {
    const ServerData& store = TableRows::Store();
    const ArmoryRF_Info* current = armory::RFLevelRow(store, rfID, level);
    const ArmoryRF_Info* next = armory::RFLevelRow(store, rfID, level + 1);
    const ArmoryRF_Type* type = TableRows::Find(store.List_ArmoryRFType, [&](const ArmoryRF_Type& t) { return t.id == rfID; });
    if (!next || !type) {
        // Nothing further to buy, or the tables lack the kind: no step to show.
        if (!type) TableRows::ReportMissing("ArmoryRF_Type", rfID);
        for (engine::Text* t : widgets._TextReinContent)
            if (t) t->SetText("");
        SetMoney(0);
        SetItems({});
        return;
    }
    if (widgets._TextReinName)
        A::SetLocalizedText(widgets._TextReinName, A::GetLocalizedString(Define::Localized::AR_RF_TYPE, type->id.str(), false) +
                                                       " " + std::to_string(next->level));
    for (int k = 0; k < 2; ++k)
        if (engine::Text* t = widgets._TextReinContent[static_cast<size_t>(k)]) t->SetText(armory::EffectLine(*type, current, *next, k + 1));
    SetMoney(next->need_money);
    SetItems(armory::PairsOf(*next));
}

void ArmoryEnhancePopup::SetSpecial(const UserArmoryInven_Info& armoryInven, int index) {
    m_SlotIndex = index;
    Show(widgets._ReinParent, false);
    const Armory_Info* row = armory::RowOf(TableRows::Store(), armoryInven);
    if (widgets._Text_Title) A::SetLocalizedText(widgets._Text_Title, Define::Localizing::GetText("특수능력강화"));
    const std::optional<armory::SASlot> slot = row ? armory::SASlotOf(*row, armoryInven, index) : std::nullopt;
    if (!slot) return;
    SetSpecialDetailInfo(slot->saId, index);
    Show(widgets._SpecialParent, true);
}

void ArmoryEnhancePopup::SetSpecialDetailInfo(const std::string& saID, int index) {
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = m_ArmoryInven ? armory::RowOf(store, *m_ArmoryInven) : nullptr;
    const ArmorySA_Open* cost = row ? armory::SAOpenRow(store, *row, index) : nullptr;
    if (SpecialTableItem* cell = widgets._SpecialIcon) {
        cell->SetInfo(saID);
        cell->SetState(0, saID);
        // The ability's name in the closed look, without its lock.
        if (cell->_Text) cell->_Text->gameObject()->SetActive(true);
        cell->SetLock(false);
    }
    if (widgets._TextSpecialContent) {
        const bool known = TableRows::Find(store.List_ArmorySA, [&](const ArmorySA_Info& s) { return s.id == saID; });
        widgets._TextSpecialContent->SetText(known ? A::GetLocalizedString(Define::Localized::AR_SA, saID, true) : std::string());
    }
    if (!cost && row) TableRows::ReportMissing("ArmorySA_Open", row->property_id.str() + "/" + row->rating_id.str());
    SetMoney(cost ? cost->need_money : 0);
    SetItems(cost ? armory::PairsOf(*cost) : std::array<armory::MatNeed, 4>{});
}

void ArmoryEnhancePopup::SetMoney(int money) {
    m_Cost = money;
    if (widgets._TextMoney) widgets._TextMoney->SetText(engine::FormatValue(money, "N0"));
}

void ArmoryEnhancePopup::SetItems(const std::array<armory::MatNeed, 4>& pairs) {
    ClearItems();
    for (engine::RectTransform* holder : widgets._MatHolder) {
        ArmoryEnhanceItem* cell = ArmoryEnhanceItem::Build(holder);
        engine::RectTransform::Of(cell->gameObject())->SetAnchoredPosition({0, 0});
        cell->ClickItem.AddListener([this] { ItemClick(); });
        m_ItemIcons.push_back(cell);
    }
    SetHolder(armory::FilledPairs(pairs));
    for (size_t k = 0; k < pairs.size() && k < m_ItemIcons.size(); ++k) m_ItemIcons[k]->SetInfo(pairs[k].id, pairs[k].ea);
}

void ArmoryEnhancePopup::SetHolder(int count) {
    const float c = widgets._Center ? widgets._Center->sizeDelta().x : kCenterWidth;
    const float w = ArmoryEnhanceItem::kSize;
    for (size_t i = 0; i < widgets._MatHolder.size(); ++i) {
        engine::RectTransform* holder = widgets._MatHolder[i];
        if (!holder) continue;
        holder->gameObject()->SetActive(static_cast<int>(i) < count);
        holder->SetAnchoredPosition({armory::HolderX(static_cast<int>(i), count, w, c, _Space), 0});
    }
}

void ArmoryEnhancePopup::OKClick() {
    if (_Type == TYPE::Reinforce || _Type == TYPE::Special) {
        // A new try replaces an earlier one still waiting, so one answer closes one popup.
        if (IsRunning(run_)) StopRoutine(run_);
        run_ = StartRoutine(WaitAgree(_Type == TYPE::Reinforce), "WaitAgree");
    }
    isClickItem = false;
}

void ArmoryEnhancePopup::NOClick() {
    isClickItem = false;
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}

bool ArmoryEnhancePopup::OnClickCheckReinforceAble() {
    if (!m_ArmoryInven) return false;
    const ServerData& store = TableRows::Store();
    const Armory_Info* row = armory::RowOf(store, *m_ArmoryInven);
    const std::optional<armory::RFPick> pick = row ? armory::RFOf(*row, *m_ArmoryInven, m_RFType) : std::nullopt;
    if (!pick) return false;
    const char* refusal = armory::ReinforceRefusal(pick->level, m_ArmoryInven->level);
    if (!refusal) {
        // Checked here against the next level's cost, and once more after the question against
        // the cost shown.
        const ArmoryRF_Info* next = armory::RFLevelRow(store, pick->rfId, pick->level + 1);
        if (store.User && next && store.User->money < next->need_money) refusal = "군자금 부족";
    }
    if (refusal && PopupManager::Instance) PopupManager::Instance->OpenAlert(refusal, "");
    return refusal == nullptr;
}

engine::Routine ArmoryEnhancePopup::WaitAgree(bool reinforce) {
    if (reinforce && !OnClickCheckReinforceAble()) co_return;
    bool go = false;
    auto asked = armory::ConfirmCost("사용된 재료 경고", m_Cost, true, &go);
    co_await asked;
    if (!go) co_return;
    auto sent = Try(reinforce);
    co_await sent;
}

engine::Routine ArmoryEnhancePopup::Try(bool reinforce) {
    ServerData* store = ServerData::Instance;
    if (!store || !store->User || !Server::Instance || !m_ArmoryInven) co_return;
    const int cost = m_Cost;
    const int seq = m_ArmoryInven->seq;
    const std::string user = store->User->user_id.str();
    int code = 0;
    engine::List<UserArmoryInven_Info> armories;
    engine::List<UserMatInven_Info> materials;
    if (reinforce) {
        auto reply = Server::Instance->Call(routes::url_armory_reinforce,
                                            {user, std::to_string(seq), std::to_string(static_cast<int>(m_RFType))});
        std::optional<ArmoryReinforce_Rp> rp = co_await reply;
        // Any other code was shown by the server client: the popup stays, nothing changes.
        if (!rp) co_return;
        code = rp->ErrorCode;
        armories = std::move(rp->armory_data);
        materials = std::move(rp->material_data);
    } else {
        auto reply = Server::Instance->Call(routes::url_armory_special_ability_open,
                                            {user, std::to_string(seq), std::to_string(m_SlotIndex + 1)});
        std::optional<ArmorySAOpen_Rp> rp = co_await reply;
        if (!rp) co_return;
        code = rp->ErrorCode;
        armories = std::move(rp->armory_data);
        materials = std::move(rp->material_data);
    }
    ArmoryEnhancePanel* screen = EnhanceScreen();
    if (code == 100) {
        armory::SpendShown(cost, screen ? screen->widgets._TopGoods : nullptr);
        store->List_User_Armory = std::move(armories);
        store->List_User_Material = std::move(materials);
    } else if (const char* alert = AnswerAlert(code); alert && PopupManager::Instance) {
        PopupManager::Instance->OpenAlert(alert, "");
    }
    effects::SetInput(true);
    m_ArmoryInven = TableRows::FindRef(store->List_User_Armory, [&](const UserArmoryInven_Info& a) { return a.seq == seq; });
    if (auto* current = PanelManager::Instance ? dynamic_cast<IArmoryEnhanceFeed*>(PanelManager::Instance->GetPanel()) : nullptr)
        current->SetInfo(m_ArmoryInven);
    if (PopupManager::Instance) PopupManager::Instance->ClosePopup();
}
