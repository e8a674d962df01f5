/*
 * Runs the merging of two commanders, from choosing the pair to showing the result. Enabling the
 * board copies the panel's current selection into the main side, a later tap in the list fills the
 * second side, and each fill prices the pair again through SetMoney. The price travels in money_
 * and priced_ to ComposeClick, which starts one Compose routine for the question, the money check,
 * the server call and the local update. WaitEffect then lets the merge presentation finish before
 * the result panel opens. Disabling the board empties both sides, so whatever still needs a
 * commander has to read it before that.
 */
#include "commanders/CharCompose.h"

#include "commanders/CharComposeResultPanel.h"
#include "commanders/CharLook.h"
#include "commanders/CharRules.h"
#include "commanders/CharacterPanel.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define_Panel.h"
#include "ui/PanelManager.h"
#include "ui/PopupLook.h"
#include "ui/PopupManager.h"
#include "ui/TopGoods.h"
#include "ui/UiServices.h"
#include "ui/effects/ComposeEffect.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/ServerData.h"
#include "data/TableRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace A = Define::Amisc;
namespace routes = net::routes;
using Define::TableRows;
using charshow::Show;

namespace {

// The side starts hidden, and Clear hides it again through the same _Parent. The returned struct
// only points at widgets that live under move.
CharCompose::Compose_Char BuildSide(engine::RectTransform* move, const std::string& name, float x) {
    CharCompose::Compose_Char c;
    engine::RectTransform* root = charui::Panel(name, move, {0, 1}, {x, -10}, {200, 220}, PopupLook::kBorder);
    c._Parent = root->gameObject();
    c._Image_Character = charui::Picture("_Image_Character", root, {0.5f, 1}, {0, -4}, {190, 150});
    c._Image_Grade = charui::Picture("_Image_Grade", root, {0, 1}, {4, -4}, {36, 36});
    c._Image_Property = charui::Picture("_Image_Property", root, {1, 1}, {-4, -4}, {36, 36});
    c._Text_Lv = charui::Label("_Text_Lv", root, {0.5f, 0}, {0, 34}, {190, 28}, PopupLook::kSmallSize);
    c._Text_Lv->SetColor({1, 1, 0, 1});
    c._Text_Name = charui::Label("_Text_Name", root, {0.5f, 0}, {0, 4}, {190, 28}, PopupLook::kSmallSize);
    c._Parent->SetActive(false);
    return c;
}


// Null when either the commander's row or its rating row is missing, which ComposeCost turns into
// "no price".
const Rating_Info* LetterOf(const ServerData& store, const UserCharInven_Info& c) {
    const Character_Info* info = commanders::CharacterOf(store, c.cha_id);
    return info ? commanders::RatingOf(store, info->rating_id) : nullptr;
}

}  // namespace

CharCompose* CharCompose::Build(engine::Transform* parent, CharacterPanel* panel) {
    engine::RectTransform* root = charui::Box("CharCompose", parent, {0.5f, 1}, {0, -190}, {700, 320});
    CharCompose* board = root->gameObject()->AddComponent<CharCompose>();
    board->panel_ = panel;
    Widgets& w = board->widgets;
    w._Fade = charui::Panel("_Fade", root, {0.5f, 0.5f}, {0, 0}, {720, 320}, {0, 0, 0, 0.3f})->gameObject();
    w._Move = charui::Panel("_Move", root, {0.5f, 0.5f}, {0, 0}, {700, 320}, PopupLook::kPanel);
    w._Main = BuildSide(w._Move, "_Main", 10);
    w._Sub = BuildSide(w._Move, "_Sub", 260);
    charui::Label("Plus", w._Move, {0, 1}, {212, -100}, {46, 46}, PopupLook::kTitleSize)->SetText("+");
    charui::Label("CostLabel", w._Move, {1, 1}, {-20, -30}, {200, 30}, PopupLook::kSmallSize)->SetText(ui::LabelText("소모 군자금"));
    w._Text_Money = charui::Label("_Text_Money", w._Move, {1, 1}, {-20, -64}, {200, 36}, PopupLook::kBodySize);
    w._Button_Back = charui::Button("_Button_Back", w._Move, {0.5f, 0}, {-250, 12}, {150, 64}, "뒤로", false);
    w._ButtonHelp = charui::Button("_ButtonHelp", w._Move, {0.5f, 0}, {-90, 12}, {120, 64}, "도움말", false);
    w._Button_Cancel = charui::Button("_Button_Cancel", w._Move, {0.5f, 0}, {70, 12}, {150, 64}, "취소", false);
    w._Button_Compose = charui::Button("_Button_Compose", w._Move, {0.5f, 0}, {240, 12}, {170, 64}, "합성", true);

    // The effect borrows the compose button and both side pictures, so it can only be wired after
    // BuildSide and the buttons have filled the widgets.
    ComposeEffect* effect = root->gameObject()->AddComponent<ComposeEffect>();
    w.composeEffect = effect;
    effect->_Button_Compose = w._Button_Compose;
    effect->_Image_Main = w._Main._Image_Character;
    effect->_Image_Sub = w._Sub._Image_Character;
    effect->_Image_MainWhite = ComposeEffect::WhiteOver(w._Main._Image_Character);
    effect->_Image_SubWhite = ComposeEffect::WhiteOver(w._Sub._Image_Character);

    w._Button_Back->onClick.AddListener([board] { board->BackClick(); });
    w._ButtonHelp->onClick.AddListener([board] { board->OnHelpClick(); });
    w._Button_Cancel->onClick.AddListener([board] { board->CancleClick(); });
    w._Button_Compose->onClick.AddListener([board] { board->ComposeClick(); });
    // The board waits at readyPos, 410 units up, so that the first OpenEffect has a distance to
    // slide.
    w._Move->SetLocalPosition(readyPos);
    w._Fade->SetActive(false);
    return board;
}

