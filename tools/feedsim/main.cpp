// feedsim: a local feed server for tests and the demo. Listens on 127.0.0.1, prints its
// port as the first line of standard output, answers the feed's requests from a folder of
// fixture files and can misbehave on request.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Behaviour.h"
#include "RequestLog.h"
#include "Server.h"

namespace {

using feedsim::Settings;

void PrintUsage() {
    std::printf(
        "Usage: feedsim [options]\n"
        "  --port N            listen on 127.0.0.1:N (default: a free port)\n"
        "  --fixtures DIR      folder of fixture documents (default: .)\n"
        "  --log FILE          append every request line to FILE\n"
        "  --log-headers       also log the header lines, indented by two blanks\n"
        "  --mode NAME         misbehaviour for every request: %s\n"
        "  --delay SECONDS     wait of the delay mode (default 3)\n"
        "  --status N          status of the status mode (default 500)\n"
        "  --huge-bytes N      body size of the huge modes (default 17 MiB)\n"
        "  --exit-on-eof       end when standard input closes\n"
        "  --file PATH=FILE    answer requests for the URL path PATH with FILE (repeatable)\n"
        "  --tile FILE         answer every request below /tiles/ with the PNG image FILE\n"
        "A request path /mode/NAME/... chooses the misbehaviour for that request alone.\n",
        feedsim::ModeNames());
}

// Fills settings as it goes, so after a false result they may be partly changed and should not be
// used.
bool ParseOptions(int argc, char** argv, Settings& settings, bool& exitOnEof) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
        // The two options without a value come before the check for one, so that they may also
        // stand last. Each later branch takes the next argument and moves i past it.
        if (option == "--log-headers") {
            settings.logHeaders = true;
        } else if (option == "--exit-on-eof") {
            exitOnEof = true;
        } else if (!hasValue) {
            return false;
        } else if (option == "--port") {
            settings.port = std::atoi(argv[++i]);
        } else if (option == "--fixtures") {
            settings.fixtureFolder = argv[++i];
        } else if (option == "--log") {
            settings.logPath = argv[++i];
        } else if (option == "--mode") {
            if (!feedsim::ParseMode(argv[++i], settings.mode)) return false;
        } else if (option == "--delay") {
            settings.delaySeconds = std::atof(argv[++i]);
        } else if (option == "--status") {
            settings.errorStatus = std::atoi(argv[++i]);
        } else if (option == "--file") {
            const std::string mapping = argv[++i];
            // Splits at the first "=", so "/a=b=c" serves the file "b=c" under "/a". A path given
            // twice keeps the later file.
            const size_t equals = mapping.find('=');
            if (equals == std::string::npos || mapping[0] != '/') return false;
            settings.files[mapping.substr(0, equals)] = mapping.substr(equals + 1);
        } else if (option == "--tile") {
            settings.tileFile = argv[++i];
        } else if (option == "--huge-bytes") {
            settings.hugeBytes = std::atoll(argv[++i]);
        } else {
            return false;
        }
    }
    // Port 0 is allowed and asks for a free port.
    return settings.port >= 0 && settings.port <= 65535;
}

// The request is logged before it is answered, so it appears in the log even while a stalling or
// dripping answer is still going on.
void Serve(int client, const simhttp::Request& request, const Settings& settings,
           simhttp::RequestLog& log, int port) {
    log.Record(request);
    feedsim::Answer(client, request, settings, port);
}

}  // namespace

int main(int argc, char** argv) {
    // Writing to a client that has left would otherwise end the process. With the signal ignored
    // the send fails instead, which is how the dripping answer notices that it can stop.
    std::signal(SIGPIPE, SIG_IGN);
    Settings settings;
    bool exitOnEof = false;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        PrintUsage();
        return 0;
    }
    if (!ParseOptions(argc, argv, settings, exitOnEof)) {
        std::fprintf(stderr, "feedsim: bad options (see feedsim --help)\n");
        return 2;
    }
    // Being static, the log can be used in the lambda below without a capture and is not destroyed
    // when main's local variables are.
    static simhttp::RequestLog log(settings.logPath, {.headers = settings.logHeaders});
    if (!log.ok()) {
        std::fprintf(stderr, "feedsim: cannot open the log %s\n", settings.logPath.c_str());
        return 2;
    }
    int port = 0;
    // Listen stores the port really in use in port, which differs from the setting when that is 0.
    const int server = simhttp::Listen(settings.port, port);
    if (server < 0) {
        std::fprintf(stderr, "feedsim: cannot listen on 127.0.0.1:%d\n", settings.port);
        return 1;
    }
    std::printf("%d\n", port);
    // Output to a pipe is buffered, so without the flush a test waiting for the port would wait
    // forever. The line is printed only once the server listens, so its reader can connect at
    // once.
    std::fflush(stdout);
    if (exitOnEof) simhttp::ExitWhenInputCloses();
    // The settings are captured by reference, so they must stay alive and unchanged while requests
    // are served; the port is copied.
    simhttp::ServeForever(server, [&settings, port](int client, const simhttp::Request& request) {
        Serve(client, request, settings, log, port);
    });
}
