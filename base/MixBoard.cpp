/*
 * Shows one material's recipe and carries out the mix. SetInfo looks up the recipe, copies its
 * inputs to _MaterialInfo and sets slots and button from the owned amounts. A press on the button
 * checks inputs and money before the count popup opens; TryMix then sends the request and waits on
 * a shared flag until the reply handler has updated the store. After that the charging effect
 * plays to its end and the board is drawn again from the new inventory. The effect holds the
 * menu's event system off while it runs, and its disable and destroy hooks give it back.
 */
#include "base/MixBoard.h"

#include "commanders/CharLook.h"
#include "base/StoragePanel.h"
#include "base/StorageRules.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/ScreenLook.h"
#include "ui/UiServices.h"
#include "ui/effects/FlipBooks.h"
#include "ui/effects/OrbitEffects.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/Server.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace A = Define::Amisc;
namespace tw = engine::tween;
using Define::TableRows;

using charshow::Show;

namespace {

void PlayClip(const char* clip) {
    if (B_SoundManager::Instance) B_SoundManager::Instance->PlaySE(B_SoundManager::SFX_Type::Effect, clip, "Bullet", 0);
}

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

}  // namespace

// ---- effect ----

void StorageMixEffect::Ready(bool on) {
    if (_HexaEff) _HexaEff->isStart = on;
    if (_CircleEff) _CircleEff->isPlay = on;
    if (_ButtonTry) _ButtonTry->SetInteractable(on);
}

void StorageMixEffect::ResetFillAmount() {
    if (_ImageButtonFill) {
        // A fill tween still running would write its next value over the zero, so it is killed
        // first.
        tw::Kill(_ImageButtonFill);
        _ImageButtonFill->SetFillAmount(0);
    }
    if (_Illust) tw::Kill(_Illust);
}

void StorageMixEffect::ResetFlash() {
    if (!_Flash) return;
    // The fade ends with alpha 0, so full white is restored here for the next flash. The tween has
    // to go first, or it would keep lowering the alpha.
    tw::Kill(_Flash);
    _Flash->SetColor({1, 1, 1, 1});
    Show(_Flash, false);
}

void StorageMixEffect::Play() {
    StopAllRoutines();
    // Cleared before the routine starts, so a caller that waits on _IsEnd right after Play does
    // not see the end of the previous run.
    isEnd_ = false;
    StartRoutine(PlayRoutine(), "PlayRoutine");
}

void StorageMixEffect::OnEnable() { isEnd_ = false; }

// When the board is hidden midway, PlayRoutine may not reach its own InputOn(true), and the menu
// would stay deaf without this call.
void StorageMixEffect::OnDisable() { InputOn(true); }

void StorageMixEffect::OnDestroy() { InputOn(true); }

void StorageMixEffect::InputOn(bool on) {
    // Only an effect that switched the input off may switch it on. A plain hide of the board ends
    // here and cannot undo a block that something else has set.
    if (on && !holdsInput_) return;
    holdsInput_ = !on;
    PanelManager* panels = PanelManager::Instance;
    if (engine::GameObject* events = panels ? panels->EventSystem() : nullptr) events->SetActive(on);
}

// With the default _FillSpeed the run takes 1.0 s of filling and 0.3 s of flash, so the input is
// off for about 1.3 s.
engine::Routine StorageMixEffect::PlayRoutine() {
    isEnd_ = false;
    InputOn(false);
    FillAmount();
    // The wait is a timer of its own and not tied to the tween's end. Both use _FillSpeed, which
    // is what makes the flash start when the gauge is full.
    auto filled = engine::WaitForSeconds(_FillSpeed);
    co_await filled;
    if (_Flash) {
        Show(_Flash, true);
        tw::Fade(_Flash, 0, kFlashSeconds);
    }
    auto flashed = engine::WaitForSeconds(kFlashSeconds);
    co_await flashed;
    ResetFillAmount();
    ResetFlash();
    // The input returns before isEnd_ is set, so whoever waits on _IsEnd goes on with a menu that
    // takes presses again.
    InputOn(true);
    isEnd_ = true;
}

