#pragma once
#include <array>
#include <string_view>

namespace Define {

// Names of the values kept in the device preferences, with the defaults their readers pass.
// Keys without a default are never read or written, or have readers that choose their own.
class PlayerPrefsKey {
public:
    // float; version of the cached localization table.
    static constexpr std::string_view LocalizeVer = "PP_LOCALIZEVERSION";
    static constexpr float LocalizeVerDefault = 0.0f;
    // string, "Korean" or "Japanese"; each reader passes its own default.
    static constexpr std::string_view Language = "PP_LANGUAGE";
    // int; team 1 to 4.
    static constexpr std::string_view SelectTeam = "PP_SELECTTEAM";
    static constexpr int SelectTeamDefault = 1;
    // string; stage of the next battle (one battle-scene reader falls back to "st0007").
    static constexpr std::string_view SelectStage = "PP_SELECTSTAGE";
    static constexpr std::string_view SelectStageDefault = "st0001";
    // string; "df0001" or "df0002".
    static constexpr std::string_view SelectDiff = "PP_SELECTDIFF";
    static constexpr std::string_view SelectDiffDefault = "df0001";
    static constexpr std::string_view SortType = "PP_SORTTYPE";
    // string; present means the next start logs in directly.
    static constexpr std::string_view UserId = "PP_USERID";
    // string; "Agree" once accepted.
    static constexpr std::string_view Warning = "PP_WARNING";
    static constexpr std::string_view InitailTerms = "PP_INITAILTERMS";
    static constexpr std::string_view BattleLog_Seq = "PP_BATTLELOGSEQ";
    // int switches, 0 by default.
    static constexpr std::string_view BattleAuto = "PP_BATTLEAUTO";
    static constexpr std::string_view SkillSkip = "PP_SKILLSKIP";
    static constexpr std::string_view AutoDeploy = "PP_AUTODEPLOY";
    static constexpr std::string_view BattleSpeed = "PP_BATTLESPEED";
    static constexpr std::string_view EffectiveTile = "PP_EFFECTIVETILE";
    // int; 0 silences, 1 by default.
    static constexpr std::string_view BGM = "PP_BGM";
    static constexpr int BGMDefault = 1;
    static constexpr std::string_view SE = "PP_SE";
    static constexpr int SEDefault = 1;
    // int bit sets of the help pages and one-time guides already shown (see IsSeen).
    static constexpr std::string_view Help = "PP_HELP";
    static constexpr std::string_view TutoTrigger = "PP_TUTOTRIGGER";
    // int and string; the sign-in service of the saved account and its id.
    static constexpr std::string_view LoginType = "PP_LOGINTYPE";
    static constexpr std::string_view LoginID = "PP_LOGINID";
    // int; 0 stage, 1 arena.
    static constexpr std::string_view BattleType = "PP_BATTLETYPE";
    // string "yyyy-MM-dd"; server date on which the calendar was last confirmed.
    static constexpr std::string_view AttendDate = "PP_ATTENDDATE";
    static constexpr std::string_view AttendDateDefault = "0000-00-00";
    static constexpr std::string_view EventAttendDate = "PP_EVENTATTENDDATE";
    static constexpr std::string_view EventAttendDateDefault = "0000-00-00";
    // string; arena grade id last shown, absent until the first.
    static constexpr std::string_view OldPVPGrade = "PP_OLDPVPGRADE";
    static constexpr std::string_view ThxCBT = "PP_THXCBT";
    // string; known popup-notice addresses joined by ","; each is a key of its own.
    static constexpr std::string_view NoticePopURL = "PP_NOTICEPOPUPURL";
    static constexpr std::string_view NoticeCount = "PP_NOTICECOUNT";

    // What a logout forgets, in the order it is deleted. The localization version and the
    // language survive, as do the per-notice keys and the bundle version entries.
    static constexpr std::array<std::string_view, 26> Cleared = {
        SelectTeam, SelectStage, SelectDiff, SortType, UserId, Warning, InitailTerms,
        BattleLog_Seq, BattleAuto, SkillSkip, AutoDeploy, BattleSpeed, EffectiveTile, BGM, SE,
        Help, TutoTrigger, LoginType, LoginID, BattleType, AttendDate, EventAttendDate, ThxCBT,
        NoticePopURL, NoticeCount, OldPVPGrade,
    };

    // Deletes the keys of Cleared from the preferences.
    static void Clear();

    // Page or guide i owns the bit 2^i of "PP_HELP" / "PP_TUTOTRIGGER".
    static constexpr bool IsSeen(int bits, int index) { return (bits & (1 << index)) != 0; }
    static constexpr int MarkSeen(int bits, int index) { return bits | (1 << index); }
};

}  // namespace Define
