/*
 * Runs the menus' popups and alerts. Create registers the templates and builds one hidden object
 * for each popup that has a template, plus three alerts. Popups live on a stack of Define::Popup
 * indices: opening one dismisses the previous top, and closing it opens that one again. Most
 * openers go through OpenAs, which opens the popup and then finds the face that takes its data, so
 * data arrives after Open. Alerts stay off the stack; each is a single object whose text the next
 * request overwrites.
 */
#include "ui/PopupManager.h"

#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/OneButtonAlert.h"
#include "ui/PopupLook.h"
#include "ui/SessionErrorPopupEntry.h"
#include "ui/UiServices.h"

#include <algorithm>
#include <charconv>

using engine::GameObject;
using engine::RectTransform;

namespace {

int Index(Define::Popup popup) { return static_cast<int>(popup); }

bool Valid(int index) { return index >= 0 && index < Define::kPopupCount; }

GameObject* BuildAlert(engine::Transform* parent) {
    PopupLook::Frame f = PopupLook::MakeFrame(PopupManager::kAlertTemplate, parent, 360);
    // The message is built before the button because OpenAlert writes to the first text it finds
    // among the children, and the button's label is a text too.
    PopupLook::Body(f, "_Text", false);
    PopupLook::BottomButton(f, "_Button_Close", PopupManager::kAlertCloseLabel, 0, true);
    return f.root;
}

// The number after a two-letter family prefix, when the id is of that family and has one.
bool NumberOf(const std::string& id, std::string_view prefix, int& number) {
    // An id that is only the prefix, such as "ch", has no number and is turned down here.
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return false;
    const char* first = id.data() + prefix.size();
    const char* last = id.data() + id.size();
    // The digits must run to the end of the id and fit an int: "ch007" gives 7, while "ch12a" is
    // refused although number already holds 12. Callers may use number only when the result is
    // true.
    auto [end, ec] = std::from_chars(first, last, number);
    return ec == std::errc{} && end == last;
}

// A template's object, built switched off so nothing in it wakes before it is first shown.
GameObject* Instantiate(std::string_view name, engine::Transform* parent) {
    GameObject* object = engine::Templates::Instantiate(name, parent);
    if (object) object->SetActive(false);
    return object;
}

}  // namespace

// ---- creation ----

void PopupManager::RegisterTemplates() {
    // Each template is registered only if its name is still free. Create can thus run again, and a
    // template registered earlier under the same name is kept.
    if (!engine::Templates::Has(ButtonAlert::kTemplate)) {
        engine::Templates::Register(ButtonAlert::kTemplate,
                                    [](engine::Transform* p) { return ButtonAlert::Build(p)->gameObject(); });
    }
    if (!engine::Templates::Has(OneButtonAlert::kTemplate)) {
        engine::Templates::Register(OneButtonAlert::kTemplate,
                                    [](engine::Transform* p) { return OneButtonAlert::Build(p)->gameObject(); });
    }
    if (!engine::Templates::Has(kAlertTemplate)) engine::Templates::Register(kAlertTemplate, BuildAlert);
    if (!engine::Templates::Has(SessionErrorPopupEntry::kTemplate)) {
        engine::Templates::Register(SessionErrorPopupEntry::kTemplate, [](engine::Transform* p) {
            return SessionErrorPopupEntry::Build(p)->gameObject();
        });
    }
}