void StorageMixEffect::FillAmount() {
    PlayClip("gauge_01");
    engine::Image* fill = _ImageButtonFill;
    if (!fill) return;
    // The tween's lambdas copy the two widget pointers and do not capture the effect itself. The
    // fill image is also the target by which ResetFillAmount kills the tween.
    engine::GameObject* amount = _AmountEffect;
    tw::To(
        fill, [fill] { return fill->fillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, 1.0f, _FillSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete([fill, amount] {
            PlayClip("gauge_complete_01");
            Show(amount, true);
            fill->SetFillAmount(0);
        });
}

// ---- input slot ----

MixMatScrollItem* MixMatScrollItem::Build(engine::Transform* parent, float x) {
    engine::RectTransform* root = screenui::Panel("MixMatScrollItem", parent, {0, 0}, {x, 20}, {110, 130}, engine::Color::FromHex(0x1B2430));
    root->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* slot = root->gameObject()->AddComponent<MixMatScrollItem>();
    slot->_Image_Icon = screenui::Picture("_Image_Icon", root, {0.5f, 1}, {0, -6}, {90, 86});
    slot->_Text_Count = screenui::Label("_Text_Count", root, {0.5f, 0}, {0, 4}, {110, 30}, PopupLook::kSmallSize);
    slot->_Button = root->gameObject()->AddComponent<engine::Button>();
    slot->_Button->onClick.AddListener([slot] { slot->ItemClick(); });
    return slot;
}

void MixMatScrollItem::ItemClick() {
    // An unused slot has an empty id and a hidden icon, so pressing it does nothing.
    if (_ItemData.id.empty() || !_Image_Icon || !_Image_Icon->gameObject()->activeInHierarchy()) return;
    PlayClip("000se");
    if (PopupManager::Instance) PopupManager::Instance->OpenItemExplain(_ItemData.id);
}

// ---- recipe board ----

MixBoard* MixBoard::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Panel("_MixBoard", parent, {0.5f, 1}, {0, StoragePanelDirector::kMixOut}, {700, 410}, PopupLook::kPanel);
    root->gameObject()->SetActive(false);
    auto* board = root->gameObject()->AddComponent<MixBoard>();
    Widgets& w = board->widgets;
    w._ImageIll = screenui::Picture("_ImageIll", root, {0, 1}, {24, -24}, {180, 180});
    w._TextName = screenui::Label("_TextName", root, {0, 1}, {220, -30}, {440, 48}, PopupLook::kTitleSize);
    w._TextName->SetAlignment(engine::TextAnchor::MiddleLeft);
    screenui::Label("MoneyCaption", root, {0, 1}, {220, -100}, {120, 40}, PopupLook::kBodySize)->SetText(ui::LabelText("군자금"));
    w._TextCost = screenui::Label("_TextCost", root, {0, 1}, {350, -100}, {200, 40}, PopupLook::kBodySize);
    w._TextCost->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The slots start at 24, 146, 268 and 390; each is 110 wide, which leaves gaps of 12.
    for (int i = 0; i < kSlots; ++i) w._Material.push_back(MixMatScrollItem::Build(root, 24.0f + 122.0f * static_cast<float>(i)));

    auto* effect = root->gameObject()->AddComponent<StorageMixEffect>();
    w._MixEffect = effect;
    effect->_Illust = w._ImageIll;
    w._ButtonTryCraft = screenui::Button("_ButtonTryCraft", root, {1, 0}, {-200, 20}, {180, 130}, "조합", true);
    effect->_ButtonTry = w._ButtonTryCraft;
    engine::RectTransform* gauge = screenui::Panel("_ImageButtonFill", w._ButtonTryCraft->transform(), {0.5f, 0}, {0, 0}, {180, 12}, {1, 1, 1, 0.9f});
    effect->_ImageButtonFill = gauge->gameObject()->GetComponent<engine::Image>();
    // As a filled image the gauge shows its charge through fillAmount alone, from 0 for empty to 1
    // for the full width.
    effect->_ImageButtonFill->SetType(engine::Image::Type::Filled);
    effect->_ImageButtonFill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    effect->_ImageButtonFill->SetFillAmount(0);
    effect->_AmountEffect = screenui::Panel("_AmountEffect", w._ButtonTryCraft->transform(), {0.5f, 0.5f}, {0, 0}, {190, 140},
                                            {1, 0.85f, 0.3f, 0.4f})
                                ->gameObject();
    effect->_AmountEffect->SetActive(false);
    // Anchor, offset and size equal those of _ImageIll, so the flash covers the picture exactly;
    // the two have to be moved together.
    effect->_Flash = screenui::Panel("_Flash", root, {0, 1}, {24, -24}, {180, 180}, {1, 1, 1, 1})->gameObject()->GetComponent<engine::Image>();
    effect->_Flash->gameObject()->SetActive(false);
    return board;
}

void MixBoard::Awake() {
    // Guards the click listener: added twice, it would open the count popup twice for one press.
    if (woken_) return;
    woken_ = true;
    if (widgets._ButtonTryCraft) widgets._ButtonTryCraft->onClick.AddListener([this] { OnTryCraftClick(); });
}

// The button is locked whenever the board appears and SetInfo unlocks it if the inputs suffice.
// SetInfo therefore has to come after the activation, or its result would be overwritten here.
void MixBoard::OnEnable() {
    if (StorageMixEffect* effect = widgets._MixEffect) {
        effect->ResetFillAmount();
        effect->Ready(false);
    }
}

void MixBoard::SetInfo(const Material_Info& material) {
    const ServerData& store = TableRows::Store();
    // Not owned, and null for a material without a recipe: the price is then blank, the slots are
    // empty and the button stays locked.
    m_MixInfo = base::RecipeOf(store, material.id.view());
    if (widgets._ImageIll) {
        Show(widgets._ImageIll, true);
        widgets._ImageIll->SetTexture(A::GetMaterialIconTexture(material.id.view()));
    }
    A::SetLocalizedText(widgets._TextName, Define::Localized::MATERIAL, material.id.view(), false);
    if (widgets._TextName) widgets._TextName->SetColor(material.sc_type == 3 ? kCyan : kGreen);
    if (widgets._TextCost) widgets._TextCost->SetText(m_MixInfo ? engine::FormatValue(m_MixInfo->need_money, "N0") : std::string());
    SetList();
    SetMaterialImage();
    if (widgets._MixEffect) widgets._MixEffect->Ready(MaterialCheck());
}

void MixBoard::SetList() {
    // Emptied before the recipe check, so that a material without a recipe does not keep the
    // inputs of the one shown before.
    _MaterialInfo.clear();
    if (!m_MixInfo) return;
    for (const base::MixInput& in : base::GetMixMaterial(*m_MixInfo)) _MaterialInfo.push_back({in.id, in.ea});
}

void MixBoard::SetMaterialImage() {
    const ServerData& store = TableRows::Store();
    for (size_t i = 0; i < widgets._Material.size(); ++i) {
        MixMatScrollItem* slot = widgets._Material[i];
        // A recipe with two inputs uses slots 0 and 1 and hides 2 and 3.
        const bool used = i < _MaterialInfo.size();
        Show(slot->_Image_Icon, used);
        Show(slot->_Text_Count, used);
        if (!used) {
            // Without this, the slot would still hold the id of an input from an earlier recipe.
            slot->_ItemData = {};
            continue;
        }
        const MaterialIconData& in = _MaterialInfo[i];
        slot->_ItemData = in;
        slot->_Image_Icon->SetTexture(A::GetMaterialIconTexture(in.id));
        const UserMatInven_Info* owned = base::OwnedMaterial(store, in.id);
        // A missing inventory row means that none is owned: if 5 are needed, the slot reads "0/5"
        // in red.
        if (!owned) {
            slot->_Text_Count->SetText(engine::Composite("0/{0}", {in.ea}));
            slot->_Text_Count->SetColor(kRed);
            continue;
        }
        slot->_Text_Count->SetText(engine::Composite("{0}/{1}", {owned->ea, in.ea}));
        // The same comparison as in MaterialCheck, so a red count goes with a locked button: 3 of
        // 5 is red, 5 of 5 is green.
        slot->_Text_Count->SetColor(owned->ea < in.ea ? kRed : kGreen);
    }
}

bool MixBoard::MaterialCheck() const {
    // A material without a recipe, or a recipe without inputs, is never ready.
    if (!m_MixInfo || _MaterialInfo.empty()) return false;
    const ServerData& store = TableRows::Store();
    // all_of answers true for an empty range, which is why the empty list is turned away
    // beforehand.
    return std::all_of(_MaterialInfo.begin(), _MaterialInfo.end(), [&](const MaterialIconData& in) {
        const UserMatInven_Info* owned = base::OwnedMaterial(store, in.id);
        return owned && owned->ea >= in.ea;
    });
}

void MixBoard::OnTryCraftClick() {
    if (m_MixInfo) WaitAgree();
}

void MixBoard::WaitAgree() {
    PopupManager* popups = PopupManager::Instance;
    if (!popups || !m_MixInfo) return;
    // Asked again at the press, because the inventory may have changed since SetInfo set the
    // button.
    if (!MaterialCheck()) {
        popups->OpenAlert("재료 부족", "");
        return;
    }
    const ServerData& store = TableRows::Store();
    const std::int64_t money = store.User ? store.User->money : 0;
    // The count is not chosen yet, so the balance is held against the price of one unit. At a
    // price of 500, 499 is refused and 500 goes on to the popup.
    if (money < m_MixInfo->need_money) {
        popups->OpenAlert("군자금 부족", "");
        return;
    }
    ItemContainer target;
    target._ID = m_MixInfo->mix_m_id.str();
    popups->OpenSellItem(ui::feed::SellItemPopup::STATE::mix, target);
}

void MixBoard::TryMix(int count) { StartRoutine(TryMixRoutine(count), "TryMixRoutine"); }

engine::Routine MixBoard::TryMixRoutine(int count) {
    if (count == 0 || !m_MixInfo) co_return;
    ServerData* store = ServerData::Instance;
    Server* server = Server::Instance;
    if (!store || !store->User || !server) co_return;
    // Id and price are copied before the wait, since another SetInfo could change m_MixInfo before
    // the reply arrives.
    const std::string mix_m_id = m_MixInfo->mix_m_id.str();
    const int need_money = m_MixInfo->need_money;
    // Handler and waiting routine share this flag, so a late reply still has something valid to
    // write to after the routine is gone. For the same reason the handler does not capture the
    // board.
    auto applied = std::make_shared<bool>(false);
    server->RequestMaterialMix(store->User->user_id.str(), mix_m_id, count, [applied, need_money, count](const MaterialMix_Rp& rp) {
        ServerData* s = ServerData::Instance;
        if (!s) return;
        // The client works out the new balance itself. The price is widened before the
        // multiplication, as 1,000,000 times 3,000 would not fit a 32-bit int, and the result
        // stops at 0.
        if (s->User) s->User->money = std::max<std::int64_t>(s->User->money - static_cast<std::int64_t>(need_money) * count, 0);
        PanelManager* panels = PanelManager::Instance;
        if (auto* storage = panels ? dynamic_cast<StoragePanel*>(panels->GetPanel(static_cast<int>(Define::Panel::Strorage))) : nullptr)
            storage->RefreshGoods();
        s->List_User_Material = rp.material_data;
        *applied = true;
    });
    auto answered = engine::WaitUntil([applied] { return *applied; });
    co_await answered;
    StorageMixEffect* effect = widgets._MixEffect;
    if (effect) {
        effect->Play();
        // Redraw and alert wait for the effect's end, because until then the menu's event system
        // is off and the alert could not be pressed away.
        auto played = engine::WaitUntil([effect] { return effect->_IsEnd(); });
        co_await played;
    }
    const Material_Info* made =
        TableRows::Find(store->List_Material, [&](const Material_Info& m) { return m.id.view() == mix_m_id; });
    // Drawn again from the replaced inventory, so counts, colours and the button's lock match what
    // is left for another mix.
    if (made) SetInfo(*made);
    PlayClip("mix__success");
    if (PopupManager* popups = PopupManager::Instance) popups->OpenAlert("조합 완료", "");
}
