/*
 * Moves texts between the idle queue m_TextPool and the lists in m_TextDic that record which texts
 * each owner key has in use. Pop takes from the front of the queue, or builds a text when none is
 * idle, and Push puts it at the back. Both sides hold handles, so texts destroyed elsewhere are
 * dropped when met.
 */
#include "ui/widgets/TextPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

std::vector<EffectText*> TextPool::InUse(int key) {
    std::vector<EffectText*> out;
    auto it = m_TextDic.find(key);
    if (it == m_TextDic.end()) return out;
    auto& list = it->second;
    std::erase_if(list, [](const engine::Handle<EffectText>& h) { return !h; });
    for (const auto& h : list) out.push_back(h.Get());
    // Erased last, because list refers into this map entry.
    if (list.empty()) m_TextDic.erase(it);
    return out;
}

EffectText* TextPool::Pop(int key) {
    while (!m_TextPool.empty() && !m_TextPool.front()) m_TextPool.pop_front();
    if (m_TextPool.empty()) {
        EffectText* made = m_TextPrefab ? m_TextPrefab(m_Home) : nullptr;
        if (!made) {
            engine::Log::Error("text pool \"{}\" has no template to make a text from", _Name);
            return nullptr;
        }
        // shown once and hidden, so a new text starts from the same reset look as a returned one
        made->Prepare();
        made->gameObject()->SetActive(true);
        made->gameObject()->SetActive(false);
        m_TextPool.push_back(made);
    }
    EffectText* text = m_TextPool.front().Get();
    m_TextPool.pop_front();
    m_TextDic[key].push_back(text);
    return text;
}

void TextPool::Push(int key, EffectText* text) {
    auto it = m_TextDic.find(key);
    // A key with no texts in use is ignored, so a second return of a key's last text does not
    // queue it twice.
    if (it == m_TextDic.end() || !text) return;
    text->gameObject()->SetActive(false);
    text->transform()->SetParent(m_Home, false);
    m_TextPool.push_back(text);
    auto& list = it->second;
    std::erase_if(list, [text](const engine::Handle<EffectText>& h) { return h.Get() == text || !h; });
    if (list.empty()) m_TextDic.erase(it);
}

// Offsets the text from m_Pivot by its slot. With m_Space 20 and slot 1, an Int sits 20 above the
// pivot, a Float 40 above and a String 40 below; kind Other keeps its position.
void TextPool::Place(EffectText* text, floating::MsgKind kind) const {
    const engine::Vec3 up{0, m_Space, 0};
    const float index = static_cast<float>(text->_Index);
    engine::Vec3 at = m_Pivot;
    switch (kind) {
        case floating::MsgKind::Int: at = m_Pivot + up * index; break;
        case floating::MsgKind::Float: at = m_Pivot + up * (index + 1); break;
        case floating::MsgKind::String: at = m_Pivot - up * (index + 1); break;
        case floating::MsgKind::Other: return;
    }
    text->transform()->SetLocalPosition(at);
}
