/*
 * Gets a JSON document from the cache while it is fresh, and over HTTP otherwise. GetJson builds
 * one request from the stored answer's validators and sends it at most twice. Judge turns each
 * reply into a status, a body and a wish to retry, and StoreAnswer keeps what was accepted. The
 * time left until the deadline limits the wait for a slot, the transfer and the retry.
 */
#include "ApiClient.h"

#include <chrono>
#include <thread>

#include "RequestSpacing.h"
#include "ResponseCache.h"
#include "StatusCodes.h"
#include "nws/HttpAnswers.h"

namespace dl {
namespace {

// Less time than this left before the deadline is not worth a request.
constexpr long long kLeastTransferMillis = 3000;

// What one reply amounts to. The body is filled only on success, and retry is only a wish: GetJson
// also weighs the attempt and the time left.
struct Judgement {
    int status = kSuccess;
    bool retry = false;
    std::string body;
    nws::HeaderMap headers;
};

std::vector<std::string> RequestHeaders(const std::optional<CachedAnswer>& stored) {
    // Without this Accept the API may answer from an old cache of another format.
    std::vector<std::string> headers = {"Accept: application/geo+json"};
    if (!stored) return headers;
    if (!stored->etag.empty()) headers.push_back("If-None-Match: " + stored->etag);
    if (!stored->lastModified.empty())
        headers.push_back("If-Modified-Since: " + stored->lastModified);
    return headers;
}

Judgement Judge(const HttpAnswer& answer, const std::optional<CachedAnswer>& stored,
                const std::function<bool(const std::string&)>& usable) {
    Judgement judgement;
    if (answer.status != kSuccess) {
        judgement.status = answer.status;
        return judgement;
    }
    judgement.headers = nws::ParseHeaderBlock(answer.headerBlock);
    const long code = answer.httpCode;
    if (code == 304) {
        // A 304 has no body of its own, so the stored one is returned and stored again with the
        // lifetime the new headers give.
        if (stored)
            judgement.body = stored->body;
        else
            judgement.status = kNotModifiedWithoutBody;
        return judgement;
    }
    if (code >= 200 && code < 300) {
        switch (nws::ClassifyAnswer(answer.contentType, answer.body)) {
            case nws::AnswerKind::Json:
                if (usable(answer.body))
                    judgement.body = answer.body;
                else
                    judgement.status = kNotExpectedJson;
                return judgement;
            // Reached only with a 2xx code. A 404 carrying a problem report goes to the lines
            // below and is not retried.
            case nws::AnswerKind::Problem:
            case nws::AnswerKind::ErrorPage:
                judgement.status = kErrorDocument;
                judgement.retry = true;
                return judgement;
            case nws::AnswerKind::Other:
                judgement.status = kNotExpectedJson;
                return judgement;
        }
    }
    // For example, 404 stays 404 without a retry, 429 and 503 keep their number and ask for one,
    // and a code outside 300 to 599 becomes kBadReply.
    judgement.status = code >= 300 && code <= 599 ? static_cast<int>(code) : kBadReply;
    judgement.retry = code == 429 || code >= 500;
    return judgement;
}

void StoreAnswer(const ResponseCache& cache, const std::string& url, const Judgement& judgement,
                 const std::optional<CachedAnswer>& stored, nws::Lifetime lifetime) {
    const std::int64_t now = NowSeconds();
    const nws::Freshness freshness = nws::FreshnessOf(judgement.headers, now, lifetime);
    if (!freshness.storable) return;
    CachedAnswer answer;
    answer.body = judgement.body;
    answer.freshUntil = freshness.freshUntil;
    answer.storedAt = now;
    answer.etag = nws::HeaderValue(judgement.headers, "etag");
    answer.lastModified = nws::HeaderValue(judgement.headers, "last-modified");
    // A 304 may leave out the validators; the stored ones still hold.
    if (stored && answer.etag.empty()) answer.etag = stored->etag;
    if (stored && answer.lastModified.empty()) answer.lastModified = stored->lastModified;
    cache.Store(url, answer);
}

}  // namespace

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

ApiResult GetJson(const ApiSettings& settings, const std::string& url, nws::Lifetime lifetime,
                  const std::function<bool(const std::string&)>& usable) {
    const ResponseCache cache(settings.cacheFolder);
    std::optional<CachedAnswer> stored = cache.Load(url);
    // Dropped before the request is built, so its validators are not sent; otherwise a 304 could
    // bring the refused body back.
    if (stored && !usable(stored->body)) stored.reset();
    const std::int64_t now = NowSeconds();
    if (stored && FreshUntilOnLoad(*stored, now, lifetime.maximum) > now)
        return {kSuccess, stored->body};

    using namespace std::chrono;
    // Measured anew at each call, since the waits and transfers in between use up the time.
    auto millisLeft = [&settings] {
        return duration_cast<milliseconds>(settings.deadline - steady_clock::now()).count();
    };
    HttpRequest request{url, settings.userAgent, RequestHeaders(stored), settings.proxyLogin};
    for (int attempt = 0;; ++attempt) {
        // The wait must leave time for a transfer: with 10000 ms left, it is given 7000.
        WaitForRequestSlot(settings.cacheFolder, settings.spacingMillis,
                           milliseconds(millisLeft() - kLeastTransferMillis));
        // Checked after the wait, which may have used up what was left.
        if (millisLeft() < kLeastTransferMillis) return {kTimedOut, {}};
        request.timeoutMillis = static_cast<long>(millisLeft());
        const Judgement judgement = Judge(HttpGet(request), stored, usable);
        if (judgement.status == kSuccess) {
            StoreAnswer(cache, url, judgement, stored, lifetime);
            return {kSuccess, judgement.body};
        }
        // With the default delay, more than 5000 + 3000 = 8000 ms must remain, or the first
        // failure is returned at once.
        const bool timeForRetry = millisLeft() > settings.retryDelayMillis + kLeastTransferMillis;
        if (!judgement.retry || attempt == 1 || !timeForRetry) return {judgement.status, {}};
        std::this_thread::sleep_for(milliseconds(settings.retryDelayMillis));
    }
}

}  // namespace dl
