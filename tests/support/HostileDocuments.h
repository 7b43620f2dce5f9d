#pragma once
#include <QByteArray>

// Feed documents that must cost bounded time and memory and yield nothing; shared by the
// tests and the benchmark that measures their peak memory.
namespace sb::test {

// An alert body nested 100,000 elements deep.
inline QByteArray DeepDocument() {
    QByteArray d = "<aws:weather><aws:alerts><aws:alert><aws:id>deep</aws:id><aws:html-msg-body>";
    d += QByteArray("<b>").repeated(100000) + "x" + QByteArray("</b>").repeated(100000);
    return d + "</aws:html-msg-body></aws:alert></aws:alerts></aws:weather>";
}

// The "billion laughs": an internal DTD whose entity would expand to 3 x 10^9 characters.
inline QByteArray LaughsDocument() {
    QByteArray d = "<?xml version=\"1.0\"?><!DOCTYPE aws:weather [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
        d += "<!ENTITY l" + QByteArray::number(i) + " \"" +
             ("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    return d +
           "]><aws:weather><aws:alerts><aws:alert><aws:id>e</aws:id>"
           "<aws:html-msg-body>&l9;&l9;&l9;</aws:html-msg-body></aws:alert></aws:alerts>"
           "</aws:weather>";
}

// `document` with a harmless internal DTD before its root element: any declared type is
// refused, harmless or not.
inline QByteArray WithDocumentType(QByteArray document) {
    const qsizetype endOfDeclaration =
        document.startsWith("<?xml") ? document.indexOf("?>") + 2 : 0;
    return document.insert(endOfDeclaration, "<!DOCTYPE aws:weather [<!ENTITY e \"e\">]>");
}

}  // namespace sb::test
