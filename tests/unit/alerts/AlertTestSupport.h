/*
 * Gives alert tests a settings state kept in a real file, and feed documents built from plain
 * items. The store kind picks the file name, the dialect and the member that holds the file, so a
 * test can run the same steps over either store.
 */
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "settings/IniOpenSave.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsState.h"
#include "support/TestFiles.h"

namespace sb::test {

enum class StoreKind { Ini, UserStore };

inline const char* StoreName(StoreKind kind) {
    return kind == StoreKind::Ini ? "Ini" : "UserStore";
}

inline QString StoreFilePath(const QString& folder, StoreKind kind) {
    return folder + (kind == StoreKind::Ini ? "/Default.ini" : "/store.conf");
}

// A settings state over a file in `folder`; a second call gives a fresh reader of that file.
inline SettingsState MakeSettings(const QString& folder, StoreKind kind) {
    SettingsState s;
    s.useIniFile = kind == StoreKind::Ini;
    s.iniUserName = "Default";
    const ProfileDialect dialect =
        kind == StoreKind::Ini ? ProfileDialect::Ini : ProfileDialect::UserStore;
    // Only the pointer that matches useIniFile is filled; the other keeps its default.
    auto file = std::make_shared<ProfileFile>(StoreFilePath(folder, kind), dialect);
    (kind == StoreKind::Ini ? s.iniFile : s.userStore) = file;
    return s;
}

struct FeedItem {
    QString id;
    QString title;
    QString body;
};

// Turns markup in a value into text: a body of "<b>" is sent as "&lt;b&gt;" and can't be taken for
// elements of the feed itself.
inline QString XmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

// A feed document in the form the feed writes, one aws:alert per item.
inline QByteArray FeedDocument(const QList<FeedItem>& items) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<aws:weather xmlns:aws=\"http://www.stormbell.example/aws\"><aws:alerts>\n");
    // An empty list still gives a well-formed document, with no alerts in it.
    for (const FeedItem& item : items) {
        xml += "<aws:alert><aws:id>" + XmlEscaped(item.id) + "</aws:id><aws:title>" +
               XmlEscaped(item.title) + "</aws:title><aws:html-msg-body>" + XmlEscaped(item.body) +
               "</aws:html-msg-body></aws:alert>\n";
    }
    xml += "</aws:alerts></aws:weather>\n";
    // Must stay UTF-8 to match the encoding declared in the first line.
    return xml.toUtf8();
}

}  // namespace sb::test
