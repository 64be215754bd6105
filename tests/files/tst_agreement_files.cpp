// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

#include "agreement_files.h"

#include <QTest>

// The two readers over the files' bytes: the answer's first field and the agreement text.
class TestAgreementFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the slots by name: the one ending in _data fills a table, and its partner then
    // runs once for each row. Renaming one without the other parts the test from its rows.
    void firstFieldFollowsTheCommaAndLineEndRule_data();
    void firstFieldFollowsTheCommaAndLineEndRule();
    void fileWithNothingToReadHasNoField_data();
    void fileWithNothingToReadHasNoField();
    void licenseTextEndsEveryLineWithCrLf_data();
    void licenseTextEndsEveryLineWithCrLf();
    void textThatIsNotUtf8IsReadAsWindows1252_data();
    void textThatIsNotUtf8IsReadAsWindows1252();
    void byteOrderMarkTellsWideText_data();
    void byteOrderMarkTellsWideText();
    void longLinesAreBrokenForTheTextBox_data();
    void longLinesAreBrokenForTheTextBox();
};

// Blanks around the field go, quotes protect what is between them, and a comma or line end outside
// quotes ends the field. Each row gives the bytes of a file and the field expected from them.
void TestAgreementFiles::firstFieldFollowsTheCommaAndLineEndRule_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");

    QTest::newRow("no") << QByteArray("no") << "no";
    QTest::newRow("No keeps its case") << QByteArray("No") << "No";
    QTest::newRow("yes") << QByteArray("yes") << "yes";
    QTest::newRow("leading blanks skipped") << QByteArray("  no") << "no";
    QTest::newRow("leading tab skipped") << QByteArray("\t no") << "no";
    QTest::newRow("quotes removed") << QByteArray("\"no\"") << "no";
    QTest::newRow("quoted after blanks") << QByteArray("  \"no\"") << "no";
    QTest::newRow("blanks inside quotes kept") << QByteArray("\" no\"") << " no";
    // Quotes decide which blanks count: the two inside stay, while in the next row those outside
    // go.
    QTest::newRow("blanks inside quotes kept at both ends") << QByteArray("\" no \"\r\n") << " no ";
    QTest::newRow("blanks after the closing quote dropped") << QByteArray("  \"no\"  \r\n") << "no";
    QTest::newRow("comma inside quotes kept") << QByteArray("\"no,later\"") << "no,later";
    // A line end closes the field even inside quotes, so a forgotten quote cannot pull "yes" from
    // the second line into the answer.
    QTest::newRow("unclosed quote stops at the line end") << QByteArray("\"no\r\nyes") << "no";
    QTest::newRow("up to the comma") << QByteArray("no,later") << "no";
    QTest::newRow("LF") << QByteArray("no\n") << "no";
    QTest::newRow("CR LF") << QByteArray("no\r\n") << "no";
    QTest::newRow("lone CR") << QByteArray("no\ryes") << "no";
    QTest::newRow("only the first line") << QByteArray("yes\r\nno\r\n") << "yes";
    QTest::newRow("trailing blanks dropped") << QByteArray("no \t \r\n") << "no";
    QTest::newRow("blanks and tabs on both sides dropped") << QByteArray(" \t no \t \r\n") << "no";
    QTest::newRow("blanks before a comma dropped") << QByteArray("no  ,later") << "no";
    QTest::newRow("blanks inside the word kept") << QByteArray(" n o ") << "n o";
    // There is a field here, an empty one, because text follows on a later line. A file of nothing
    // but "\r\n" has no field at all, as the other table expects.
    QTest::newRow("empty first line is an empty field") << QByteArray("\r\nno\r\n") << "";
    QTest::newRow("empty before a comma") << QByteArray(",no") << "";
    QTest::newRow("UTF-8 byte-order mark dropped") << QByteArray("\xEF\xBB\xBFno\r\n") << "no";
    // 0xF6 followed by a line end is not valid UTF-8, so the word is read as Windows-1252, where
    // that byte is "ö".
    QTest::newRow("Windows-1252 word") << QByteArray("n\xF6\r\n") << QString::fromUtf8("n\xC3\xB6");
    // The length is given because the bytes hold zeros: without it QByteArray would stop at the
    // first one, after "n". The mark takes 2 bytes and the four characters 8.
    QTest::newRow("UTF-16, as Notepad saves it")
            << QByteArray("\xFF\xFEn\0o\0\r\0\n\0", 10) << "no";
    // The field ends at the first CR, before the control character and the zero bytes, so those do
    // not spoil it. 0x89 is the per mille sign in Windows-1252.
    QTest::newRow("binary bytes, up to the first line end")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\x80", 18)
            << QString::fromUtf8("\xE2\x80\xB0PNG");
    // Only the first field has to be text.
    QTest::newRow("zero bytes after the line end") << QByteArray("yes\r\n\0\0", 7) << "yes";
    // A tab is the control character a field may hold; the escape character in "ye\x1Bs" makes the
    // field no answer.
    QTest::newRow("tab inside the word") << QByteArray("n\to") << "n\to";
    QTest::newRow("UTF-16 with a surrogate pair")
            << QByteArray("\xFF\xFEy\0\x3D\xD8\x00\xDEs\0", 10)
            << QString::fromUtf8("y\xF0\x9F\x98\x80s");
}

