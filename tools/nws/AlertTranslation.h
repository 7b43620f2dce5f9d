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

// What one answer may become. The program reads at most 16 MiB and 10,000 alerts; a real
// product keeps a handful of events in force, so more is a hostile answer that would copy
// its text once per event.
struct TranslationLimits {
    size_t maxAlerts = 10000;
    size_t maxBytes = 16 * 1024 * 1024;
    size_t maxEventsPerProduct = 20;
};

struct AlertsTranslation {
    bool ok = false;        // false: the answer is not an alert collection
    bool tooLarge = false;  // the answer would go past the limits (ok is then false)
    std::string document;   // the feed document, one <aws:alert> per active event
    AlertKeys learned;      // the key of every alert written
    size_t alertCount = 0;
};

// One <aws:alert> per event still in force at `now` (seconds since the epoch): id (the event
// key), title, html-msg-body, then event, severity, urgency, certainty, headline, area,
// sent, onset, ends, instruction, nws-id, nws-headline and the threat: tornado-detection,
// max-hail-size, max-wind-gust, flash-flood-detection, flash-flood-damage-threat and
// event-motion, each the API's parameter as sent, and vtec-action, what the product did to
// the event. Left out: anything but status Actual,
// Cancel messages, test VTEC, VTEC that cancels or expires the event, and alerts already ended.
// Several products of one event give one entry, the latest sent. Only an empty "features"
// means no alerts: entries of which none reads as an alert are no alert collection. An alert
// without an id is keyed by its content, so that two such alerts never share a key.
AlertsTranslation TranslateAlerts(std::string_view json, std::int64_t now, const AlertKeys& known,
                                  const TranslationLimits& limits = {});

// True for a collection TranslateAlerts takes: empty, or holding at least one alert.
bool IsAlertCollection(std::string_view json);

}  // namespace nws
