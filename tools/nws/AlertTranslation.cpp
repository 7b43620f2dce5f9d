#include "AlertTranslation.h"

#include <optional>
#include <set>
#include <vector>

#include "FeedXml.h"
#include "Json.h"
#include "Times.h"
#include "Vtec.h"

namespace nws {
namespace {

using nlohmann::json;

struct Alert {
    const json* properties = nullptr;
    std::string id;
    std::optional<Vtec> vtec;
    std::vector<std::string> references;
    std::int64_t sent = 0;
    std::string ends;  // ends, else expires
};

std::vector<Vtec> VtecsOf(const json& properties) {
    std::vector<Vtec> vtecs;
    for (const json& text : ArrayField(ObjectField(properties, "parameters"), "VTEC"))
        if (text.is_string())
            if (auto vtec = ParseVtec(text.get<std::string>())) vtecs.push_back(*vtec);
    return vtecs;
}

// The VTEC that names the live event: a product may cancel or upgrade one event and start
// another in the same message. Nothing when every VTEC of the product ends its event.
std::optional<Vtec> LiveVtec(const std::vector<Vtec>& vtecs, bool& endsEvent) {
    endsEvent = false;
    for (const Vtec& v : vtecs)
        if (!EndsEvent(v) && v.action != "UPG") return v;
    for (const Vtec& v : vtecs)
        if (!EndsEvent(v)) return v;
    endsEvent = !vtecs.empty();
    return std::nullopt;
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
    bool endsEvent = false;
    Alert alert;
    alert.vtec = LiveVtec(vtecs, endsEvent);
    alert.ends = EndOf(properties);
    if (IsTest(vtecs) || endsEvent || HasEnded(alert.ends, now)) return std::nullopt;
    alert.properties = &properties;
    alert.id = StringField(properties, "id");
    if (alert.id.empty()) alert.id = StringField(feature, "id");
    for (const json& reference : ArrayField(properties, "references")) {
        const std::string identifier = StringField(reference, "identifier");
        if (!identifier.empty()) alert.references.push_back(identifier);
    }
    alert.sent = ParseIsoTime(StringField(properties, "sent")).value_or(0);
    return alert;
}

class KeyResolver {
public:
    KeyResolver(const std::vector<Alert>& alerts, const AlertKeys& known, std::int64_t now)
        : alerts_(alerts), known_(known), now_(now) {}

    std::string KeyOf(const Alert& alert) {
        std::set<std::string> visiting;
        return Resolve(alert, visiting);
    }

private:
    std::string Resolve(const Alert& alert, std::set<std::string>& visiting) {
        if (alert.vtec) return EventKey(*alert.vtec, YearOf(alert.sent ? alert.sent : now_));
        visiting.insert(alert.id);
        for (const std::string& reference : alert.references) {
            if (const auto it = known_.find(reference); it != known_.end()) return it->second;
            if (visiting.count(reference)) continue;
            if (const Alert* earlier = Find(reference)) return Resolve(*earlier, visiting);
        }
        return ShortHash(alert.id);
    }

    const Alert* Find(const std::string& id) const {
        for (const Alert& alert : alerts_)
            if (alert.id == id) return &alert;
        return nullptr;
    }

    const std::vector<Alert>& alerts_;
    const AlertKeys& known_;
    std::int64_t now_;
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
        const std::string key = resolver.KeyOf(alert);
        result.learned[alert.id] = key;
        const auto [it, added] = latest.emplace(key, &alert);
        if (added)
            order.push_back(key);
        else if (alert.sent >= it->second->sent)
            it->second = &alert;
    }
    std::string content = "  <aws:alerts>\n";
    for (const std::string& key : order) content += AlertElement(key, *latest[key]);
    result.document = FeedDocument(content + "  </aws:alerts>\n");
    result.alertCount = order.size();
    result.ok = true;
    return result;
}

}  // namespace nws
