#include "commanders/CharacterPanel.h"

#include "commanders/CharBotInfo.h"
#include "commanders/CharEquip.h"
#include "commanders/CharGrowth.h"
#include "commanders/CharList.h"
#include "commanders/CharListScrollController.h"
#include "commanders/CharLook.h"
#include "commanders/CharSubBoard.h"
#include "net/Routes.h"
#include "net/Server.h"
#include "ui/B_SoundManager.h"
#include "ui/Define.h"
#include "ui/PanelManager.h"
#include "ui/PopupManager.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "data/AmiscVoices.h"
#include "data/Localizing.h"
#include "data/ServerData.h"
#include "data/TeamLookup.h"
#include "engine/core/GameObject.h"
#include "engine/format/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace A = Define::Amisc;
namespace routes = net::routes;

namespace {

struct Layout {
    engine::Vec2 mask;
    engine::Vec2 back;
    engine::Vec2 grade;
    engine::Vec2 list;
    engine::Vec2 scroll;
};
constexpr Layout kTall{CharacterPanel::kTallMask, {-42, 50}, {-295, 490}, {125, 59.75f}, {470, 785}};
// The short list sits under the boards and over the detail board.
constexpr Layout kShort{CharacterPanel::kShortMask, {-42, -250}, {-295, 161}, {125, -110}, {470, 470}};

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Behaviour* b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

void SetLabelAlpha(engine::Button* button, bool usable) {
    engine::Text* label = button ? charui::LabelOf(button) : nullptr;
    if (label) label->SetColor({0, 1, 1, usable ? 1.0f : 0.4f});
}

}  // namespace

void CharacterPanel::Init() {
    auto bind = [](engine::Button* b, std::function<void()> fn) {
        if (b) b->onClick.AddListener(std::move(fn));
    };
    bind(w._Button_Illu, [this] { IlluClick(); });
    bind(w._Button_Armory, [this] { ArmoryClick(); });
    bind(w._Button_ArmoryDetail, [this] { ArmoryDetailClick(); });
    bind(w._Button_ChangeArmroy, [this] { ChangeArmroyClick(); });
    bind(w._Button_EquipArmory, [this] { EquipArmroyClick(); });
    bind(w._Button_UnequipArmory, [this] { UnequipArmoryClick(); });
    bind(w._Button_OutSide, [this] { OutSideClick(); });
}

void CharacterPanel::Resume() {
    SetPlaceCharList();
    if (w._ScrollController) {
        w._ScrollController->SelectIndex = 0;
        Select_UserChar = w._ScrollController->Select_Char_Info();
    }
}

void CharacterPanel::Pause() {
    Show(w._Obj_Option, false);
    listUseChar_.clear();
    ShowBoard(w._CharCompose, false);
    ShowBoard(w._CharGrowth, false);
    ShowBoard(w._CharEquip, false);
    ShowBoard(w._CharUnion, false);
    ShowBoard(w._CharTT, false);
}

void CharacterPanel::Open() { gameObject()->SetActive(true); }
void CharacterPanel::Dismiss() { gameObject()->SetActive(false); }

void CharacterPanel::ShowBoard(engine::Behaviour* board, bool on) { Show(board, on); }

engine::Routine CharacterPanel::BackKey() {
    // Each board shown at the moment of its test gets its back button's handlers.
    auto press = [](engine::Behaviour* board, engine::Button* back) {
        if (board && board->gameObject()->activeSelf() && back) back->onClick.Invoke();
    };
    if (w._CharList) press(w._CharList, w._CharList->w._Button_Back);
    if (w._CharCompose) press(w._CharCompose, w._CharCompose->w._Button_Back);
    if (w._CharGrowth) press(w._CharGrowth, w._CharGrowth->w._Button_Back);
    if (w._CharEquip) press(w._CharEquip, w._CharEquip->w._Button_Back);
    if (w._CharUnion) press(w._CharUnion, w._CharUnion->w._Button_Back);
    if (w._CharTT) press(w._CharTT, w._CharTT->w._Button_Back);
    co_await engine::NextFrame();
}

void CharacterPanel::SetCharList(const engine::Ref<UserCharInven_Info>& inven, bool initeffect) {
    ShowBoard(w._CharList, true);
    ShowBoard(w._CharEquip, false);
    Char_Category = Category::CharList;
    SetScrollUI();
    if (w._ScrollController) w._ScrollController->SetList(inven, initeffect);
}

