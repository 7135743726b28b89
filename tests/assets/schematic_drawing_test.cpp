// Reads the two schematics' SVG sources and checks them as a reviewer would: the parts and
// their places, the texts, the pins of U1, and the circuit that the wires actually draw.
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "schematic_source.h"

using velkaro::testing::SchematicSource;

namespace {

// One expected part or caption. layout() checks that its rendered ink stays inside box, and, when
// label is nonzero, that its designator text stands on that side.
struct PartPlace {
    QString id;
    QRect box;   // x from left() to right(), y from top() to bottom(), both inclusive
    char label;  // where the designator stands: 'a'bove, 'b'elow, 'l'eft, 'r'ight; 0: none
};
using PartPlaces = QList<PartPlace>;

// Both corners are inclusive, so Place("R1", 124, 167, 46, 53, 'b') gives a box 44 px wide and 8
// px tall.
PartPlace Place(const char* id, int x0, int x1, int y0, int y1, char label) {
    return {QString::fromLatin1(id), QRect(QPoint(x0, y0), QPoint(x1, y1)), label};
}

QString Source(const char* name) {
    return QStringLiteral(VELKARO_ASSETS_SOURCE_DIR "/") + QString::fromLatin1(name);
}

// Terminals of a net in a fixed order, so that nets compare as text.
QString NetName(QStringList terminals) {
    // Sorting makes the name independent of the order in which terminals were met: {"U1.6",
    // "J1.1"} becomes "J1.1 U1.6". The sort is by text, so "C3.1" comes before "J1.1".
    terminals.sort();
    return terminals.join(QLatin1Char(' '));
}

// Normalises the hand-written nets of a data row the same way Trace names its nets, then sorts the
// list, so circuit() can compare both lists with == whatever order the row lists them in.
QStringList NetNames(const QStringList& nets) {
    QStringList names;
    for (const QString& net : nets) names.append(NetName(net.split(QLatin1Char(' '))));
    names.sort();
    return names;
}

// Each axis gets a 0.01 tolerance, so float error from adding pin offsets to placement points does
// not split a connection.
bool Near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

// 0: the point is off the segment, 1: at one of its ends, 2: inside it.
int Touch(QPointF p, const QLineF& s) {
    // The ends are tested first, so a point at an end scores 1 and never 2. The strict comparisons
    // in between keep the ends out of the inside.
    if (Near(p, s.p1()) || Near(p, s.p2())) return 1;
    auto between = [](double v, double a, double b) {
        return v > std::min(a, b) && v < std::max(a, b);
    };
    // A segment with equal x is vertical; anything else is treated as horizontal and measured
    // against y1 only.
    if (s.x1() == s.x2())
        return std::abs(p.x() - s.x1()) < 0.01 && between(p.y(), s.y1(), s.y2()) ? 2 : 0;
    return std::abs(p.y() - s.y1()) < 0.01 && between(p.x(), s.x1(), s.x2()) ? 2 : 0;
}

// The circuit as the picture shows it: a wire joins whatever its ends touch, a dot joins
// every wire through it, and wires that cross anywhere else stay apart.
struct Circuit {
    QStringList nets;               // terminals of each net; a ground symbol is "GND"
    QStringList crossings;          // the two nets of each crossing without a dot
    QStringList faults;             // junctions without a dot, dots on no junction, loose ends
    QMap<QString, QString> net_of;  // terminal -> its net
};

// Builds terminals from each placement plus its symbol's pin offsets and splits wires into
// segments. A union-find over wires and terminals then joins a wire end lying on another wire, a
// terminal lying on a wire, and all wires through one dot. Next it checks the degree at dots,
// vertices and terminals for faults. Nets are named from the terminals sharing a root. Last, it
// lists the dotless crossings between different wires.
Circuit Trace(const SchematicSource& source) {
    struct Terminal {
        QString name;
        QPointF at;
    };
    QList<Terminal> terminals;
    for (const auto& placed : source.placed) {
        // Every ground symbol adds a terminal named GND at its own point. Grounds stay separate
        // nets unless wires join them, which is why the data rows list one "X GND" net per ground.
        // The loop below still adds any pins the symbol has.
        if (placed.symbol == QStringLiteral("ground"))
            terminals.append({QStringLiteral("GND"), placed.at});
        // value() yields an empty map for a symbol without pins, so such placements add no
        // terminals here. Terminals are named like "U1.6".
        const auto pins = source.symbol_pins.value(placed.symbol);
        for (auto pin = pins.begin(); pin != pins.end(); ++pin) {
            terminals.append({placed.id + QLatin1Char('.') + pin.key(), placed.at + pin.value()});
        }
    }
    const QList<QPointF> dots = source.PlacedAt(QStringLiteral("dot"));
    // A segment keeps its wire's index because the union-find works per wire, not per segment.
    struct Segment {
        QLineF line;
        qsizetype wire;
    };
    QList<Segment> segments;
    Circuit circuit;
    auto where = [](QPointF p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); };
    for (qsizetype w = 0; w < source.wires.size(); ++w) {
        const QPolygonF& wire = source.wires[w];
        // A one-point wire still takes a union-find slot but has no segment, so nothing can ever
        // lie on it.
        if (wire.size() < 2) circuit.faults.append(QStringLiteral("wire without a segment"));
        for (qsizetype i = 1; i < wire.size(); ++i) {
            const QLineF line(wire[i - 1], wire[i]);
            // Exactly one of dx, dy must be zero: both zero is an empty segment and neither zero
            // is slanted. The segment is kept all the same.
            if ((line.dx() == 0) == (line.dy() == 0)) {
                circuit.faults.append(QStringLiteral("slanted or empty wire at ") + where(wire[i]));
            }
            segments.append({line, w});
        }
    }
    // Counts what meets at p. A segment end adds 1, a segment passing through adds 2 and a
    // terminal adds 1. So a T where one wire ends on the middle of another gives 1 + 2 = 3, and a
    // bend inside one wire or a wire end on a pin gives 2.
    auto degree = [&](QPointF p) {
        int d = 0;
        for (const auto& s : segments) d += Touch(p, s.line);
        for (const auto& t : terminals) d += Near(p, t.at) ? 1 : 0;
        return d;
    };
    auto on_wire = [&](QPointF p, qsizetype w) {
        return std::any_of(segments.begin(), segments.end(),
                           [&](const Segment& s) { return s.wire == w && Touch(p, s.line) > 0; });
    };
    auto is_dot = [&](QPointF p) {
        return std::any_of(dots.begin(), dots.end(), [&](QPointF d) { return Near(p, d); });
    };