// Builds the whole popup layer under parent and returns its manager. Templates must be registered
// before this call to get a screen, since the loop over the popups runs once; later ones have to
// be handed in through SetPopup.
PopupManager* PopupManager::Create(engine::Transform* parent) {
    RegisterTemplates();
    RectTransform* root = RectTransform::Create("PopupManager", parent);
    root->StretchToParent();
    auto* canvas = root->gameObject()->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless it overrides it; without a parent it is
    // a root canvas and has nothing to override.
    canvas->SetOverrideSorting(parent != nullptr);
    canvas->SetSortingOrder(kSortingOrder);

    // The layers stay off while they fill, so no popup wakes before it is opened.
    RectTransform* popups = RectTransform::Create("Popups", root);
    popups->StretchToParent();
    popups->gameObject()->SetActive(false);
    RectTransform* alerts = RectTransform::Create("Alerts", root);
    alerts->StretchToParent();
    alerts->gameObject()->SetActive(false);

    auto* manager = root->gameObject()->AddComponent<PopupManager>();
    for (int i = 0; i < Define::kPopupCount; ++i) {
        const auto popup = static_cast<Define::Popup>(i);
        const std::string_view name = Define::PopupClass(popup);
        // A popup without a template leaves its slot empty. OpenPopup then logs an error and
        // leaves the stack alone.
        if (!engine::Templates::Has(name)) continue;
        manager->SetPopup(popup, Instantiate(name, popups));
    }
    manager->_Obj_Alert = Instantiate(kAlertTemplate, alerts);
    manager->_Obj_ButtonAlert = Instantiate(ButtonAlert::kTemplate, alerts);
    manager->_Obj_OneButtonAlert = Instantiate(OneButtonAlert::kTemplate, alerts);
    // Each popup and alert is itself switched off by now, so turning the layers on shows nothing
    // yet.
    popups->gameObject()->SetActive(true);
    alerts->gameObject()->SetActive(true);
    return manager;
}

// Fills or, with null, clears the slot of one popup. An object without a BasePopup is refused and
// the slot keeps what it had, so a filled slot starts out with something PopupAt can return. The
// object being replaced is left as it is.
void PopupManager::SetPopup(Define::Popup popup, GameObject* object) {
    const int i = Index(popup);
    if (!Valid(i)) return;
    if (object && !object->GetComponent<BasePopup>()) {
        engine::Log::Error("the object '{}' for the popup {} carries no popup", object->name(), i);
        return;
    }
    if (object) object->SetActive(false);
    Popups[static_cast<size_t>(i)] = object;
}

// Null stands for both an index out of range and an empty slot, so callers have one result to
// test.
BasePopup* PopupManager::PopupAt(Define::Popup popup) const {
    const int i = Index(popup);
    if (!Valid(i)) return nullptr;
    GameObject* object = Popups[static_cast<size_t>(i)].Get();
    return object ? object->GetComponent<BasePopup>() : nullptr;
}

void PopupManager::Awake() {
    Instance = this;
    net::Service<net::MenuAlerts>::Register(this);
    Define::PopupAlerts::Register(this);
}

void PopupManager::Start() {
    if (!_Obj_Alert) return;
    // The alert is still switched off at this point, so the search has to include inactive
    // objects. Only the first button found is wired to close it.
    if (auto* close = _Obj_Alert->GetComponentInChildren<engine::Button>(true)) {
        close->onClick.AddListener([this] { CloseAlert(); });
    }
}

void PopupManager::OnDestroy() {
    net::Service<net::MenuAlerts>::Unregister(this);
    Define::PopupAlerts::Unregister(this);
    // Cleared only if it still points here, so a manager that woke later keeps its place.
    if (Instance == this) Instance = nullptr;
}

// ---- stack ----

void PopupManager::OpenPopup(Define::Popup popup) {
    BasePopup* next = PopupAt(popup);
    if (!next) {
        engine::Log::Error("the popup {} ({}) has no screen yet", Define::PopupClass(popup), Index(popup));
        return;
    }
    Cur_Popup = Index(popup);
    if (!Stack_Popup.empty()) {
        // This also happens when the popup being opened is already the top one: it is dismissed
        // and then opened again.
        if (BasePopup* top = PopupAt(static_cast<Define::Popup>(Stack_Popup.back()))) top->Dismiss();
    }
    // Already on the stack: it moves to the top rather than standing there twice.
    std::erase(Stack_Popup, Index(popup));
    Stack_Popup.push_back(Index(popup));
    next->Open();
}

