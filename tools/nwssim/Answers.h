#pragma once
#include <chrono>
#include <string>

#include "Http.h"
#include "Routes.h"

// Sending the answers, with the caching headers the API gives every document.
namespace nwssim {

using Clock = std::chrono::system_clock;

// A quoted hash of the raw bytes: an unchanged fixture keeps its ETag whatever its time
// templates expand to.
std::string EntityTag(const Document& document);

// If-None-Match decides when present (weak comparison, as RFC 9110 has it); otherwise
// If-Modified-Since at or after Last-Modified.
bool IsNotModified(const simhttp::Request& request, const Document& document);

// 200 with the expanded document, or 304 when the request's validators still hold.
bool SendDocument(int socket, const simhttp::Request& request, const Document& document,
                  Clock::time_point now);
bool SendNotModified(int socket, const Document& document, Clock::time_point now);
bool SendReply(int socket, const Reply& reply);

}  // namespace nwssim
