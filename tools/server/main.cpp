/*
 * Parses the options, loads the optional faults, runs a RecordedServer until SIGINT or SIGTERM
 * arrives, then stops it. Faults are set before Start, and the base URL is printed only once Start
 * has succeeded. Past option parsing the exit status is 0 after a signal, 1 when the server cannot
 * start and 2 when the faults file cannot be loaded.
 */
#include "tools/server/RecordedServer.h"

#include <CLI/CLI.hpp>
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Serves recorded game answers and files on 127.0.0.1."};
    std::string root;
    std::string files;
    std::string log;
    std::string faultsFile;
    int port = 0;
    app.add_option("--root", root, "Folder of recorded answers (<route>.json)")->check(CLI::ExistingDirectory);
    app.add_option("--files", files, "Folder served under files/")->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--log", log, "JSON-lines log of every request");
    app.add_option("--faults", faultsFile, "TOML file of per-route faults")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    tools::Faults faults;
    if (!faultsFile.empty()) {
        std::string error;
        auto loaded = tools::LoadFaultsFile(faultsFile, error);
        if (!loaded) {
            std::fprintf(stderr, "gameclient-server: %s\n", error.c_str());
            return 2;
        }
        faults = std::move(*loaded);
    }

    // Signals are taken by sigwait below; every server thread inherits the block.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    // Has to precede Start: a thread without the block could take the signal and end the process
    // before Stop runs.
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    tools::RecordedServer server({root, files, log, port});
    server.SetFaults(std::move(faults));
    if (!server.Start()) {
        std::fprintf(stderr, "gameclient-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("%s\n", server.baseUrl().c_str());
    // A piped stdout is fully buffered, so without the flush a parent process waiting for the URL,
    // and for the port picked when 0 was given, would read nothing until exit.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&quit, &signal);
    server.Stop();
    return 0;
}
