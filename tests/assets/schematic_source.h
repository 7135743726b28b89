#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>

namespace velkaro::testing {

// What the tests read from a schematic's SVG source: the symbols with their pins, what is
// placed with <use>, the wires and the texts.
struct SchematicSource {
    struct Text {
        QString text;
        QPointF at;  // the anchor: start of the baseline, or its end for text-anchor="end"
        bool anchored_at_end = false;
    };
    struct Placed {
        QString id;  // the designator for a part, empty for dots and grounds
        QString symbol;
        QPointF at;
    };

    QByteArray svg;
    QSize size;
    QMap<QString, QMap<QString, QPointF>> symbol_pins;  // symbol -> pin -> connection point
    QMap<QString, QList<Text>> symbol_texts;            // texts drawn with a symbol
    QList<Placed> placed;                               // every <use> outside <defs>
    QList<QPolygonF> wires;                             // the polylines of the "wires" group
    QList<Text> texts;                                  // every text outside <defs>
    QString error;                                      // empty when the file was read

    static SchematicSource Read(const QString& path);
    QList<QPointF> PlacedAt(const QString& symbol) const;
    // The picture with its definitions and nothing placed but the element with this id.
    QByteArray Isolated(const QString& id) const;
};

}  // namespace velkaro::testing