void TestAgreementFiles::firstFieldFollowsTheCommaAndLineEndRule()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    const std::optional<QString> read = AgreementFiles::firstField(bytes);
    // Has to come before the comparison: QVERIFY leaves the function when it fails, so an empty
    // optional is not dereferenced below.
    QVERIFY(read.has_value());
    QCOMPARE(*read, field);
}

// No column for an expected value: each row here has to give nullopt, which is not the same as an
// empty field.
void TestAgreementFiles::fileWithNothingToReadHasNoField_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks only") << QByteArray("   \t ");
    QTest::newRow("only a line end") << QByteArray("\r\n");
    QTest::newRow("only blanks and line ends") << QByteArray(" \r\n\t\n\r  ");
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF");
    // What a power cut leaves of a file being written: its blocks, all zero. An answer
    // that is not text is no answer, not one that is not "no".
    QTest::newRow("4 KiB of zero bytes") << QByteArray(4096, '\0');
    // No line end parts the zeros from the word, so they belong to the field and spoil it. After
    // "yes\r\n" the same two zeros do no harm.
    QTest::newRow("no, then zero bytes") << QByteArray("no\0\0", 4);
    QTest::newRow("a zero byte inside quotes") << QByteArray("\"y\0s\"", 5);
    QTest::newRow("another control character") << QByteArray("ye\x1Bs");
    // Windows-1252 has no character at 0x81, so the byte decodes to a control character, which a
    // field may not hold. The agreement text keeps such bytes.
    QTest::newRow("a Windows-1252 byte that is no character") << QByteArray("y\x81s");
    // The high half 0xD800 is followed by "s" where its low half would have to be.
    QTest::newRow("UTF-16 with half a surrogate pair") << QByteArray("\xFF\xFEy\0\x00\xD8s\0", 8);
}

void TestAgreementFiles::fileWithNothingToReadHasNoField()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!AgreementFiles::firstField(bytes).has_value());
}

// CR LF, a lone LF and a lone CR each count as one line end and come out as CR LF. A last line
// without one is given one, but an empty file stays empty.
void TestAgreementFiles::licenseTextEndsEveryLineWithCrLf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << "";
    QTest::newRow("three lines with CR LF")
            << QByteArray("one\r\ntwo\r\nthree\r\n") << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("LF only") << QByteArray("one\ntwo\nthree\n") << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("lone CR") << QByteArray("one\rtwo\rthree\r") << "one\r\ntwo\r\nthree\r\n";
    QTest::newRow("mixed line ends")
            << QByteArray("one\r\ntwo\nthree\rfour") << "one\r\ntwo\r\nthree\r\nfour\r\n";
    QTest::newRow("last line without a line end") << QByteArray("one\ntwo") << "one\r\ntwo\r\n";
    QTest::newRow("empty lines kept")
            << QByteArray("one\r\n\r\n\r\ntwo\r\n") << "one\r\n\r\n\r\ntwo\r\n";
    QTest::newRow("one empty line") << QByteArray("\n") << "\r\n";
    // The LF ends "one" and the CR then ends an empty line, since only CR followed by LF is a
    // pair. In the next row the first CR stands alone and the second pairs with the LF.
    QTest::newRow("LF CR is two line ends") << QByteArray("one\n\rtwo") << "one\r\n\r\ntwo\r\n";
    QTest::newRow("CR CR LF is two line ends")
            << QByteArray("one\r\r\ntwo") << "one\r\n\r\ntwo\r\n";
    QTest::newRow("blanks kept") << QByteArray("  indented  \n") << "  indented  \r\n";
    QTest::newRow("UTF-16, as Notepad saves it")
            << QByteArray("\xFF\xFEo\0n\0e\0\r\0\n\0t\0w\0o\0", 18) << "one\r\ntwo\r\n";
    // The last zero byte comes after the line end, so it is a line of its own and is given a CR LF
    // too. Both %1 are replaced by the same zero character.
    QTest::newRow("NUL bytes kept") << QByteArray("one\0two\r\n\0", 10)
                                    << QStringLiteral("one%1two\r\n%1\r\n").arg(QChar(0));
}

