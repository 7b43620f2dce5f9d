/*
 * Turns a feed document into a flat list of fields. ReadAlertFields and ParseAlertFields differ
 * only in where the document comes from; both end in FieldsOf, which checks the root element and
 * hands over to CollectFields. That walk sorts each child of an alert by name, then gathers its
 * text. The alert number on a field is what lets a caller group the flat list again.
 */
#include "alerts/AlertDocument.h"

#include <cstring>
#include <pugixml.hpp>

#include "alerts/FeedDocument.h"
#include "alerts/StoredAlerts.h"

namespace sb::alertdocument {
namespace {

// Text and CDATA pieces are joined as the walk meets them, with nothing put between: "High ", a
// nested "wind" and " warning" give "High wind warning".
QString DescendantText(const pugi::xml_node& element) {
    std::string text;
    int depth = 0;
    for (pugi::xml_node node = element.first_child(); node;
         node = NextNodeBelow(node, element, depth))
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
    return QString::fromUtf8(text);
}

// "aws:title" gives "title"; a name without a prefix comes back whole. The pointer leads into the
// document's own memory, so it must not outlive the document.
const char* LocalName(const pugi::xml_node& element) {
    const char* name = element.name();
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

// The field the element holds, its text not read yet; nullopt for any other element.
std::optional<AlertField> FieldOf(const pugi::xml_node& element, int alert) {
    const char* name = LocalName(element);
    if (std::strcmp(name, "id") == 0) return AlertField{FieldKind::Id, {}, alert};
    if (std::strcmp(name, "title") == 0) return AlertField{FieldKind::Title, {}, alert};
    if (std::strcmp(name, "html-msg-body") == 0) return AlertField{FieldKind::Body, {}, alert};
    for (int i = 0; i < kAlertExtraCount; ++i)
        if (std::strcmp(name, kAlertExtraNames[size_t(i)]) == 0)
            return AlertField{FieldKind::Extra, {}, alert, i};
    return std::nullopt;
}

QList<AlertField> CollectFields(const pugi::xml_node& weather, KeepAliveTicker& keepAlive) {
    QList<AlertField> fields;
    int alertNumber = 0;
    for (const pugi::xml_node& alerts : weather.children("aws:alerts")) {
        for (const pugi::xml_node& alert : alerts.children("aws:alert")) {
            // Runs on across all aws:alerts blocks: two blocks of two alerts are numbered 1 to 4.
            // Starting at 1 matters, because KeptAlerts begins with element 0 and must see the
            // first alert as a change.
            ++alertNumber;
            for (const pugi::xml_node& element : alert.children()) {
                if (element.type() != pugi::node_element) continue;
                if (auto field = FieldOf(element, alertNumber)) {
                    // Only elements that FieldOf recognised have their text gathered.
                    field->text = DescendantText(element);
                    fields.append(std::move(*field));
                }
                keepAlive.Tick();
            }
        }
    }
    return fields;
}

std::optional<QList<AlertField>> FieldsOf(const FeedDocument& feed,
                                          const std::function<void()>& keepAlive) {
    if (!feed.loaded()) return std::nullopt;
    const pugi::xml_node weather = feed.document().document_element();
    // A readable document with another root gives an empty list, not nullopt, so a caller can tell
    // "no alerts" from "unusable".
    if (std::strcmp(weather.name(), "aws:weather") != 0) return QList<AlertField>();
    KeepAliveTicker ticker(keepAlive);
    return CollectFields(weather, ticker);
}

}  // namespace

std::optional<QList<AlertField>> ReadAlertFields(const QString& path,
                                                 const std::function<void()>& keepAlive) {
    // The document is needed only during this call, since the fields hold their own copies of the
    // text.
    return FieldsOf(FeedDocument::Load(path, keepAlive), keepAlive);
}

std::optional<QList<AlertField>> ParseAlertFields(QByteArray bytes,
                                                  const std::function<void()>& keepAlive) {
    return FieldsOf(FeedDocument::Parse(std::move(bytes), keepAlive), keepAlive);
}

}  // namespace sb::alertdocument
