#include "links/AboutBox.h"

#include "links/frmAbout.h"

namespace sb {

void ShowAboutBox(Program& program) {
    frmAbout box(program);  // afresh for every showing, without an owner
    box.exec();
}

}  // namespace sb
