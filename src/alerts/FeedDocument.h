#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>
#include <pugixml.hpp>

// The one loader of feed answers. Feed text is outside input: the limits below keep a
// hostile document from costing unbounded time or memory, and a document type declaration
// (and with it any entity) is refused.
namespace sb {

inline constexpr qint64 kMaxFeedDocumentBytes = 16LL * 1024 * 1024;  // the downloader's cap
inline constexpr qint64 kMaxFeedMarkupCount = 1'000'000;             // "<" characters
inline constexpr int kMaxFeedDepth = 256;

// Runs a callback now and then (not on every call) while long work goes on.
class KeepAliveTicker {
public:
    explicit KeepAliveTicker(const std::function<void()>& callback);
    void Tick();

private:
    const std::function<void()>& callback_;
    QElapsedTimer timer_;
};

// One feed answer. A missing, oversized, malformed, too deep or too marked-up document, or
// one declaring a document type, is not loaded and selects nothing.
class FeedDocument {
public:
    FeedDocument();
    // keepAlive runs now and then during long work.
    static FeedDocument Load(const QString& path, const std::function<void()>& keepAlive = {});
    static FeedDocument Parse(QByteArray bytes, const std::function<void()>& keepAlive = {});

    bool loaded() const { return loaded_; }
    const pugi::xml_document& document() const { return storage_->document; }
    // The whole document as the XML library writes it; "" when nothing was loaded.
    QString XmlText() const;

private:
    // Parsed in place, so the nodes point into bytes; kept together behind a pointer so a
    // moved document keeps both.
    struct Storage {
        QByteArray bytes;
        pugi::xml_document document;
    };
    std::unique_ptr<Storage> storage_;
    bool loaded_ = false;
};

// The next node in document order below `root`, or an empty node at the end. Iterative, so
// any depth is walked without recursion; depth follows the moves.
pugi::xml_node NextNodeBelow(pugi::xml_node node, const pugi::xml_node& root, int& depth);

}  // namespace sb