void CharacterPanel::SetCharCompose(int index) {
    ShowBoard(w._CharList, false);
    ShowBoard(w._CharCompose, true);
    Char_Category = Category::CharCompose;
    SetScrollUI();
    if (w._ScrollController) w._ScrollController->SetComposeList(Select_UserChar, index);
}

void CharacterPanel::SetCharGrowth(int index) {
    ShowBoard(w._CharList, false);
    ShowBoard(w._CharGrowth, true);
    Char_Category = Category::CharGrowth;
    SetScrollUI();
    if (w._ScrollController) w._ScrollController->SetGrowthList(index);
}

void CharacterPanel::SetCharGrowthTT(int index) {
    ShowBoard(w._CharList, false);
    ShowBoard(w._CharGrowth, true);
    Char_Category = Category::CharGrowthTT;
    SetScrollUI();
    if (w._ScrollController) w._ScrollController->SetGrowthTTList(index);
}

void CharacterPanel::SetCharEquip(const engine::Ref<UserArmoryInven_Info>& armory, int index) {
    ShowBoard(w._CharList, false);
    ShowBoard(w._CharEquip, true);
    if (w._CharEquip) w._CharEquip->Select_Armory = armory;
    Char_Category = Category::CharEquip;
    SetScrollUI();
    if (w._ScrollController) w._ScrollController->SetEquipList(armory, index);
    if (w._CharEquip) w._CharEquip->SetInfo();
}

void CharacterPanel::SetUnionChar(const engine::Ref<UBTile_Info>& info) {
    ShowBoard(w._CharList, false);
    ShowBoard(w._CharEquip, false);
    ShowBoard(w._CharUnion, true);
    Char_Category = Category::CharUnion;
    SetScrollUI();
    if (w._CharUnion) w._CharUnion->SetInfo(info);
    if (w._ScrollController) w._ScrollController->SetUnionList(info, 0);
}

void CharacterPanel::ApplyLayout(bool tall, float seconds) {
    const Layout& l = tall ? kTall : kShort;
    const auto pos = [&](engine::RectTransform* rt, engine::Vec2 to) {
        if (!rt) return;
        if (seconds > 0) {
            engine::tween::AnchorPos(rt, to, seconds);
        } else {
            rt->SetAnchoredPosition(to);
        }
    };
    const auto size = [&](engine::RectTransform* rt, engine::Vec2 to) {
        if (!rt) return;
        if (seconds > 0) {
            engine::tween::SizeDelta(rt, to, seconds);
        } else {
            rt->SetSizeDelta(to);
        }
    };
    size(w._Mask, l.mask);
    // The pictures sit in a column at half the layout's scale; the grade badge keeps its place on
    // the top line.
    pos(w._Image_CharacterBack ? engine::RectTransform::Of(w._Image_CharacterBack->gameObject()) : nullptr,
        {l.back.x * 0.5f, l.back.y * 0.5f});
    pos(w._ListScroll, l.list);
    size(w._ScrollMask, l.scroll);
}

void CharacterPanel::SetScrollUI() {
    const float height = w._Mask ? w._Mask->sizeDelta().y : 0;
    switch (Char_Category) {
        case Category::CharList:
            if (height < 1000) ApplyLayout(true, 0.3f);
            break;
        case Category::CharCompose:
        case Category::CharGrowth:
            if (height > 1500) ApplyLayout(false, 0.3f);
            break;
        default:
            if (height > 1500) ApplyLayout(false, 0);
            break;
    }
}

void CharacterPanel::SetInfo(bool initeffect) {
    if (w._ScrollController) Select_UserChar = w._ScrollController->Select_Char_Info();
    CharacterEffect(Select_UserChar, initeffect);
}

void CharacterPanel::CharacterEffect(const engine::Ref<UserCharInven_Info>& char_inven, bool initeffect) {
    if (initeffect && IsRunning(routine_character_)) StopRoutine(routine_character_);
    Select_UserChar = char_inven;
    if (char_inven) {
        Show(w._Mask ? w._Mask->gameObject() : nullptr, true);
        Show(w._Rect_Grade ? w._Rect_Grade->gameObject() : nullptr, true);
        routine_character_ = StartRoutine(SetCharacterImage(char_inven->cha_id, initeffect), "SetCharacterImage");
        SetCharInfo(*char_inven);
    } else {
        Show(w._Mask ? w._Mask->gameObject() : nullptr, false);
        Show(w._Rect_Grade ? w._Rect_Grade->gameObject() : nullptr, false);
        if (w._CharBotInfo) w._CharBotInfo->SetInfo(nullptr);
    }
}

