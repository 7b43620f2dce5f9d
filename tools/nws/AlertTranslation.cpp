#include "AlertTranslation.h"

#include <algorithm>
#include <optional>
#include <vector>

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
    std::string id;
    std::vector<Vtec> live;  // the events it keeps in force, none without VTEC
    std::vector<std::string> references;
    std::int64_t sent = 0;
    std::int64_t firstSent = 0;  // the earliest of its own and its references' sent
    std::string ends;            // ends, else expires
};

// A chain of references longer than this is not followed further: real ones are short.
constexpr size_t kMaxReferenceSteps = 32;

std::vector<Vtec> VtecsOf(const json& properties) {
    std::vector<Vtec> vtecs;
    for (const json& text : ArrayField(ObjectField(properties, "parameters"), "VTEC"))
        if (text.is_string())
            if (auto vtec = ParseVtec(text.get<std::string>())) vtecs.push_back(*vtec);
    return vtecs;
}

// An upgraded event ends too: the product names the event that replaces it.
bool KeepsInForce(const Vtec& vtec) { return !EndsEvent(vtec) && vtec.action != "UPG"; }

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

std::int64_t SentOf(const json& object) {
    return ParseIsoTime(StringField(object, "sent")).value_or(0);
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

class KeyResolver {
public:
    KeyResolver(const std::vector<Alert>& alerts, const AlertKeys& known, std::int64_t now)
        : known_(known), now_(now) {
        for (const Alert& alert : alerts) index_.emplace(alert.id, &alert);
    }

    // One key per event the alert keeps in force. The year is that of the event's first
    // product, so an update sent after New Year keeps the key of a warning sent before.
    std::vector<std::string> KeysOf(const Alert& alert) {
        std::vector<std::string> keys;
        const int year = YearOf(alert.firstSent ? alert.firstSent : now_);
        for (const Vtec& vtec : alert.live) keys.push_back(EventKey(vtec, year));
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
    std::int64_t now_;
    std::map<std::string, const Alert*> index_;
    std::map<std::string, std::string> resolved_;
};

std::string BodyOf(const json& properties) {
    std::string body;
    for (const char* field : {"event", "headline", "description", "instruction"}) {
        const std::string text = StringField(properties, field);
        if (text.empty()) continue;
        if (!body.empty()) body += "\n\n";
        body += text;
    }
    return body;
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
    line("nws-id", alert.id);
    return out + "    </aws:alert>\n";
}

}  // namespace

AlertsTranslation TranslateAlerts(std::string_view text, std::int64_t now, const AlertKeys& known) {
    AlertsTranslation result;
    const auto document = ParseJsonObject(text);
    if (!document || !document->contains("features") || !(*document)["features"].is_array())
        return result;
    std::vector<Alert> alerts;
    for (const json& feature : (*document)["features"])
        if (auto alert = ReadAlert(feature, now)) alerts.push_back(std::move(*alert));

    // One entry per event, in the order the events first appear; the latest product wins.
    KeyResolver resolver(alerts, known, now);
    std::vector<std::string> order;
    std::map<std::string, const Alert*> latest;
    for (const Alert& alert : alerts) {
        const std::vector<std::string> keys = resolver.KeysOf(alert);
        result.learned[alert.id] = keys.front();
        for (const std::string& key : keys) {
            const auto [it, added] = latest.emplace(key, &alert);
            if (added)
                order.push_back(key);
            else if (alert.sent >= it->second->sent)
                it->second = &alert;
        }
    }
    std::string content = "  <aws:alerts>\n";
    for (const std::string& key : order) content += AlertElement(key, *latest[key]);
    result.document = FeedDocument(content + "  </aws:alerts>\n");
    result.alertCount = order.size();
    result.ok = true;
    return result;
}

}  // namespace nws
