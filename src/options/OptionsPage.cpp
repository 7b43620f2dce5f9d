/*
 * Keeps references to program and state, so both must outlive the page.
 */
#include "options/OptionsPage.h"

namespace sb {

OptionsPage::OptionsPage(Program& program, OptionsState& state, QWidget* parent)
    : QWidget(parent), program_(program), state_(state) {}

}  // namespace sb