engine::Routine CharacterPanel::SetCharacterImage(std::string char_id, bool initeffect) {
    engine::RawImage* illu = w._Image_Character;
    engine::RawImage* back = w._Image_CharacterBack;
    if (!illu || !back) co_return;
    if (initeffect) {
        engine::tween::Kill(illu);
        illu->transform()->SetLocalScale({1, 1, 1});
        illu->SetTexture(A::GetCharacterIlluTexture(char_id));
        back->SetTexture(A::GetCharacterIlluTexture(char_id));
        illu->gameObject()->SetActive(false);
        illu->SetColor({1, 1, 1, 0});
        engine::RectTransform* place = engine::RectTransform::Of(illu->gameObject());
        if (place) place->SetAnchoredPosition({0, 0});
        engine::tween::Fade(back, 0.5f, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.2f); });
        co_await engine::WaitForSeconds(0.4);
        illu->gameObject()->SetActive(true);
        engine::tween::Fade(illu, 1, 0.15f);
        if (place) engine::tween::AnchorPosX(place, -13, 0.05f).SetDelay(0.1f);
        engine::tween::Fade(back, 0, 0.2f).OnComplete([back] { engine::tween::Fade(back, 1, 0.3f); });
        co_await engine::WaitForSeconds(0.5);
    }
    engine::tween::Scale(illu->transform(), 1.02f, 2).SetLoops(-1, engine::LoopType::Yoyo);
    co_await engine::NextFrame();
}

void CharacterPanel::SetCharInfo(const UserCharInven_Info& inven) {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const Character_Info* info = commanders::CharacterOf(*store, inven.cha_id);
    if (w._CharList && w._CharList->gameObject()->activeSelf()) w._CharList->SetButton();
    if (info) {
        if (w._Image_Grade) w._Image_Grade->SetTexture(A::GetRatingTexture(info->rating_id));
        if (w._Image_Property) w._Image_Property->SetTexture(A::GetPropertyTexture(info->property_id));
    }
    if (w._Text_Lv) w._Text_Lv->SetText(engine::Composite("Lv.{0}", {inven.level}));
    if (w._Text_name) {
        if (info) {
            std::string name = A::GetLocalizedString(Define::Localized::CHA, info->id, false);
            if (Define::Localizing::IsJapanese()) {
                for (auto at = name.find("ー"); at != std::string::npos; at = name.find("ー", at))
                    name.replace(at, std::string("ー").size(), "丨");
            }
            A::SetLocalizedText(w._Text_name, name);
        } else {
            w._Text_name->SetText("-");
        }
    }
    if (w._CharBotInfo) w._CharBotInfo->SetInfo(Select_UserChar);
    SetArmoryOption();
}

void CharacterPanel::SetArmoryOption() {
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_UserChar) return;
    const Character_Info* info = commanders::CharacterOf(*store, Select_UserChar->cha_id);
    if (info && commanders::IdNumber(info->rating_id) > 999) {
        if (w._Button_Armory) w._Button_Armory->SetInteractable(false);
        return;
    }
    if (w._Button_Armory) w._Button_Armory->SetInteractable(true);
    const bool armed = Select_UserChar->armory_seq != 0;
    Show(w._Button_UnequipArmory ? w._Button_UnequipArmory->gameObject() : nullptr, armed);
    Show(w._Button_EquipArmory ? w._Button_EquipArmory->gameObject() : nullptr, !armed);
    const bool change = armed && Char_Category != Category::CharGrowth;
    if (w._Button_ArmoryDetail) w._Button_ArmoryDetail->SetInteractable(armed);
    if (w._Button_ChangeArmroy) w._Button_ChangeArmroy->SetInteractable(change);
    SetLabelAlpha(w._Button_ArmoryDetail, armed);
    SetLabelAlpha(w._Button_ChangeArmroy, change);
    SetLabelAlpha(w._Button_EquipArmory, true);
    SetLabelAlpha(w._Button_UnequipArmory, true);
}

