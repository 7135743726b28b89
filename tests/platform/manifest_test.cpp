/*
 * Reads the application manifest file named by the build and checks its bytes and its XML tree.
 * The byte test requires UTF-8 without a byte order mark, CRLF as the only line ending, and a
 * final CRLF. Parse builds a Document whose root is read by the recursive ReadElement; it keeps
 * any non-blank text and marks comments and processing instructions as "<other>", so anything
 * extra fails an equality check. The tree test compares each element's namespace, name,
 * attributes, text and number of children, so nothing may be added or left out.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <map>
#include <ostream>
#include <vector>

// Readable failures for the comparisons below.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace velkaro {
namespace {

const char kNamespace[] = "urn:schemas-microsoft-com:asm.v1";

QByteArray ManifestBytes() {
    QFile file(QStringLiteral(VELKARO_MANIFEST));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The manifest read into a small tree; any text other than blanks between elements is
// kept where it stands, so stray content shows up in the comparisons.
struct Element {
    QString namespaceUri;
    QString name;
    std::map<QString, QString> attributes;
    QString text;
    std::vector<Element> children;
};

// The manifest is a small tree: reading it recursively is the plain way.
Element ReadElement(QXmlStreamReader& reader) {  // NOLINT(misc-no-recursion)
    Element element;
    element.namespaceUri = reader.namespaceUri().toString();
    element.name = reader.name().toString();
    // Keys are qualified names, and the sorted map makes the comparisons ignore attribute order.
    for (const auto& attribute : reader.attributes())
        element.attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    // Entered with the reader on a start element. Each nested start is read by a recursive call
    // that consumes through that child's end, so this loop ends only at its own element's end or
    // at a parse error.
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.hasError()) {
        if (reader.isStartElement()) element.children.push_back(ReadElement(reader));
        // Only runs made entirely of whitespace are dropped; a run with other characters is kept
        // whole, blanks included, which is why the description keeps its trailing blanks.
        if (reader.isCharacters() && !reader.isWhitespace()) element.text += reader.text();
        if (reader.isComment() || reader.isProcessingInstruction()) element.text += "<other>";
    }
    return element;
}

struct Document {
    QString version;
    QString encoding;
    bool standalone = false;
    Element root;
    QString error;
};

Document Parse(const QByteArray& bytes) {
    Document document;
    QXmlStreamReader reader(bytes);
    // Reads until the end or the first error; a reader error is copied into error, which the tree
    // test asserts is empty.
    while (!reader.atEnd() && !reader.hasError()) {
        reader.readNext();
        if (reader.isStartDocument()) {
            document.version = reader.documentVersion().toString();
            document.encoding = reader.documentEncoding().toString();
            document.standalone = reader.isStandaloneDocument();
        } else if (reader.isStartElement()) {
            document.root = ReadElement(reader);
        }
    }
    if (reader.hasError()) document.error = reader.errorString();
    return document;
}

TEST(Manifest, IsUtf8WithoutByteOrderMarkAndEveryLineEndsInCrLf) {
    const QByteArray bytes = ManifestBytes();
    ASSERT_FALSE(bytes.isEmpty()) << VELKARO_MANIFEST;
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // With every CRLF pair removed first, any CR or LF still left is one standing alone.
    const QByteArray withoutCrLf = QByteArray(bytes).replace("\r\n", "");
    EXPECT_FALSE(withoutCrLf.contains('\r')) << "a CR without LF";
    EXPECT_FALSE(withoutCrLf.contains('\n')) << "an LF without CR";
    // The decoder runs once over all the bytes; hasError then tells whether any byte sequence was
    // not valid UTF-8.
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    EXPECT_FALSE(decode.hasError());
}

TEST(Manifest, AsksForCommonControls6AndNothingElse) {
    const Document document = Parse(ManifestBytes());
    ASSERT_EQ(document.error, QString());
    EXPECT_EQ(document.version, "1.0");
    EXPECT_EQ(document.encoding, "UTF-8");
    EXPECT_TRUE(document.standalone);

    const Element& assembly = document.root;
    EXPECT_EQ(assembly.namespaceUri, kNamespace);
    EXPECT_EQ(assembly.name, "assembly");
    // Equality of the maps demands exactly this set of attributes, none more.
    EXPECT_EQ(assembly.attributes, (std::map<QString, QString>{{"manifestVersion", "1.0"}}));
    EXPECT_EQ(assembly.text, QString());
    ASSERT_EQ(assembly.children.size(), 3u);

    const Element& identity = assembly.children[0];
    EXPECT_EQ(identity.namespaceUri, kNamespace);
    EXPECT_EQ(identity.name, "assemblyIdentity");
    EXPECT_EQ(identity.attributes, (std::map<QString, QString>{{"type", "win32"},
                                                               {"processorArchitecture", "*"},
                                                               {"version", "6.0.0.0"},
                                                               {"name", "name"}}));
    EXPECT_TRUE(identity.children.empty());
    EXPECT_EQ(identity.text, QString());

    // Read with the blanks it ends in: 22 characters.
    const Element& description = assembly.children[1];
    EXPECT_EQ(description.name, "description");
    EXPECT_TRUE(description.attributes.empty());
    EXPECT_EQ(description.text, QString("XP Manifest") + QString(11, ' '));
    EXPECT_TRUE(description.children.empty());

    const Element& dependency = assembly.children[2];
    EXPECT_EQ(dependency.name, "dependency");
    EXPECT_TRUE(dependency.attributes.empty());
    ASSERT_EQ(dependency.children.size(), 1u);
    const Element& dependent = dependency.children[0];
    EXPECT_EQ(dependent.name, "dependentAssembly");
    EXPECT_TRUE(dependent.attributes.empty());
    ASSERT_EQ(dependent.children.size(), 1u);
    const Element& controls = dependent.children[0];
    // The nested identity must carry the same namespace, which it gets by inheriting the default
    // namespace.
    EXPECT_EQ(controls.namespaceUri, kNamespace);
    EXPECT_EQ(controls.name, "assemblyIdentity");
    EXPECT_EQ(controls.attributes,
              (std::map<QString, QString>{{"type", "win32"},
                                          {"name", "Microsoft.Windows.Common-Controls"},
                                          {"version", "6.0.0.0"},
                                          {"language", "*"},
                                          {"processorArchitecture", "*"},
                                          {"publicKeyToken", "6595b64144ccf1df"}}));
    EXPECT_TRUE(controls.children.empty());
}

}  // namespace
}  // namespace velkaro