    // Wires first, then terminals, in one union-find.
    const qsizetype wire_count = source.wires.size();
    // Slots 0 to wire_count - 1 are wires and slot wire_count + t is terminal t.
    QList<qsizetype> parent(wire_count + terminals.size());
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&parent](qsizetype i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    auto join = [&](qsizetype a, qsizetype b) { parent[find(a)] = find(b); };

    for (qsizetype w = 0; w < wire_count; ++w) {
        // Only a wire's two ends join it to another wire, so two wires crossing mid-span stay
        // apart unless a dot joins them.
        for (QPointF end : {source.wires[w].first(), source.wires[w].last()}) {
            for (qsizetype v = 0; v < wire_count; ++v) {
                if (v != w && on_wire(end, v)) join(w, v);
            }
        }
        // A terminal joins any wire it lies on, whether at the wire's end or in its middle.
        for (qsizetype t = 0; t < terminals.size(); ++t) {
            if (on_wire(terminals[t].at, w)) join(wire_count + t, w);
        }
    }
    for (QPointF dot : dots) {
        // A dot must mark at least three meeting pieces: on a straight run or a bend its degree is
        // 2 and it is reported.
        if (degree(dot) < 3)
            circuit.faults.append(QStringLiteral("dot on no junction at ") + where(dot));
        for (qsizetype w = 0; w < wire_count; ++w) {
            for (qsizetype v = 0; v < wire_count; ++v) {
                // Joining every pair through the dot is what turns a dotted crossing, where
                // neither wire ends, into one net.
                if (on_wire(dot, w) && on_wire(dot, v)) join(w, v);
            }
        }
    }
    QList<QPointF> points;
    for (const QPolygonF& wire : source.wires) points.append(wire);
    for (const auto& t : terminals) points.append(t.at);
    // Every undotted wire vertex and terminal must have degree exactly 2. Above 2 is a junction
    // missing its dot; below 2 is an end touching nothing, such as a pin with no wire.
    for (QPointF p : points) {
        if (is_dot(p)) continue;
        const int d = degree(p);
        if (d > 2) circuit.faults.append(QStringLiteral("junction without a dot at ") + where(p));
        if (d < 2) circuit.faults.append(QStringLiteral("loose end at ") + where(p));
    }
    // A wire end on a pin is visited twice, once as a vertex and once as a terminal, so the same
    // fault would otherwise be listed twice.
    circuit.faults.removeDuplicates();

    QMap<qsizetype, QStringList> members;
    for (qsizetype t = 0; t < terminals.size(); ++t) {
        // Nets come only from terminals, so a wire group that reaches no terminal forms no net.
        members[find(wire_count + t)].append(terminals[t].name);
    }
    QMap<qsizetype, QString> names;
    for (auto net = members.begin(); net != members.end(); ++net) {
        names[net.key()] = NetName(net.value());
        circuit.nets.append(names[net.key()]);
        // net_of lets circuit() turn the terminals named in a data row's crossings into these same
        // net names.
        for (const QString& terminal : net.value()) circuit.net_of[terminal] = names[net.key()];
    }
    circuit.nets.sort();

    for (qsizetype i = 0; i < segments.size(); ++i) {
        for (qsizetype j = i + 1; j < segments.size(); ++j) {
            const QLineF& a = segments[i].line;
            const QLineF& b = segments[j].line;
            if (segments[i].wire == segments[j].wire) continue;
            // Both segments vertical or both horizontal. Slanted ones were already reported as
            // faults.
            if ((a.dx() == 0) == (b.dx() == 0)) {
                // Parallel: on one line, they must not share more than a point.
                const bool vertical = a.dx() == 0;
                const bool same_line = vertical ? a.x1() == b.x1() : a.y1() == b.y1();
                auto lo = [vertical](const QLineF& l) {
                    return vertical ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
                };
                auto hi = [vertical](const QLineF& l) {
                    return vertical ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
                };
                // Overlap means a shared span of positive length. Spans 10 to 20 and 20 to 30 only
                // touch, since 20 > 20 fails; 10 to 25 and 20 to 30 overlap, since 25 > 20.
                if (same_line && std::min(hi(a), hi(b)) > std::max(lo(a), lo(b))) {
                    circuit.faults.append(QStringLiteral("wires overlap at ") + where(a.p1()));
                }
                continue;
            }
            // For one vertical and one horizontal segment, the only possible meeting point takes
            // the vertical's x and the horizontal's y.
            const QPointF x = a.dx() == 0 ? QPointF(a.x1(), b.y1()) : QPointF(b.x1(), a.y1());
            // The point must lie strictly inside both segments: an end resting on the other wire
            // is a T that the union-find already handled, and a dot there joins the wires.
            if (Touch(x, a) == 2 && Touch(x, b) == 2 && !is_dot(x)) {
                // "?" stands for a wire whose group holds no terminal. Sorting the pair makes "A x
                // B" and "B x A" the same text.
                QStringList pair = {names.value(find(segments[i].wire), QStringLiteral("?")),
                                    names.value(find(segments[j].wire), QStringLiteral("?"))};
                pair.sort();
                circuit.crossings.append(pair.join(QStringLiteral(" x ")));
            }
        }
    }
    circuit.crossings.sort();
    return circuit;
}

