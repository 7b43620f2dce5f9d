// dl: downloads one URL into a data file, then writes a status number to a status file.
// An "nws:" address is answered from the National Weather Service API instead.
// Usage: dl "url|data file|status file"
#include <fcntl.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "Fetch.h"
#include "NwsSource.h"
#include "StatusCodes.h"
#include "nws/FeedRequest.h"

namespace {

// Input past this size is left unread. Full pieces of 512 bytes reach it exactly, after 16 reads.
constexpr size_t kMaxCredentialBytes = 8192;
constexpr const char* kCredentialsVariable = "SB_DL_CREDENTIALS";

// Tells the caller whether to look into the status file: 0 and 1 mean that a number was written
// there, 2 that it could not be or that no argument was given. The help also ends with 0.
enum ExitCode { kExitSuccess = 0, kExitFailureWritten = 1, kExitNoStatus = 2 };

struct Argument {
    std::string url;
    std::string dataPath;
    std::string statusPath;  // may be set even when the argument is malformed
    bool wellFormed = false;
};

void PrintHelp() {
    std::printf(
        "Usage: dl \"url|data file|status file\"\n"
        "\n"
        "Fetches url (http or https) into the data file, closes it, then writes a status\n"
        "number to the status file in one write. Several arguments are joined with blanks.\n"
        "On failure the data file is left empty.\n"
        "\n"
        "An address starting with nws: is a feed request (nws:/GetXml.aspx?...) answered from\n"
        "the National Weather Service API (SB_NWS_API_BASE, default %s) and the place table\n"
        "USPlaces.dat beside dl; SB_NWS_CONTACT is the contact sent in the User-Agent. Answers\n"
        "are cached in $XDG_CACHE_HOME/StormbellAlerts/nws; requests of all dl processes keep\n"
        "SB_NWS_REQUEST_SPACING_MS apart (default 1000). A 429, 5xx, problem report or HTML\n"
        "page is retried once after 5 s.\n"
        "\n"
        "Proxy: http_proxy, https_proxy and no_proxy from the environment. With\n"
        "%s=stdin, the proxy user name and password are read from standard\n"
        "input, one a line.\n"
        "\n"
        "Status numbers:\n",
        DL_NWS_API_BASE, kCredentialsVariable);
    for (const auto& code : dl::kStatusCodes) std::printf("  %3d  %s\n", code.number, code.meaning);
    std::printf(
        "  300-599  the HTTP status of a failed answer (redirect left unfollowed, 4xx, 5xx)\n");
}

// Needs argc of at least 2, which main checks first. The arguments "u|/tmp/my" and "file|s" become
// "u|/tmp/my file|s", so a path with single blanks survives missing quotes.
std::string JoinArguments(int argc, char** argv) {
    std::string joined = argv[1];
    for (int i = 2; i < argc; ++i) joined += std::string(" ") + argv[i];
    return joined;
}

// The argument is split at its first and last "|"; a URL of ours never holds one.
Argument ParseArgument(const std::string& text) {
    Argument argument;
    const size_t first = text.find('|');
    const size_t last = text.rfind('|');
    // Without any "|" there is no status path either, so the failure shows only on stderr and in
    // the exit code.
    if (last == std::string::npos) return argument;
    argument.statusPath = text.substr(last + 1);
    // A single "|", as in "u|s", still yields the status path "s", so that kBadArgument can be
    // written there.
    if (first == last) return argument;
    argument.url = text.substr(0, first);
    argument.dataPath = text.substr(first + 1, last - first - 1);
    // A third "|" ends up in the data path: "a|b|c|d" gives "b|c" and is refused. Equal data and
    // status paths are refused because writing the status would truncate the body just fetched.
    argument.wellFormed = !argument.url.empty() && !argument.dataPath.empty() &&
                          !argument.statusPath.empty() &&
                          argument.dataPath.find('|') == std::string::npos &&
                          argument.dataPath != argument.statusPath;
    return argument;
}

// Returns true only if the file took the whole number and closed without an error. An empty path,
// left by a malformed argument, fails at once.
bool WriteStatus(const std::string& path, int status) {
    if (path.empty()) return false;
    const std::string text = std::to_string(status);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close stands first so that the descriptor is closed even when the write failed.
    return close(fd) == 0 && written;
}

// Removes "\r" as well, so a login sent with "\r\n" line ends does not carry it into the name or
// password.
std::string StripLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

// Standard input is touched only when the variable is exactly "stdin"; otherwise dl could block on
// a terminal or pipe nobody writes to. The sender must close its end, since reading goes on until
// end of input or the size limit.
std::optional<dl::ProxyLogin> ReadProxyLogin() {
    const char* mode = std::getenv(kCredentialsVariable);
    if (mode == nullptr || std::strcmp(mode, "stdin") != 0) return std::nullopt;
    std::string input;
    char buffer[512];
    size_t got = 0;
    while (input.size() < kMaxCredentialBytes &&
           (got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        input.append(buffer, got);
    const size_t lineEnd = input.find('\n');
    dl::ProxyLogin login;
    // Without a line break lineEnd is npos, so the whole input is the name and the password stays
    // empty.
    login.userName = StripLineEnd(input.substr(0, lineEnd));
    if (lineEnd != std::string::npos) {
        const std::string rest = input.substr(lineEnd + 1);
        // Anything after the second line is ignored.
        login.password = StripLineEnd(rest.substr(0, rest.find('\n')));
    }
    // A password without a user name counts as no login.
    if (login.userName.empty()) return std::nullopt;
    return login;
}

// The folder dl runs from, where the place table lies beside it.
std::string ProgramFolder(const char* argv0) {
    // The link names the running program itself, whatever argv[0] says and whatever the working
    // directory is.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self.parent_path().string();
    // Where the link cannot be read, argv0 is taken relative to the working directory.
    return std::filesystem::absolute(argv0, error).parent_path().string();
}

// The proxy password must not end up in a core file or be read by a debugger of the same
// user; set before the credentials are read.
void KeepMemoryPrivate() {
#ifdef __linux__
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

// Call this last: a reader may take the number in the status file as the sign that the data file
// is finished.
int Finish(const std::string& statusPath, int status) {
    if (!WriteStatus(statusPath, status)) {
        std::fprintf(stderr, "dl: cannot write the status file\n");
        return kExitNoStatus;
    }
    return status == dl::kSuccess ? kExitSuccess : kExitFailureWritten;
}

}  // namespace

int main(int argc, char** argv) {
    KeepMemoryPrivate();
    if (argc < 2) {
        std::fprintf(stderr,
                     "dl: missing argument \"url|data file|status file\" (see dl --help)\n");
        return kExitNoStatus;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        PrintHelp();
        return kExitSuccess;
    }
    const Argument argument = ParseArgument(JoinArguments(argc, argv));
    if (!argument.wellFormed) {
        std::fprintf(stderr, "dl: the argument is not \"url|data file|status file\"\n");
        // The status path may be empty here; then Finish fails and the exit code is kExitNoStatus.
        return Finish(argument.statusPath, dl::kBadArgument);
    }
    if (nws::IsNwsAddress(argument.url)) {
        const dl::NwsSettings settings =
            dl::NwsSettingsFromEnvironment(ProgramFolder(argv[0]), ReadProxyLogin());
        // The answer is worked out while Finish's arguments are evaluated, so the data file is
        // done before the status file is opened. The same holds for Fetch below.
        return Finish(argument.statusPath,
                      dl::AnswerFromNws(argument.url, argument.dataPath, settings));
    }
    dl::FetchRequest request{argument.url, argument.dataPath, ReadProxyLogin()};
    return Finish(argument.statusPath, dl::Fetch(request));
}
