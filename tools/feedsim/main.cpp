// feedsim: a local feed server for tests and the demo. Listens on 127.0.0.1, prints its
// port as the first line of standard output, answers the feed's requests from a folder of
// fixture files and can misbehave on request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "Behaviour.h"
#include "Http.h"

namespace {

using feedsim::Settings;

class RequestLog {
public:
    explicit RequestLog(const std::string& path) {
        if (!path.empty()) file_ = std::fopen(path.c_str(), "ae");
    }
    bool ok(const std::string& path) const { return path.empty() || file_ != nullptr; }
    // Written and flushed before the answer, so a client that has its answer finds the line.
    void Record(const feedsim::Request& request, bool withHeaders) {
        if (file_ == nullptr) return;
        std::lock_guard<std::mutex> lock(mutex_);
        std::fprintf(file_, "%s\n", request.line.c_str());
        if (withHeaders) {
            size_t start = 0;
            while (start < request.headers.size()) {
                size_t end = request.headers.find("\r\n", start);
                if (end == std::string::npos) end = request.headers.size();
                std::fprintf(file_, "  %s\n", request.headers.substr(start, end - start).c_str());
                start = end + 2;
            }
        }
        std::fflush(file_);
    }

private:
    FILE* file_ = nullptr;
    std::mutex mutex_;
};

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
        "A request path /mode/NAME/... chooses the misbehaviour for that request alone.\n",
        feedsim::ModeNames());
}

bool ParseOptions(int argc, char** argv, Settings& settings, bool& exitOnEof) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const bool hasValue = i + 1 < argc;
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
            const size_t equals = mapping.find('=');
            if (equals == std::string::npos || mapping[0] != '/') return false;
            settings.files[mapping.substr(0, equals)] = mapping.substr(equals + 1);
        } else if (option == "--huge-bytes") {
            settings.hugeBytes = std::atoll(argv[++i]);
        } else {
            return false;
        }
    }
    return settings.port >= 0 && settings.port <= 65535;
}

int Listen(int port, int& boundPort) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) return -1;
    const int yes = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 64) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(server);
        return -1;
    }
    boundPort = ntohs(address.sin_port);
    return server;
}

void Serve(int client, const Settings& settings, RequestLog& log, int port) {
    feedsim::Request request;
    if (feedsim::ReadRequest(client, request)) {
        log.Record(request, settings.logHeaders);
        feedsim::Answer(client, request, settings, port);
    }
    shutdown(client, SHUT_WR);
    close(client);
}

void ExitWhenInputCloses() {
    std::thread([] {
        char buffer[256];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        std::_Exit(0);
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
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
    static RequestLog log(settings.logPath);
    if (!log.ok(settings.logPath)) {
        std::fprintf(stderr, "feedsim: cannot open the log %s\n", settings.logPath.c_str());
        return 2;
    }
    int port = 0;
    const int server = Listen(settings.port, port);
    if (server < 0) {
        std::fprintf(stderr, "feedsim: cannot listen on 127.0.0.1:%d\n", settings.port);
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);
    if (exitOnEof) ExitWhenInputCloses();
    for (;;) {
        const int client = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        std::thread(Serve, client, std::cref(settings), std::ref(log), port).detach();
    }
}