// Takes the top popup off and shows the one below it. On an empty stack it only resets Cur_Popup;
// after an ordinary close Cur_Popup still names the popup opened last, so the stack is what tells
// whether anything is open.
void PopupManager::ClosePopup() {
    if (!Stack_Popup.empty()) {
        const int top = Stack_Popup.back();
        // Popped before Dismiss, so anything that asks for the stack during the dismissal no
        // longer finds this popup on it.
        Stack_Popup.pop_back();
        if (BasePopup* closed = PopupAt(static_cast<Define::Popup>(top))) closed->Dismiss();
    } else {
        Cur_Popup = -1;
    }
    if (!Stack_Popup.empty()) {
        // Only Open is called here and no data is handed over again, so a covered popup has to
        // keep what it was fed.
        if (BasePopup* uncovered = PopupAt(static_cast<Define::Popup>(Stack_Popup.back()))) uncovered->Open();
    }
}

// Only the top needs dismissing, as the ones below were dismissed when they were covered. Calling
// ClosePopup in a loop instead would open each of them again on the way down.
void PopupManager::CloseAllPopup() {
    if (Stack_Popup.empty()) return;
    const int top = Stack_Popup.back();
    Stack_Popup.pop_back();
    if (BasePopup* closed = PopupAt(static_cast<Define::Popup>(top))) closed->Dismiss();
    Stack_Popup.clear();
}

GameObject* PopupManager::GetPopup() const {
    if (Stack_Popup.empty()) return nullptr;
    // No range check is needed: OpenPopup pushes an index only after PopupAt has accepted it.
    return Popups[static_cast<size_t>(Stack_Popup.back())].Get();
}

// True for a covered popup as well as for the one on top.
bool PopupManager::IsOnStack(Define::Popup popup) const {
    return std::find(Stack_Popup.begin(), Stack_Popup.end(), Index(popup)) != Stack_Popup.end();
}

// Opens the popup and returns the interface its data goes to, or null when there is nothing to
// feed. Openers must test the result, as a null covers both a popup that did not open and one that
// lacks the face.
template <class Face>
Face* PopupManager::OpenAs(Define::Popup popup) {
    OpenPopup(popup);
    // OpenPopup returns nothing, so the top of the stack shows whether it worked. Without this
    // check a failed opening would go on to search the popup that was already there.
    if (Stack_Popup.empty() || Stack_Popup.back() != Index(popup)) return nullptr;
    GameObject* top = GetPopup();
    Face* face = top ? top->GetComponent<Face>() : nullptr;
    // The popup stays open in this case; only its data is dropped.
    if (!face) engine::Log::Error("the popup {} takes nothing to show", Define::PopupClass(popup));
    return face;
}

// ---- openers ----

void PopupManager::OpenNickname(BasePopup::From where) {
    if (auto* p = OpenAs<ui::feed::NicknamePopup>(Define::Popup::Nickname)) p->SetFrom(where);
}

void PopupManager::OpenGetCode(BasePopup::From where) {
    if (auto* p = OpenAs<ui::feed::GetCodePopup>(Define::Popup::GetCode)) p->SetFrom(where);
}

void PopupManager::OpenSetCode(BasePopup::From where) {
    if (auto* p = OpenAs<ui::feed::SetCodePopup>(Define::Popup::SetCode)) p->SetFrom(where);
}

// Both kinds of result share the GetItem popup, and the argument's type picks the matching
// SetItemsInfo.
void PopupManager::OpenDecomposeResult(const ui::feed::Rows<UserMatInven_Info>& matInven) {
    if (auto* p = OpenAs<ui::feed::GetItemPopup>(Define::Popup::GetItem)) p->SetItemsInfo(matInven);
}

void PopupManager::OpenDecomposeResult(const ui::feed::Rows<Blueprint_Info>& blueprints) {
    if (auto* p = OpenAs<ui::feed::GetItemPopup>(Define::Popup::GetItem)) p->SetItemsInfo(blueprints);
}

void PopupManager::OpenArmoryDetail(int armory_seq) {
    if (auto* p = OpenAs<ui::feed::ArmoryDetailPopup>(Define::Popup::ArmoryDetail)) p->SetInfo(armory_seq);
}