std::optional<int> CharCompose::ComposeCost(const ServerData& store, const UserCharInven_Info& main, const UserCharInven_Info& sub) {
    const Rating_Info* a = LetterOf(store, main);
    const Rating_Info* b = LetterOf(store, sub);
    if (!a || !b) return std::nullopt;
    const auto pair = [&](const engine::Str& first, const engine::Str& second) {
        return TableRows::Find(store.List_CharCompose,
                               [&](const CharCompose_Info& r) { return r.rating1 == first && r.rating2 == second; });
    };
    // The order main-then-sub wins if the table holds both. With letters X for main and Y for sub
    // and only a row (Y, X), the first search finds nothing and the second returns that row's
    // money, so the cost does not depend on who was picked first.
    const CharCompose_Info* row = pair(a->rating, b->rating);
    if (!row) row = pair(b->rating, a->rating);
    if (!row) return std::nullopt;
    return row->money;
}

// The main side is whoever the panel has selected at this moment, so the panel's selection must be
// set before the board is activated. The second side is still empty then, which makes the shown
// cost 0.
void CharCompose::OnEnable() {
    SetInfo(widgets._Main);
    OpenEffect();
}

void CharCompose::OnDisable() { ResetData(); }

// Takes no commander as an argument: either side is filled from panel_->Select_UserChar, so the
// result depends on when it is called. With no selection or no store char_Info becomes null, and
// Fill is still called to redraw the card.
void CharCompose::SetInfo(Compose_Char& info) {
    info.user_Inven = panel_ ? panel_->Select_UserChar : nullptr;
    const ServerData* store = ServerData::Instance;
    info.char_Info = info.user_Inven && store ? commanders::CharacterOf(*store, info.user_Inven->cha_id) : nullptr;
    info.Fill(info.user_Inven.get(), info.char_Info);
    SetMoney();
}

void CharCompose::SetMoney() {
    // Both values are reset first, so every way out without a price leaves 0 and "not priced".
    // priced_ is kept apart from money_ because a table row may hold a cost of 0, which is a valid
    // price, while a missing row is not.
    money_ = 0;
    priced_ = false;
    const ServerData* store = ServerData::Instance;
    if (store && widgets._Main.user_Inven && widgets._Sub.user_Inven) {
        const std::optional<int> cost = ComposeCost(*store, *widgets._Main.user_Inven, *widgets._Sub.user_Inven);
        if (cost) {
            money_ = *cost;
            priced_ = true;
        } else {
            // A pair the table cannot price would otherwise pass any money check for nothing.
            engine::Log::Warning("no compose cost for commanders {} and {}; compose stays off", widgets._Main.user_Inven->seq,
                                 widgets._Sub.user_Inven->seq);
        }
    }
    if (widgets._Text_Money) widgets._Text_Money->SetText(engine::FormatValue(money_, "N0"));
}

void CharCompose::OpenEffect() {
    if (widgets._Move) engine::tween::LocalMove(widgets._Move, originPos, 0.3f);
    Show(widgets._Fade, true);
}

void CharCompose::Clear(Compose_Char& info) {
    Show(info._Parent, false);
    info.user_Inven = nullptr;
    info.char_Info = nullptr;
}

// Puts the board back to its state before opening. The cost text is not touched here; the next
// OnEnable rewrites it through SetMoney.
void CharCompose::ResetData() {
    Clear(widgets._Main);
    Clear(widgets._Sub);
    money_ = 0;
    priced_ = false;
    if (widgets._Move) {
        // A slide still running would move the board away from readyPos again, so it is killed
        // before the position is set.
        engine::tween::Kill(widgets._Move);
        widgets._Move->SetLocalPosition(readyPos);
    }
    Show(widgets._Fade, false);
}

// Leaves money_ and priced_ as they were. That is why ComposeClick and Compose test the second
// side itself and do not rely on priced_ alone.
void CharCompose::ResetSubInfo() { Clear(widgets._Sub); }

