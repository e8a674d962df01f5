#include "engine/core/Log.h"

int main() {
    engine::Log::Info("gameclient: no scenes are registered yet");
    return 0;
}
