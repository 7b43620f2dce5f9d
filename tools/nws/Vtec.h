#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The P-VTEC string that names one event across all its products:
// /k.aaa.cccc.pp.s.####.yymmddThhnnZ-yymmddThhnnZ/
namespace nws {

struct Vtec {
    char productClass = 'O';   // O operational, T test, E experimental, X experimental VTEC
    std::string action;        // NEW, CON, EXT, EXA, EXB, UPG, CAN, EXP, COR, ROU
    std::string office;        // KFWD
    std::string phenomenon;    // TO
    std::string significance;  // W
    std::string eventNumber;   // 0012
    std::string begin;         // 260412T2355Z, 000000T0000Z when the event is under way
};

std::optional<Vtec> ParseVtec(std::string_view text);

// True when the event has ended: its product cancels it or lets it expire.
bool EndsEvent(const Vtec& vtec);
// An upgraded event ends too: the product names the event that replaces it.
bool KeepsInForce(const Vtec& vtec);

// "KFWD.TO.W.0012": office, phenomenon, significance and event number. The number restarts
// each year, so the event's key adds the year of its first product.
std::string EventName(const Vtec& vtec);
// "KFWD.TO.W.0012.2026".
std::string EventKey(const Vtec& vtec, int year);
// The year of a key made by EventKey, nullopt for any other text.
std::optional<int> YearOfEventKey(std::string_view key);

// When the event begins, nullopt for an event under way (000000T0000Z).
std::optional<std::int64_t> BeginTime(const Vtec& vtec);

}  // namespace nws
