#include "schematic_source.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace velkaro::testing {

namespace {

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
    auto inside = [&open](const QString& name, const QString& id) {
        for (const auto& [n, i] : open) {
            if (n == name && (id.isEmpty() || i == id)) return true;
        }
        return false;
    };
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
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
        for (qsizetype i = 1; i < open.size(); ++i) {
            if (open[i - 1].first == QStringLiteral("defs")) symbol = open[i].second;
        }
        if (name == QStringLiteral("svg")) {
            source.size = QSize(static_cast<int>(Number(attributes, QLatin1StringView("width"))),
                                static_cast<int>(Number(attributes, QLatin1StringView("height"))));
        } else if (in_defs && name == QStringLiteral("line") &&
                   attributes.hasAttribute(QLatin1StringView("data-pin"))) {
            source.symbol_pins[symbol][attributes.value(QLatin1StringView("data-pin")).toString()] =
                QPointF(Number(attributes, QLatin1StringView("x1")),
                        Number(attributes, QLatin1StringView("y1")));
        } else if (!in_defs && name == QStringLiteral("use")) {
            source.placed.append(
                {id, attributes.value(kXlink, QLatin1StringView("href")).toString().mid(1),
                 QPointF(Number(attributes, QLatin1StringView("x")),
                         Number(attributes, QLatin1StringView("y")))});
        } else if (!in_defs && name == QStringLiteral("polyline") &&
                   inside(QStringLiteral("g"), QStringLiteral("wires"))) {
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
            Text text;
            text.at = QPointF(Number(attributes, QLatin1StringView("x")),
                              Number(attributes, QLatin1StringView("y")));
            text.anchored_at_end =
                attributes.value(QLatin1StringView("text-anchor")) == QLatin1StringView("end");
            text.text = reader.readElementText();  // consumes the end of the element
            (in_defs ? source.symbol_texts[symbol] : source.texts).append(text);
            continue;
        }
        open.append({name, id});
    }
    if (reader.hasError()) source.error = path + QStringLiteral(": ") + reader.errorString();
    return source;
}

QList<QPointF> SchematicSource::PlacedAt(const QString& symbol) const {
    QList<QPointF> points;
    for (const Placed& p : placed) {
        if (p.symbol == symbol) points.append(p.at);
    }
    return points;
}

QByteArray SchematicSource::Isolated(const QString& id) const {
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    int depth = 0;
    int defs_depth = 0;
    int kept_depth = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (defs_depth == 0 && reader.name() == QLatin1StringView("defs")) defs_depth = depth;
            if (kept_depth == 0 && reader.attributes().value(QLatin1StringView("id")) == id) {
                kept_depth = depth;
            }
        }
        if (depth <= 1 || defs_depth != 0 || kept_depth != 0) writer.writeCurrentToken(reader);
        if (token == QXmlStreamReader::EndElement) {
            if (depth == defs_depth) defs_depth = 0;
            if (depth == kept_depth) kept_depth = 0;
            --depth;
        }
    }
    return out;
}

}  // namespace velkaro::testing
