// Writes the pseudo-language: the English catalogue with every text made longer and
// accented, for the tests alone (never shipped). A text a window shows unchanged under it
// did not go through the catalogue; one that no longer fits names a tight box.
//
//   make_pseudo_translation zandrel_en.ts zandrel_pseudo.ts

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// "Player:   RED" -> "[Pláyér:   RÉD ~~~~]": letters accented, placeholders (%1) and the
// access letter's marker (&) kept, a third longer, bracketed so that a cut end shows.
QString pseudo(const QString &source)
{
    static const QHash<QChar, QChar> accented{
        {u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ö'}, {u'u', u'ü'}, {u'c', u'ç'}, {u'n', u'ñ'}, {u'y', u'ý'},
        {u'A', u'Á'}, {u'E', u'É'}, {u'I', u'Í'}, {u'O', u'Ö'}, {u'U', u'Ü'}, {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'Y', u'Ý'}};
    QString result = QStringLiteral("[");
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == u'%' && i + 1 < source.size() && source[i + 1].isDigit()) {
            result += c;
            result += source[++i];
            continue;
        }
        result += accented.value(c, c);
    }
    return result + u' ' + QString(int(source.size() / 3) + 1, u'~') + u']';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pseudo_translation ENGLISH.ts PSEUDO.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "make_pseudo_translation: cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"TS") {
            writer.writeStartElement(QStringLiteral("TS"));
            writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
            writer.writeAttribute(QStringLiteral("language"), QStringLiteral("pseudo"));
        } else if (reader.isStartElement() && reader.name() == u"source") {
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
        } else if (reader.isStartElement() && reader.name() == u"translation") {
            reader.skipCurrentElement();
            writer.writeTextElement(QStringLiteral("translation"), pseudo(source));
        } else if (reader.isStartElement()) {
            writer.writeStartElement(reader.name().toString());
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        } else if (reader.isStartDocument()) {
            writer.writeStartDocument();
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "make_pseudo_translation: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
