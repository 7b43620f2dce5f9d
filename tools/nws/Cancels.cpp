/*
 * Gathers, in one pass over the answer's features, the product ids that cancels name and the
 * events that products end, then answers lookups from those two collections. The constructor does
 * all the filling, so a cancel may stand before or after the product it retires.
 */
#include "Cancels.h"

#include <algorithm>
#include <vector>

#include "AlertText.h"
#include "Json.h"

namespace nws {

Retirements::Retirements(const nlohmann::json& features, size_t maxEvents) {
    for (const auto& feature : features) {
        const auto& properties = ObjectField(feature, "properties");
        if (StringField(properties, "status") != "Actual" ||
            ArrayField(ObjectField(properties, "parameters"), "VTEC").size() > maxEvents)
            continue;
        if (StringField(properties, "messageType") == "Cancel")
            for (const auto& reference : ArrayField(properties, "references"))
                if (const std::string id = StringField(reference, "identifier"); !id.empty())
                    products_.insert(id);
        // Runs for every message type, not only Cancel, since the VTECs alone decide whether an
        // event ended.
        NoteEndedEvents(properties);
    }
}

// An event that a product both cancels and continues is only cancelled for some zones.
void Retirements::NoteEndedEvents(const nlohmann::json& properties) {
    const std::vector<Vtec> vtecs = VtecsOf(properties);
    const std::int64_t sent = SentOf(properties);
    for (const Vtec& vtec : vtecs) {
        if (KeepsInForce(vtec)) continue;
        const std::string name = EventName(vtec);
        const bool continued = std::any_of(vtecs.begin(), vtecs.end(), [&](const Vtec& other) {
            return KeepsInForce(other) && EventName(other) == name;
        });
        if (continued) continue;
        // A new name starts at 0, and the maximum makes the order of features irrelevant: 100 then
        // 80 stays 100.
        std::int64_t& latest = events_[name];
        latest = std::max(latest, sent);
    }
}

bool Retirements::RetiresProduct(const std::string& id) const { return products_.count(id) > 0; }

bool Retirements::EndsEvent(const Vtec& vtec, std::int64_t sent) const {
    const auto it = events_.find(EventName(vtec));
    // With an end noted at 100, a product sent at 100 is ended and one sent at 101 stays.
    return it != events_.end() && sent <= it->second;
}

}  // namespace nws