// Ink may stray this far outside its box: a FreeType or font update can move a glyph's
// edge by a pixel.
constexpr int kInkSlackPx = 1;

// What a stray element is measured with: the font files and the faces Qt chose.
QString FontReport() {
    QString report = QStringLiteral("fonts " VELKARO_FONT_REGULAR ", " VELKARO_FONT_BOLD);
    // For 6 and 9 px regular and 18 px bold, reports the family Qt actually resolved and its
    // ascent and descent, so a failure shows whether a different face was used.
    for (const auto& [size, bold] :
         {std::pair{6, false}, std::pair{9, false}, std::pair{18, true}}) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(size);
        font.setBold(bold);
        const QFontMetrics metrics(font);
        report += QStringLiteral("; %1 %2 px%3: ascent %4, descent %5")
                      .arg(QFontInfo(font).family())
                      .arg(size)
                      .arg(bold ? QStringLiteral(" bold") : QString())
                      .arg(metrics.ascent())
                      .arg(metrics.descent());
    }
    return report;
}

// Columns and rows that the rendered element covers with any ink.
QRect Ink(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    // The element is rendered at the whole picture's size onto transparent pixels, so ink
    // coordinates are picture pixels, directly comparable with the PartPlace boxes.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any nonzero alpha counts, antialiased edge pixels included.
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

}  // namespace

class SchematicDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void circuit_data();
    void circuit();
    void mc34063_pins_data();
    void mc34063_pins();
};

// The faces the build renders the pictures with (assets/CMakeLists.txt).
void SchematicDrawingTest::initTestCase() {
    // addApplicationFont returns -1 on failure. Registering both files lets the SVG text resolve
    // to the same faces the build uses.
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(VELKARO_FONT_REGULAR)) >= 0);
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral(VELKARO_FONT_BOLD)) >= 0);
}

void SchematicDrawingTest::layout_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<PartPlaces>("parts");
    QTest::addColumn<PartPlaces>("captions");
    QTest::addColumn<QStringList>("values");

    // Both pictures must carry the same value texts and the same two caption words.
    const QStringList values = {QStringLiteral("CONN-H2"), QStringLiteral("CONN-H2"),
                                QStringLiteral("MC34063"), QStringLiteral("100u"),
                                QStringLiteral("0.1u"),    QStringLiteral("1N5819"),
                                QStringLiteral("Вход"),    QStringLiteral("Выход")};
    QTest::newRow("step-down")
        << Source("step-down.svg") << QSize(600, 177)
        << PartPlaces{Place("J1", 15, 50, 80, 106, 'a'),    Place("C3", 80, 98, 102, 136, 'r'),
                      Place("R1", 124, 167, 46, 53, 'b'),   Place("R2", 194, 201, 102, 144, 'l'),
                      Place("U1", 206, 302, 62, 106, 'a'),  Place("C1", 324, 341, 106, 141, 'r'),
                      Place("D2", 367, 385, 110, 136, 'r'), Place("L1", 389, 441, 62, 80, 'a'),
                      Place("R3", 389, 432, 20, 27, 'a'),   Place("C2", 445, 463, 106, 141, 'r'),
                      Place("C4", 489, 506, 106, 140, 'r'), Place("J2", 546, 581, 71, 98, 'a')}
        << PartPlaces{Place("input-caption", 11, 60, 43, 60, 0),
                      Place("output-caption", 525, 590, 41, 58, 0)}
        << values;
    QTest::newRow("step-up")
        << Source("step-up.svg") << QSize(600, 228)
        << PartPlaces{Place("J1", 15, 54, 122, 152, 'a'),   Place("R1", 93, 102, 70, 118, 'l'),
                      Place("C3", 87, 108, 147, 185, 'r'),  Place("R4", 161, 209, 80, 88, 'a'),
                      Place("R2", 214, 223, 147, 194, 'l'), Place("U1", 228, 335, 103, 152, 'a'),
                      Place("L1", 253, 310, 16, 36, 'a'),   Place("R3", 354, 403, 55, 64, 'a'),
                      Place("D2", 364, 393, 103, 123, 'a'), Place("C1", 359, 379, 152, 190, 'r'),
                      Place("C2", 417, 437, 152, 190, 'r'), Place("C4", 465, 485, 152, 190, 'r'),
                      Place("J2", 529, 568, 103, 133, 'a')}
        << PartPlaces{Place("input-caption", 7, 56, 79, 96, 0),
                      Place("output-caption", 518, 583, 63, 80, 0)}
        << values;
}

