/*
 * Runs HTTP transfers through libcurl, either into a data file (Fetch) or into memory (HttpGet).
 * Both refuse other schemes first, then take a handle from NewEasyHandle with the common limits
 * and change single options on it. WriteBody receives the body for both and records in the
 * BodySink why it stopped, which StatusForCurlError needs to tell an oversized body from a failed
 * write. HttpGet also collects headers, checks where redirects lead and hands HTTP error answers
 * to its caller, while Fetch reports them as a status and leaves the file empty.
 */
#include "Fetch.h"

#include <curl/curl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "StatusCodes.h"

#ifndef DL_VERSION
#define DL_VERSION "0"
#endif

namespace dl {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kTransferTimeoutSeconds = 60;
// A transfer slower than this for kLowSpeedSeconds is given up, so a stalled server costs about 20
// seconds rather than the whole 60.
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr const char* kAllowedSchemes = "http,https";
constexpr const char* kUserAgent = "StormbellAlerts-dl/" DL_VERSION;

// Where WriteBody puts the body, and what it found out on the way. If memory is set it is used and
// file is ignored.
struct BodySink {
    FILE* file = nullptr;           // the data file, or
    std::string* memory = nullptr;  // the answer kept in memory
    long long bytes = 0;
    bool tooLarge = false;
    bool writeFailed = false;
};

// Called by libcurl for each piece of the body. Returning less than the piece's length makes
// libcurl stop with CURLE_WRITE_ERROR. The piece is counted before it is kept, so nothing beyond
// the limit is stored.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t length = size * count;
    sink->bytes += static_cast<long long>(length);
    if (sink->bytes > kMaxBodyBytes) {
        // The size cap of libcurl holds only for an announced length; a chunked or
        // unannounced body is counted here.
        sink->tooLarge = true;
        return 0;
    }
    if (sink->memory != nullptr) {
        sink->memory->append(data, length);
        return length;
    }
    if (std::fwrite(data, 1, length, sink->file) != length) {
        sink->writeFailed = true;
        return 0;
    }
    return length;
}

// Keeps the header lines of the last answer only: a redirect starts a new status line.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* block = static_cast<std::string*>(user);
    const size_t length = size * count;
    const std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        // The status line itself is not kept; the block holds only the header lines after it.
        block->clear();
    } else if (block->size() + length <= kMaxHeaderBytes) {
        block->append(line);
    }
    // The full length is returned even for a line left out above, since any other number would end
    // the transfer.
    return length;
}

