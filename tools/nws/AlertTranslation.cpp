#include "AlertTranslation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "AlertGeometry.h"
#include "AlertText.h"
#include "Cancels.h"
#include "FeedXml.h"
#include "Json.h"
#include "Times.h"
#include "Vtec.h"

namespace nws {
namespace {

using nlohmann::json;

// A product may keep several events in force (a continued warning and a new advisory in
// one message); each is an entry of its own.
struct Alert {
    const json* properties = nullptr;
    const json* geometry = nullptr;
    std::string id;
    std::vector<Vtec> live;  // the events it keeps in force, none without VTEC
    std::vector<std::string> references;
    std::int64_t sent = 0;
    std::int64_t firstSent = 0;  // the earliest of its own and its references' sent
    std::string ends;            // ends, else expires
    bool anonymous = false;      // sent without an id: `id` is made of its content
};

// A chain of references longer than this is not followed further: real ones are short.
constexpr size_t kMaxReferenceSteps = 32;

const json& VtecTexts(const json& properties) {
    return ArrayField(ObjectField(properties, "parameters"), "VTEC");
}

bool HasString(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string();
}

// Every alert of the API has properties with a status and an event; an entry without them
// is something else (a changed schema, a broken answer), never an alert to leave out.
bool ReadsAsAlert(const json& feature) {
    const json& properties = ObjectField(feature, "properties");
    return HasString(properties, "status") && HasString(properties, "event");
}

bool IsTest(const std::vector<Vtec>& vtecs) {
    for (const Vtec& v : vtecs)
        if (v.productClass == 'T') return true;
    return false;
}

std::string EndOf(const json& properties) {
    const std::string ends = StringField(properties, "ends");
    return ends.empty() ? StringField(properties, "expires") : ends;
}

bool HasEnded(const std::string& end, std::int64_t now) {
    const auto seconds = ParseIsoTime(end);
    return seconds && *seconds <= now;
}

// The alert when it is in force and worth showing.
std::optional<Alert> ReadAlert(const json& feature, std::int64_t now) {
    const json& properties = ObjectField(feature, "properties");
    if (StringField(properties, "status") != "Actual" ||
        StringField(properties, "messageType") == "Cancel")
        return std::nullopt;
    const std::vector<Vtec> vtecs = VtecsOf(properties);
    Alert alert;
    for (const Vtec& vtec : vtecs)
        if (KeepsInForce(vtec)) alert.live.push_back(vtec);
    alert.ends = EndOf(properties);
    if (IsTest(vtecs) || (!vtecs.empty() && alert.live.empty()) || HasEnded(alert.ends, now))
        return std::nullopt;
    alert.properties = &properties;
    alert.geometry = &ObjectField(feature, "geometry");
    alert.id = StringField(properties, "id");
    if (alert.id.empty()) alert.id = StringField(feature, "id");
    alert.sent = alert.firstSent = SentOf(properties);
    for (const json& reference : ArrayField(properties, "references")) {
        const std::string identifier = StringField(reference, "identifier");
        if (!identifier.empty()) alert.references.push_back(identifier);
        if (const std::int64_t sent = SentOf(reference); sent > 0 && sent < alert.firstSent)
            alert.firstSent = sent;
    }
    return alert;
}

// The year of each event's key: that of its first product as this program saw it, so all
// the products and segments of one event share a key across New Year. Event numbers
// restart each year, so a segment's begin in the future says nothing about the year.
class EventYears {
public:
    EventYears(const std::vector<Alert>& alerts, const AlertKeys& known, std::int64_t now) {
        std::map<std::string, Sighting> sightings;
        for (const Alert& alert : alerts)
            for (const Vtec& vtec : alert.live) Note(sightings[EventName(vtec)], alert, vtec, now);
        const auto knownYears = KnownYears(known);
        for (const auto& [name, sighting] : sightings)
            years_[name] = YearOf(name, sighting, known, knownYears);
    }