void TestAgreementFiles::licenseTextEndsEveryLineWithCrLf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(AgreementFiles::licenseText(bytes), text);
}

void TestAgreementFiles::textThatIsNotUtf8IsReadAsWindows1252_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC 5\r\n")
                           << QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC 5\r\n");
    QTest::newRow("UTF-8 byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFterms\n") << "terms\r\n";
    // 0xE9 would open a three-byte sequence in UTF-8, but a blank follows, so the file is read as
    // Windows-1252.
    QTest::newRow("Latin-1 range") << QByteArray("caf\xE9 \xA9 \xFF\n")
                                   << QString::fromUtf8("caf\xC3\xA9 \xC2\xA9 \xC3\xBF\r\n");
    // Latin-1 has control characters in this range; Windows-1252 has the euro sign at 0x80 and
    // curly quotes at 0x93 and 0x94.
    QTest::newRow("0x80 to 0x9F are not Latin-1")
            << QByteArray("\x80 \x82 \x93quoted\x94 \x96 \x99 \x9F\n")
            << QString::fromUtf8("\xE2\x82\xAC \xE2\x80\x9A \xE2\x80\x9Cquoted\xE2\x80\x9D "
                                 "\xE2\x80\x93 \xE2\x84\xA2 \xC5\xB8\r\n");
    // The five bytes to which Windows-1252 gives no character become U+0081, U+008D and so on, so
    // nothing of the file is lost.
    QTest::newRow("unassigned bytes stay control characters")
            << QByteArray("\x81\x8D\x8F\x90\x9D\n")
            << QString::fromUtf8("\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D\r\n");
    // One bad sequence anywhere makes the whole file 8-bit text, valid UTF-8 before it too.
    QTest::newRow("mixed: the whole file is 1252")
            << QByteArray("\xC3\xA9\n\xE9\n")
            << QString::fromUtf8("\xC3\x83\xC2\xA9\r\n\xC3\xA9\r\n");
    // 0xE2 0x82 begins a euro sign whose third byte is missing. The two bytes are then read one by
    // one, as "â" and a low quote.
    QTest::newRow("cut-off sequence at the end")
            << QByteArray("ok\xE2\x82") << QString::fromUtf8("ok\xC3\xA2\xE2\x80\x9A\r\n");
    // These three bytes would spell U+D800, half a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate")
            << QByteArray("\xED\xA0\x80") << QString::fromUtf8("\xC3\xAD\xC2\xA0\xE2\x82\xAC\r\n");
    // Two bytes for "/", which fits in one; UTF-8 allows the shortest form only.
    QTest::newRow("overlong form")
            << QByteArray("\xC0\xAF") << QString::fromUtf8("\xC3\x80\xC2\xAF\r\n");
    QTest::newRow("binary bytes") << QByteArray("\x01\x7F\xFF\x80\x00\x9D", 6)
                                  << QString::fromUtf8(
                                             "\x01\x7F\xC3\xBF\xE2\x82\xAC\x00\xC2\x9D\r\n", 12);
}

void TestAgreementFiles::textThatIsNotUtf8IsReadAsWindows1252()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(AgreementFiles::licenseText(bytes), text);
}

