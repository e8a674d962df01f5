#pragma once
// The start screen: the one panel of "StartScene". Each showing runs the boot routine StartGame,
// which takes the application from launch to the menus; the screen shows the logos, the title,
// the loading bar of hexagons for each long stage, the touch prompt and the intro video.
#include "ui/BasePanel.h"

#include "engine/core/Routine.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace boot {
class IVideoPlayer;
}
namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine
struct Localize_Info;

class StartPanel : public BasePanel {
public:
    static constexpr int kHexaCount = 45;
    static constexpr std::string_view kLocalizeFile = "Localize";

    // The widgets the builder binds.
    struct Widgets {
        engine::Image* _Image_Logo1 = nullptr;
        engine::Image* _Image_Logo2 = nullptr;
        engine::Image* _Image_TitelImage = nullptr;
        engine::Image* _Image_TitleLogo = nullptr;
        engine::Image* _Image_LogoWhite = nullptr;
        engine::Image* _Image_Touch = nullptr;
        engine::Image* _Image_TouchBack = nullptr;
        engine::GameObject* _RectLoadingBarParent = nullptr;
        engine::RectTransform* _RectHexaParent = nullptr;
        std::vector<engine::Image*> _HexaArr;
        engine::Text* _TextLoading = nullptr;
        engine::RawImage* _ImageRenderer = nullptr;
        engine::RawImage* _ImageIntroFade = nullptr;
        engine::Button* _ButtonIntroSkip = nullptr;
        boot::IVideoPlayer* _Video = nullptr;
        engine::GameObject* _Obj_LoadingGage = nullptr;
        std::vector<engine::Image*> _Image_Full;
        std::vector<engine::RectTransform*> _Image_DecoEdge;
        engine::Text* _Text_LoadingPercent = nullptr;
        std::shared_ptr<engine::AudioClip> _BGM;
        std::shared_ptr<engine::Sprite> _Sprite_Logo_KR;
        std::shared_ptr<engine::Sprite> _Sprite_Logo_JP;
        // The picture the video is drawn into.
        std::shared_ptr<engine::Texture2D> _VideoTexture;
    };
    Widgets widgets;
    // ---- flags the boot waits on (the tests read and set them) ----
    bool isLoading = false;   // the current bar stage is complete
    bool isIntroEnd = false;  // the intro video is over

    // ---- panel ----
    void Init() override;
    void Resume() override;
    void Pause() override {}
    void Open() override;
    void Dismiss() override;
    engine::Routine BackKey() override;

    // ---- presentation ----
    void InitLogo(std::shared_ptr<engine::Sprite> sprite);
    void CreateHexa(int count);
    // Starts a bar stage: polls `progress` every 0.1 s until the stage is complete.
    void SetLoadingBar(std::function<void()> progress);
    // percent is a fraction; MaxCount -1 shows no count; msg is a built-in text key.
    void SetLoadingBarGage(double percent, int currCount, int MaxCount, bool isPerShow, const std::string& msg);
    void SetOnlyLoadingText(const std::string& msg);
    engine::Routine IntroVideo();
    void SetLoading(std::function<void()> action);
    void SetLoadingGage(double percent);
    void ResetHexa();
    void PlayLogos();
    void PlayTitleImage();
    void PlayTitleLogo();
    void PlayTitleMusic();
    void ShowTouch();

    // ---- boot ----
    engine::Routine StartGame();
    void SetLanguage();
    // The saved account's login, or the login box; signedIn tells whether a player is in.
    engine::Routine CheckLogin(bool& signedIn);
    void GetVersionData();
    // False when the file is missing or does not hold a table.
    bool LoadLocalizeInfo();
    static std::string ReadStringFromFile(std::string_view fileName);
    static bool WriteStringToFile(const std::string& text, std::string_view fileName);
    static std::filesystem::path pathForDocumentsFile(std::string_view fileName);
    engine::Routine GetWebImage(std::function<void(int, int)> callback);
    engine::Routine OpenWarning();
    engine::Routine DifferentVer();
    engine::Routine CheckGame();

    // The rows of a "Localize" line by position; none when it is not such a table.
    static bool ParseLocalizeLine(std::string_view line, std::vector<std::shared_ptr<Localize_Info>>& rows);
    static std::string LocalizeLine(const std::vector<std::shared_ptr<Localize_Info>>& rows);
    // Fills ServerData::Dic_LocalizeInfo: every kind in order, each with its rows.
    static void FillLocalizeTable(const std::vector<std::shared_ptr<Localize_Info>>& rows);
    // The image addresses of the prefetch, in order.
    std::vector<std::string> WebImageUrls() const;

private:
    bool isWarningAgree = false;
    // The application's version, compared with the server's.
    std::string version;

    engine::Routine LoadingBarLoop(std::function<void()> progress);
    engine::Routine LoadingGageLoop(std::function<void()> action);
    engine::Routine GageDisplay();
    engine::Routine EdgeSpin();
    engine::Routine TutorialScene();
    engine::Routine StoryScene();
    void DownloadLocalizeTable(float ver);
    std::string Text(const std::string& key) const;

};
