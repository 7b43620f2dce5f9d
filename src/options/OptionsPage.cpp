/*
 * Stores a reference to the caller's state, which must outlive its use here.
 */
#include "options/OptionsPage.h"

namespace sb {

OptionsPage::OptionsPage(OptionsState& state, QWidget* parent) : QWidget(parent), state_(state) {}

}  // namespace sb
