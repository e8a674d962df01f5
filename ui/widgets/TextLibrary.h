/*
 * Starts floating texts on request. The public setters differ only in the text class their style
 * action expects, and all of them pass through Start. Start finds the pool, takes a text for the
 * owner key, styles it, activates it and plays it, handing Play the ReturnTo callback that gives
 * the text back to its pool.
 */
#pragma once
// The registry of floating-text pools: a request names a pool, an owner key and a message.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/widgets/MeshText.h"
#include "ui/widgets/TextPool.h"
#include "ui/widgets/UIText.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TextLibrary : public engine::Behaviour {
public:
    static TextLibrary* Instance;

    std::vector<TextPool> m_ListTextPool;

    // The text used, already playing; null when no pool has that name. T1 is the text class the
    // style action expects (a text of another class gets its standard style).
    template <typename T1, typename T>
    T1* SetText02(std::string_view textName, int key, const T& msg,
                  std::type_identity_t<std::function<void(T1*)>> style);

    template <typename T>
    void SetText(std::string_view textName, int key, const T& msg) {
        Start<EffectText>(textName, key, msg, nullptr);
    }
    // The style type does not depend on a template parameter, so a lambda converts to it directly.
    template <typename T>
    void SetText(std::string_view textName, int key, const T& msg, std::function<void(EffectText*)> style) {
        Start<EffectText>(textName, key, msg, std::move(style));
    }
    // T1 cannot be deduced through type_identity_t, so the caller names it, as in
    // SetText<UIText>(...). In return a plain lambda can be passed as the style.
    template <typename T1, typename T>
    void SetText(std::string_view textName, int key, const T& msg,
                 std::type_identity_t<std::function<void(T1*)>> style) {
        Start<T1>(textName, key, msg, std::move(style));
    }
    template <typename T>
    void SetMeshText(std::string_view textName, int key, const T& msg, std::function<void(MeshText*)> style) {
        Start<MeshText>(textName, key, msg, std::move(style));
    }
    template <typename T>
    void SetUIText(std::string_view textName, int key, const T& msg, std::function<void(UIText*)> style) {
        Start<UIText>(textName, key, msg, std::move(style));
    }

    void Awake() override;
    void OnDestroy() override;

private:
    int FindPool(std::string_view name);
    std::function<void()> ReturnTo(int pool, int key, EffectText* text);
    template <typename T1, typename T>
    T1* Start(std::string_view textName, int key, const T& msg, std::function<void(T1*)> style);
};

template <typename T1, typename T>
T1* TextLibrary::SetText02(std::string_view textName, int key, const T& msg,
                           std::type_identity_t<std::function<void(T1*)>> style) {
    return Start<T1>(textName, key, msg, std::move(style));
}

template <typename T1, typename T>
T1* TextLibrary::Start(std::string_view textName, int key, const T& msg, std::function<void(T1*)> style) {
    const int index = FindPool(textName);
    if (index < 0) return nullptr;
    // This reference is read again after the style action has run, so that action must not add
    // pools to m_ListTextPool: growing the vector would leave the reference dangling.
    TextPool& pool = m_ListTextPool[static_cast<size_t>(index)];
    EffectText* text = pool.GetText(key, msg);
    // The pool may have no template or no free slot for this message; the request is then dropped.
    if (!text) return nullptr;
    T1* typed = dynamic_cast<T1*>(text);
    // With no style, or with a text of another class than T1, the standard look is applied, so a
    // reused text does not keep its earlier style.
    if (style && typed) {
        style(typed);
    } else {
        text->SetStandard();
    }
    // A text fresh from the pool is still inactive up to here, so it is styled before it is shown.
    text->gameObject()->SetActive(true);
    text->Play(msg, pool._PoolType, ReturnTo(index, key, text));
    // Null here does not mean that nothing plays: a text that is not a T1 has been started all the
    // same.
    return typed;
}
