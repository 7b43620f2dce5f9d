#include "links/AboutBox.h"

#include "links/frmAbout.h"
#include "platform/WindowPlacement.h"

namespace sb {

void ShowAboutBox(Program& program) {
    frmAbout box(program);  // afresh for every showing, without an owner
    platform::PlaceOnPointerScreen(box);
    box.exec();
}

}  // namespace sb
