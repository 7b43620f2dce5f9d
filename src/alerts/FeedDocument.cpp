/*
 * Turns a feed file or byte array into a pugixml document, or into an unloaded FeedDocument when a
 * check fails. Load reads the file under a size cap and passes the bytes to Parse, which tests
 * size and markup count before parsing and the tree's shape afterwards. NextNodeBelow supplies the
 * walk for the depth test, and the ticker lets a callback run during it.
 */
#include "alerts/FeedDocument.h"

#include <QFile>
#include <optional>
#include <sstream>

#include "platform/ReadAtMost.h"

namespace sb {
namespace {

constexpr qint64 kKeepAliveMillis = 20;

std::optional<QByteArray> ReadCapped(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // One byte beyond the limit is requested so that a file of exactly the limit is accepted and a
    // longer one is refused instead of being cut.
    QByteArray bytes = platform::ReadAtMost(file, kMaxFeedDocumentBytes + 1);
    if (bytes.size() > kMaxFeedDocumentBytes) return std::nullopt;
    return bytes;
}

// Bounds the number of nodes pugixml can make before it makes any.
bool MarkupWithinLimit(const QByteArray& bytes) { return bytes.count('<') <= kMaxFeedMarkupCount; }

bool DeeperThanLimit(const pugi::xml_document& document, KeepAliveTicker& keepAlive) {
    // Top-level nodes count as depth 1, so a node at depth 256 passes and one at 257 is refused.
    int depth = 1;
    for (pugi::xml_node node = document.first_child(); node;
         node = NextNodeBelow(node, document, depth)) {
        if (depth > kMaxFeedDepth) return true;
        keepAlive.Tick();
    }
    return false;
}

bool DeclaresDocumentType(const pugi::xml_document& document) {
    for (const pugi::xml_node& node : document.children())
        if (node.type() == pugi::node_doctype) return true;
    return false;
}

}  // namespace

// The callback is held by reference and must outlive the ticker.
KeepAliveTicker::KeepAliveTicker(const std::function<void()>& callback) : callback_(callback) {
    timer_.start();
}

void KeepAliveTicker::Tick() {
    if (!callback_ || timer_.elapsed() < kKeepAliveMillis) return;
    callback_();
    // Restarting after the callback leaves its own running time out of the interval.
    timer_.restart();
}

FeedDocument::FeedDocument() : storage_(std::make_unique<Storage>()) {}

FeedDocument FeedDocument::Load(const QString& path, const std::function<void()>& keepAlive) {
    std::optional<QByteArray> bytes = ReadCapped(path);
    if (!bytes) return {};
    return Parse(std::move(*bytes), keepAlive);
}

FeedDocument FeedDocument::Parse(QByteArray bytes, const std::function<void()>& keepAlive) {
    FeedDocument feed;
    if (bytes.isEmpty() || bytes.size() > kMaxFeedDocumentBytes || !MarkupWithinLimit(bytes))
        return feed;
    KeepAliveTicker ticker(keepAlive);
    Storage& storage = *feed.storage_;
    // The bytes must reach their final place before parsing, because the nodes will point into
    // this buffer.
    storage.bytes = std::move(bytes);
    // pugixml expands no entity of a DTD; parse_doctype only lets us see one and refuse it.
    const pugi::xml_parse_result result =
        storage.document.load_buffer_inplace(storage.bytes.data(), size_t(storage.bytes.size()),
                                             pugi::parse_default | pugi::parse_doctype);
    feed.loaded_ = result && storage.document.document_element() &&
                   !DeclaresDocumentType(storage.document) &&
                   !DeeperThanLimit(storage.document, ticker);
    if (!feed.loaded_) {
        // The nodes go first, as they point into the bytes.
        storage.document.reset();
        storage.bytes.clear();
    }
    return feed;
}

QString FeedDocument::XmlText() const {
    if (!loaded_) return {};
    std::ostringstream out;
    storage_->document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// Goes to the first child if there is one, otherwise climbs until a node has a next sibling. With
// a holding b, followed by c, the step from a gives b at depth 2, and the step from b climbs to a
// and gives c at depth 1.
pugi::xml_node NextNodeBelow(pugi::xml_node node, const pugi::xml_node& root, int& depth) {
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

}  // namespace sb
