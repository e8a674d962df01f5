/*
 * Shows the commanders' book as a sideways scrolling list with a chain running behind it. SetList
 * reads the two filters, builds the list, rewinds the scroll and selects the first commander. A
 * row finds the list by climbing its parents, fills itself by index and hands a tap back to the
 * list, which stores the commander and tells _OnChangeInfo. The chain follows the content's x by
 * itself, moving links from one end to the other, and SetList must lay it afresh after each
 * rewind.
 */
#include "commanders/CharBookScrollCon.h"

#include "commanders/CharLook.h"
#include "commanders/FormationRules.h"
#include "ui/PopupLook.h"
#include "ui/widgets/HexInfiniteScroll.h"
#include "ui/widgets/HexItemControllerLimited.h"
#include "ui/widgets/PropertySortSetter.h"

#include "data/AmiscAssets.h"
#include "data/ServerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace A = Define::Amisc;
using P = PropertySortSetter::PROPERTYTYPE;
using R = PropertySortSetter::RATINGTYPE;

namespace {

// Tints for a row's icon: kGrey for a commander not collected, kFull for a collected one.
constexpr engine::Color kGrey{0.35f, 0.35f, 0.35f, 1};
constexpr engine::Color kFull{1, 1, 1, 1};

// Turns the filter's choice into the id BookList takes. The choice none, like a value outside the
// enum, comes out as an empty string.
std::string PropertyKept(P type) {
    switch (type) {
        case P::ground: return "ab0001";
        case P::navy: return "ab0002";
        case P::air: return "ab0003";
        case P::none: break;
    }
    return {};
}

// Grades are numbered from s as "1" to c as "4"; all comes out as an empty string.
std::string GradeKept(R type) {
    switch (type) {
        case R::s: return "1";
        case R::a: return "2";
        case R::b: return "3";
        case R::c: return "4";
        case R::all: break;
    }
    return {};
}

}  // namespace

// ---- the chain ----

float CharBookChainDeco::Width() const { return _ChainPrefab ? _ChainPrefab->size().x : 0; }

// Gives a link placed for the index, from the pool if it has one, else newly made. Null comes back
// only when the pool is empty and there is no prefab to measure, so callers check before storing
// it.
engine::RectTransform* CharBookChainDeco::Take(int index) {
    engine::RectTransform* link = nullptr;
    if (!m_ChainPool.empty()) {
        link = m_ChainPool.front();
        m_ChainPool.pop_front();
    } else if (_ChainPrefab) {
        // A link of the prefab's size and look.
        link = charui::Panel("Link", _DecoHolder ? _DecoHolder : transform(), {0, 0.5f}, {0, 0}, _ChainPrefab->size(),
                             PopupLook::kBorder);
        ++made_;
    }
    if (!link) return nullptr;
    // Places the link by its centre. For a prefab 40 wide the step is 60, so index -1 lands at
    // -40, index 0 at 20 and index 1 at 80. A pooled link was switched off when removed and has to
    // be switched on again.
    link->SetAnchoredPosition({Width() * 0.5f + static_cast<float>(index) * m_DeltaWidth, 0});
    link->gameObject()->SetActive(true);
    return link;
}

// Starts the chain over for a content standing at x = 0. From here on the links in use cover the
// indices m_FrontCount - 1 to m_FrontCount + kInUse - 2, and Step keeps that range.
void CharBookChainDeco::SetChain() {
    m_DeltaWidth = Width() * 1.5f;
    m_FrontLine = 0;
    m_FrontCount = 0;
    for (engine::RectTransform* link : m_LinkChain) m_ChainPool.push_back(link);
    m_LinkChain.clear();
    // Begins at -1 so that one link waits left of the content's start; the loop lays kInUse links
    // in all.
    for (int k = -1; k <= kInUse - 2; ++k)
        if (engine::RectTransform* link = Take(k)) m_LinkChain.push_back(link);
}

// Expects m_FrontCount to be lowered already: going from 1 to 0, it adds index -1.
engine::RectTransform* CharBookChainDeco::AddFirst() {
    engine::RectTransform* link = Take(m_FrontCount - 1);
    if (link) m_LinkChain.push_front(link);
    return link;
}

// Expects m_FrontCount to be raised already: going from 0 to 1, it adds index kInUse - 1, the next
// after the old last link.
engine::RectTransform* CharBookChainDeco::AddLast() {
    engine::RectTransform* link = Take(m_FrontCount + kInUse - 2);
    if (link) m_LinkChain.push_back(link);
    return link;
}

