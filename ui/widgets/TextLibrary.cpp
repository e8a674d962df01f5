/*
 * Registers the shared instance and finds pools by name. ReturnTo builds the callback that hands a
 * text back to its pool; it does nothing if the registry or the text has been destroyed by then.
 */
#include "ui/widgets/TextLibrary.h"

#include "engine/core/GameObject.h"

TextLibrary* TextLibrary::Instance = nullptr;

void TextLibrary::Awake() { Instance = this; }

void TextLibrary::OnDestroy() {
    // A later Awake may have put another instance here, which must stay registered.
    if (Instance == this) Instance = nullptr;
}

int TextLibrary::FindPool(std::string_view name) {
    for (size_t i = 0; i < m_ListTextPool.size(); ++i) {
        if (m_ListTextPool[i]._Name == name) {
            // Set on each lookup, so a pool added to the list at run time also has its home before
            // Pop or Push needs it.
            m_ListTextPool[i].m_Home = transform();
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::function<void()> TextLibrary::ReturnTo(int pool, int key, EffectText* text) {
    // the pool list may grow and move while the text plays: find the pool again at the end
    engine::Handle<TextLibrary> self(this);
    engine::Handle<EffectText> played(text);
    return [self, pool, key, played] {
        TextLibrary* lib = self.Get();
        EffectText* t = played.Get();
        if (!lib || !t || pool >= static_cast<int>(lib->m_ListTextPool.size())) return;
        lib->m_ListTextPool[static_cast<size_t>(pool)].Push(key, t);
    };
}