void PopupManager::OpenCharacterLevelUp(const ui::feed::Row<UserCharInven_Info>& BeforeInven,
                                        const ui::feed::Row<UserCharInven_Info>& AfterInven) {
    if (auto* p = OpenAs<ui::feed::CharacterLevelUpPopup>(Define::Popup::CharacterLevelUp)) {
        p->SetInfo(BeforeInven, AfterInven);
    }
}

void PopupManager::OpenArmoryLevelUp(const ui::feed::Row<UserArmoryInven_Info>& BeforeInven,
                                     const ui::feed::Row<UserArmoryInven_Info>& AfterInven) {
    if (auto* p = OpenAs<ui::feed::ArmoryLevelUpPopup>(Define::Popup::ArmoryLevelUp)) {
        p->SetInfo(BeforeInven, AfterInven);
    }
}

void PopupManager::OpenAppointment(const ui::feed::Row<UnionPerson_Info>& target_info) {
    if (auto* p = OpenAs<ui::feed::AppointmentPopup>(Define::Popup::Appointment)) p->SetInfo(target_info);
}

void PopupManager::OpenAppointmentCheck(const ui::feed::Row<UnionPerson_Info>& target_info, int grade) {
    if (auto* p = OpenAs<ui::feed::AppointmentCheckPopup>(Define::Popup::AppointmentCheck)) {
        p->SetInfo(target_info, grade);
    }
}

void PopupManager::OpenArmoryEnhance(ui::feed::ArmoryEnhancePopup::TYPE type,
                                     const ui::feed::Row<UserArmoryInven_Info>& armoryInven, int index) {
    if (auto* p = OpenAs<ui::feed::ArmoryEnhancePopup>(Define::Popup::ArmoryEnhance)) {
        p->SetInfo(type, armoryInven, index);
    }
}

void PopupManager::OpenMedal(const ui::feed::Row<UserCharInven_Info>& char_inven) {
    if (auto* p = OpenAs<ui::feed::MedalPopup>(Define::Popup::Medal)) p->SetWearMedal(char_inven);
}

void PopupManager::OpenSellItem(ui::feed::SellItemPopup::STATE state, const ItemContainer& itemInfo) {
    if (auto* p = OpenAs<ui::feed::SellItemPopup>(Define::Popup::SellItem)) p->SetInfo(state, itemInfo);
}

void PopupManager::OpenHarvest(ui::feed::HarvestPopup::STATE state, CenterBoard* centerBoard,
                               SectorBoard* sectorBoard, const ui::feed::Row<UserBuilding_Info>& userBuilding) {
    if (auto* p = OpenAs<ui::feed::HarvestPopup>(Define::Popup::Harvest)) {
        p->SetInfo(state, centerBoard, sectorBoard, userBuilding);
    }
}

void PopupManager::OpenSpecialShop(const ui::feed::Row<SpecialShop_Info>& info) {
    if (auto* p = OpenAs<ui::feed::SpecialShopPopup>(Define::Popup::SpecialShop)) p->SetInfo(info);
}

void PopupManager::OpenMail(const std::vector<MailPopupItem>& list_items) {
    if (auto* p = OpenAs<ui::feed::MailPopup>(Define::Popup::Mail)) p->SetInfo(list_items);
}

// Opens a help page if the player should see it now. A forced request skips all the conditions.
// Otherwise the user must be loaded with is_tuto not 0, and no guide may be under way.
void PopupManager::OpenHelp(const std::string& id, bool isClick, bool isForce) {
    if (!isForce) {
        const ServerData* store = ServerData::Instance;
        if (!store || !store->User || store->User->is_tuto == 0) return;
        ui::TutorialGuides* tutorial = ui::Service<ui::TutorialGuides>::Get();
        if (tutorial && (tutorial->IsTriggerIng() || tutorial->IsGoToIng())) return;
        // A click opens a page again even if it was seen; an automatic request shows it only until
        // its bit is saved. An id with no page row counts as not seen.
        if (!isClick && ui::feed::HelpPopup::CheckSave(id)) return;
        // Until the help-button guide has run, it takes the request and later opens the page.
        if (tutorial && !tutorial->CheckSaveTrigger(3)) {
            tutorial->SetTrigger(3, id);
            return;
        }
    }
    if (auto* p = OpenAs<ui::feed::HelpPopup>(Define::Popup::Help)) p->SetInfo(id);
}

