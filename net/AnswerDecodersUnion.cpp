// The decoders of the union and arena answers of the route table, compiled here once so that no caller of
// the server client parses the JSON library; the answers are spread over four files to keep each
// compile small. An answer missing from these lists fails to link.
#include <string>

#include "net/AnswerDecode.h"
#include "net/Routes.h"

#define GC_ANSWER_DECODER(Answer) template bool net::DecodeInto<Answer>(const std::string&, Answer&, std::string&);

GC_ANSWER_DECODER(UBAllTileInfo_Rp)
GC_ANSWER_DECODER(UBAttackAndDispose_Rp)
GC_ANSWER_DECODER(UBAttackTileInfo_Rp)
GC_ANSWER_DECODER(UBDisposeChageReceiveInfo_Rp)
GC_ANSWER_DECODER(UBDisposeChangeAnswer_Rp)
GC_ANSWER_DECODER(UBDisposeChangeCancel_Rp)
GC_ANSWER_DECODER(UBDisposeChange_Rp)
GC_ANSWER_DECODER(UBDispose_Rp)
GC_ANSWER_DECODER(UBInfo_Rp)
GC_ANSWER_DECODER(UBLogLoad_Rp)
GC_ANSWER_DECODER(UBLogSave_Rp)
GC_ANSWER_DECODER(UBMapInfo_Rp)
GC_ANSWER_DECODER(UBMatchingCancel_Rp)
GC_ANSWER_DECODER(UBMatching_Rp)
GC_ANSWER_DECODER(UBStateChange_Rp)
GC_ANSWER_DECODER(UBTileInfo_Rp)
GC_ANSWER_DECODER(UBTileLogList_Rp)
GC_ANSWER_DECODER(UBUserCharInfo_Rp)
GC_ANSWER_DECODER(UnionExpelledInfo_Rp)
GC_ANSWER_DECODER(UnionJoinCancel_Rp)
GC_ANSWER_DECODER(UnionJoinInfo_Rp)
GC_ANSWER_DECODER(UnionJoinReqDecide_Rp)
GC_ANSWER_DECODER(UnionJoinReqList_Rp)
GC_ANSWER_DECODER(UnionLeaveInfo_Rp)
GC_ANSWER_DECODER(UnionListInfo_Rp)
GC_ANSWER_DECODER(UnionNotice_Rp)
GC_ANSWER_DECODER(UnionPersonInstate_Rp)
GC_ANSWER_DECODER(UnionRecommendList_Rp)
GC_ANSWER_DECODER(UnionSearch_Rp)
GC_ANSWER_DECODER(UnionSetting_Rp)
GC_ANSWER_DECODER(UserUnionInfo_Rp)
GC_ANSWER_DECODER(UserUnionJoinReqList_Rp)
