#pragma once
#include <functional>

#include "Http.h"

namespace simhttp {

// A listening socket on 127.0.0.1:port (0: a free port); -1 on failure. boundPort
// receives the port actually bound.
int Listen(int port, int& boundPort);

// Ends the process when standard input closes, so a server started by a test dies with it.
void ExitWhenInputCloses();

// Accepts connections for ever, one thread each: reads the request, hands it to `answer`,
// then closes the connection. A connection whose head cannot be read is closed unanswered.
using Answerer = std::function<void(int socket, const Request& request)>;
[[noreturn]] void ServeForever(int server, Answerer answer);

}  // namespace simhttp
