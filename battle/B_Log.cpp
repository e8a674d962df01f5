/*
 * Builds a battle log under a parent and keeps its entries, newest first. AddLog puts an entry at
 * the front and raises isAdd; the HeadLine routine polls that flag and moves the newest text into
 * view. The window works apart from this: OpenClick passes the entry count to the item controller,
 * and each row reads list_log by index through its parent log. Build fills the widgets while the
 * root is inactive, and Awake needs those pointers to hook the buttons.
 */
#include "battle/B_Log.h"

#include "data/AmiscAssets.h"
#include "data/AmiscTexts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/B_SoundManager.h"
#include "ui/InfiniteScroll.h"
#include "ui/ItemControllerLimited.h"
#include "ui/PopupLook.h"
#include "ui/ScreenLook.h"

namespace battle {

namespace A = Define::Amisc;

namespace {

constexpr float kStripWidth = 420;
constexpr float kWindowWidth = 600;
constexpr float kListHeight = 640;
constexpr float kRowHeight = 72;

engine::Text* Headline(const char* name, engine::Transform* strip, float y) {
    engine::Text* t = screenui::Label(name, strip, {0.5f, 0.5f}, {0, y}, {kStripWidth - 16, B_Log::kLine}, PopupLook::kSmallSize);
    t->SetAlignment(engine::TextAnchor::MiddleLeft);
    t->SetText("");
    return t;
}

}  // namespace

// ---------------------------------------------------------------- rows

void B_LogList::RegisterTemplate() {
    // Each Build asks for the template, but it is registered once only.
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* r = engine::RectTransform::Create("B_LogList", parent);
        // Anchored across the parent's top edge: the width follows the parent and only the height
        // is fixed.
        r->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
        auto* row = r->gameObject()->AddComponent<B_LogList>();
        row->_Icon = screenui::Panel("_Icon", r, {0, 0.5f}, {8, 0}, {60, 60}, PopupLook::kBorder)
                         ->gameObject()
                         ->GetComponent<engine::Image>();
        row->_Text = screenui::Label("_Text", r, {0, 0.5f}, {80, 0}, {kWindowWidth - 110, kRowHeight}, PopupLook::kSmallSize);
        row->_Text->SetAlignment(engine::TextAnchor::MiddleLeft);
        return r->gameObject();
    });
}

// A row finds its log by walking up from where it was made, so it must be created under one.
// Without it UpdateItem does nothing.
void B_LogList::Awake() { parent = GetComponentInParent<B_Log>(); }

void B_LogList::UpdateItem(int index) {
    // The index comes from the scrolling list and may lie outside the entries; such a row is left
    // as it is.
    if (!parent || index < 0 || static_cast<size_t>(index) >= parent->list_log.size()) return;
    const B_Log::Log& entry = parent->list_log[static_cast<size_t>(index)];
    if (_Icon) {
        // Without its picture the panel colour stays, so a missing icon is seen, not blank.
        if (auto sprite = A::GetCharaterIconSprite(entry.char_id)) {
            _Icon->SetSprite(std::move(sprite));
            _Icon->SetColor({1, 1, 1, 1});
        }
    }
    if (_Text) A::SetLocalizedText(_Text, entry.txt);
}

// ---------------------------------------------------------------- the log

