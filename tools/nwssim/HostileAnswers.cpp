/*
 * Builds the bodies of two awkward alert answers, one assembled with nlohmann::json and one a
 * fixed literal. Neither takes input, so repeated calls give the same text.
 */
#include "HostileAnswers.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace nwssim {

std::string AmplifyingAlerts() {
    nlohmann::json vtec = nlohmann::json::array();
    // The numbers 0001 to 0500 make 500 different events of one office. Each string is 48
    // characters long, which fits the buffer.
    for (int event = 1; event <= 500; ++event) {
        char text[64];
        std::snprintf(text, sizeof text, "/O.NEW.KFWD.TO.W.%04d.260412T2355Z-300413T0045Z/", event);
        vtec.push_back(text);
    }
    const nlohmann::json properties = {{"id", "urn:oid:2.49.0.1.840.0.amplifying"},
                                       {"status", "Actual"},
                                       {"messageType", "Alert"},
                                       {"event", "Tornado Warning"},
                                       {"sent", "2026-04-12T23:55:00-00:00"},
                                       {"expires", "2030-04-13T00:45:00-00:00"},
                                       {"description", std::string(1 << 20, 'x')},
                                       {"parameters", {{"VTEC", vtec}}}};
    // The extra braces around the feature make "features" an array with one object in it.
    return nlohmann::json{{"type", "FeatureCollection"},
                          {"features", {{{"type", "Feature"}, {"properties", properties}}}}}
        .dump();
}

std::string EntriesThatAreNoAlerts() {
    // The two objects fail differently: one has no properties, the other has properties without an
    // alert's fields.
    return R"({"type":"FeatureCollection","features":[1,"Tornado Warning",null,)"
           R"({"id":"a"},{"type":"Feature","properties":{"kind":"warning"}}]})";
}

}  // namespace nwssim
