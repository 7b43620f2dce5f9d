#pragma once
#include <QIcon>
#include <QString>

// How feed and station text is put on tray menu items, so that it shows as it is.
namespace sb::menutext {

// The text for a menu item or submenu title that QMenu draws as `plain`: each "&" doubled,
// so none becomes a mnemonic mark and no letter an accelerator; a tab, which QMenu takes
// for the start of the shortcut column, shown as a space.
QString Caption(const QString& plain);
// A tooltip that shows `plain` as it is, even where Qt would take it for rich text.
QString ToolTip(const QString& plain);
// A coloured dot for a severity of the NWS scale ("Extreme", "Severe", "Moderate", "Minor",
// in any case); a null icon for "Unknown", none or any other word.
QIcon SeverityMark(const QString& severity);

}  // namespace sb::menutext
