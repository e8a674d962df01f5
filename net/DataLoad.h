#pragma once
// The start-up load of the client store: every static table, then the player's data, then the
// server time. It needs the server client, so it lives here and runs as a routine of the server
// object; the store only offers its setters and counters.
#include "data/ServerData.h"

class Server;

namespace net {

inline constexpr float kCommonLoadAnswers = ServerData::kCommonLoadAnswers;
inline constexpr float kUserLoadAnswers = ServerData::kUserLoadAnswers;
inline constexpr float kLoadAnswers = ServerData::kLoadAnswers;


// ServerData.DataLoad: starts the load on Server::Instance and returns at once. The counters start
// again from 0 and the achievement groups are emptied first, so every load waits for its own
// answers. An answer that meets an error alert is sent again after the alert's OK (up to the
// retry limit of failed transfers), so the load ends only once every answer is stored.
void DataLoad(ServerData& store);
void DataLoad(Server& server, ServerData& store);

// The two request groups of the load, each with its setters as callbacks.
void SetCommonData(Server& server, ServerData& store);
void SetUserData(Server& server, ServerData& store);

}  // namespace net
