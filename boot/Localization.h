#pragma once
// The localization component: the language of this run, and the labels that follow it.
#include <string>
#include <string_view>

// Values the game uses: "Korean", "Japanese", "English", "Chinese_Traditional", "Chinese_Simple".
// The start-up sets it from the preference "PP_LANGUAGE"; a change through the language popup
// takes effect by restarting. Each App has its own; without a running App the language is empty.
class Localization {
public:
    // Told when the language changes while subscribed.
    class Listener {
    public:
        virtual void OnLanguageChanged() = 0;

    protected:
        ~Listener() = default;
    };

    static const std::string& CurrentLanguage();
    // Refreshes every subscribed label when the value differs.
    static void SetCurrentLanguage(std::string_view language);
    static bool IsJapanese() { return CurrentLanguage() == "Japanese"; }

    static void Subscribe(Listener* listener);
    static void Unsubscribe(Listener* listener);
};
