#pragma once
// The composition root of the running game: the scenes, the popup templates and every provider of
// a registration point (engine::Service) are made or named in GameSetup.cpp, so "who serves X in
// the game" is answered by reading that one file. The client's main and the end-to-end tests share
// it, so both run the same game.
namespace app {

// Call once per App, after it exists and before "StartScene" loads.
void RegisterGame();

// The long-lived objects of one run, made by the start scene when there are none (at launch and
// after a restart destroyed the server object): the analytics logger, then the server object with
// the store, the request-wait overlay, the asset-bundle manager, the built-in texts, social sign-in,
// push, the sound manager and the web picture cache.
void SpawnRunServices();

}  // namespace app