void PopupManager::OpenSessionError(const std::string& msg) {
    OpenPopup(Define::Popup::SessionError);
    // If the popup did not open, the top may be another popup, whose first text would be
    // overwritten, or there may be none, and GetPopup would return null.
    if (Stack_Popup.empty() || Stack_Popup.back() != Index(Define::Popup::SessionError)) return;
    if (auto* text = GetPopup()->GetComponentInChildren<engine::Text>(true)) {
        text->SetFont(ui::GetFont());
        text->SetText(msg);
    }
}

void PopupManager::OpenBuyCheck(const ui::feed::Row<Shop_Info>& info, int amount, int isgacha) {
    if (auto* p = OpenAs<ui::feed::BuyCheckPopup>(Define::Popup::BuyCheck)) p->SetInfo(info, amount, isgacha);
}

void PopupManager::OpenSlotAdd(int type) {
    if (auto* p = OpenAs<ui::feed::SlotAddPopup>(Define::Popup::SlotAdd)) p->SetInfo(type);
}

void PopupManager::OpenEventCharge(const std::string& map_id, int crystal) {
    if (auto* p = OpenAs<ui::feed::EventChargePopup>(Define::Popup::EventCharge)) p->SetInfo(map_id, crystal);
}

void PopupManager::OpenPvpRankerDetail(const ui::feed::Rows<PvpEnemy_Info>& info, int point, const std::string& nick) {
    auto* p = OpenAs<ui::feed::PvpRankerDetailPopup>(Define::Popup::PvpRankerDetail);
    if (!p) return;
    // The data goes to the opponent row inside the popup, not to the popup itself. If the row is
    // not set, the popup stays open without it.
    if (!p->_PvpEnemyItem) {
        engine::Log::Error("the ranker-detail popup has no opponent row");
        return;
    }
    p->_PvpEnemyItem->SetInfo(info, point, nick);
}

void PopupManager::OpenPvpGradeChange(bool is_up, const std::string& rk_id) {
    auto* p = OpenAs<ui::feed::PvpGradeChangePopup>(Define::Popup::PvpGradeChange);
    if (!p) return;
    if (is_up) {
        p->SetUp(rk_id);
    } else {
        p->SetDown(rk_id);
    }
}

// Picks the explaining popup from the id alone. "ch999" gives ChArExplain and "ch1000"
// ItemExplain; "ar4999" and "ar9000" give ChArExplain, while "ar5000" to "ar8999" give
// ItemExplain. Other prefixes, and ids whose rest is not a plain number, fall through to
// ItemExplain.
Define::Popup PopupManager::ExplainPopupFor(const std::string& m_id) {
    int number = 0;
    if (NumberOf(m_id, "ch", number) && number < 1000) return Define::Popup::ChArExplain;
    if (NumberOf(m_id, "ar", number) && (number < 5000 || number > 8999)) return Define::Popup::ChArExplain;
    return Define::Popup::ItemExplain;
}

void PopupManager::OpenItemExplain(const std::string& m_id) {
    if (ExplainPopupFor(m_id) == Define::Popup::ChArExplain) {
        if (auto* p = OpenAs<ui::feed::ChArExplainPopup>(Define::Popup::ChArExplain)) p->SetInfo(m_id);
    } else if (auto* p = OpenAs<ui::feed::ItemExplainPopup>(Define::Popup::ItemExplain)) {
        p->SetInfo(m_id);
    }
}

void PopupManager::OpenCost(ui::feed::CostPopup::GOODSTYPE goodsType, int cost, const std::optional<std::string>& msg,
                            const std::optional<std::string>& phrase) {
    if (auto* p = OpenAs<ui::feed::CostPopup>(Define::Popup::Cost)) p->SetInfo(goodsType, cost, msg, phrase);
}