// The tapped commander must already be the panel's selection, otherwise the tap is ignored,
// because SetInfo reads the selection and not inven. With seq 12 on the second side, a tap on 12
// empties it, while a tap on 15 replaces 12 and prices the new pair.
void CharCompose::CellClick(const engine::Ref<UserCharInven_Info>& inven) {
    if (!panel_ || !inven || !panel_->Select_UserChar || panel_->Select_UserChar->seq != inven->seq) return;
    if (widgets._Sub.user_Inven && widgets._Sub.user_Inven->seq == inven->seq) {
        // The cost text keeps its last value.
        ResetSubInfo();
        if (widgets.composeEffect) widgets.composeEffect->NotReadyCompose();
        return;
    }
    SetInfo(widgets._Sub);
    if (!widgets.composeEffect) return;
    if (priced_) {
        widgets.composeEffect->ReadyCompose();
    } else {
        widgets.composeEffect->NotReadyCompose();
    }
}

// The list is given the main commander before closing starts, since the end of CloseEffect
// disables the board and so clears _Main. A second tap restarts the closing instead of running two
// at once.
void CharCompose::Leave() {
    B_SoundManager::PlayClick();
    if (panel_) panel_->SetCharList(widgets._Main.user_Inven, true);
    if (IsRunning(closeRoutine_)) StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(CloseEffect(), "CloseEffect");
}

void CharCompose::BackClick() { Leave(); }
void CharCompose::CancleClick() { Leave(); }

engine::Routine CharCompose::CloseEffect() {
    if (widgets._Move) engine::tween::LocalMove(widgets._Move, readyPos, 0.3f);
    Show(widgets._Fade, false);
    // Matches the 0.3 seconds of the slide, so the board is switched off only once it is out of
    // view. Switching it off comes last because it triggers OnDisable and ResetData.
    co_await engine::WaitForSeconds(0.3);
    if (widgets._Move) engine::tween::Kill(widgets._Move);
    gameObject()->SetActive(false);
}

void CharCompose::OnHelpClick() {
    B_SoundManager::PlayClick();
    charui::OpenHelp("pt0003", true);
}

void CharCompose::ComposeClick() {
    B_SoundManager::PlayClick();
    // composeRoutine_ counts as running while the question or the server call is pending, so
    // repeated taps cannot send a second request in that time.
    if (!priced_ || !widgets._Main.user_Inven || !widgets._Sub.user_Inven || IsRunning(composeRoutine_)) return;
    composeRoutine_ = StartRoutine(Compose(), "Compose");
}

engine::Routine CharCompose::Compose() {
    PopupManager* popups = PopupManager::Instance;
    ServerData* store = ServerData::Instance;
    if (!popups || !store || !store->User || !Server::Instance) co_return;
    ButtonAlert::Question q = popups->OpenButtonAlert("캐릭터 합성 경고", "");
    auto answered = engine::WaitUntil([q] { return q.answered(); });
    co_await answered;
    if (q.isAgree() != ButtonAlert::Check::Agree) co_return;
    // The sides are read after the answer, not before the question, because they may have been
    // changed or cleared while it was open. The local references then keep both commanders, and
    // cost keeps the agreed price, across the server call.
    const engine::Ref<UserCharInven_Info> main = widgets._Main.user_Inven;
    const engine::Ref<UserCharInven_Info> sub = widgets._Sub.user_Inven;
    const int cost = money_;
    if (!main || !sub || !priced_) co_return;
    // Money equal to the cost is enough: 5000 against a cost of 5000 goes on, 4999 stops with the
    // alert.
    if (store->User->money < cost) {
        popups->OpenAlert("군자금 부족", "");
        co_return;
    }
    auto reply = Server::Instance->Call(routes::url_cha_compose,
                                        {store->User->user_id, std::to_string(main->seq), std::to_string(sub->seq)});
    std::optional<CharacterCompose_Rp> rp = co_await reply;
    // Without a reply nothing local has changed yet: neither the money nor the commander list.
    if (!rp) co_return;
    // The answer carries no money: the cost shown is what the player agreed to.
    store->User->money -= cost;
    if (panel_ && panel_->widgets._TopGoods) panel_->widgets._TopGoods->RefreshGoods(true);
    // The reply's list replaces the whole local one before the result is shown, since new_cha_seq
    // refers to a commander from that same reply.
    store->List_User_Character = rp->cha_data;
    if (widgets.composeEffect) widgets.composeEffect->TryCompose();
    waitRoutine_ = StartRoutine(WaitEffect(rp->new_cha_seq), "WaitEffect");
}

// Runs as a routine of its own after Compose has done the bookkeeping, so the money and the list
// are up to date even if the result panel never opens.
engine::Routine CharCompose::WaitEffect(int seq) {
    ComposeEffect* effect = widgets.composeEffect;
    // A presentation that is hidden or missing never reaches its end: the result follows anyway.
    auto ended = engine::WaitUntil([effect] { return !effect || !effect->isActiveAndEnabled() || effect->isEnd; });
    co_await ended;
    PanelManager* panels = PanelManager::Instance;
    if (!panels) co_return;
    panels->OpenCharComposeResult();
    if (auto* result = dynamic_cast<CharComposeResultPanel*>(panels->GetPanel(static_cast<int>(Define::Panel::CharComposeResult))))
        result->SetInfo(seq);
}
