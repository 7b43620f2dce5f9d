#pragma once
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

// "KFWD.TO.W.0012.2026": office, phenomenon, significance, event number and the year the
// event began (the year of `fallbackYear` when the begin time is not given).
std::string EventKey(const Vtec& vtec, int fallbackYear);

}  // namespace nws
