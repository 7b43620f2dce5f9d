// nwssim: a local stand-in for the National Weather Service API for tests. Listens on
// 127.0.0.1, prints its port as the first line of standard output, answers /points,
// /gridpoints/.../stations and /alerts/active from fixtures or generated documents, and
// misbehaves on request.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "RequestLog.h"
#include "Server.h"
#include "Simulator.h"

namespace {

// The defaults hold for options left out. Port 0 asks for a free port, and an empty controlPath
// means that no control file is consulted.
struct Options {
    int port = 0;
    std::string fixtureFolder = ".";
    std::string logPath;
    std::string controlPath;
    nwssim::Mode mode = nwssim::Mode::Normal;
    int alertsMaxAge = 30;
    int latencyMillis = 0;
    bool exitOnEof = false;
};

void PrintUsage() {
    std::printf(
        "Usage: nwssim [options]\n"
        "  --port N              listen on 127.0.0.1:N (default: a free port)\n"
        "  --fixtures DIR        folder of fixture documents (default: .)\n"
        "  --log FILE            append every request (time in ms, line, headers) to FILE\n"
        "  --control FILE        its first line, read for every request, names the mode\n"
        "  --mode NAME           misbehaviour for every request: %s\n"
        "  --alerts-max-age S    Cache-Control max-age of the alerts (default 30)\n"
        "  --latency-ms N        wait N ms before every answer, as a distant server would\n"
        "  --exit-on-eof         end when standard input closes\n"
        "A request path /mode/NAME/... chooses the misbehaviour for that request alone.\n",
        nwssim::ModeNames());
}

// Every option except --exit-on-eof takes the next argument as its value. Later options overwrite
// earlier ones, and options may be partly filled in when the result is false.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--exit-on-eof") {
            options.exitOnEof = true;
            continue;
        }
        // Also reached by an unknown option in last place, which fails in the same way.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        if (option == "--port")
            options.port = std::atoi(value);
        else if (option == "--fixtures")
            options.fixtureFolder = value;
        else if (option == "--log")
            options.logPath = value;
        else if (option == "--control")
            options.controlPath = value;
        else if (option == "--mode" && nwssim::ParseMode(value, options.mode))
            continue;
        else if (option == "--alerts-max-age")
            options.alertsMaxAge = std::atoi(value);
        else if (option == "--latency-ms")
            options.latencyMillis = std::atoi(value);
        else
            return false;
    }
    // Ranges are checked once at the end, on the values that finally hold.
    return options.port >= 0 && options.port <= 65535 && options.alertsMaxAge >= 0 &&
           options.latencyMillis >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a pipe whose reader has gone would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    // Help is recognised only as the sole argument; beside others, --help is refused as a bad
    // option.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        PrintUsage();
        return 0;
    }
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "nwssim: bad options (see nwssim --help)\n");
        return 2;
    }
    // Static, like simulator and latency below, so that the handler given to ServeForever can use
    // it without capturing anything.
    static simhttp::RequestLog log(options.logPath, {.headers = true, .millis = true});
    if (!log.ok()) {
        std::fprintf(stderr, "nwssim: cannot open the log %s\n", options.logPath.c_str());
        return 2;
    }
    int port = 0;
    // Has to come before the simulator is built, because the base URL used in its answers contains
    // the port actually obtained.
    const int server = simhttp::Listen(options.port, port);
    if (server < 0) {
        std::fprintf(stderr, "nwssim: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    static nwssim::Simulator simulator(
        {options.fixtureFolder, "http://127.0.0.1:" + std::to_string(port), std::time(nullptr),
         options.alertsMaxAge},
        options.mode, options.controlPath);
    std::printf("%d\n", port);
    // Standard output is usually block-buffered when it is a pipe, so without the flush a test
    // waiting for the port could wait forever.
    std::fflush(stdout);
    if (options.exitOnEof) simhttp::ExitWhenInputCloses();
    static const auto latency = std::chrono::milliseconds(options.latencyMillis);
    simhttp::ServeForever(server, [](int client, const simhttp::Request& request) {
        // Recorded before the delay and the answer, so the log also holds requests that stall,
        // with the mode prefix still in the path.
        log.Record(request);
        if (latency.count() > 0) std::this_thread::sleep_for(latency);
        simulator.Answer(client, request);
    });
}
