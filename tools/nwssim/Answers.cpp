/*
 * Writes the answers to the socket and chooses between a full body and a bare 304. SendDocument
 * asks IsNotModified first, and both ways out send the same CachingHeaders, so a client whose copy
 * still holds gets a new lifetime for it. The tag comes from the document as stored, while the
 * time templates are expanded only for a body that is sent.
 */
#include "Answers.h"

#include <cstdint>
#include <cstdio>

#include "TimeTemplates.h"

namespace nwssim {
namespace {

constexpr const char* kGeoJsonType = "application/geo+json";

std::uint64_t Fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string CachingHeaders(const Document& document, Clock::time_point now) {
    const std::time_t expires = Clock::to_time_t(now) + document.maxAgeSeconds;
    return "Cache-Control: public, max-age=" + std::to_string(document.maxAgeSeconds) + "\r\n" +
           "Expires: " + simhttp::FormatHttpDate(expires) + "\r\n" +
           "Last-Modified: " + simhttp::FormatHttpDate(document.lastModified) + "\r\n" +
           "ETag: " + EntityTag(document) + "\r\n";
}

// EntityTag never writes a weak tag, so stripping the mark from the client's side is enough for a
// weak comparison.
std::string Opaque(std::string tag) { return tag.starts_with("W/") ? tag.substr(2) : tag; }

bool TagListMatches(const std::string& list, const std::string& tag) {
    // The <= lets the last or only entry through; after it start is size + 1 and the loop ends.
    // The split pays no heed to quotes, which works here because our own tag is hex digits without
    // a comma.
    for (size_t start = 0; start <= list.size();) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string candidate = simhttp::Trim(list.substr(start, end - start));
        if (candidate == "*" || Opaque(candidate) == tag) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string EntityTag(const Document& document) {
    char text[24];
    std::snprintf(text, sizeof text, "\"%016llx\"",
                  static_cast<unsigned long long>(Fnv1a(document.raw)));
    return text;
}

bool IsNotModified(const simhttp::Request& request, const Document& document) {
    if (const auto tags = simhttp::HeaderValue(request, "If-None-Match"))
        return TagListMatches(*tags, EntityTag(document));
    const auto since = simhttp::HeaderValue(request, "If-Modified-Since");
    const auto date = since ? simhttp::ParseHttpDate(*since) : std::nullopt;
    // A missing or unreadable date leaves the optional empty, and the full document is sent.
    return date && *date >= document.lastModified;
}

bool SendDocument(int socket, const simhttp::Request& request, const Document& document,
                  Clock::time_point now) {
    if (IsNotModified(request, document)) return SendNotModified(socket, document, now);
    return simhttp::SendResponse(socket, 200, kGeoJsonType, ExpandTimeTemplates(document.raw, now),
                                 CachingHeaders(document, now));
}

bool SendNotModified(int socket, const Document& document, Clock::time_point now) {
    return simhttp::SendHead(socket, 304, CachingHeaders(document, now));
}

bool SendReply(int socket, const Reply& reply) {
    return simhttp::SendResponse(socket, reply.status, reply.contentType, reply.body,
                                 reply.headers);
}

}  // namespace nwssim
