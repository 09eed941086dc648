// Reading a list's text by its leading number.
#include "leading_number.h"

#include <QTest>

using shell::leadingNumber;

// Table-driven check of shell::leadingNumber: reads_data lists each text with the value expected,
// and reads compares the reader's result row by row.
class LeadingNumber : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -99999: no number in range
        // A sentinel outside -32768..32767, so no real reading can equal it; reads tests for the
        // same literal, so the two must change together.
        const int none = -99999;
        // Entries of the lists read as their own number.
        QTest::newRow("entry adhesion") << "1.   Adhesion" << 1;
        QTest::newRow("entry half inch") << "3.   1/2" << 3;
        QTest::newRow("entry with sizes") << "12.   4 3/4 x 5 1/4" << 12;
        // Blanks are dropped wherever they stand, so this reads as 13.6 and rounds up to 14; the
        // next row reads 10.4 and rounds down to 10.
        QTest::newRow("entry 13. 6") << "13. 6" << 14;
        QTest::newRow("entry 10 . 4") << "10 . 4" << 10;
        QTest::newRow("entry trailing blanks") << "5.   1          " << 5;
        QTest::newRow("prompt") << "Tire Size." << 0;
        // Typed texts.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("7x") << "7x" << 7;
        QTest::newRow("-2") << "-2" << -2;
        // With the blank dropped the text is 11/2; the slash ends the number, giving 11.
        QTest::newRow("1 1/2") << "1 1/2" << 11;
        QTest::newRow("4 5") << "4 5" << 45;
        QTest::newRow("tab and line feed") << "\t4\n5" << 45;
        // Only blank, tab and line feed are dropped: the carriage return stays and ends the number
        // after 4.
        QTest::newRow("carriage return stops") << "4\r5" << 4;
        QTest::newRow("plus sign") << "+8" << 8;
        QTest::newRow("sign alone") << "-" << 0;
        QTest::newRow("two signs") << "--5" << 0;
        QTest::newRow("comma is no point") << "2,7" << 2;
        // The second point ends the number at 1.5, which rounds to the even 2.
        QTest::newRow("second point stops") << "1.5.3" << 2;
        QTest::newRow("point first") << ".6" << 1;
        // Halves go to the even neighbour.
        QTest::newRow("0.5") << "0.5" << 0;
        QTest::newRow("1.5") << "1.5" << 2;
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
        QTest::newRow("-2.5") << "-2.5" << -2;
        QTest::newRow("-0.5") << "-0.5" << 0;
        QTest::newRow("2.5000001") << "2.5000001" << 3;
        // Closer to the half than a double can tell: the digits decide.
        QTest::newRow("just above 8.5") << "8.500000000000000615" << 9;
        QTest::newRow("just below 3.5") << "3.4999999999999999999" << 3;
        // As a double this is 32767.5, which rounds to 32768 and falls out of range; the digits
        // keep it just below the half.
        QTest::newRow("just below 32767.5") << "32767.49999999999999999" << 32767;
        // Exponents.
        QTest::newRow("1E2") << "1E2" << 100;
        QTest::newRow("1d2") << "1d2" << 100;
        QTest::newRow("25e-1") << "25e-1" << 2;
        // An E with no digits after it, or after its sign, is no exponent, so only the 3 is read.
        QTest::newRow("E without digits") << "3E" << 3;
        QTest::newRow("E sign without digits") << "3E+x" << 3;
        QTest::newRow("tiny") << "1E-400" << 0;
        QTest::newRow("1E400") << "1E400" << none;
        QTest::newRow("huge exponent") << "1E99999999999999999999" << none;
        QTest::newRow("big mantissa small exponent") << "5000000000E-9" << 5;
        QTest::newRow("zeros then exponent") << "0.0000000000001E13" << 1;
        // Hexadecimal and octal.
        QTest::newRow("&H1F") << "&H1F" << 31;
        QTest::newRow("&h7fff") << "&h7fff" << 32767;
        // 65535 exceeds 32767, so it is no number rather than a negative 16-bit value.
        QTest::newRow("&HFFFF") << "&HFFFF" << none;
        QTest::newRow("&HFFFFFFFF") << "&HFFFFFFFF" << none;
        QTest::newRow("&O17") << "&O17" << 15;
        QTest::newRow("&o8") << "&o8" << 0;
        QTest::newRow("& H 1 0") << "& H 1 0" << 16;
        QTest::newRow("&X") << "&X" << 0;
        QTest::newRow("&H alone") << "&H" << 0;
        // The 16-bit range.
        QTest::newRow("32767") << "32767" << 32767;
        QTest::newRow("-32768") << "-32768" << -32768;
        QTest::newRow("32767.4") << "32767.4" << 32767;
        // Halves to even push 32767.5 up to 32768, out of range, while -32768.5 goes to -32768 and
        // stays in.
        QTest::newRow("32767.5") << "32767.5" << none;
        QTest::newRow("-32768.5") << "-32768.5" << -32768;
        QTest::newRow("-32768.6") << "-32768.6" << none;
        QTest::newRow("32768") << "32768" << none;
        QTest::newRow("99999") << "99999" << none;
        QTest::newRow("long digits") << QString(10000, u'9') << none;
        // Junk.
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("control characters") << QString::fromUtf16(u"\x01\x02" u"5") << 0;
        QTest::newRow("non-ASCII digit") << QString::fromUtf16(u"\u0663") << 0;
        QTest::newRow("non-ASCII after") << QString::fromUtf16(u"12\u00e9") << 12;
        QTest::newRow("long junk") << QString(10000, u'x') << 0;
        QTest::newRow("long blanks then 3") << QString(10000, u' ') + "3" << 3;
    }
    void reads()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto got = leadingNumber(text);
        if (expected == -99999) QVERIFY2(!got, qPrintable(QString::number(got.value_or(0))));
        else {
            QVERIFY(got);
            QCOMPARE(*got, expected);
        }
    }
};

QTEST_APPLESS_MAIN(LeadingNumber)
#include "test_leading_number.moc"