void CharBookChainDeco::RemoveFirst() {
    if (m_LinkChain.empty()) return;
    engine::RectTransform* link = m_LinkChain.front();
    m_LinkChain.pop_front();
    link->gameObject()->SetActive(false);
    m_ChainPool.push_back(link);
}

void CharBookChainDeco::RemoveLast() {
    if (m_LinkChain.empty()) return;
    engine::RectTransform* link = m_LinkChain.back();
    m_LinkChain.pop_back();
    link->gameObject()->SetActive(false);
    m_ChainPool.push_back(link);
}

void CharBookChainDeco::Step() {
    // A step of zero, as before the first SetChain, would keep the loops below from ever ending.
    if (!_Content || !(m_DeltaWidth > 0)) return;
    const float x = _Content->anchoredPosition().x;
    // Small moves within one step change nothing, so a link does not flip from end to end when the
    // content trembles around a boundary.
    if (std::fabs(m_FrontLine - x) <= m_DeltaWidth) return;
    if (m_FrontLine > x) {
        // The content's x falls as the list scrolls on. With a step of 60 and x = -61, the line
        // goes 0, -60, -120 and two links move from front to back. The loop also catches up with a
        // jump of many steps in one call. The counter changes before AddLast, which places by it.
        while (m_FrontLine > x) {
            m_FrontLine -= m_DeltaWidth;
            ++m_FrontCount;
            AddLast();
            RemoveFirst();
        }
    } else {
        // The way back: from -120 with x = -50 the line goes to -60, then 0, and two links return
        // to the front.
        while (m_FrontLine <= x) {
            m_FrontLine += m_DeltaWidth;
            --m_FrontCount;
            AddFirst();
            RemoveLast();
        }
    }
}

// ---- a row ----

void CharBookScrollItem::RegisterTemplate() {
    if (engine::Templates::Has(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::Transform* parent) {
        engine::RectTransform* root = engine::RectTransform::Create("CharBookScrollItem", parent);
        root->SetSizeDelta({130, 130});
        auto* item = root->gameObject()->AddComponent<CharBookScrollItem>();
        engine::RectTransform* back = charui::Panel("_Back", root, {0.5f, 0.5f}, {0, 0}, {126, 126}, PopupLook::kBorder);
        // The button sits on this panel, so the panel has to take pointer hits.
        back->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(true);
        item->widgets._Button = back->gameObject()->AddComponent<engine::Button>();
        item->widgets._ImageIcon = charui::Picture("_ImageIcon", root, {0.5f, 0.5f}, {0, 0}, {116, 116});
        // Made after the icon so it is drawn over it; its part transparent colour lets the icon
        // show through.
        item->widgets._ImageSelect = charui::Picture("_ImageSelect", root, {0.5f, 0.5f}, {0, 0}, {130, 130});
        item->widgets._ImageSelect->SetColor({0.95f, 0.55f, 0.16f, 0.45f});
        item->widgets._ImageSelect->gameObject()->SetActive(false);
        return root->gameObject();
    });
}

// Climbs from the parent upward to the first object carrying the list and keeps the result. If
// none is found, null is returned and the next call searches again.
CharBookScrollCon* CharBookScrollItem::Controller() {
    if (!m_Controller)
        for (engine::Transform* t = transform()->parent(); t && !m_Controller; t = t->parent())
            m_Controller = t->gameObject()->GetComponent<CharBookScrollCon>();
    return m_Controller;
}

void CharBookScrollItem::Start() {
    // ButtonClick reads m_CharInfo at the moment of the tap, so one listener serves a row through
    // all its refills.
    if (widgets._Button) widgets._Button->onClick.AddListener([this] { ButtonClick(); });
}

// The count is an index into the current list. One outside it, such as -1 or 12 in a list of 12,
// leaves the commander already held, and the row is drawn again for him; a row holding nobody
// stays untouched.
void CharBookScrollItem::UpdateItem(int count) {
    if (CharBookScrollCon* list = Controller(); list && count >= 0 && count < static_cast<int>(list->_ListCharInfo().size()))
        m_CharInfo = list->_ListCharInfo()[static_cast<size_t>(count)];
    if (!m_CharInfo) return;
    if (widgets._ImageIcon) widgets._ImageIcon->SetTexture(A::GetCharacterIconTexture(m_CharInfo->id));
    const ServerData* store = ServerData::Instance;
    // Decided on every fill: a reused row never keeps the grey of the commander it showed before.
    grey_ = !(store && commanders::IsCollected(*store, m_CharInfo->id));
    if (widgets._ImageIcon) widgets._ImageIcon->SetColor(grey_ ? kGrey : kFull);
}

