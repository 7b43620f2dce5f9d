#include "alerts/AlertDocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstring>
#include <pugixml.hpp>

#include "platform/ReadAtMost.h"

namespace sb::alertdocument {
namespace {

constexpr qint64 kKeepAliveMillis = 20;

class KeepAlive {
public:
    explicit KeepAlive(const std::function<void()>& callback) : callback_(callback) {
        timer_.start();
    }
    void Tick() {
        if (!callback_ || timer_.elapsed() < kKeepAliveMillis) return;
        callback_();
        timer_.restart();
    }

private:
    const std::function<void()>& callback_;
    QElapsedTimer timer_;
};

std::optional<QByteArray> ReadCapped(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = platform::ReadAtMost(file, kMaxDocumentBytes + 1);
    if (bytes.size() > kMaxDocumentBytes) return std::nullopt;
    return bytes;
}

// Bounds the number of nodes pugixml can make before it makes any.
bool MarkupWithinLimit(const QByteArray& bytes) { return bytes.count('<') <= kMaxMarkupCount; }

// The next node in document order below `root`, or an empty node at the end. Iterative, so
// any depth is walked without recursion. depth follows the moves.
pugi::xml_node NextNode(pugi::xml_node node, const pugi::xml_node& root, int& depth) {
    if (node.first_child()) {
        ++depth;
        return node.first_child();
    }
    while (node != root && !node.next_sibling()) {
        node = node.parent();
        --depth;
    }
    return node == root ? pugi::xml_node() : node.next_sibling();
}

bool DeeperThanLimit(const pugi::xml_document& document, KeepAlive& keepAlive) {
    int depth = 1;
    for (pugi::xml_node node = document.first_child(); node;
         node = NextNode(node, document, depth)) {
        if (depth > kMaxDepth) return true;
        keepAlive.Tick();
    }
    return false;
}

bool DeclaresDocumentType(const pugi::xml_document& document) {
    for (const pugi::xml_node& node : document.children())
        if (node.type() == pugi::node_doctype) return true;
    return false;
}

QString DescendantText(const pugi::xml_node& element) {
    std::string text;
    int depth = 0;
    for (pugi::xml_node node = element.first_child(); node; node = NextNode(node, element, depth))
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
    return QString::fromUtf8(text);
}

const char* LocalName(const pugi::xml_node& element) {
    const char* name = element.name();
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

std::optional<FieldKind> KindOf(const pugi::xml_node& element) {
    const char* name = LocalName(element);
    if (std::strcmp(name, "id") == 0) return FieldKind::Id;
    if (std::strcmp(name, "title") == 0) return FieldKind::Title;
    if (std::strcmp(name, "html-msg-body") == 0) return FieldKind::Body;
    return std::nullopt;
}

QList<AlertField> CollectFields(const pugi::xml_node& weather, KeepAlive& keepAlive) {
    QList<AlertField> fields;
    for (const pugi::xml_node& alerts : weather.children("aws:alerts")) {
        for (const pugi::xml_node& alert : alerts.children("aws:alert")) {
            for (const pugi::xml_node& element : alert.children()) {
                if (element.type() != pugi::node_element) continue;
                if (const auto kind = KindOf(element))
                    fields.append({*kind, DescendantText(element)});
                keepAlive.Tick();
            }
        }
    }
    return fields;
}

}  // namespace

std::optional<QList<AlertField>> ReadAlertFields(const QString& path,
                                                 const std::function<void()>& keepAlive) {
    std::optional<QByteArray> bytes = ReadCapped(path);
    if (!bytes) return std::nullopt;
    return ParseAlertFields(std::move(*bytes), keepAlive);
}

std::optional<QList<AlertField>> ParseAlertFields(QByteArray bytes,
                                                  const std::function<void()>& keepAlive) {
    if (bytes.size() > kMaxDocumentBytes || !MarkupWithinLimit(bytes)) return std::nullopt;
    KeepAlive ticker(keepAlive);
    pugi::xml_document document;
    // pugixml expands no entity of a DTD; parse_doctype only lets us see one and refuse it.
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        bytes.data(), size_t(bytes.size()), pugi::parse_default | pugi::parse_doctype);
    if (!result || DeclaresDocumentType(document) || DeeperThanLimit(document, ticker))
        return std::nullopt;
    const pugi::xml_node weather = document.document_element();
    if (std::strcmp(weather.name(), "aws:weather") != 0) return QList<AlertField>();
    return CollectFields(weather, ticker);
}

}  // namespace sb::alertdocument
