/*
 * Runs a loopback TCP server that gives each connection its own detached thread. Listen supplies
 * the socket that ServeForever accepts on, and ServeOne carries one connection from reading its
 * head to closing it. The threads share one answerer, so it must bear concurrent calls.
 */
#include "Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace simhttp {
namespace {

void ServeOne(int client, const Answerer& answer) {
    Request request;
    if (ReadRequest(client, request)) answer(client, request);
    shutdown(client, SHUT_WR);
    close(client);
}

}  // namespace

int Listen(int port, int& boundPort) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) return -1;
    const int yes = 1;
    setsockopt(server, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    // getsockname overwrites address with the bound one, which is how port 0 becomes the port the
    // system chose.
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 64) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(server);
        return -1;
    }
    boundPort = ntohs(address.sin_port);
    return server;
}

void ExitWhenInputCloses() {
    std::thread([] {
        char buffer[256];
        while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
        }
        // Ends at once without running destructors or exit handlers, so connection threads still
        // at work are not waited for.
        std::_Exit(0);
    }).detach();
}

void ServeForever(int server, Answerer answer) {
    for (;;) {
        const int client = accept4(server, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // Out of descriptors or a peer gone before accept: try again shortly.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        // The reference stays valid for detached threads because answer belongs to this function,
        // which never returns.
        std::thread(ServeOne, client, std::cref(answer)).detach();
    }
}

}  // namespace simhttp
