#pragma once
// A commander's voice clips and battle speech lines, drawn from the engine's random source, and
// the gender word that picks its cut-in text images.
#include <string>
#include <string_view>

namespace Define {

// The moment of a voice clip; 0 to 6 read the lists type_1 to type_7 of the voice row.
enum class VoiceType { Select = 0, Deploy, SetAttack1, SetAttack2, SetAttack3, Victory, Skill };

// The moment of a battle speech line.
enum class SpeechType { Attack = 0, Hit, Dead };

}  // namespace Define

namespace Define::Amisc {

// The text a speech bubble is not shown for.
inline constexpr std::string_view kNoSpeech = "0";

// One clip of the commander's list for the moment, ".wav" removed. Empty for a type outside the
// kinds, a commander without a voice row and an empty list.
std::string GetVoice(std::string_view commanderId, VoiceType type);
// A line of the language for the moment, shown by chance: a death one time in two, a hit or an
// attack one time in ten; otherwise "0". Commanders without lines of their own speak those of the
// row "en0000". "0" too when there is no row or no line; empty for a type outside the kinds.
std::string GetSpeech(std::string_view commanderId, SpeechType type);
// "man", "woman" or "deautica".
std::string GetGender(std::string_view commanderId);

}  // namespace Define::Amisc
