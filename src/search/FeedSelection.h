#pragma once
#include <QString>
#include <pugixml.hpp>
#include <vector>

#include "alerts/FeedDocument.h"

// The selections the search's answers are read with, over a loaded feed document.
namespace sb::search {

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
