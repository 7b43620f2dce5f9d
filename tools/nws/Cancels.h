#pragma once
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Vtec.h"

// What the cancels in one answer retire: the API keeps a cancelled product active beside
// its cancel until the product's own end, and the event must leave the list now.
namespace nws {

class Retirements {
public:
    // `features` is the answer's list; only actual alerts count. A product of more events
    // than `maxEvents` is left to the translation to refuse, unread.
    Retirements(const nlohmann::json& features, size_t maxEvents);

    // A Cancel message references the product.
    bool RetiresProduct(const std::string& id) const;
    // A product sent at or after `sent` ends the event in all of its segments.
    bool EndsEvent(const Vtec& vtec, std::int64_t sent) const;

private:
    void NoteEndedEvents(const nlohmann::json& properties);

    std::set<std::string> products_;
    std::map<std::string, std::int64_t> events_;  // event name: the latest product ending it
};

}  // namespace nws