void PopupManager::OpenEventAttendance(bool isForce) {
    // The flag is set after the popup's Open has run, so code inside Open still sees the previous
    // value.
    if (auto* p = OpenAs<ui::feed::EventAttendancePopup>(Define::Popup::EventAttendance)) p->_IsForce = isForce;
}

void PopupManager::OpenGachaChance(const std::string& bm_id) {
    if (auto* p = OpenAs<ui::feed::GachaChancePopup>(Define::Popup::GachaChance)) p->SetInfo(bm_id);
}

void PopupManager::OpenBuySuccess(const std::string& bm_id) {
    if (auto* p = OpenAs<ui::feed::BuySuccessPopup>(Define::Popup::BuySuccess)) p->SetInfo(bm_id);
}

// ---- alerts ----

engine::Text* PopupManager::SetAlertText(engine::Text* text, const std::string& phrase, const std::string& msg) {
    // A phrase key wins over msg; msg is shown as it stands only when the key is empty.
    if (!text) return nullptr;
    text->SetFont(ui::GetFont());
    text->SetText(phrase.empty() ? msg : ui::GetText(phrase));
    return text;
}

// Shows the plain alert. There is no queue: a second request while it is up replaces the first
// one's text.
void PopupManager::OpenAlert(const std::string& phrase, const std::string& msg) {
    if (!_Obj_Alert) {
        engine::Log::Error("no plain alert to show");
        return;
    }
    _Obj_Alert->SetActive(true);
    // The menus may be hidden (a battle runs): the alert is then written now and seen on return.
    SetAlertText(_Obj_Alert->GetComponentInChildren<engine::Text>(true), phrase, msg);
}

void PopupManager::CloseAlert() {
    if (_Obj_Alert) _Obj_Alert->SetActive(false);
}

// Asks a yes/no question and hands the caller the Question that stands for the answer. When there
// is no alert to ask with, the caller gets a default-made Question and nothing is shown.
ButtonAlert::Question PopupManager::OpenButtonAlert(const std::string& phrase, const std::string& msg) {
    ButtonAlert* alert = GetButtonAlert();
    if (!alert) {
        engine::Log::Error("no yes/no alert to ask with");
        return {};
    }
    // Taken before the alert opens, so the question exists by the time a button can be pressed.
    ButtonAlert::Question question = alert->Ask();
    alert->Open();
    SetAlertText(alert->widgets._Text, phrase, msg);
    return question;
}

ButtonAlert* PopupManager::GetButtonAlert() const {
    return _Obj_ButtonAlert ? _Obj_ButtonAlert->GetComponent<ButtonAlert>() : nullptr;
}

void PopupManager::OpenOneButtonAlert(const std::string& phrase, const std::string& msg) {
    OneButtonAlert* alert = GetOneButtonAlert();
    if (!alert) {
        engine::Log::Error("no OK alert to show");
        return;
    }
    alert->Open();
    SetAlertText(alert->widgets._Text, phrase, msg);
}

OneButtonAlert* PopupManager::GetOneButtonAlert() const {
    return _Obj_OneButtonAlert ? _Obj_OneButtonAlert->GetComponent<OneButtonAlert>() : nullptr;
}

int PopupManager::OneButtonAlertAnswer() const {
    const OneButtonAlert* alert = GetOneButtonAlert();
    // 0 is returned for a missing alert too, so callers can't tell that case from an isAgree whose
    // value is 0.
    return alert ? static_cast<int>(alert->isAgree) : 0;
}

bool PopupManager::IsAlertShown() const {
    for (const GameObject* alert : {_Obj_Alert, _Obj_ButtonAlert, _Obj_OneButtonAlert}) {
        // Tests the alert's own switch, not whether its parents are active, so an alert raised
        // while the menus are hidden already counts as shown.
        if (alert && alert->activeSelf()) return true;
    }
    return false;
}
