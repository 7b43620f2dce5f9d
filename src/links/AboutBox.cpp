#include "links/AboutBox.h"

#include "links/AboutDialog.h"
#include "platform/WindowPlacement.h"

namespace sb {

void ShowAboutBox(const AddressSettings& addresses, const Seams& seams) {
    AboutDialog box(addresses, seams);  // afresh for every showing, without an owner
    platform::PlaceOnPointerScreen(box);
    box.exec();
}

}  // namespace sb
