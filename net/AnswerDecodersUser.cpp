// The decoders of the player state answers of the route table, compiled here once so that no caller of
// the server client parses the JSON library; the answers are spread over four files to keep each
// compile small. An answer missing from these lists fails to link.
#include <string>

#include "net/AnswerDecode.h"
#include "net/Routes.h"

#define GC_ANSWER_DECODER(Answer) template bool net::DecodeInto<Answer>(const std::string&, Answer&, std::string&);

GC_ANSWER_DECODER(UserAchievementInfo_Rp)
GC_ANSWER_DECODER(UserArmoryInvenInfo_Rp)
GC_ANSWER_DECODER(UserBlueprintInvenInfo_Rp)
GC_ANSWER_DECODER(UserBookInfo_Rp)
GC_ANSWER_DECODER(UserBpPuzzleInvenInfo_Rp)
GC_ANSWER_DECODER(UserBuildingInfo_Rp)
GC_ANSWER_DECODER(UserCharInvenInfo_Rp)
GC_ANSWER_DECODER(UserCountryInfo_Rp)
GC_ANSWER_DECODER(UserDWMission_Rp)
GC_ANSWER_DECODER(UserFuelInfo_Rp)
GC_ANSWER_DECODER(UserInvenLimitInfo_Rp)
GC_ANSWER_DECODER(UserMaterialInvenInfo_Rp)
GC_ANSWER_DECODER(UserMedalInven_Rp)
GC_ANSWER_DECODER(UserMissRwdInfo_Rp)
GC_ANSWER_DECODER(UserPackageBuyState_Rp)
GC_ANSWER_DECODER(UserPvpInfo_Rp)
GC_ANSWER_DECODER(UserSpecialShopOpen_Rp)
GC_ANSWER_DECODER(UserStageInfo_Rp)
GC_ANSWER_DECODER(UserTeamInfo_Rp)