bool HasAllowedScheme(const std::string& url) {
    auto startsWith = [&url](const char* prefix) {
        const std::string p(prefix);
        if (url.size() < p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            const char c = url[i];
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != p[i]) return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

bool IsRedirectStatus(long code) { return code >= 300 && code < 400; }

bool IsHttps(const std::string& url) {
    return url.size() >= 8 && strncasecmp(url.c_str(), "https://", 8) == 0;
}

struct Origin {
    std::string scheme;
    std::string host;
};

std::optional<Origin> OriginOf(const char* url) {
    if (url == nullptr) return std::nullopt;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* scheme = nullptr;
    char* host = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK)
        return std::nullopt;
    // libcurl hands out allocated strings, so each is copied and then released with curl_free.
    Origin origin{scheme, ""};
    curl_free(scheme);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return std::nullopt;
    origin.host = host;
    curl_free(host);
    return origin;
}

// An API answer is cached under the address asked: a redirect may only lead to the same
// host, over the same scheme or from http to https.
struct RedirectGuard {
    CURL* curl = nullptr;
    Origin asked;
    long refusedCode = 0;  // the redirect status not followed
};

// libcurl calls this before each request it sends, the first one included, which passes because it
// goes to the address asked. Asked for http, a move to https on the same host passes; asked for
// https, a move to http does not. A target that cannot be parsed is refused.
int CheckRedirect(void* user, char*, char*, int, int) {
    auto* guard = static_cast<RedirectGuard*>(user);
    char* url = nullptr;
    curl_easy_getinfo(guard->curl, CURLINFO_EFFECTIVE_URL, &url);
    const std::optional<Origin> target = OriginOf(url);
    if (target && strcasecmp(target->host.c_str(), guard->asked.host.c_str()) == 0 &&
        (target->scheme == guard->asked.scheme || target->scheme == "https"))
        return CURL_PREREQFUNC_OK;
    // The redirect target has not been asked yet, so this is still the code of the answer that led
    // here, such as 302.
    curl_easy_getinfo(guard->curl, CURLINFO_RESPONSE_CODE, &guard->refusedCode);
    return CURL_PREREQFUNC_ABORT;
}

int StatusForHttpCode(long code) {
    if (code >= 200 && code < 300) return kSuccess;
    if (code >= 300 && code <= 599) return static_cast<int>(code);
    return kBadReply;
}

// Turns libcurl's result into a dl status. The HTTP code decides when the transfer itself went
// through, and the sink explains a write error.
int StatusForCurlError(CURLcode result, long httpCode, const BodySink& sink) {
    switch (result) {
        case CURLE_OK:
            return StatusForHttpCode(httpCode);
        // Comes from CURLOPT_FAILONERROR, which only Fetch leaves on: a 404 then ends the transfer
        // and is returned as 404.
        case CURLE_HTTP_RETURNED_ERROR:
            return StatusForHttpCode(httpCode);
        case CURLE_WRITE_ERROR:
            if (sink.tooLarge) return kBodyTooLarge;
            return kDataFileUnwritable;
        // The server announced a length above the cap, so libcurl stopped before WriteBody could
        // count it.
        case CURLE_FILESIZE_EXCEEDED:
            return kBodyTooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Either a redirect to a refused scheme, or an answer that is not HTTP at all.
            return IsRedirectStatus(httpCode) ? kRefusedScheme : kBadReply;
        case CURLE_URL_MALFORMAT:
            return kBadArgument;
        case CURLE_COULDNT_RESOLVE_HOST:
            return kHostNotFound;
        case CURLE_COULDNT_CONNECT:
            return kConnectFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return kTimedOut;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_INITFAILED:
            return kTlsFailure;
        case CURLE_TOO_MANY_REDIRECTS:
            return kTooManyRedirects;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_PROXY:
            return kProxyFailure;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
            return kBadReply;
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return kTransferBroken;
        // CURLE_ABORTED_BY_CALLBACK ends up here too; HttpGet replaces that status afterwards.
        default:
            return kInternalError;
    }
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The starting options of each handle. It must run before the callers set theirs, because SetUrl
// narrows the redirect schemes and HttpGet replaces the user agent, the timeout and the handling
// of HTTP errors.
void ApplyLimits(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kAllowedSchemes);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedSchemes);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host asked.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
}

// Never from https down to http.
void SetUrl(CURL* curl, const std::string& url) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url) ? "https" : kAllowedSchemes);
}

void ApplyProxyLogin(CURL* curl, const std::optional<ProxyLogin>& login) {
    if (!login) return;
    // Separate fields, so a colon in the user name needs no escaping.
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, login->userName.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, login->password.c_str());
    // Lets libcurl choose among the login methods the proxy offers.
    curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
}

// Returns an empty handle if libcurl cannot start, so callers must check it before use. libcurl
// counts repeated global inits, so one per handle does no harm.
EasyHandle NewEasyHandle() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return {nullptr, &curl_easy_cleanup};
    EasyHandle curl(curl_easy_init(), &curl_easy_cleanup);
    if (curl) ApplyLimits(curl.get());
    return curl;
}

int Transfer(const FetchRequest& request, BodySink& sink) {
    EasyHandle curl = NewEasyHandle();
    if (!curl) return kInternalError;
    ApplyProxyLogin(curl.get(), request.proxyLogin);
    SetUrl(curl.get(), request.url);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    const CURLcode result = curl_easy_perform(curl.get());
    // Stays 0 if no answer came, for example when the host was not found.
    long httpCode = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &httpCode);
    return StatusForCurlError(result, httpCode, sink);
}

