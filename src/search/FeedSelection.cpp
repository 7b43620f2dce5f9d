/*
 * Narrows a loaded feed document to lists of elements and reads their attributes as text.
 * RootElement gives the starting list, the two child selections go one level deeper per call, and
 * LocalName and Value then decode the attributes from UTF-8.
 */
#include "search/FeedSelection.h"

#include <cstring>
#include <string>

namespace sb::search {

NodeList ChildElements(const NodeList& parents, const char* name) {
    NodeList children;
    for (const pugi::xml_node& parent : parents)
        for (const pugi::xml_node& child : parent.children(name))
            if (child.type() == pugi::node_element) children.push_back(child);
    return children;
}

// Parents without element children are passed over until one supplies the name; that name then
// filters all parents.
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
    // A document that was not loaded has no root element, so it ends in the empty list too.
    const pugi::xml_node root = feed.document().document_element();
    if (!root || std::strcmp(root.name(), name) != 0) return {};
    return {root};
}

QString LocalName(const pugi::xml_attribute& attribute) {
    const char* name = attribute.name();
    // A name such as "x:y:city" is cut at its last colon, giving "city".
    const char* colon = std::strrchr(name, ':');
    return QString::fromUtf8(colon != nullptr ? colon + 1 : name);
}

QString Value(const pugi::xml_attribute& attribute) { return QString::fromUtf8(attribute.value()); }

}  // namespace sb::search