// Each part and caption lies inside its box, each designator on its side of the part, and
// the picture holds no text but the designators, the printed values and the two captions.
void SchematicDrawingTest::layout() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(PartPlaces, parts);
    QFETCH(PartPlaces, captions);
    QFETCH(QStringList, values);
    const SchematicSource source = SchematicSource::Read(path);
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    QCOMPARE(source.size, size);

    QStringList placed_parts;
    for (const auto& placed : source.placed) {
        // Placements with an empty id are not parts and are left out.
        if (!placed.id.isEmpty()) placed_parts.append(placed.id);
    }
    QStringList expected_parts;
    // Expected texts are the values plus one designator per part. The sorted comparison then also
    // fails on a duplicated, missing or extra text.
    QStringList expected_texts = values;
    for (const PartPlace& part : parts) {
        expected_parts.append(part.id);
        expected_texts.append(part.id);
    }
    placed_parts.sort();
    expected_parts.sort();
    QCOMPARE(placed_parts, expected_parts);
    QStringList texts;
    for (const auto& text : source.texts) texts.append(text.text);
    texts.sort();
    expected_texts.sort();
    QCOMPARE(texts, expected_texts);

    // The text's ink comes from the faces the pictures are rendered with.
    for (const PartPlace& place : parts + captions) {
        const QRect ink = Ink(source.Isolated(place.id), size);
        // The slack widens every side: step-down R1's 124 to 167 becomes 123 to 168.
        const QRect allowed =
            place.box.adjusted(-kInkSlackPx, -kInkSlackPx, kInkSlackPx, kInkSlackPx);
        QVERIFY2(allowed.contains(ink),
                 qPrintable(QStringLiteral("%1 drawn at %2-%3, %4-%5 (slack %6 px); %7")
                                .arg(place.id)
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(kInkSlackPx)
                                .arg(FontReport())));
        // Captions carry label 0 and have no designator to place.
        if (place.label == 0) continue;
        const auto label = std::find_if(source.texts.begin(), source.texts.end(),
                                        [&](const auto& text) { return text.text == place.id; });
        QVERIFY(label != source.texts.end());
        // Within 16 px of the box, on the side the designator belongs to.
        const QPointF at = label->at;
        bool on_its_side = QRectF(place.box).adjusted(-16, -16, 16, 16).contains(at);
        switch (place.label) {
            case 'a':
                on_its_side = on_its_side && at.y() <= place.box.top();
                break;
            case 'b':
                // The text point must lie at least 7 px below the box's bottom: for step-down R1,
                // bottom 53, y must be 60 or more.
                on_its_side = on_its_side && at.y() - 7 >= place.box.bottom();
                break;
            case 'l':
                // Only an end-anchored text extends leftward from its point, so a left designator
                // must be anchored at its end.
                on_its_side = on_its_side && label->anchored_at_end && at.x() <= place.box.left();
                break;
            default:
                // Any other label value, 'r' included, is checked as standing at or right of the
                // box.
                on_its_side = on_its_side && at.x() >= place.box.right();
                break;
        }
        QVERIFY2(on_its_side, qPrintable(place.id + QStringLiteral(": designator misplaced")));
    }
}

