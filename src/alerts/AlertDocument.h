#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Reads the fields of a feed alert document that the parser uses, nothing else, through the
// guarded loader of alerts/FeedDocument.h.
namespace sb::alertdocument {

enum class FieldKind { Id, Title, Body, Extra };

struct AlertField {
    FieldKind kind;
    QString text;   // the text of all the element's descendants
    int alert = 0;  // which aws:alert element it is in, counted in document order
    int extra = 0;  // for Extra: its index in kAlertExtraNames (alerts/StoredAlerts.h)
};

// The id, title, body and extra children of every aws:weather/aws:alerts/aws:alert, in
// document order; nullopt when the document cannot be used (unreadable, too large, malformed, too
// deep, or declaring a document type). keepAlive runs now and then during long work.
std::optional<QList<AlertField>> ReadAlertFields(const QString& path,
                                                 const std::function<void()>& keepAlive = {});
std::optional<QList<AlertField>> ParseAlertFields(QByteArray bytes,
                                                  const std::function<void()>& keepAlive = {});

}  // namespace sb::alertdocument