B_Log* B_Log::Build(engine::Transform* parent) {
    engine::RectTransform* root = screenui::Box("B_Log", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    root->StretchToParent();
    root->gameObject()->SetActive(false);
    auto* log = root->gameObject()->AddComponent<B_Log>();
    Widgets& w = log->widgets;

    // The two headlines share a one-line strip that clips the one rising out and the one waiting.
    engine::RectTransform* strip = screenui::Panel("_HeadLine", root, {0, 1}, {12, -150}, {kStripWidth, kLine + 6}, PopupLook::kPanel);
    strip->gameObject()->AddComponent<engine::RectMask2D>();
    // The first headline waits one line below the middle and the second stands in the middle.
    // HeadLine() counts from 1 and so writes the first entry to the lower one, which then rises
    // into view.
    w._Text_HeadLine01 = Headline("_Text_HeadLine01", strip, -kLine);
    w._Text_HeadLine02 = Headline("_Text_HeadLine02", strip, 0);
    w._Button_Open = screenui::Button("_Button_Open", root, {0, 1}, {kStripWidth + 20, -136}, {64, 64}, "로그", false);

    engine::RectTransform* window = screenui::Panel("_Window_Parent", root, {0.5f, 0.5f}, {0, 0}, {kWindowWidth, kListHeight + 130},
                                                    PopupLook::kPanel);
    // Lets the window itself take touches, so they do not fall through to what lies under it.
    window->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
    w._Window_Parent = window->gameObject();
    engine::RectTransform* view = screenui::Box("Viewport", window, {0.5f, 1}, {0, -20}, {kWindowWidth - 20, kListHeight});
    view->gameObject()->AddComponent<engine::Image>()->SetColor(PopupLook::kBackdrop);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    // Anchored and pivoted at the top, so a taller content grows downwards and its first row stays
    // in place.
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kListHeight});
    scroll->SetContent(content);
    scroll->SetViewport(view);
    B_LogList::RegisterTemplate();
    w._Scroll = content->gameObject()->AddComponent<InfiniteScroll>();
    w._ItemContoller = content->gameObject()->AddComponent<ItemControllerLimited>();
    w._Scroll->spacing = 4;
    // A row and its gap take 72 + 4 = 76 units, so the 640 unit view touches at most 10 rows at
    // once. Eleven cover it with one to spare; a lower row height or a taller view needs more.
    w._Scroll->instantateItemCount = 11;
    w._Scroll->SetItemTemplate(B_LogList::kTemplate);
    w._Button_Close = screenui::Button("_Button_Close", window, {0.5f, 0}, {0, 16}, {PopupLook::kButtonWidth, PopupLook::kButtonHeight},
                                       "닫기", true);
    window->gameObject()->SetActive(false);
    return log;
}

void B_Log::Awake() {
    if (widgets._Button_Open) widgets._Button_Open->onClick.AddListener([this] { OpenClick(); });
    if (widgets._Button_Close) widgets._Button_Close->onClick.AddListener([this] { CloseClick(); });
}

void B_Log::Start() { StartRoutine(HeadLine(), "HeadLine"); }

void B_Log::AddLog(std::string char_id, std::string txt) {
    // Index 0 stays the newest entry, which lets a row use its own index directly and HeadLine()
    // use front(). The cost is shifting the whole list at each insertion.
    list_log.insert(list_log.begin(), Log{std::move(char_id), std::move(txt)});
    isAdd = true;
}

// Runs for as long as the routine lives. isAdd is a flag, not a count, so several entries added
// between two checks cause a single rise that shows only the newest; the others are seen in the
// window.
engine::Routine B_Log::HeadLine() {
    while (true) {
        auto second = engine::WaitForSeconds(kCheckSeconds);
        co_await second;
        if (!isAdd) continue;
        isAdd = false;
        ++headline_cnt;
        engine::Text* target = headline_cnt % 2 == 1 ? widgets._Text_HeadLine01 : widgets._Text_HeadLine02;
        if (target && !list_log.empty()) A::SetLocalizedText(target, list_log.front().txt);
        for (engine::Text* headline : {widgets._Text_HeadLine01, widgets._Text_HeadLine02}) {
            engine::RectTransform* rt = headline ? engine::RectTransform::Of(headline->gameObject()) : nullptr;
            if (!rt) continue;
            // The headline that left rests at 30, past the mark of 20, so it drops to -30 before
            // rising again. First entry: 01 goes from -30 to 0 and 02 from 0 to 30. Second: 02
            // jumps to -30 and rises to 0 while 01 leaves to 30.
            if (rt->anchoredPosition().y >= kOutAt) rt->SetAnchoredPosition({0, -kLine});
            // The rise must be shorter than the wait between checks (0.5 against 1 second), since
            // the next step starts from the position read here.
            engine::tween::AnchorPosY(rt, rt->anchoredPosition().y + kLine, kRiseSeconds);
        }
    }
}

void B_Log::OpenClick() {
    B_SoundManager::PlayClick();
    if (widgets._Window_Parent) widgets._Window_Parent->SetActive(true);
    // Taken afresh at each opening, because entries may have arrived since the last one.
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = static_cast<int>(list_log.size());
    if (widgets._Scroll) {
        // Back to the top, where the newest entry is.
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
}

void B_Log::CloseClick() {
    B_SoundManager::PlayClick();
    // Only hides the window; the entries stay and new ones are still collected.
    if (widgets._Window_Parent) widgets._Window_Parent->SetActive(false);
}

}  // namespace battle