void SchematicDrawingTest::circuit_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("nets");
    QTest::addColumn<QStringList>("crossings");  // two terminals of the nets that cross
    QTest::addColumn<int>("dots");
    QTest::addColumn<int>("grounds");

    // Nine ground symbols here, each its own net with the one terminal on it. Crossings name one
    // terminal from each of the two nets.
    QTest::newRow("step-down") << Source("step-down.svg")
                               << QStringList{QStringLiteral("J1.1 C3.1 R1.1 U1.6"),  // input
                                              QStringLiteral(
                                                  "R1.2 U1.8 U1.7 U1.1"),        // current sense
                                              QStringLiteral("U1.2 D2.K L1.1"),  // switch
                                              QStringLiteral("L1.2 R3.2 C2.1 C4.1 J2.1"),  // output
                                              QStringLiteral("R3.1 R2.1 U1.5"),  // feedback
                                              QStringLiteral("U1.3 C1.1"),       // timing
                                              QStringLiteral("J1.2 GND"),
                                              QStringLiteral("C3.2 GND"),
                                              QStringLiteral("R2.2 GND"),
                                              QStringLiteral("U1.4 GND"),
                                              QStringLiteral("C1.2 GND"),
                                              QStringLiteral("D2.A GND"),
                                              QStringLiteral("C2.2 GND"),
                                              QStringLiteral("C4.2 GND"),
                                              QStringLiteral("J2.2 GND")}
                               << QStringList{QStringLiteral("U1.5 U1.6")}
                               // feedback over the input wire
                               << 8 << 9;
    // One ground symbol serves both U1.2 and U1.4, so eight grounds give eight GND nets.
    QTest::newRow("step-up")
        << Source("step-up.svg")
        << QStringList{QStringLiteral("J1.1 R1.2 C3.1 U1.6"),       // input
                       QStringLiteral("R1.1 L1.1 U1.7 R4.1"),       // current sense
                       QStringLiteral("R4.2 U1.8"),                 // driver
                       QStringLiteral("L1.2 U1.1 D2.A"),            // switch
                       QStringLiteral("D2.K R3.2 C2.1 C4.1 J2.1"),  // output
                       QStringLiteral("R3.1 R2.1 U1.5"),            // feedback
                       QStringLiteral("U1.3 C1.1"),                 // timing
                       QStringLiteral("U1.2 U1.4 GND"),             // one shared ground
                       QStringLiteral("J1.2 GND"),
                       QStringLiteral("C3.2 GND"),
                       QStringLiteral("R2.2 GND"),
                       QStringLiteral("C1.2 GND"),
                       QStringLiteral("C2.2 GND"),
                       QStringLiteral("C4.2 GND"),
                       QStringLiteral("J2.2 GND")}
        << QStringList{QStringLiteral("U1.5 U1.1"),  // feedback over the switch wire
                       QStringLiteral("U1.5 U1.7"),  // feedback over the sense wire
                       QStringLiteral("U1.5 U1.6"),  // feedback over the input wire
                       QStringLiteral("U1.2 U1.3")}  // ground of pin 2 over the timing wire
        << 8 << 8;
}

