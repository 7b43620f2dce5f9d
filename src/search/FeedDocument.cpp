/*
 * Parses a feed answer from disk into a pugixml tree and picks elements out of it. Load returns a
 * document whether or not parsing worked, and loaded_ tells which case it was. Selections begin at
 * RootElement and narrow node lists step by step. An empty list stays empty through these steps,
 * so a caller can chain them and test just the last result.
 */
#include "search/FeedDocument.h"

#include <QFile>
#include <cstring>
#include <sstream>

#include "platform/ReadAtMost.h"

namespace sb::search {

FeedDocument FeedDocument::Load(const QString& path) {
    FeedDocument feed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFeedDocumentBytes) return feed;
    const QByteArray bytes = platform::ReadAtMost(file, kMaxFeedDocumentBytes + 1);
    // Asking for one byte past the limit reveals a file that holds more than size() reported.
    if (bytes.isEmpty() || bytes.size() > kMaxFeedDocumentBytes) return feed;
    const pugi::xml_parse_result result =
        feed.document_->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
    feed.loaded_ = static_cast<bool>(result) && feed.document_->document_element();
    // pugixml keeps the nodes it parsed before an error, so the partial tree is dropped to leave
    // nothing to select.
    if (!feed.loaded_) feed.document_->reset();
    return feed;
}

QString FeedDocument::XmlText() const {
    if (!loaded_) return {};
    std::ostringstream out;
    document_->save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// The type test matters because pugixml also gives processing instructions a name, which could
// equal the one asked for.
NodeList ChildElements(const NodeList& parents, const char* name) {
    NodeList children;
    for (const pugi::xml_node& parent : parents)
        for (const pugi::xml_node& child : parent.children(name))
            if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

// With parents holding (a, b) and (b, a), the result is the a of each.
NodeList ChildrenNamedLikeFirst(const NodeList& parents) {
    const char* firstName = nullptr;
    for (const pugi::xml_node& parent : parents) {
        const pugi::xml_node first = parent.find_child(
            [](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (first) {
            firstName = first.name();
            break;
        }
    }
    if (firstName == nullptr) return {};
    const std::string name = firstName;  // node names live as long as the document
    return ChildElements(parents, name.c_str());
}

NodeList RootElement(const FeedDocument& feed, const char* name) {
    const pugi::xml_node root = feed.document().document_element();
    if (!root || std::strcmp(root.name(), name) != 0) return {};
    return {root};
}

QString LocalName(const pugi::xml_attribute& attribute) {
    const char* name = attribute.name();
    // The last colon ends the prefix: "aws:id" gives "id", and a name without a colon is kept
    // whole.
    const char* colon = std::strrchr(name, ':');
    return QString::fromUtf8(colon != nullptr ? colon + 1 : name);
}

QString Value(const pugi::xml_attribute& attribute) { return QString::fromUtf8(attribute.value()); }

}  // namespace sb::search