void CharacterPanel::ResetFromArmoryEquip() {
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_UserChar) return;
    if (auto fresh = commanders::FindOwned(*store, Select_UserChar->seq)) {
        // The list's own entry may be a row of the list the answer replaced.
        if (w._ScrollController)
            for (const auto& e : w._ScrollController->List_UserChar())
                if (e && e->seq == fresh->seq) e->armory_seq = fresh->armory_seq;
        Select_UserChar = fresh;
    }
    if (w._ScrollController && w._ScrollController->SelectIndex == -1) w._ScrollController->SelectIndex = 0;
    SetArmoryOption();
    if (w._ScrollController && w._ScrollController->w.scrollView) w._ScrollController->w.scrollView->UpdataSameIndex();
    if (Char_Category == Category::CharList && w._CharList) w._CharList->SetButton();
    if (w._CharBotInfo) {
        w._CharBotInfo->SetArmoryImage(Select_UserChar->armory_seq);
        w._CharBotInfo->SetStat(Select_UserChar);
    }
}

void CharacterPanel::SetPlaceCharList() {
    listUseChar_.clear();
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const auto add = [this](int seq) {
        if (std::find(listUseChar_.begin(), listUseChar_.end(), seq) == listUseChar_.end()) listUseChar_.push_back(seq);
    };
    for (int n = 1; n <= Define::Teams::kAttackTeams; ++n)
        if (const auto team = Define::Teams::FindTeam(*store, n))
            for (int seq : Define::Teams::Slots(*team)) add(seq);
    if (store->UserPvpInfo)
        for (int seq : Define::Teams::Slots(*store->UserPvpInfo)) add(seq);
}

void CharacterPanel::IlluClick() {
    if (Select_UserChar && B_SoundManager::Instance)
        B_SoundManager::Instance->PlayVoice(Select_UserChar->cha_id, Define::VoiceType::Select, 0);
}

void CharacterPanel::ArmoryClick() {
    B_SoundManager::PlayClick();
    if (Char_Category == Category::CharList) Show(w._Obj_Option, true);
}

void CharacterPanel::OutSideClick() { Show(w._Obj_Option, false); }

void CharacterPanel::ArmoryDetailClick() {
    B_SoundManager::PlayClick();
    Show(w._Obj_Option, false);
    if (charui::PopupBuilt(static_cast<int>(Define::Popup::ArmoryDetail)) && Select_UserChar)
        PopupManager::Instance->OpenArmoryDetail(Select_UserChar->armory_seq);
}

void CharacterPanel::ChangeArmroyClick() {
    B_SoundManager::PlayClick();
    isPreservation = true;
    Show(w._Obj_Option, false);
    if (PanelManager::Instance) PanelManager::Instance->OpenArmory(ARMORY_STATE::Equip, Select_UserChar);
}

void CharacterPanel::EquipArmroyClick() { ChangeArmroyClick(); }

void CharacterPanel::UnequipArmoryClick() {
    B_SoundManager::PlayClick();
    Show(w._Obj_Option, false);
    const ServerData* store = ServerData::Instance;
    if (!store || !Select_UserChar || IsRunning(routine_release_) || IsRunning(routine_unequip_)) return;
    wearer::TeamPlaces places = wearer::CollectPlaces(*store, Select_UserChar->seq);
    if (places.empty()) {
        routine_unequip_ = StartRoutine(RequestUnEquip(Select_UserChar), "RequestUnEquip");
    } else {
        routine_release_ = StartRoutine(IETeamRelease(std::move(places), Select_UserChar), "IETeamRelease");
    }
}

engine::Routine CharacterPanel::IETeamRelease(wearer::TeamPlaces places, engine::Ref<UserCharInven_Info> commander) {
    bool released = false;
    auto leave = wearer::ConfirmAndLeaveTeams(std::move(places), &released);
    co_await leave;
    if (!released) co_return;
    SetPlaceCharList();
    routine_unequip_ = StartRoutine(RequestUnEquip(commander), "RequestUnEquip");
}

engine::Routine CharacterPanel::RequestUnEquip(engine::Ref<UserCharInven_Info> commander) {
    bool done = false;
    auto takeOff = wearer::UnequipArmory(std::move(commander), &done);
    co_await takeOff;
    if (done) ResetFromArmoryEquip();
}
