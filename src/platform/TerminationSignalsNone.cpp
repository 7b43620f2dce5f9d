/*
 * Builds a watch that handles no signal, so `onRequest` is stored but never called here.
 */
#include "platform/TerminationSignals.h"

namespace sb::platform {

struct TerminationSignals::Watch {};

TerminationSignals::TerminationSignals(std::function<void()> onRequest)
    : watch_(std::make_unique<Watch>()), onRequest_(std::move(onRequest)) {}

TerminationSignals::~TerminationSignals() = default;

}  // namespace sb::platform