// Closes the data file; a failed download leaves it empty rather than half-written.
int CloseDataFile(FILE* file, int status) {
    if (status != kSuccess) {
        // Written out before the cut: bytes still in the buffer would otherwise reach the file at
        // fclose, after it was emptied.
        std::fflush(file);
        (void)ftruncate(fileno(file), 0);  // best effort: the status already says failure
    }
    // Closing writes the last buffered bytes, so a full disk may show only here and turns a
    // success into a failure.
    const bool closed = std::fclose(file) == 0;
    if (!closed && status == kSuccess) return kDataFileUnwritable;
    return status;
}

// Builds the list libcurl wants. An empty result means either no headers or no memory, so HttpGet
// compares it with the request.
HeaderList RequestHeaders(const std::vector<std::string>& headers) {
    HeaderList list(nullptr, &curl_slist_free_all);
    for (const std::string& header : headers) {
        curl_slist* longer = curl_slist_append(list.get(), header.c_str());
        // A failed append leaves the old list intact, and its owner frees it on return.
        if (longer == nullptr) return HeaderList(nullptr, &curl_slist_free_all);
        (void)list.release();
        // The longer list contains the old one, so ownership had to be given up first; reset would
        // otherwise free nodes still in use.
        list.reset(longer);
    }
    return list;
}

}  // namespace

HttpAnswer HttpGet(const HttpRequest& request) {
    HttpAnswer answer;
    if (!HasAllowedScheme(request.url)) {
        answer.status = kRefusedScheme;
        return answer;
    }
    EasyHandle curl = NewEasyHandle();
    HeaderList headers = RequestHeaders(request.headers);
    if (!curl || (!headers && !request.headers.empty())) {
        answer.status = kInternalError;
        return answer;
    }
    BodySink sink;
    sink.memory = &answer.body;
    // Error answers are read too: their body tells a problem report from a CDN page.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    ApplyProxyLogin(curl.get(), request.proxyLogin);
    SetUrl(curl.get(), request.url);
    // The callback keeps a pointer to this guard, so it must live until the transfer has ended.
    RedirectGuard guard{curl.get(), OriginOf(request.url.c_str()).value_or(Origin{}), 0};
    curl_easy_setopt(curl.get(), CURLOPT_PREREQFUNCTION, &CheckRedirect);
    curl_easy_setopt(curl.get(), CURLOPT_PREREQDATA, &guard);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &answer.headerBlock);
    // Without a positive timeout the 60 seconds from ApplyLimits stand. A longer one is cut to
    // them: 90000 becomes 60000, while 4000 stays.
    if (request.timeoutMillis > 0)
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS,
                         std::min(request.timeoutMillis, kTransferTimeoutSeconds * 1000));
    const CURLcode result = curl_easy_perform(curl.get());
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.httpCode);
    // The text belongs to the handle, so it is copied into the answer before the handle goes.
    const char* contentType = nullptr;
    if (curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK &&
        contentType != nullptr)
        answer.contentType = contentType;
    // Success here means only that an answer arrived. A 404 also gives kSuccess, with the code in
    // httpCode for the caller to judge.
    answer.status =
        result == CURLE_OK ? kSuccess : StatusForCurlError(result, answer.httpCode, sink);
    // A redirect turned down by CheckRedirect is reported under its own code, such as 301.
    if (result == CURLE_ABORTED_BY_CALLBACK)
        answer.status = IsRedirectStatus(guard.refusedCode) ? static_cast<int>(guard.refusedCode)
                                                            : kRefusedScheme;
    // A transfer that broke off may have left part of a body, which must not pass for an answer.
    if (answer.status != kSuccess) answer.body.clear();
    return answer;
}

int Fetch(const FetchRequest& request) {
    // Opening empties an existing file, so even a refused scheme leaves no older data behind. The
    // "e" keeps the descriptor from programs started later.
    FILE* file = std::fopen(request.dataPath.c_str(), "wbe");
    if (file == nullptr) return kDataFileUnwritable;
    BodySink sink;
    sink.file = file;
    const int status = HasAllowedScheme(request.url) ? Transfer(request, sink) : kRefusedScheme;
    const int finalStatus = CloseDataFile(file, status);
    if (finalStatus != kSuccess && status == kSuccess) {
        // The body could not be flushed: do not leave a torn file behind.
        if (FILE* again = std::fopen(request.dataPath.c_str(), "wbe")) std::fclose(again);
    }
    return finalStatus;
}

}  // namespace dl
