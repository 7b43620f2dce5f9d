#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// /alerts/active in, the feed's alert document out.
namespace nws {

// The key given to each NWS alert id, kept between runs so that a later product which
// only references an earlier one (no VTEC) keeps the earlier one's key.
using AlertKeys = std::map<std::string, std::string>;

struct AlertsTranslation {
    bool ok = false;       // false: the answer is not an alert collection
    std::string document;  // the feed document, one <aws:alert> per active event
    AlertKeys learned;     // the key of every alert written
    size_t alertCount = 0;
};

// One <aws:alert> per event still in force at `now` (seconds since the epoch): id (the event
// key), title, html-msg-body, then event, severity, urgency, certainty, headline, area,
// sent, onset, ends, instruction and nws-id. Left out: anything but status Actual, Cancel
// messages, test VTEC, VTEC that cancels or expires the event, and alerts already ended.
// Several products of one event give one entry, the latest sent.
AlertsTranslation TranslateAlerts(std::string_view json, std::int64_t now, const AlertKeys& known);

}  // namespace nws