    int Of(const Vtec& vtec) const { return years_.at(EventName(vtec)); }

private:
    struct Sighting {
        std::int64_t earliest = INT64_MAX;  // first sent, or a begin already past
        std::vector<const std::vector<std::string>*> references;
        bool announcedNew = false;
    };
    using YearsOfEvents = std::map<std::string, std::set<int>>;

    static void Note(Sighting& sighting, const Alert& alert, const Vtec& vtec, std::int64_t now) {
        const std::int64_t sent = alert.sent ? alert.sent : now;
        std::int64_t first = alert.firstSent ? alert.firstSent : now;
        if (const auto begin = BeginTime(vtec); begin && *begin <= sent)
            first = std::min(first, *begin);
        sighting.earliest = std::min(sighting.earliest, first);
        sighting.references.push_back(&alert.references);
        sighting.announcedNew = sighting.announcedNew || vtec.action == "NEW";
    }

    // The years of the events earlier runs keyed, by event name.
    static YearsOfEvents KnownYears(const AlertKeys& known) {
        YearsOfEvents years;
        for (const auto& entry : known) {
            const std::string& key = entry.second;
            if (const auto year = YearOfEventKey(key))
                years[key.substr(0, key.rfind('.'))].insert(*year);
        }
        return years;
    }

    static int YearOf(const std::string& name, const Sighting& sighting, const AlertKeys& known,
                      const YearsOfEvents& knownYears) {
        // A product referenced from an earlier run carries the year it was keyed with.
        for (const auto* references : sighting.references)
            for (const std::string& reference : *references)
                if (const auto it = known.find(reference);
                    it != known.end() && it->second.rfind(name + ".", 0) == 0)
                    if (const auto year = YearOfEventKey(it->second)) return *year;
        const int year = nws::YearOf(sighting.earliest);
        // A continuation sent in January without references is December's event when an
        // earlier run knew it: a new event of the year would begin with NEW.
        const auto it = knownYears.find(name);
        if (!sighting.announcedNew && MonthOf(sighting.earliest) == 1 && it != knownYears.end() &&
            it->second.count(year - 1) > 0)
            return year - 1;
        return year;
    }

    std::map<std::string, int> years_;
};

class KeyResolver {
public:
    KeyResolver(const std::vector<Alert>& alerts, const AlertKeys& known, std::int64_t now)
        : known_(known), years_(alerts, known, now) {
        for (const Alert& alert : alerts) index_.emplace(alert.id, &alert);
    }

    // One key per event the alert keeps in force.
    std::vector<std::string> KeysOf(const Alert& alert) {
        std::vector<std::string> keys;
        for (const Vtec& vtec : alert.live) keys.push_back(EventKey(vtec, years_.Of(vtec)));
        if (keys.empty()) keys.push_back(ReferenceKey(alert));
        return keys;
    }

private:
    // Without VTEC: the key of the product it updates, followed back through this answer
    // and the keys of earlier runs; else a hash of the first product's id.
    std::string ReferenceKey(const Alert& alert) {
        std::vector<const Alert*> chain;
        std::string key;
        const Alert* current = &alert;
        while (current != nullptr && chain.size() < kMaxReferenceSteps) {
            if (const auto seen = resolved_.find(current->id); seen != resolved_.end()) {
                key = seen->second;
                break;
            }
            if (!current->live.empty()) {
                key = KeysOf(*current).front();
                break;
            }
            chain.push_back(current);
            current = Earlier(*current, chain, key);
            if (!key.empty()) break;
        }
        if (key.empty()) key = ShortHash(chain.back()->id);
        for (const Alert* member : chain) resolved_[member->id] = key;
        return key;
    }

