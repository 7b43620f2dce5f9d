/*
 * Numbers the outcomes of a dl run and pairs each number with a line of text. The constants are
 * what the code returns and compares; the table serves dl's help, which prints it row by row. The
 * status file carries only the number, so giving a constant another value changes what its reader
 * is told.
 */
#pragma once

// The numbers dl writes to its status file. 0 is success; an HTTP failure is written as
// its HTTP status (300-599); our own transport failures stay below 100 so the two never
// collide.
namespace dl {

struct StatusCode {
    int number;
    const char* meaning;
};

inline constexpr int kSuccess = 0;
// Set by main itself before anything is fetched, and written only if a status path could be split
// off the malformed argument.
inline constexpr int kBadArgument = 1;
inline constexpr int kRefusedScheme = 2;
inline constexpr int kDataFileUnwritable = 3;
inline constexpr int kHostNotFound = 4;
inline constexpr int kConnectFailed = 5;
inline constexpr int kTimedOut = 6;
inline constexpr int kTlsFailure = 7;
inline constexpr int kTooManyRedirects = 8;
inline constexpr int kBodyTooLarge = 9;
inline constexpr int kProxyFailure = 10;
inline constexpr int kBadReply = 11;
inline constexpr int kTransferBroken = 12;
inline constexpr int kInternalError = 13;
// The NWS source ("nws:" addresses).
inline constexpr int kNotExpectedJson = 14;
inline constexpr int kErrorDocument = 15;
// Comes only after the place table was opened, so a missing table is reported as kNoPlaceTable
// even for a ZIP code that does not exist.
inline constexpr int kUnknownZip = 16;
inline constexpr int kNoPlaceTable = 17;
// Decided from the address alone, before the place table or the API is touched.
inline constexpr int kUnsupportedRequest = 18;
inline constexpr int kNotModifiedWithoutBody = 19;

// Nothing ties a constant to its row, so a new one must be added here by hand or the help will not
// list it.
inline constexpr StatusCode kStatusCodes[] = {
    {kSuccess, "the whole body is in the data file"},
    {kBadArgument, "the argument is not \"url|data file|status file\""},
    {kRefusedScheme, "the URL, or a redirect, is not http or https"},
    {kDataFileUnwritable, "the data file cannot be written"},
    {kHostNotFound, "the host name does not resolve"},
    {kConnectFailed, "the connection was refused or could not be made"},
    {kTimedOut, "connect over 15 s, transfer over 60 s, or under 1 byte/s for 20 s"},
    {kTlsFailure, "TLS failed (certificate not trusted, handshake error)"},
    {kTooManyRedirects, "more than 5 redirects"},
    {kBodyTooLarge,
     "the body, or the feed document made of it, is over 16 MiB (nws: or 10,000 alerts, or a "
     "product of over 20 events)"},
    {kProxyFailure, "the proxy cannot be resolved or reached"},
    {kBadReply, "the server's answer is not HTTP"},
    {kTransferBroken, "the transfer broke off (connection lost, short body)"},
    {kInternalError, "any other failure"},
    {kNotExpectedJson, "nws: the answer is not the JSON document asked for"},
    {kErrorDocument, "nws: an error report or HTML page came instead, also after one retry"},
    {kUnknownZip, "nws: the place table does not know the ZIP code"},
    {kNoPlaceTable, "nws: the place table USPlaces.dat is missing or damaged"},
    {kUnsupportedRequest, "nws: not a request the NWS source answers (city codes, other types)"},
    {kNotModifiedWithoutBody, "nws: the API answered 304 but no stored answer exists"},
};

}  // namespace dl
