#pragma once
#include <QString>

#include "search/SearchChildProtocol.h"

namespace sb::search {

// How a station search run in its own process ended.
struct SearchProcessResult {
    enum class End {
        Chosen,  // a station was reported (whatever came after)
        Closed,  // it closed without a choice
        Failed,  // it could not start, broke the report format or ended abnormally
    };
    End end = End::Failed;
    QString entry;    // for Chosen
    QString failure;  // for Failed: what went wrong, for the log
};

// <program folder>/sbmap
QString SearchProcessPath(const QString& programFolder);

// Starts the search process with the request on its standard input and waits, events
// running, until it has ended. It must report ready within `readyLimitMillis`.
SearchProcessResult RunSearchProcess(const QString& executable, const child::SearchRequest& request,
                                     int readyLimitMillis = 30000);

}  // namespace sb::search
