/*
 * Parses a schematic's SVG in one streaming pass and keeps what the tests compare, and can also
 * produce a cut-down copy of the same SVG. Read loads the file into svg and keeps a stack of open
 * ancestors, each with its name and id. From that stack it decides whether an element is inside
 * <defs>, which symbol it belongs to, and whether it sits in the "wires" group. PlacedAt only
 * filters the collected placements. Isolated reads the stored svg bytes again, so it works after
 * Read even if the file is gone.
 */
#include "schematic_source.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace velkaro::testing {

namespace {

// Namespace URI for the href lookup below, so only an xlink:href attribute on <use> is read.
constexpr auto kXlink = QLatin1StringView("http://www.w3.org/1999/xlink");

double Number(const QXmlStreamAttributes& attributes, QLatin1StringView name) {
    return attributes.value(name).toDouble();
}

}  // namespace

SchematicSource SchematicSource::Read(const QString& path) {
    SchematicSource source;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        source.error = QStringLiteral("cannot open ") + path;
        return source;
    }
    source.svg = file.readAll();
    QXmlStreamReader reader(source.svg);
    // Ancestors of the current element: its name and id.
    QList<std::pair<QString, QString>> open;
    // True when any open ancestor has this name and, unless id is empty, this id. The current
    // element is not pushed yet, so it never matches itself.
    auto inside = [&open](const QString& name, const QString& id) {
        for (const auto& [n, i] : open) {
            if (n == name && (id.isEmpty() || i == id)) return true;
        }
        return false;
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            // Pops the entry pushed at the end of the loop. Text elements are never pushed, and
            // readElementText consumes their end tags, so the stack stays balanced.
            open.removeLast();
            continue;
        }
        if (!reader.isStartElement()) continue;
        const QString name = reader.name().toString();
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString id = attributes.value(QLatin1StringView("id")).toString();
        const bool in_defs = inside(QStringLiteral("defs"), QString());
        // The symbol is the child of <defs> that holds the element.
        QString symbol;
        // The last ancestor that sits directly under a <defs> wins. Example: with open = svg,
        // defs, g id="res", a <line> gets symbol "res". An element that is itself a direct child
        // of <defs> gets an empty symbol.
        for (qsizetype i = 1; i < open.size(); ++i) {
            if (open[i - 1].first == QStringLiteral("defs")) symbol = open[i].second;
        }
        if (name == QStringLiteral("svg")) {
            // The casts truncate, so width="800.7" gives 800. A missing attribute gives 0.
            source.size = QSize(static_cast<int>(Number(attributes, QLatin1StringView("width"))),
                                static_cast<int>(Number(attributes, QLatin1StringView("height"))));
        } else if (in_defs && name == QStringLiteral("line") &&
                   attributes.hasAttribute(QLatin1StringView("data-pin"))) {
            // The connection point is the line's first end (x1, y1). A second line with the same
            // data-pin in the same symbol overwrites the first.
            source.symbol_pins[symbol][attributes.value(QLatin1StringView("data-pin")).toString()] =
                QPointF(Number(attributes, QLatin1StringView("x1")),
                        Number(attributes, QLatin1StringView("y1")));
        } else if (!in_defs && name == QStringLiteral("use")) {
            // mid(1) drops the first character of the href, the '#' of a local reference: "#res"
            // gives symbol "res".
            source.placed.append(
                {id, attributes.value(kXlink, QLatin1StringView("href")).toString().mid(1),
                 QPointF(Number(attributes, QLatin1StringView("x")),
                         Number(attributes, QLatin1StringView("y")))});
        } else if (!in_defs && name == QStringLiteral("polyline") &&
                   inside(QStringLiteral("g"), QStringLiteral("wires"))) {
            // Points are space-separated "x,y" pairs. A pair that does not split into exactly two
            // parts is dropped, so "0,0 10,0" gives two points.
            QPolygonF points;
            const auto pairs = attributes.value(QLatin1StringView("points"))
                                   .toString()
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& pair : pairs) {
                const auto xy = pair.split(QLatin1Char(','));
                if (xy.size() == 2) points.append(QPointF(xy[0].toDouble(), xy[1].toDouble()));
            }
            source.wires.append(points);
        } else if (name == QStringLiteral("text")) {
            // A text inside <defs> goes to its symbol, any other to texts. In readElementText's
            // default mode, a child element such as <tspan> makes the reader report an error.
            Text text;
            text.at = QPointF(Number(attributes, QLatin1StringView("x")),
                              Number(attributes, QLatin1StringView("y")));
            text.anchored_at_end =
                attributes.value(QLatin1StringView("text-anchor")) == QLatin1StringView("end");
            text.text = reader.readElementText();  // consumes the end of the element
            (in_defs ? source.symbol_texts[symbol] : source.texts).append(text);
            // Skips the push below, because the end tag has already been read.
            continue;
        }
        open.append({name, id});
    }
    // Whatever was collected before a parse error is kept alongside the message.
    if (reader.hasError()) source.error = path + QStringLiteral(": ") + reader.errorString();
    return source;
}

// Returns the positions in document order; an unknown symbol gives an empty list.
QList<QPointF> SchematicSource::PlacedAt(const QString& symbol) const {
    QList<QPointF> points;
    for (const Placed& p : placed) {
        if (p.symbol == symbol) points.append(p.at);
    }
    return points;
}

// Copies a token to the writer only when the element it belongs to is kept. Example: for
// <svg><defs>…</defs><g><use id="a"/><use id="b"/></g></svg> and id "a", the output has the svg,
// all of defs, the g and the first use, but not the second use.
QByteArray SchematicSource::Isolated(const QString& id) const {
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    // Kept: the root, the definitions, the element itself and, for the styles it
    // inherits, the groups around it; whatever else they hold is left out.
    QList<bool> kept;          // for each open element
    qsizetype defs_at = 0;     // depth of the open <defs>, 0 when none
    qsizetype element_at = 0;  // depth of the open element, 0 when none
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // The root element has depth 1.
            const qsizetype depth = kept.size() + 1;
            if (defs_at == 0 && reader.name() == QLatin1StringView("defs")) defs_at = depth;
            if (element_at == 0 && reader.attributes().value(QLatin1StringView("id")) == id) {
                element_at = depth;
            }
            const bool keep = depth == 1 || defs_at != 0 || element_at != 0 ||
                              reader.name() == QLatin1StringView("g");
            kept.append(keep);
            if (keep) writer.writeCurrentToken(reader);
        } else if (token == QXmlStreamReader::EndElement) {
            const qsizetype depth = kept.size();
            if (kept.takeLast()) writer.writeCurrentToken(reader);
            // Clearing only at the matching depth keeps defs_at and element_at set across the
            // whole subtree, so every descendant is kept.
            if (depth == defs_at) defs_at = 0;
            if (depth == element_at) element_at = 0;
        } else if (kept.isEmpty() || kept.last()) {
            writer.writeCurrentToken(reader);
        }
    }
    return out;
}

}  // namespace velkaro::testing