// These rows go to decodeText(), which leaves line ends as they are: the big-endian row keeps its
// single LF and no CR LF is added at the end.
void TestAgreementFiles::byteOrderMarkTellsWideText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-16 little-endian") << QByteArray("\xFF\xFEn\0\xF6\0\xAC\x20\r\0\n\0", 12)
                                          << QString::fromUtf8("n\xC3\xB6\xE2\x82\xAC\r\n");
    QTest::newRow("UTF-16 big-endian")
            << QByteArray("\xFE\xFF\0n\0\xF6\0\n", 8) << QString::fromUtf8("n\xC3\xB6\n");
    QTest::newRow("UTF-16, a pair of surrogates")
            << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QString::fromUtf8("\xF0\x9F\x98\x80");
    // The UTF-32 mark begins with the two bytes of the UTF-16 one, so the longer has to be tried
    // first. Taken as UTF-16, this would give zero characters around "n" and "o".
    QTest::newRow("UTF-32 little-endian") << QByteArray("\xFF\xFE\0\0n\0\0\0o\0\0\0", 12) << "no";
    QTest::newRow("only the mark") << QByteArray("\xFF\xFE") << "";
}

void TestAgreementFiles::byteOrderMarkTellsWideText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(AgreementFiles::decodeText(bytes), text);
}

// A line over the limit is cut after the last blank in the second half of the piece, or at the
// limit if there is none. The blank stays at the end of its piece, so no text is lost.
void TestAgreementFiles::longLinesAreBrokenForTheTextBox_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("maxLineLength");
    QTest::addColumn<QString>("text");

    QTest::newRow("a line at the limit stays whole") << QByteArray("abcd") << 4 << "abcd\r\n";
    QTest::newRow("one over, no blank: at the limit")
            << QByteArray("abcde") << 4 << "abcd\r\ne\r\n";
    QTest::newRow("after the last blank of the second half")
            << QByteArray("ab cd efgh") << 6 << "ab cd \r\nefgh\r\n";
    // The tab is the fourth character, past the middle of 6, so the cut comes after it and "defg"
    // is left.
    QTest::newRow("a tab is a blank") << QByteArray("abc\tdefg") << 6 << "abc\t\r\ndefg\r\n";
    // Cutting after the blank would leave a piece of 2 out of 6, so the line is cut at 6 instead.
    QTest::newRow("a blank in the first half is too early")
            << QByteArray("a bcdefgh") << 6 << "a bcde\r\nfgh\r\n";
    QTest::newRow("every piece of a long line")
            << QByteArray("abcdefghij") << 3 << "abc\r\ndef\r\nghi\r\nj\r\n";
    QTest::newRow("line ends still end lines")
            << QByteArray("abcdef\nab\r\n") << 4 << "abcd\r\nef\r\nab\r\n";
    // Lengths count UTF-16 units: the picture character takes units 4 and 5, and a cut at 4 would
    // split it, so the piece ends at 3. The literal is in two parts because "d" would otherwise be
    // read as part of the hex escape.
    QTest::newRow("a surrogate pair stays whole") << QByteArray("abc\xF0\x9F\x98\x80"
                                                                "d")
                                                  << 4
                                                  << QString::fromUtf8("abc\r\n\xF0\x9F\x98\x80"
                                                                       "d\r\n");
    // With a limit of 1 no surrogate pair would fit into a piece. Taken as 2, it gives each pair a
    // line, then "ab" and "c".
    QTest::newRow("a limit below 2 counts as 2")
            << QByteArray("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                          "abc")
            << 1 << QString::fromUtf8("\xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80\r\nab\r\nc\r\n");
    // 400 words of 6 characters make 2400. The last blank within 2000 ends word 333, at 1998,
    // which leaves 67 words, or 402 characters, for the second line.
    QTest::newRow("words at the program's own limit") << QByteArray("words ").repeated(400) << 2000
                                                      << QStringLiteral("words ").repeated(333)
                    + "\r\n" + QStringLiteral("words ").repeated(67) + "\r\n";
}

void TestAgreementFiles::longLinesAreBrokenForTheTextBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, maxLineLength);
    QFETCH(QString, text);
    QCOMPARE(AgreementFiles::licenseText(bytes, maxLineLength), text);
}

QTEST_APPLESS_MAIN(TestAgreementFiles)
#include "tst_agreement_files.moc"