void CharBookScrollItem::SetSelect() {
    if (!widgets._ImageSelect) return;
    CharBookScrollCon* list = Controller();
    const bool selected = list && m_CharInfo && list->_CharInfo() == m_CharInfo;
    // Switches only on a change, so it can be called often at little cost.
    if (widgets._ImageSelect->gameObject()->activeSelf() != selected) widgets._ImageSelect->gameObject()->SetActive(selected);
}

void CharBookScrollItem::ButtonClick() {
    // The mark is not touched here: each row's SetSelect compares itself with the list, so the old
    // row loses its mark the same way the new one gains it.
    if (CharBookScrollCon* list = Controller(); list && m_CharInfo) list->_CharInfo(m_CharInfo);
}

// ---- the list ----

CharBookScrollCon* CharBookScrollCon::Build(engine::Transform* parent) {
    // The scroll below asks for its rows by this template's name, so it is registered first.
    CharBookScrollItem::RegisterTemplate();
    engine::RectTransform* root = charui::Panel("_ScrollController", parent, {0.5f, 0}, {0, 20}, {700, 330}, PopupLook::kPanel);
    auto* list = root->gameObject()->AddComponent<CharBookScrollCon>();
    Widgets& w = list->widgets;
    engine::RectTransform* view = charui::Box("Viewport", root, {0.5f, 0.5f}, {0, 0}, {690, 320});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    // Held at the left edge, so x is 0 at the start of the list, the origin the chain counts from.
    content->SetLayout({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {690, 0});
    scroll->SetContent(content);
    scroll->SetViewport(view);

    // The chain runs behind the rows, inside the scrolled content.
    engine::RectTransform* holder = charui::Box("_DecoHolder", content, {0, 0.5f}, {0, 0}, {10, 24});
    engine::RectTransform* prefab = charui::Panel("_ChainPrefab", root, {0, 0.5f}, {0, 0}, {40, 14}, PopupLook::kBorder);
    // Only its size is used, to measure and make links, so it is kept hidden.
    prefab->gameObject()->SetActive(false);
    w._ChainDeco = root->gameObject()->AddComponent<CharBookChainDeco>();
    w._ChainDeco->_ChainPrefab = prefab;
    w._ChainDeco->_Content = content;
    w._ChainDeco->_DecoHolder = holder;

    w._Scroll = content->gameObject()->AddComponent<HexInfiniteScroll>();
    w._ItemContoller = content->gameObject()->AddComponent<HexItemControllerLimited>();
    w._Scroll->_Type = HexInfiniteScroll::HexType::Type1;
    w._Scroll->instantateItemCount = 18;
    w._Scroll->Spacing_X = 4;
    w._Scroll->Left_Padding = 10;
    w._Scroll->SetItemTemplate(CharBookScrollItem::kTemplate);
    return list;
}

// The sort setter has to be assigned before this runs: Build leaves it unset, and wired_ blocks a
// second try.
void CharBookScrollCon::Start() {
    if (wired_) return;
    wired_ = true;
    if (widgets._SortSetter) widgets._SortSetter->_OnChageAction = [this] { SetList(); };
}

void CharBookScrollCon::_CharInfo(const engine::Ref<Character_Info>& info) {
    // Stored before the callback, so a listener asking the list gets the new commander. The
    // callback also runs for the same commander again and for null.
    m_CharInfo = info;
    if (_OnChangeInfo) _OnChangeInfo(info);
}

void CharBookScrollCon::SetList() {
    const ServerData* store = ServerData::Instance;
    if (!store) return;
    const P property = widgets._SortSetter ? widgets._SortSetter->_PropertyType() : P::none;
    const R rating = widgets._SortSetter ? widgets._SortSetter->_RatingType() : R::all;
    // Rows read this list by index, so it and the controller's _Max are replaced before
    // CreateItem.
    list_ = commanders::BookList(*store, PropertyKept(property), GradeKept(rating));
    if (widgets._ItemContoller) widgets._ItemContoller->_Max = static_cast<int>(list_.size());
    if (widgets._Scroll) {
        widgets._Scroll->SnapScroll(0);
        widgets._Scroll->CreateItem();
    }
    // A filter keeping nobody selects nobody: the book's board empties.
    _CharInfo(list_.empty() ? nullptr : list_.front());
    // Comes after SnapScroll(0) because the chain is laid out from x = 0.
    if (widgets._ChainDeco) widgets._ChainDeco->SetChain();
}