    // The product `alert` references within this answer, or the key of one known from
    // before (then returned through `key`).
    const Alert* Earlier(const Alert& alert, const std::vector<const Alert*>& chain,
                         std::string& key) {
        const Alert* earlier = nullptr;
        for (const std::string& reference : alert.references) {
            if (const auto it = known_.find(reference); it != known_.end()) {
                key = it->second;
                return nullptr;
            }
            const auto found = index_.find(reference);
            if (!earlier && found != index_.end() &&
                std::find(chain.begin(), chain.end(), found->second) == chain.end())
                earlier = found->second;
        }
        return earlier;
    }

    const AlertKeys& known_;
    EventYears years_;
    std::map<std::string, const Alert*> index_;
    std::map<std::string, std::string> resolved_;
};

// What a warning says of its threat, as the feed's elements and the API's parameters.
constexpr std::pair<const char*, const char*> kThreatParameters[] = {
    {"tornado-detection", "tornadoDetection"},
    {"max-hail-size", "maxHailSize"},
    {"max-wind-gust", "maxWindGust"},
    {"flash-flood-detection", "flashFloodDetection"},
    {"flash-flood-damage-threat", "flashFloodDamageThreat"},
    {"event-motion", "eventMotionDescription"}};

std::string BodyOf(const json& properties) {
    std::string body;
    for (const std::string& text :
         {StringField(properties, "event"), StringField(properties, "headline"),
          DescriptionOf(properties), StringField(properties, "instruction")}) {
        if (text.empty()) continue;
        if (!body.empty()) body += "\n\n";
        body += text;
    }
    return body;
}

// What the product did to the event of `key` ("CON", "EXA"); "" without VTEC.
std::string ActionOf(const Alert& alert, const std::string& key) {
    for (const Vtec& vtec : alert.live)
        if (key.rfind(EventName(vtec) + ".", 0) == 0) return vtec.action;
    return {};
}

std::string AlertElement(const std::string& key, const Alert& alert) {
    const json& p = *alert.properties;
    std::string out = "    <aws:alert>\n";
    auto line = [&out](std::string_view name, std::string_view text) {
        out.append("      ").append(Element(name, text)).append("\n");
    };
    line("id", key);
    line("title", StringField(p, "event"));
    line("html-msg-body", BodyOf(p));
    line("event", StringField(p, "event"));
    line("severity", StringField(p, "severity"));
    line("urgency", StringField(p, "urgency"));
    line("certainty", StringField(p, "certainty"));
    line("headline", StringField(p, "headline"));
    line("area", StringField(p, "areaDesc"));
    line("sent", StringField(p, "sent"));
    line("onset", StringField(p, "onset"));
    line("ends", alert.ends);
    line("instruction", StringField(p, "instruction"));
    line("nws-id", alert.anonymous ? std::string() : alert.id);
    // Added later: an older reader skips what it does not know.
    line("nws-headline", ParameterOf(p, "NWSheadline"));
    for (const auto& [element, parameter] : kThreatParameters)
        line(element, ParameterOf(p, parameter));
    line("vtec-action", ActionOf(alert, key));
    line("polygon", PolygonText(*alert.geometry));
    return out + "    </aws:alert>\n";
}

// The alerts in force, in document order.
struct ReadAnswer {
    std::vector<Alert> alerts;
    bool anyAlert = false;  // at least one entry reads as an alert, shown or not
    bool tooManyEvents = false;
};

// The same content sent twice without an id is told apart by its place among its likes,
// so the key stays the same from one answer to the next.
void NameAnonymous(Alert& alert, std::map<std::string, size_t>& seen) {
    std::string content;
    for (const char* field : {"event", "sent", "areaDesc", "headline", "description"})
        content.append(StringField(*alert.properties, field)).push_back('\n');
    const std::string hash = ShortHash(content, 16);
    alert.id = "anonymous:" + hash + "." + std::to_string(seen[hash]++);
    alert.anonymous = true;
}

// The events of the alert that no later product in the answer cancelled; false when none is
// left, or when a Cancel message retired the alert as a whole.
bool WithoutRetired(Alert& alert, const Retirements& retirements) {
    if (retirements.RetiresProduct(alert.id)) return false;
    if (alert.live.empty()) return true;
    std::erase_if(alert.live,
                  [&](const Vtec& vtec) { return retirements.EndsEvent(vtec, alert.sent); });
    return !alert.live.empty();
}

ReadAnswer ReadAlerts(const json& features, std::int64_t now, const TranslationLimits& limits) {
    ReadAnswer answer;
    const Retirements retirements(features, limits.maxEventsPerProduct);
    std::map<std::string, size_t> anonymousSeen;
    for (const json& feature : features) {
        if (!ReadsAsAlert(feature)) continue;
        answer.anyAlert = true;
        if (VtecTexts(ObjectField(feature, "properties")).size() > limits.maxEventsPerProduct) {
            answer.tooManyEvents = true;
            return answer;
        }
        auto alert = ReadAlert(feature, now);
        if (!alert || !WithoutRetired(*alert, retirements)) continue;
        if (alert->id.empty()) NameAnonymous(*alert, anonymousSeen);
        answer.alerts.push_back(std::move(*alert));
    }
    return answer;
}

size_t FieldSize(const json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get_ref<const std::string&>().size() : 0;
}

// At least what the alert's entry takes, known before it is made.
size_t LeastEntrySize(const Alert& alert) {
    const json& p = *alert.properties;
    return 3 * FieldSize(p, "event") + 2 * FieldSize(p, "headline") +
           2 * FieldSize(p, "instruction") + FieldSize(p, "description") +
           FieldSize(p, "areaDesc") + alert.id.size();
}

AlertsTranslation TooLarge() {
    AlertsTranslation result;
    result.tooLarge = true;
    return result;
}

const json* FeaturesOf(const std::optional<json>& document) {
    if (!document) return nullptr;
    const auto it = document->find("features");
    return it != document->end() && it->is_array() ? &*it : nullptr;
}

}  // namespace

AlertsTranslation TranslateAlerts(std::string_view text, std::int64_t now, const AlertKeys& known,
                                  const TranslationLimits& limits) {
    AlertsTranslation result;
    const auto document = ParseJsonObject(text);
    const json* features = FeaturesOf(document);
    if (features == nullptr) return result;
    const ReadAnswer read = ReadAlerts(*features, now, limits);
    if (read.tooManyEvents) return TooLarge();
    if (!features->empty() && !read.anyAlert) return result;

    // One entry per event, in the order the events first appear; the latest product wins.
    KeyResolver resolver(read.alerts, known, now);
    std::vector<std::string> order;
    std::map<std::string, const Alert*> latest;
    for (const Alert& alert : read.alerts) {
        const std::vector<std::string> keys = resolver.KeysOf(alert);
        if (!alert.anonymous) result.learned[alert.id] = keys.front();
        for (const std::string& key : keys) {
            const auto [it, added] = latest.emplace(key, &alert);
            if (added)
                order.push_back(key);
            else if (alert.sent >= it->second->sent)
                it->second = &alert;
        }
        if (order.size() > limits.maxAlerts) return TooLarge();
    }
    // Counted as the entries are made, so a huge text never gets copied past the limit.
    std::string content = "  <aws:alerts>\n";
    for (const std::string& key : order) {
        const Alert& alert = *latest[key];
        if (content.size() + LeastEntrySize(alert) > limits.maxBytes) return TooLarge();
        content += AlertElement(key, alert);
        if (content.size() > limits.maxBytes) return TooLarge();
    }
    content += "  </aws:alerts>\n";
    result.document = FeedDocument(content);
    if (result.document.size() > limits.maxBytes) return TooLarge();
    result.alertCount = order.size();
    result.ok = true;
    return result;
}

bool IsAlertCollection(std::string_view text) {
    const auto document = ParseJsonObject(text);
    const json* features = FeaturesOf(document);
    return features != nullptr &&
           (features->empty() || std::any_of(features->begin(), features->end(), ReadsAsAlert));
}

}  // namespace nws
