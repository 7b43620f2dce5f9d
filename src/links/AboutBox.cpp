#include "links/AboutBox.h"

#include "links/AboutDialog.h"
#include "platform/WindowPlacement.h"

namespace sb {

void ShowAboutBox(Program& program) {
    AboutDialog box(program);  // afresh for every showing, without an owner
    platform::PlaceOnPointerScreen(box);
    box.exec();
}

}  // namespace sb