// Every pin reaches exactly the pins of its net, each junction has its dot, and wires
// cross without a dot only where listed.
void SchematicDrawingTest::circuit() {
    QFETCH(QString, path);
    QFETCH(QStringList, nets);
    QFETCH(QStringList, crossings);
    QFETCH(int, dots);
    QFETCH(int, grounds);
    const SchematicSource source = SchematicSource::Read(path);
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    // Dot and ground counts are pinned separately from the traced nets.
    QCOMPARE(source.PlacedAt(QStringLiteral("dot")).size(), dots);
    QCOMPARE(source.PlacedAt(QStringLiteral("ground")).size(), grounds);

    const Circuit circuit = Trace(source);
    // Faults are checked first, so the net comparison only runs on a drawing whose junctions all
    // carry dots.
    QVERIFY2(circuit.faults.isEmpty(), qPrintable(circuit.faults.join(QStringLiteral("; "))));
    const QStringList expected_nets = NetNames(nets);
    QVERIFY2(
        circuit.nets == expected_nets,
        qPrintable(QStringLiteral("nets drawn: ") + circuit.nets.join(QStringLiteral(" | ")) +
                   QStringLiteral("\nnets wanted: ") + expected_nets.join(QStringLiteral(" | "))));
    QStringList expected_crossings;
    for (const QString& crossing : crossings) {
        const QStringList ends = crossing.split(QLatin1Char(' '));
        // The terminals are looked up in the traced circuit, so both sides use the same net names.
        // An unknown terminal gives an empty name and fails the comparison.
        QStringList pair = {circuit.net_of.value(ends[0]), circuit.net_of.value(ends[1])};
        pair.sort();
        expected_crossings.append(pair.join(QStringLiteral(" x ")));
    }
    expected_crossings.sort();
    QVERIFY2(circuit.crossings == expected_crossings,
             qPrintable(QStringLiteral("crossings drawn: ") +
                        circuit.crossings.join(QStringLiteral(" | ")) +
                        QStringLiteral("\ncrossings wanted: ") +
                        expected_crossings.join(QStringLiteral(" | "))));
}

void SchematicDrawingTest::mc34063_pins_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("step-down") << Source("step-down.svg");
    QTest::newRow("step-up") << Source("step-up.svg");
}

// U1's pin numbers stand above their leads and the names inside the body at the lead.
void SchematicDrawingTest::mc34063_pins() {
    QFETCH(QString, path);
    const SchematicSource source = SchematicSource::Read(path);
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    const auto pins = source.symbol_pins.value(QStringLiteral("mc34063"));
    const auto texts = source.symbol_texts.value(QStringLiteral("mc34063"));
    QCOMPARE(pins.size(), 8);
    // Sixteen texts: the eight pin numbers and the eight pin names.
    QCOMPARE(texts.size(), 16);
    const QList<std::pair<const char*, const char*>> names = {
        {"8", "DRC"}, {"7", "IPK"}, {"6", "V+"}, {"5", "CINV"},
        {"1", "SWC"}, {"2", "SWE"}, {"3", "CT"}, {"4", "V-"}};
    double centre = 0;
    // The mean x of the eight leads separates the left-side pins from the right-side ones.
    for (QPointF pin : pins) centre += pin.x() / 8;
    auto text = [&texts](const char* wanted) {
        return std::find_if(texts.begin(), texts.end(), [wanted](const auto& t) {
            return t.text == QString::fromLatin1(wanted);
        });
    };
    for (const auto& [number, name] : names) {
        QVERIFY2(pins.contains(QString::fromLatin1(number)), number);
        const QPointF lead = pins.value(QString::fromLatin1(number));
        const bool left = lead.x() < centre;
        const auto number_text = text(number);
        const auto name_text = text(name);
        QVERIFY2(number_text != texts.end() && name_text != texts.end(), name);
        // A baseline 1 to 5 px above the lead, and on the lead's side.
        QVERIFY2(number_text->at.y() < lead.y() && number_text->at.y() >= lead.y() - 5, number);
        QVERIFY2((number_text->at.x() < centre) == left, number);
        // A baseline at most 3 px below the lead, so the name sits level with it.
        QVERIFY2(std::abs(name_text->at.y() - lead.y()) <= 3, name);
        QVERIFY2((name_text->at.x() < centre) == left, name);
    }
}

// QTEST_MAIN creates the application object before any slot runs, which the font database and
// QPainter need.
QTEST_MAIN(SchematicDrawingTest)
#include "schematic_drawing_test.moc"
