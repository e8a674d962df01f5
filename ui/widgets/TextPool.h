/*
 * Decides which text serves a request. GetText either reuses one already in use by the key or
 * takes one through Pop, then places it by slot and message kind. Pools of type multi stack up to
 * m_MaxIndex texts per kind through StackedSlot; other pools reuse the key's text of the same kind
 * in slot 0. A text stays listed under its key until Push returns it.
 */
#pragma once
// One named pool of floating texts made from one template, handed out per owner key.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/widgets/EffectText.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

class TextPool {
public:
    // Builds one new text object under the given parent and returns its text component.
    using Template = std::function<EffectText*(engine::Transform* parent)>;

    std::string _Name;
    Template m_TextPrefab;
    POOLTYPE _PoolType = POOLTYPE::once;
    // The number of slots per message kind for one key in a multi pool; slots run from 0 to
    // m_MaxIndex - 1.
    int m_MaxIndex = 1;
    engine::Vec3 m_Pivot{};
    float m_Space = 0;
    // The slot reused last for this message kind, shared by all keys of the pool; -1 makes the
    // next reuse begin at slot 0.
    int m_LastNIndex = -1;
    int m_LastFIndex = -1;
    int m_LastStrIndex = -1;
    std::deque<engine::Handle<EffectText>> m_TextPool;
    std::map<int, std::vector<engine::Handle<EffectText>>> m_TextDic;

    // Where idle texts live (the registry's object); set by the registry.
    engine::Transform* m_Home = nullptr;

    template <typename T>
    EffectText* GetText(int key, const T& msg);
    void Push(int key, EffectText* text);

private:
    EffectText* Pop(int key);
    // Live texts of the key, in order of taking; dead handles are dropped on the way.
    std::vector<EffectText*> InUse(int key);
    template <typename T>
    EffectText* StackedSlot(int key);
    template <typename T>
    int& Counter();
    void Place(EffectText* text, floating::MsgKind kind) const;
};

// Kind Other falls through to the string counter, so StackedSlot keeps that kind away from this
// function.
template <typename T>
int& TextPool::Counter() {
    constexpr auto kind = floating::KindOf<T>();
    if constexpr (kind == floating::MsgKind::Int) return m_LastNIndex;
    else if constexpr (kind == floating::MsgKind::Float) return m_LastFIndex;
    else return m_LastStrIndex;
}

// Takes the lowest free slot for the message kind, and once all are taken reuses them in turn.
template <typename T>
EffectText* TextPool::StackedSlot(int key) {
    constexpr auto kind = floating::KindOf<T>();
    std::vector<EffectText*> used = InUse(key);
    if (used.empty()) {
        EffectText* text = Pop(key);
        if (!text) return nullptr;
        text->_Index = 0;
        if constexpr (kind != floating::MsgKind::Other) Counter<T>() = -1;
        return text;
    }
    // Only texts of the same kind block a slot, so an Int and a String of one key can both hold
    // slot 0.
    std::vector<int> taken;
    for (EffectText* t : used) {
        if (t->CheckType<T>()) taken.push_back(t->_Index);
    }
    for (int i = 0; i < m_MaxIndex; ++i) {
        if (std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
        EffectText* text = Pop(key);
        if (!text) return nullptr;
        text->_Index = i;
        if constexpr (kind != floating::MsgKind::Other) Counter<T>() = -1;
        return text;
    }
    // Kind Other has no counter to rotate with, so when its slots are full the request gets null.
    if constexpr (kind == floating::MsgKind::Other) {
        return nullptr;
    } else {
        int& last = Counter<T>();
        // With m_MaxIndex 3 and the counter at -1, successive requests on a full stack reuse slots
        // 0, 1, 2 and then 0 again. As last is a reference, the counter itself moves on.
        last = last >= m_MaxIndex - 1 ? 0 : last + 1;
        for (EffectText* t : used) {
            if (t->_Index == last && t->CheckType<T>()) return t;
        }
        return nullptr;
    }
}

template <typename T>
EffectText* TextPool::GetText(int key, const T& msg) {
    (void)msg;
    EffectText* text = nullptr;
    if (_PoolType == POOLTYPE::multi) {
        text = StackedSlot<T>(key);
    } else {
        // Reusing the text in place keeps it in the key's list, so Pop is needed only when no text
        // of this kind is in use.
        for (EffectText* t : InUse(key)) {
            if (t->CheckType<T>()) {
                text = t;
                break;
            }
        }
        if (!text) text = Pop(key);
        if (text) text->_Index = 0;
    }
    if (text) Place(text, floating::KindOf<T>());
    return text;
}
