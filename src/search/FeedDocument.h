#pragma once
#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

namespace sb::search {

// Feed answers larger than this are treated as unreadable rather than parsed.
inline constexpr qint64 kMaxFeedDocumentBytes = 16LL * 1024 * 1024;

// One feed answer loaded from a file. A missing, oversized or malformed file gives a
// document that is not loaded and selects nothing.
class FeedDocument {
public:
    static FeedDocument Load(const QString& path);

    bool loaded() const { return loaded_; }
    const pugi::xml_document& document() const { return *document_; }
    // The whole document as the XML library writes it; "" when nothing was loaded.
    QString XmlText() const;

private:
    std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
    bool loaded_ = false;
};

using NodeList = std::vector<pugi::xml_node>;

// The element children named `name` of every node in `parents`, in document order.
NodeList ChildElements(const NodeList& parents, const char* name);
// The element children of `parents` that share the qualified name of the first of them:
// the selection "<path>/*" narrowed to "<path>/<first name>".
NodeList ChildrenNamedLikeFirst(const NodeList& parents);
// The root element when it is `name` (an empty list otherwise).
NodeList RootElement(const FeedDocument& feed, const char* name);

// An attribute's name without its prefix; its value as text.
QString LocalName(const pugi::xml_attribute& attribute);
QString Value(const pugi::xml_attribute& attribute);

}  // namespace sb::search
