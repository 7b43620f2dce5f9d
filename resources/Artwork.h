#pragma once

// The program's own pictures, embedded in the binary. The icons carry a pixmap for
// every size from 16 to 64 px, rendered from the SVG sources at build time, so they stay
// crisp whichever icon engine the platform offers. Needs a QGuiApplication.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace sb::artwork {

QIcon TrayNormalIcon();
QIcon TrayAlertIcon();
QIcon ProgramIcon();
QIcon StationIcon();
QIcon FeedSourceIcon();
QIcon CustomSourceIcon();
QIcon LocationIcon();

// The data-service credit of the About box, 25 x 25 px, without text.
QPixmap CreditPicture();

// A pointing hand for link labels, 32 x 32 px with its hotspot at the fingertip.
QCursor LinkPointer();

// The program's licence (LICENSE) and the third-party notices (THIRD-PARTY.md), as shipped;
// empty when the resource is missing.
QString LicenceText();
QString ThirdPartyNotices();

}  // namespace sb::artwork
